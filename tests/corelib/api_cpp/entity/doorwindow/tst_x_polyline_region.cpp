// Frame, post and region construction: inner contour, frame records, separator cuts on one and two
// levels and across an arc, region indexes, and the area check over random windows.
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/entity/doorwindow/x_polyline_coordinate_limit.h"
#include "tst_polyline_support.h"
#include <QPolygonF>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;
using qav::test::AddSep;
using qav::test::PointsText;
using qav::test::Square;

namespace {

bool Close(double a, double b, double eps = 0.01) { return std::fabs(a - b) < eps; }

// The polygon of a polyline's live points with arcs expanded.
QVector<QVector2D> Expanded(const XPolylineEntity& p, const QVector<XPolylinePointEntity*>& points)
{
    QVector<QVector2D> out;
    XInfo info;
    p.GetPointByLine(points, out, info);
    return out;
}

double Area(const QVector<QVector2D>& poly)
{
    double sum = 0.0;
    for (int i = 0; i < poly.size(); ++i) {
        const QVector2D& a = poly[i];
        const QVector2D& b = poly[(i + 1) % poly.size()];
        sum += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    return std::fabs(sum) / 2.0;
}

QPolygonF Corners(std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); }

void Leaves(XPolylineEntity* p, QVector<XPolylineEntity*>& out)
{
    if (p->GetSubRegionVector().isEmpty())
        out.append(p);
    for (XPolylineEntity* r : p->GetSubRegionVector())
        Leaves(r, out);
}

class TestXPolylineRegion : public QObject
{
    Q_OBJECT

private slots:
    void frameAroundSquare()
    {
        auto w = Square(1000, 60);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QCOMPARE(PointsText(w->GetRegionPointList()), QStringLiteral("(60,60) (940,60) (940,940) (60,940)"));
        QCOMPARE(w->GetFrameList().size(), 4);
        for (const auto& f : w->GetFrameList()) {
            QVERIFY(Close(f.chord, 880) && Close(f.length, 880));
            QVERIFY2(Close(f.beginAngle, 45) && Close(f.endAngle, 45), qPrintable(QString::number(f.beginAngle)));
        }
        QCOMPARE(w->GetFrameList()[1].direction, 90.0);
        QCOMPARE(w->GetFrameList()[0].middle, QVector2D(500, 60));
        QCOMPARE(w->GetRegionSize(), QSize(880, 880));
        QVERIFY(w->GetSubRegionVector().isEmpty());
        QVERIFY(!w->GetUpdateFormePostRegion());
    }

    // Extra depth per direction and per point: only the segment concerned moves inwards.
    void extraDepths_data()
    {
        QTest::addColumn<int>("angleKey");
        QTest::addColumn<double>("angleDepth");
        QTest::addColumn<double>("auxiliary");
        QTest::addColumn<QString>("firstTwo");
        QTest::newRow("angle 0 deeper") << 0 << 20.0 << 0.0 << "(60,80) (940,80)";
        QTest::newRow("angle 90 deeper") << 90 << 20.0 << 0.0 << "(60,60) (920,60)";
        QTest::newRow("auxiliary below two decimals") << -1 << 0.0 << 0.005 << "(60,60) (940,60)";
        QTest::newRow("auxiliary added") << -1 << 0.0 << 0.02 << "(60,60.02) (940,60.02)";
    }
    void extraDepths()
    {
        QFETCH(int, angleKey);
        QFETCH(double, angleDepth);
        QFETCH(double, auxiliary);
        QFETCH(QString, firstTwo);
        auto w = Square(1000, 60);
        XInfo set;
        if (angleKey >= 0)
            QVERIFY(w->SetPropertyVal(QStringLiteral("angleOffset") + QString::number(angleKey), angleDepth, set));
        w->GetPointList()[0]->SetAuxiliaryOffset(auxiliary);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(PointsText(w->GetRegionPointList().mid(0, 2)), firstTwo);
    }

    void oneMullion()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        XPolylineEntity* left = s->GetLeftRegion();
        XPolylineEntity* right = s->GetRightRegion();
        QCOMPARE(w->GetSubRegionVector(), (QVector<XPolylineEntity*>{right, left}));
        QCOMPARE(PointsText(left->GetPointVector()), QStringLiteral("(60,60) (480,60) (480,940) (60,940)"));
        QCOMPARE(PointsText(right->GetPointVector()), QStringLiteral("(520,60) (940,60) (940,940) (520,940)"));
        QCOMPARE(s->GetBeginLeftPoint(), QVector2D(480, 60));
        QCOMPARE(s->GetBeginRightPoint(), QVector2D(520, 60));
        QCOMPARE(s->GetEndLeftPoint(), QVector2D(480, 940));
        QCOMPARE(s->GetEndRightPoint(), QVector2D(520, 940));
        QCOMPARE(s->GetBeginPoint(), QVector2D(500, 60));
        QCOMPARE(s->GetEndPoint(), QVector2D(500, 940));
        QCOMPARE(s->GetRotateAngleZ(), 90.0);
        for (double a : {s->GetBeginLeftAngle(), s->GetBeginRightAngle(), s->GetEndLeftAngle(), s->GetEndRightAngle()})
            QVERIFY(Close(a, 90));
        QCOMPARE(s->GetSepRegion(), w.get());
        QCOMPARE(s->GetRegion(), w.get());
        QCOMPARE(right->GetRegionIndex(), 0);
        QCOMPARE(left->GetRegionIndex(), 1);
        // Ordered along x by their own points from the first build on (both halves started at (0, 0)).
        QCOMPARE(left->GetRegionIndexByX(), 0);
        QCOMPARE(right->GetRegionIndexByX(), 1);
        QCOMPARE(left->GetName(), QStringLiteral("W.region1"));
        QCOMPARE(left->GetRegionSize(), QSize(420, 880));
        // The bottom frame is shared: two parts between the posts, region types of both sides.
        const auto& bottom = w->GetFrameList()[0];
        QCOMPARE(bottom.subFrames.size(), 2);
        QVERIFY(Close(bottom.subFrames[0].chord, 420) && Close(bottom.subFrames[1].chord, 420));
        QCOMPARE(bottom.subFrames[0].begin, QVector2D(60, 60));
        QCOMPARE(bottom.regionTypes, QStringLiteral("NC"));
        // The post ends meet frames on both sides.
        QVERIFY(s->GetBeginFrameOrPost() && s->GetEndFrameOrPost());
        QCOMPARE(s->GetBeginParam(), w->GetPointList()[0]);
    }

    // A transom inside the left region of a mullion: the second level is named below the first.
    void twoLevels()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* mullion = AddSep(*w, {500, 500}, {500, 1000}, 1, 0);
        XPolylineSepEntity* transom = AddSep(*w, {250, 500}, {300, 500}, 2, 1);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        XPolylineEntity* left = mullion->GetLeftRegion();
        QCOMPARE(left->GetSubRegionVector(),
                 (QVector<XPolylineEntity*>{transom->GetRightRegion(), transom->GetLeftRegion()}));
        QCOMPARE(PointsText(transom->GetRightRegion()->GetPointVector()),
                 QStringLiteral("(60,60) (480,60) (480,480) (60,480)"));
        QCOMPARE(PointsText(transom->GetLeftRegion()->GetPointVector()),
                 QStringLiteral("(480,520) (480,940) (60,940) (60,520)"));
        QCOMPARE(transom->GetLeftRegion()->GetRegionNameByRoot(), QStringLiteral("W.region1.region1"));
        QCOMPARE(w->GetRegionByName(QStringLiteral("W.region1.region1")), transom->GetLeftRegion());
        QCOMPARE(w->GetRegionByName(QStringLiteral("region1.region0")), transom->GetRightRegion());
        QCOMPARE(transom->GetLeftRegion()->GetRegionIndexByY(), 1);
        QCOMPARE(transom->GetLeftRegion()->GetRegionLevel(), 1);
        // Running along +x with the lower half first, the transom begins at the left frame (the
        // outline's point 3 carries its parameters) and ends at the mullion.
        QCOMPARE(transom->GetBeginParam(), w->GetPointList()[3]);
        QCOMPARE(transom->GetEndParam(), mullion);
        QVERIFY(Close(transom->GetLength(), 420));
    }

    // An arched top cut by a mullion: both ends of the post lie on the arc, each half keeps its piece.
    void archedTopCut()
    {
        auto w = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 0, 20);
        w->GetPointList()[2]->SetArchHeight(200); // bulges upwards, radius 725, centre (500, 475)
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        const double top = 475 + std::sqrt(725.0 * 725.0 - 20.0 * 20.0);
        QVERIFY2(Close(s->GetEndLeftPoint().y(), top) && Close(s->GetEndRightPoint().y(), top),
                 qPrintable(QString::number(s->GetEndLeftPoint().y())));
        QVERIFY(Close(s->GetEndPoint().x(), 500) && Close(s->GetRotateAngleZ(), 90));
        QVERIFY(s->GetEndFrameOrPost()); // the top end meets the arched frame
        // The left half runs (0,0) (480,0) (480,top) and along the arc piece back to (0,1000).
        XPolylineEntity* left = s->GetLeftRegion();
        const QVector<XPolylinePointEntity*> lp = left->GetPointVector();
        QCOMPARE(lp.size(), 4);
        QVERIFY(Close(lp[2]->GetY(), top, 0.05));
        QVERIFY(lp[2]->GetIsArc());
        // The piece lies on the outline's circle: its middle is 725 from the centre.
        const QVector2D middle = left->GetMiddle(lp[2], lp[3]);
        QVERIFY2(Close(XGeometricTool::GetDistance(middle, QVector2D(500, 475)), 725, 0.5),
                 qPrintable(QString::number(XGeometricTool::GetDistance(middle, QVector2D(500, 475)))));
        // The region's own frame records follow the arc: an arc piece with the outline's radius.
        const auto& frames = left->GetFrameList();
        QCOMPARE(frames.size(), 4);
        QVERIFY2(Close(frames[2].radius, 725, 0.5), qPrintable(QString::number(frames[2].radius)));
        QVERIFY(frames[2].length > frames[2].chord);
        QCOMPARE(w->GetFrameList()[2].subFrames.size(), 2);
        // The sizes span the arch: the outline's up to the crown, the left half's up to where the
        // post meets the arc (its highest point).
        QCOMPARE(w->GetRegionSize(), QSize(1000, 1200));
        QCOMPARE(left->GetRegionSize(), QSize(480, int(top)));
    }

    // Each joint is cut from the bars' outer corner (the region's edges moved in by its
    // "outsideOffset") to their inner corner: the outside of a bar as wide as the frame's depth
    // beyond its outside, run on from each inner corner by the width over the tangent of the cut
    // (along an arc, round its centre on the outside's radius), ends at the outer corners. Between
    // straight bars of one depth that is the corner's bisector; where a bar meets an arc, another cut.
    void jointCutsRunFromTheOuterCorners_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<double>("frameOffset");
        QTest::addColumn<double>("outsideOffset");
        QTest::addColumn<QPolygonF>("corners"); // the outer corners, from the region's first point on
        const QPolygonF square = Corners({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        QTest::newRow("square, outside on the outline") << "square" << 60.0 << 0.0 << square;
        QTest::newRow("square, outside beyond it") << "square" << 60.0 << -10.0
                                                   << Corners({{-10, -10}, {1010, -10}, {1010, 1010}, {-10, 1010}});
        // W 1500 under an arch of 500: radius 812.5 about (750, -312.5).
        const double r = 812.5, cy = -312.5;
        const auto across = [&](double radius, double y) { return std::sqrt(radius * radius - (y - cy) * (y - cy)); };
        QTest::newRow("semicircle, outside on the outline") << "semicircle" << 60.0 << 0.0
                                                            << Corners({{0, 0}, {1500, 0}});
        QTest::newRow("semicircle, outside inside it") << "semicircle" << 120.0 << 50.0
                                                       << Corners({{750 - across(r - 50, 50), 50}, {750 + across(r - 50, 50), 50}});
        QTest::newRow("semicircle, outside beyond it") << "semicircle" << 60.0 << -10.0
                                                       << Corners({{750 - across(r + 10, -10), -10}, {750 + across(r + 10, -10), -10}});
        // The pane right of a mullion (half width 40) inside a frame of 60: its edges moved 10 out.
        const auto up = [&](double radius, double x, double y) { return y + std::sqrt(radius * radius - (x - 750) * (x - 750)); };
        QTest::newRow("semicircle, pane right of a mullion") << "semicircle pane" << 60.0 << -10.0
                                                             << Corners({{780, 50}, {750 + across(r - 50, 50), 50},
                                                                          {780, up(r - 50, 780, cy)}});
        // Two arcs of radius 725 about (500, 525) and 566.67 about (500, -266.67): their circles,
        // 10 wider, meet at y -2.
        QTest::newRow("lens of two arcs, outside beyond it") << "lens" << 60.0 << -10.0
                                                             << Corners({{-12.343635, -2}, {1012.343635, -2}});
        // The same arch on sides of 1500: the moved mullion side crosses the moved arc twice.
        QTest::newRow("arch-top, pane right of a mullion") << "arch-top pane" << 60.0 << -10.0
                                                           << Corners({{780, 50}, {1450, 50}, {1450, up(r - 50, 1450, 1500 + cy)},
                                                                        {780, up(r - 50, 780, 1500 + cy)}});
    }
    void jointCutsRunFromTheOuterCorners()
    {
        QFETCH(QString, shape);
        QFETCH(double, frameOffset);
        QFETCH(double, outsideOffset);
        QFETCH(QPolygonF, corners);
        std::unique_ptr<XPolylineEntity> w;
        if (shape == QLatin1String("square")) {
            w = Square(1000, frameOffset);
        } else if (shape == QLatin1String("lens")) {
            w = qav::test::Outline({{0, 0}, {1000, 0}}, frameOffset);
            w->GetPointList()[0]->SetArchHeight(200);
            w->GetPointList()[1]->SetArchHeight(300);
        } else if (shape.startsWith(QLatin1String("semicircle"))) {
            w = qav::test::Outline({{0, 0}, {1500, 0}}, frameOffset, 40);
            w->GetPointList()[1]->SetArchHeight(500);
        } else {
            w = qav::test::Outline({{0, 0}, {1500, 0}, {1500, 1500}, {0, 1500}}, frameOffset, 40);
            w->GetPointList()[2]->SetArchHeight(500);
        }
        XPolylineEntity* region = w.get();
        XInfo info;
        if (shape.endsWith(QLatin1String("pane"))) {
            region = AddSep(*w, {750, 100}, {750, 200}, 1)->GetRightRegion();
            w->InitFramePostRegion(info);
            QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        }
        QVERIFY(region->SetPropertyVal(QStringLiteral("frameOffset"), frameOffset, info));
        QVERIFY(region->SetPropertyVal(QStringLiteral("outsideOffset"), outsideOffset, info));
        w->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        const double width = frameOffset - outsideOffset;
        const auto& frames = region->GetFrameList();
        QCOMPARE(frames.size(), corners.size());
        for (int i = 0; i < frames.size(); ++i) {
            const auto& f = frames[i];
            const double before = width / std::tan(XGeometricTool::AngleToRadian(f.beginCut));
            const double after = width / std::tan(XGeometricTool::AngleToRadian(f.endCut));
            QVector2D from, to;
            if (f.archHeight == 0) {
                const QVector2D along = (f.end - f.begin).normalized(), out(along.y(), -along.x());
                from = f.begin - float(before) * along + float(width) * out;
                to = f.end + float(after) * along + float(width) * out;
            } else {
                const double turn = f.archHeight > 0 ? 1 : -1, outer = f.radius + turn * width;
                const auto round = [&](const QVector2D& inner, double arc) {
                    const QVector2D d = inner - f.center;
                    const double a = std::atan2(d.y(), d.x()) + turn * arc / outer;
                    return f.center + float(outer) * QVector2D(float(std::cos(a)), float(std::sin(a)));
                };
                from = round(f.begin, -before);
                to = round(f.end, after);
            }
            const QVector2D first(corners[i]), next(corners[(i + 1) % corners.size()]);
            const QString seen = QStringLiteral("frame %1: cuts %2, %3: outside (%4,%5)..(%6,%7)")
                                     .arg(i).arg(f.beginCut).arg(f.endCut)
                                     .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
            QVERIFY2(XGeometricTool::GetDistance(from, first) < 0.01 && XGeometricTool::GetDistance(to, next) < 0.01,
                     qPrintable(seen));
        }
        // Between straight bars of one depth the cut is the bisector of the corner.
        if (shape == QLatin1String("square"))
            for (const auto& f : frames)
                QVERIFY(Close(f.beginCut, 45, 1e-4) && Close(f.endCut, 45, 1e-4));
    }

    // A mullion in a round window crosses one arc twice: it begins and ends on it, and the cap
    // beyond it is the circular segment.
    void mullionWithinOneArc()
    {
        auto w = qav::test::Outline({{500, 0}, {500, 1000}}, 0, 20);
        for (XPolylinePointEntity* p : w->GetPointList())
            p->SetArchHeight(500);
        XPolylineSepEntity* s = AddSep(*w, {750, 500}, {750, 600}, 1);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        const double low = 500 - std::sqrt(500.0 * 500 - 230.0 * 230);
        QVERIFY(Close(s->GetBeginLeftPoint().y(), low) && Close(s->GetBeginLeftPoint().x(), 730));
        QVERIFY(Close(s->GetEndLeftPoint().y(), 1000 - low));
        QVERIFY(Close(s->GetBeginPoint().x(), 750) && Close(s->GetRotateAngleZ(), 90));
        QCOMPARE(s->GetBeginParam(), w->GetPointList()[0]);
        QCOMPARE(s->GetEndParam(), w->GetPointList()[0]);
        const QVector<QVector2D> cap = Expanded(*s->GetRightRegion(), s->GetRightRegion()->GetPointVector());
        const double d = 270.0, r = 500.0;
        const double segment = r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
        QVERIFY2(std::fabs(Area(cap) - segment) < 0.01 * segment, qPrintable(QString::number(Area(cap))));
        QCOMPARE(s->GetLeftRegion()->GetPointCount(), 4);
        QCOMPARE(s->GetRightRegion()->GetRegionPointList().size(), 2);
    }

    // The mended end of a separator that leaves a half of fewer than two points: the others are
    // built, the construction answers false with the texts.
    void degenerateSeparatorFails()
    {
        auto w = Square(1000, 60, 20);
        AddSep(*w, {500, 500}, {500, 1000}, 1);
        // Its post strip covers the corner (940, 60): its two side lines cross different segments
        // and the second half gets no point.
        XPolylineSepEntity* bad = AddSep(*w, {900, 100}, {1000, 0}, 2);
        XInfo info;
        w->InitFramePostRegion(info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY2(info.GetInfo().contains(QStringLiteral("在初始化多边形区域时出现异常")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetType(), 3);
        QCOMPARE(w->GetSubRegionVector().size(), 2);
        QVERIFY(!w->GetSubRegionVector().contains(bad->GetLeftRegion()));
    }

    void refusedOutlines()
    {
        auto open = Square(1000, 60);
        open->SetIsClose(false);
        XInfo info;
        open->InitFramePostRegion(info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), qav::core::XLanguage::Tr(10316));
        QVERIFY(open->GetRegionPointList().isEmpty());

        auto off = Square(1000, 60);
        off->SetIsUpdateFormePostRegionByScript(false);
        XInfo quiet;
        off->InitFramePostRegion(quiet);
        QVERIFY(quiet.GetIsFunResult() && off->GetRegionPointList().isEmpty() && off->GetUpdateFormePostRegion());
    }

    // Points that never went through a write (read from a file or a database) beyond the limit, and
    // offsets that carry the inner contour beyond what a region size holds: the build is refused
    // with the name and value, never converted to a whole number.
    void outlinesBeyondTheCoordinateLimit()
    {
        auto w = Square(1000, 60);
        XInfo first;
        w->InitFramePostRegion(first);
        QVERIFY2(first.GetIsFunResult(), qPrintable(first.GetInfo()));
        const QString built = PointsText(w->GetRegionPointList());
        w->GetPointList()[1]->SetX(9e11);
        w->SetUpdateFormePostRegion(true);
        XInfo far;
        w->InitFramePostRegion(far);
        QVERIFY(!far.GetIsFunResult());
        QCOMPARE(far.GetInfo(), qav::core::XLanguage::Tr(10165) + QStringLiteral(": x1=9e+11 (|x1| <= 1e+09)"));
        QCOMPARE(far.GetType(), 3);
        QCOMPARE(PointsText(w->GetRegionPointList()), built);
        QCOMPARE(w->GetRegionSize(), QSize(880, 880));

        const double limit = qav::entity::doorwindow::XPolylineCoordinateLimit::MAX;
        auto edge = qav::test::Outline({{float(-limit), float(-limit)}, {float(limit), float(-limit)},
                                        {float(limit), float(limit)}, {float(-limit), float(limit)}},
                                       0);
        XInfo atLimit;
        edge->InitFramePostRegion(atLimit);
        QVERIFY2(atLimit.GetIsFunResult(), qPrintable(atLimit.GetInfo()));
        QCOMPARE(edge->GetRegionSize(), QSize(2000000000, 2000000000));
        edge->SetFrameOffset(-limit);
        edge->SetUpdateFormePostRegion(true);
        XInfo wide;
        edge->InitFramePostRegion(wide);
        QVERIFY(!wide.GetIsFunResult());
        QVERIFY2(wide.GetInfo().startsWith(qav::core::XLanguage::Tr(10165) + QStringLiteral(": length=4e+09")),
                 qPrintable(wide.GetInfo()));
        QCOMPARE(wide.GetType(), 3);
    }

    // Random windows with 1 to 6 separators on two levels: the leaves lie inside the inner contour,
    // do not overlap, and with the post strips fill it.
    void regionsFillTheContour()
    {
        QRandomGenerator random(20261217);
        for (int round = 0; round < 60; ++round) {
            const double width = 800 + random.bounded(2000), height = 800 + random.bounded(2000);
            const double frame = 40 + random.bounded(40), post = 10 + random.bounded(20);
            auto w = qav::test::Outline({{0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}},
                                        frame, post);
            const int mullions = 1 + random.bounded(3);
            double strips = 0.0;
            const double innerW = width - 2 * frame, innerH = height - 2 * frame;
            QVector<double> xs;
            for (int i = 0; i < mullions; ++i) {
                const double x = frame + innerW * (i + 1) / (mullions + 1);
                xs.append(x);
                AddSep(*w, {float(x), float(height / 2)}, {float(x), float(height)}, i);
                strips += 2 * post * innerH;
            }
            // Transoms at level 1, each inside one column.
            const int transoms = random.bounded(4);
            for (int i = 0; i < transoms; ++i) {
                const int column = random.bounded(mullions + 1);
                const double x0 = column == 0 ? frame : xs[column - 1] + post;
                const double x1 = column == mullions ? width - frame : xs[column] - post;
                const double y = frame + innerH * (0.2 + 0.15 * i);
                AddSep(*w, {float((x0 + x1) / 2), float(y)}, {float((x0 + x1) / 2 + 50), float(y)}, 10 + i, 1);
                strips += 2 * post * (x1 - x0);
            }
            XInfo info;
            w->InitFramePostRegion(info);
            QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
            const QVector<QVector2D> inner = Expanded(*w, w->GetRegionPointList());
            QVector<XPolylineEntity*> leaves;
            Leaves(w.get(), leaves);
            QCOMPARE(leaves.size(), 1 + mullions + transoms);
            double area = 0.0;
            for (int i = 0; i < leaves.size(); ++i) {
                const QVector<QVector2D> poly = Expanded(*leaves[i], leaves[i]->GetPointVector());
                area += Area(poly);
                for (const QVector2D& p : poly)
                    QVERIFY(XGeometricTool::GetPointInPolygonByCv(inner, p, 2));
                QVector2D centre;
                for (const QVector2D& p : poly)
                    centre += p / float(poly.size());
                for (int j = 0; j < leaves.size(); ++j)
                    if (j != i)
                        QVERIFY(!leaves[j]->GetIsWithin(centre));
            }
            QVERIFY2(std::fabs(area + strips - Area(inner)) < 0.5,
                     qPrintable(QStringLiteral("%1 + %2 vs %3").arg(area).arg(strips).arg(Area(inner))));
        }
    }
};

} // namespace

int RunXPolylineRegionTests(int argc, char** argv)
{
    TestXPolylineRegion test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_polyline_region.moc"
