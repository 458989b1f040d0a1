// Polygons: measures, containment and contact, offsets, splitting, sorting and ear clipping into fans.
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include "tst_geometric_tool_support.h"
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <opencv2/imgproc.hpp>
#include <cmath>
#include <vector>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using namespace qav::test;

// Checks the polygon functions of XGeometricTool against answers worked out by hand, against
// OpenCV, and against the rule that a triangulation must add up to the outline's area. The
// file-local helpers build outlines and measure them. Slots ending in _data fill a table, and the
// slot of the same name without the suffix runs once per row. Most calls report through an XInfo,
// so the tests read its result flag, type, message and parameters next to the returned geometry.
// The metatype declared here lets an outline travel through QTest's data columns, which hold their
// values by Qt metatype.
Q_DECLARE_METATYPE(QVector<QVector2D>)

namespace {

// Counterclockwise with y pointing up, side 10 and area 100. Many expected values below are
// derived from these corners and from this order, so changing either changes those results.
const QVector<QVector2D> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Takes its argument by value, so reversing detaches a private copy and shared constants such as
// kSquare keep their order.
QVector<QVector2D> Reversed(QVector<QVector2D> poly)
{
    std::reverse(poly.begin(), poly.end());
    return poly;
}

// A window outline: a rectangle of width w with a half-circle head sampled into many points.
QVector<QVector2D> ArchedOutline(int points, float w = 1200, float h = 1500)
{
    QVector<QVector2D> poly{{0, 0}, {w, 0}, {w, h}};
    // Three corners come before the arc and one after it, so points - 4 samples make the outline
    // exactly `points` long: 130 gives 126 samples.
    const int arc = points - 4;
    for (int i = 1; i <= arc; ++i) {
        // Dividing by arc + 1 keeps the angle strictly between 0 and pi. The ends of the arc, (w,
        // h) and (0, h), are already corners of their own and would otherwise appear twice.
        const double a = 3.141592653589793 * i / (arc + 1);
        poly.append(QVector2D(float(w / 2 + w / 2 * std::cos(a)), float(h + w / 2 * std::sin(a))));
    }
    poly.append(QVector2D(0, h));
    return poly;
}

// Half the cross product of b - a and c - a: positive for a left turn, negative for a right turn,
// zero for points in line. For (0,0), (4,0), (0,3) it gives (4*3 - 0*0) / 2 = 6. Each first
// operand is widened to double, so the differences and products are not rounded to float.
double SignedArea(const QVector2D& a, const QVector2D& b, const QVector2D& c)
{
    return ((double(b.x()) - a.x()) * (double(c.y()) - a.y()) - (double(b.y()) - a.y()) * (double(c.x()) - a.x())) / 2;
}

// Hands back the "value" parameter without looking at the result flag, so it is meant for outlines
// of three or more corners. The area comes out positive for either orientation, as the square rows
// below show.
double PolygonArea(const QVector<QVector2D>& poly)
{
    XInfo info;
    XGeometricTool::GetPolylineArea(poly, info);
    return info.GetParam(QStringLiteral("value")).toDouble();
}

// Every fan triangle turns like the outline and the fans' areas add up to the outline's area:
// together they cover it without overlap.
void VerifyFansCover(const QVector<QVector2D>& poly, const QVector<QVector<int>>& fans)
{
    const double area = PolygonArea(poly);
    // The outline's own orientation decides which sign counts as correct, so the same check serves
    // clockwise and counterclockwise input.
    const bool ccw = XGeometricTool::GetIsCounterclockwise(poly);
    double sum = 0.0;
    QVector<int> used(poly.size(), 0);
    for (const QVector<int>& fan : fans) {
        QVERIFY(fan.size() >= 3);
        // A fan of k indices stands for k - 2 triangles that share its first corner: {0, 1, 2, 3}
        // means 0-1-2 and 0-2-3.
        for (int j = 1; j + 1 < fan.size(); ++j) {
            const double s = SignedArea(poly[fan[0]], poly[fan[j]], poly[fan[j + 1]]);
            // Triangles of zero area are allowed, because corners in line or repeated can produce
            // them. The slack grows with the outline's area, so millimetre and metre sized
            // outlines are judged alike.
            QVERIFY2((ccw ? s : -s) >= -1e-6 * area, qPrintable(QString::number(s)));
            sum += std::fabs(s);
        }
        for (int index : fan)
            used[index] = 1;
    }
    // With every triangle turning the right way, an overlap makes the sum too large and a gap
    // makes it too small, so comparing one number covers both.
    QVERIFY2(Near(sum, area, area * 1e-6), qPrintable(QStringLiteral("%1 != %2").arg(sum).arg(area)));
}

// Qt Test runs the private slots as test functions. Q_OBJECT sits in a source file here, so the
// generated .moc has to be included at the end of the file, after the class.
class TestGeometricPolygon : public QObject
{
    Q_OBJECT
private slots:
    void areaAndCentroidInBothOrientations_data()
    {
        // Column names and types must match the QFETCH lines of the test itself, and each row
        // streams its values in column order.
        QTest::addColumn<QVector<QVector2D>>("poly");
        QTest::addColumn<double>("area");
        QTest::addColumn<QVector2D>("centroid");
        QTest::newRow("square ccw") << kSquare << 100.0 << QVector2D(5, 5);
        QTest::newRow("square cw") << Reversed(kSquare) << 100.0 << QVector2D(5, 5);
        // A 2 by 1 bar with a unit square on top, so the area is 2 + 1 = 3. The centroid's x is
        // (2*1 + 1*0.5) / 3 = 5/6, and y is the same by symmetry.
        const QVector<QVector2D> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        QTest::newRow("L") << l << 3.0 << QVector2D(5.0f / 6, 5.0f / 6);
        QTest::newRow("L cw") << Reversed(l) << 3.0 << QVector2D(5.0f / 6, 5.0f / 6);
        QTest::newRow("far from origin") << QVector<QVector2D>{{5000, 5000}, {11000, 5000}, {11000, 7000}, {5000, 7000}}
                                         << 12e6 << QVector2D(8000, 6000);
    }
    void areaAndCentroidInBothOrientations()
    {
        QFETCH(QVector<QVector2D>, poly);
        QFETCH(double, area);
        QFETCH(QVector2D, centroid);
        XInfo info;
        // The centroid call also delivers the area as "value", so one call feeds both comparisons.
        XGeometricTool::GetPolylineCentroid(poly, info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(Near(info.GetParam(QStringLiteral("value")).toDouble(), area, 1e-9));
        QAV_NEAR2(QVector2D(info.GetParam(QStringLiteral("x")).toFloat(), info.GetParam(QStringLiteral("y")).toFloat()),
                  centroid, 1e-4);
    }

    void areaAndCentroidFailures()
    {
        XInfo info;
        // A leftover parameter from an earlier use, which a failing call has to remove as well.
        info.AppendParam(QStringLiteral("old"), 1);
        XGeometricTool::GetPolylineArea({{0, 0}, {1, 1}}, info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 1);
        QCOMPARE(info.GetInfo(), MessageOf({10144}));
        QVERIFY(info.GetParamsMap().isEmpty()); // cleared first
        // A flat outline has an area of 0 and no centroid: failure, not a NaN.
        XInfo flat;
        XGeometricTool::GetPolylineCentroid({{0, 0}, {5, 0}, {10, 0}}, flat);
        QVERIFY(!flat.GetIsFunResult());
        QVERIFY(!flat.GetParamsMap().contains(QStringLiteral("x")));
        QCOMPARE(flat.GetType(), 1);
    }

    void trianglesAndExtents()
    {
        QCOMPARE(XGeometricTool::GetArea(QVector2D(0, 0), QVector2D(4, 0), QVector2D(0, 3)), 6.0);
        // Both legs lie in the plane x = 0, with lengths 4 and 3, so a version that ignored z
        // would not reach 6.
        QCOMPARE(XGeometricTool::GetArea(QVector3D(0, 0, 1), QVector3D(0, 4, 1), QVector3D(0, 0, 4)), 6.0);
        // A needle 6 m long: Heron's formula loses it to cancellation, the area stays 3.
        QVERIFY(Near(XGeometricTool::GetArea(QVector2D(0, 0), QVector2D(6000, 0), QVector2D(6000, 0.001f)), 3, 1e-4));
        QCOMPARE(XGeometricTool::GetArea(QVector2D(0, 0), QVector2D(5, 0), QVector2D(10, 0)), 0.0);
        QCOMPARE(XGeometricTool::GetSizeByPolyline({{0, 0}, {100, 0}, {100, 50}}), QSizeF(100, 50));
        QCOMPARE(XGeometricTool::GetSizeByPolyline({{0, 0}, {10, 5}}), QSizeF(10, 5));
        // An empty outline yields (-1, -1), which no real extent can equal. Two points are enough
        // for a valid size, as the line before shows.
        QCOMPARE(XGeometricTool::GetSizeByPolyline({}), QSizeF(-1, -1));
        QVector2D min(-5, 3), max(-4, 4);
        // With the last argument false the values already in min and max take part: x = -5
        // survives from the old minimum, while y drops from 3 to 0. With true, further down, the
        // old values are ignored and the minimum becomes (0, 0).
        QVERIFY(XGeometricTool::GetMinAndMaxPoint(QVector<QVector2D>{{0, 0}, {2, 7}}, min, max, false));
        QCOMPARE(min, QVector2D(-5, 0));
        QCOMPARE(max, QVector2D(2, 7));
        QVERIFY(XGeometricTool::GetMinAndMaxPoint(QVector<QVector2D>{{0, 0}, {2, 7}}, min, max, true));
        QCOMPARE(min, QVector2D(0, 0));
        // Without points the call returns false and leaves min as it was, even though a fresh
        // start was asked for.
        QVERIFY(!XGeometricTool::GetMinAndMaxPoint(QVector<QVector2D>{}, min, max, true));
        QCOMPARE(min, QVector2D(0, 0));
        QVector3D min3, max3;
        QVERIFY(XGeometricTool::GetMinAndMaxPoint(QVector<QVector3D>{{1, 2, 3}, {-1, 5, 0}}, min3, max3, true));
        QCOMPARE(min3, QVector3D(-1, 2, 0));
        QCOMPARE(max3, QVector3D(1, 5, 3));
        QPoint mini, maxi;
        QVERIFY(XGeometricTool::GetMinAndMaxPoint(QVector<QPoint>{{1, 2}, {-1, 5}}, mini, maxi, true));
        QCOMPARE(mini, QPoint(-1, 2));
        QCOMPARE(maxi, QPoint(1, 5));
        // Points 1 and 2 share the smallest x, and index 1 is returned. An empty list gives -1.
        QCOMPARE(XGeometricTool::GetPolylinePointIndexByLeft({{5, 0}, {0, 1}, {0, 2}}), 1);
        QCOMPARE(XGeometricTool::GetPolylinePointIndexByLeft({}), -1);
    }

    void simpleOutlines()
    {
        XInfo info;
        XGeometricTool::GetIsSimplePolyline(kSquare, info);
        QVERIFY(info.GetIsFunResult());
        XInfo bow;
        // The first edge, (0,0) to (10,10), and the third, (10,0) to (0,10), cross at (5, 5). The
        // message has to name both by their coordinates.
        XGeometricTool::GetIsSimplePolyline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, bow);
        QVERIFY(!bow.GetIsFunResult());
        QCOMPARE(bow.GetType(), 3);
        QCOMPARE(bow.GetInfo(), MessageOf({10056, QStringLiteral("<-"),
                                           QStringLiteral("多边形中线段有相交，线段1坐标：x=0,y=0-x=10,y=10，"),
                                           QStringLiteral("线段2坐标：x=10,y=0-x=0,y=10")}));
        XInfo few;
        XGeometricTool::GetIsSimplePolyline({{0, 0}, {1, 0}}, few);
        QVERIFY(!few.GetIsFunResult());
        QCOMPARE(few.GetInfo(), MessageOf({10144}));
        XInfo arched;
        // Neighbouring edges of a finely sampled arc share a corner and are almost in line, which
        // must not count as a crossing.
        XGeometricTool::GetIsSimplePolyline(ArchedOutline(130), arched);
        QVERIFY(arched.GetIsFunResult());
    }

    void pointsInPolygons_data()
    {
        QTest::addColumn<QVector2D>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << QVector2D(5, 5) << 2 << true;
        QTest::newRow("on an edge") << QVector2D(10, 5) << 2 << true;
        QTest::newRow("on a corner") << QVector2D(10, 10) << 2 << true;
        // n sets the tolerance to 10^-n. The point is 0.005 outside, which is within 0.01 for n =
        // 2 but beyond 0.001 for n = 3. Likewise 0.5 outside passes for n = 0, a tolerance of 1,
        // and fails for n = 1.
        QTest::newRow("just outside, n=2") << QVector2D(10.005f, 5) << 2 << true;
        QTest::newRow("just outside, n=3") << QVector2D(10.005f, 5) << 3 << false;
        QTest::newRow("outside") << QVector2D(11, 5) << 2 << false;
        QTest::newRow("outside below") << QVector2D(5, -0.5f) << 0 << true;
        QTest::newRow("outside below, n=1") << QVector2D(5, -0.5f) << 1 << false;
    }
    void pointsInPolygons()
    {
        QFETCH(QVector2D, p);
        QFETCH(int, n);
        QFETCH(bool, inside);
        QCOMPARE(XGeometricTool::GetPointInPolygonByCv(kSquare, p, n), inside);
        QCOMPARE(XGeometricTool::GetPointInPolygonByCv(Reversed(kSquare), p, n), inside);
        // The same square with every edge split into equal parts: 16 points (the most the test
        // keeps on the stack), 17 and 40 (handed over from the heap) answer alike.
        for (const int parts : {4, 5, 10}) {
            QVector<QVector2D> split;
            for (int i = 0; i < kSquare.size(); ++i) {
                const QVector2D a = kSquare.at(i);
                const QVector2D b = kSquare.at((i + 1) % kSquare.size());
                // For parts = 5 the first side gets 5 points and the other three get 4, so 5 + 3*4
                // = 17. The divisor below follows the same choice. The sides run along the axes,
                // so rounding in the division cannot move a point off its side.
                for (int k = 0; k < parts && (parts != 5 || i == 0 || k < 4); ++k)
                    split.append(a + (b - a) * (float(k) / float(parts != 5 || i == 0 ? parts : 4)));
            }
            QCOMPARE(split.size(), parts == 5 ? 17 : 4 * parts);
            QCOMPARE(XGeometricTool::GetPointInPolygonByCv(split, p, n), inside);
        }
    }

    // The test answers without OpenCV where it can: on every kind of outline and point, near edges,
    // corners and the tolerance most of all, the answer is OpenCV's own.
    void pointsInPolygonsAnswerAsOpenCv()
    {
        // The reference answer: with true as last argument OpenCV returns a signed distance,
        // positive inside and negative outside. The tolerance comparison is strict, so with a
        // tolerance of 0 a point exactly on an edge, at distance 0, counts as outside.
        const auto openCv = [](const QVector<QVector2D>& poly, const QVector2D& p, int n) {
            std::vector<cv::Point2f> contour;
            for (const QVector2D& q : poly)
                contour.emplace_back(q.x(), q.y());
            const double d = cv::pointPolygonTest(contour, cv::Point2f(p.x(), p.y()), true);
            return d > 0 || std::fabs(d) < qav::core::geometry::Tolerance(n);
        };
        // A fixed seed repeats the same outlines and points on each run, so a reported mismatch
        // can be reproduced.
        QRandomGenerator random(96);
        QVector<QVector<QVector2D>> outlines;
        QVector<QVector<QVector2D>> points;
        // Rests of a bar as the bar optimiser cuts them: square or mitred ends, far from the origin.
        for (int k = 0; k < 60; ++k) {
            const float left = float(random.bounded(6000));
            const float right = left + 1.0f + float(random.bounded(6000));
            const float h = float(20 + random.bounded(120));
            // The lean runs from -h to h - 1, a mitre of up to about 45 degrees either way. The
            // left end is square for every third bar and the right end for every fourth, so every
            // twelfth bar is a plain rectangle.
            const float lean0 = k % 3 == 0 ? 0.0f : float(random.bounded(2 * int(h))) - h;
            const float lean1 = k % 4 == 0 ? 0.0f : float(random.bounded(2 * int(h))) - h;
            outlines.append({{left, 0}, {right, 0}, {right + lean1, h}, {left + lean0, h}});
        }
        // Triangles, stars and slivers at many scales, either way round.
        for (int k = 0; k < 60; ++k) {
            // Scales run from 0.001 to 10000, so the fixed tolerances are sometimes far larger
            // than the outline and sometimes tiny beside it.
            const double scale = std::pow(10.0, random.bounded(8) - 3);
            const int corners = 3 + random.bounded(9);
            QVector<QVector2D> poly;
            for (int i = 0; i < corners; ++i) {
                const double a = 2 * 3.141592653589793 * i / corners;
                // Odd k gives a star with radii between 0.3 and 1.3 times the scale, even k a
                // regular polygon. Each fifth outline is also flattened to a thousandth of its
                // height, which makes the slivers.
                const double r = scale * (k % 2 ? 0.3 + random.generateDouble() : 1.0);
                poly.append(QVector2D(float(r * std::cos(a) + scale * 3), float(r * std::sin(a) * (k % 5 ? 1 : 1e-3))));
            }
            if (k % 3 == 0)
                poly = Reversed(poly);
            outlines.append(poly);
        }
        // Most distances sit just below, on or just above the tolerances in use: 0.001 for n = 3,
        // 0.01 for n = 2, 0.1 for n = 1 and 1 for n = 0. An error in the comparison shows up there
        // first.
        const float offsets[] = {0.0f, 1e-6f, 1e-4f, 0.001f, 0.005f, 0.0099f, 0.00999f, 0.01f, 0.01001f, 0.0101f,
                                 0.02f, 0.1f, 0.099f, 0.101f, 0.5f, 1.0f, 4.0f, 100.0f};
        int taken = 0;
        int cases = 0;
        for (const QVector<QVector2D>& poly : qAsConst(outlines)) {
            float x0 = poly.at(0).x(), x1 = x0, y0 = poly.at(0).y(), y1 = y0;
            QVector<QVector2D> near;
            for (int i = 0; i < poly.size(); ++i) {
                const QVector2D a = poly.at(i);
                const QVector2D b = poly.at((i + 1) % poly.size());
                x0 = qMin(x0, a.x()), x1 = qMax(x1, a.x()), y0 = qMin(y0, a.y()), y1 = qMax(y1, a.y());
                // Each edge contributes its start corner, two places along it and one just short
                // of its end, where the nearest edge is about to change.
                for (const float t : {0.0f, 0.25f, 0.5f, 0.999f})
                    near.append(a + (b - a) * t);
            }
            QVector<QVector2D> tested;
            for (const QVector2D& q : qAsConst(near)) {
                for (const float d : offsets) {
                    // The diagonal step is scaled by 1/sqrt(2), so all five steps have length d.
                    // An outline of four corners gets 4*4 places * 18 distances * 5 steps = 1440
                    // points, plus the 200 random ones below.
                    for (const QVector2D& step : {QVector2D(d, 0), QVector2D(-d, 0), QVector2D(0, d), QVector2D(0, -d),
                                                  QVector2D(d, d) * 0.70710678f})
                        tested.append(q + step);
                }
            }
            for (int i = 0; i < 200; ++i) {
                // The added 1 keeps the sampling box from collapsing around tiny or flat outlines.
                // Points fall up to a tenth of the box outside on either side, so both answers
                // occur.
                const float w = x1 - x0 + 1, h = y1 - y0 + 1;
                tested.append(QVector2D(x0 - w * 0.1f + float(random.generateDouble()) * w * 1.2f,
                                        y0 - h * 0.1f + float(random.generateDouble()) * h * 1.2f));
            }
            for (const QVector2D& p : qAsConst(tested)) {
                // 400 places: a tolerance of 0 (it underflows); -1: a tolerance of 10.
                for (const int n : {-1, 0, 1, 2, 3, 400}) {
                    const bool expected = openCv(poly, p, n);
                    // The message is put together only after a mismatch, which matters with this
                    // many cases.
                    if (XGeometricTool::GetPointInPolygonByCv(poly, p, n) != expected)
                        QFAIL(qPrintable(QStringLiteral("(%1, %2) in %3 corners from (%4, %5), n=%6: OpenCV says %7")
                                             .arg(double(p.x()), 0, 'g', 9).arg(double(p.y()), 0, 'g', 9).arg(poly.size())
                                             .arg(double(poly.at(0).x())).arg(double(poly.at(0).y())).arg(n).arg(expected)));
                    taken += expected;
                    ++cases;
                }
            }
        }
        // Both answers, many times over.
        QVERIFY2(taken > cases / 5 && taken < cases * 4 / 5, qPrintable(QStringLiteral("%1 of %2").arg(taken).arg(cases)));
    }

    void pointsInIntegerPolygons()
    {
        const QVector<QPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        QVERIFY(XGeometricTool::GetPointInPolygon(square, QPoint(5, 5)));
        // A point on the edge counts as inside here too.
        QVERIFY(XGeometricTool::GetPointInPolygon(square, QPoint(10, 3)));
        QVERIFY(!XGeometricTool::GetPointInPolygon(square, QPoint(11, 3))); // 1 away: not within 1
        QVERIFY(!XGeometricTool::GetPointInPolygonByCv({}, QVector2D(0, 0), 2));
    }

    void contacts()
    {
        QVERIFY(XGeometricTool::GetContactLineAndPolygons(QVector2D(-5, 5), QVector2D(15, 5), kSquare, 2));
        // One end lies inside and the segment leaves through the side x = 10, so a single crossing
        // is enough for contact.
        QVERIFY(XGeometricTool::GetContactLineAndPolygons(QVector2D(5, 5), QVector2D(25, 5), kSquare, 2));
        QVERIFY(!XGeometricTool::GetContactLineAndPolygons(QVector2D(-5, 15), QVector2D(15, 15), kSquare, 2));
        // The segment stays at x <= -1, left of the square, although its y range spans the
        // square's whole height.
        QVERIFY(!XGeometricTool::GetContactLineAndPolygons(QVector2D(-5, -5), QVector2D(-1, 20), kSquare, 2));
        const QVector<QPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        QVERIFY(XGeometricTool::GetContactLineAndPolygons(QPoint(5, -5), QPoint(5, 15), square));
        QVERIFY(!XGeometricTool::GetContactLineAndPolygons(QPoint(15, -5), QPoint(15, 15), square));
        // A plus sign: no corner of either lies inside the other, the edges cross.
        const QVector<QVector2D> wide{{-10, 4}, {20, 4}, {20, 6}, {-10, 6}};
        const QVector<QVector2D> tall{{4, -10}, {6, -10}, {6, 20}, {4, 20}};
        QVERIFY(XGeometricTool::GetContactBetweenPolygons(wide, tall, 2));
        // A polygon wholly inside another is in contact although no edges cross. The call is
        // repeated with the arguments swapped, because the containment must be found from either
        // side.
        QVERIFY(XGeometricTool::GetContactBetweenPolygons(kSquare, {{2, 2}, {3, 2}, {3, 3}}, 2));
        QVERIFY(XGeometricTool::GetContactBetweenPolygons({{2, 2}, {3, 2}, {3, 3}}, kSquare, 2));
        QVERIFY(!XGeometricTool::GetContactBetweenPolygons(kSquare, {{20, 2}, {30, 2}, {30, 3}}, 2));
        // Two points do not make a polygon, so there is no contact even though both lie inside the
        // square.
        QVERIFY(!XGeometricTool::GetContactBetweenPolygons(kSquare, {{2, 2}, {3, 3}}, 2));
    }

    void offsets_data()
    {
        QTest::addColumn<QVector2D>("a");
        QTest::addColumn<QVector2D>("b");
        QTest::addColumn<double>("d");
        QTest::addColumn<QVector2D>("a2");
        QTest::addColumn<QVector2D>("b2");
        QTest::newRow("+x, left") << QVector2D(0, 0) << QVector2D(10, 0) << 2.0 << QVector2D(0, 2) << QVector2D(10, 2);
        QTest::newRow("+x, right") << QVector2D(0, 0) << QVector2D(10, 0) << -2.0 << QVector2D(0, -2)
                                   << QVector2D(10, -2);
        QTest::newRow("-x, left") << QVector2D(10, 0) << QVector2D(0, 0) << 2.0 << QVector2D(10, -2) << QVector2D(0, -2);
        QTest::newRow("+y, left") << QVector2D(0, 0) << QVector2D(0, 10) << 2.0 << QVector2D(-2, 0) << QVector2D(-2, 10);
        QTest::newRow("-y, right") << QVector2D(0, 10) << QVector2D(0, 0) << -2.0 << QVector2D(-2, 10)
                                   << QVector2D(-2, 0);
        // The left normal of (3, 4) is (-4, 3) with length 5, so an offset of 5 adds exactly (-4,
        // 3): (0,0) becomes (-4, 3) and (3,4) becomes (-1, 7).
        QTest::newRow("diagonal") << QVector2D(0, 0) << QVector2D(3, 4) << 5.0 << QVector2D(-4, 3) << QVector2D(-1, 7);
    }
    void offsets()
    {
        QFETCH(QVector2D, a);
        QFETCH(QVector2D, b);
        QFETCH(double, d);
        QFETCH(QVector2D, a2);
        QFETCH(QVector2D, b2);
        XInfo info;
        QVector2D ga, gb;
        XGeometricTool::GetLineByOffset(a, b, d, ga, gb, info);
        QVERIFY(info.GetIsFunResult());
        QAV_NEAR2(ga, a2, 1e-5);
        QAV_NEAR2(gb, b2, 1e-5);
        // The same move by translation: left for a positive offset.
        XGeometricTool::GetLineTranslation(a, b, d >= 0, std::fabs(d), ga, gb, info);
        QVERIFY(info.GetIsFunResult());
        QAV_NEAR2(ga, a2, 1e-5);
        QAV_NEAR2(gb, b2, 1e-5);
        // Naming the opposite side with a negative distance must cancel out: for d = 2 this asks
        // for -2 to the right, which is 2 to the left.
        XGeometricTool::GetLineTranslation(a, b, d < 0, -std::fabs(d), ga, gb, info);
        QAV_NEAR2(ga, a2, 1e-5);
        QAV_NEAR2(gb, b2, 1e-5);
    }

    void offsetFailures()
    {
        XInfo info;
        QVector2D a2(7, 7), b2(7, 7);
        // The points are only 0.05 apart, which is treated as too short to have a direction. The
        // outputs start at (7, 7) so that the check below can prove a failure leaves them alone.
        XGeometricTool::GetLineByOffset(QVector2D(1, 1), QVector2D(1.05f, 1), 2, a2, b2, info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 3);
        QCOMPARE(info.GetInfo(), MessageOf({QStringLiteral("在生成偏移坐标时,"), 10432,
                                            QStringLiteral("p1:x=1,y=1,p2:x=1.05,y=1")}));
        QCOMPARE(a2, QVector2D(7, 7));
        XInfo same;
        XGeometricTool::GetLineTranslation(QVector2D(1, 1), QVector2D(1, 1), true, 2, a2, b2, same);
        QVERIFY(!same.GetIsFunResult());
        // Here the bare message is expected, without the coordinates that the offset call adds.
        QCOMPARE(same.GetInfo(), MessageOf({10432}));
    }

    void splitByLine()
    {
        QVector<QVector2D> part1, part2;
        QVERIFY(XGeometricTool::GetPolylineByPolyline(QVector2D(5, -1), QVector2D(5, 11), kSquare, part1, part2, 0, 2));
        // The first part starts at the corner whose index is passed, here 0, follows the outline
        // to the cut, crosses over to the other cut point and returns. The second part takes the
        // remaining corners between the same two cut points.
        QCOMPARE(part1, (QVector<QVector2D>{{0, 0}, {5, 0}, {5, 10}, {0, 10}}));
        QCOMPARE(part2, (QVector<QVector2D>{{5, 0}, {10, 0}, {10, 10}, {5, 10}}));
        // The line only needs to pass through: its end points may lie inside.
        part1.clear();
        part2.clear();
        QVERIFY(XGeometricTool::GetPolylineByPolyline(QVector2D(-1, 4), QVector2D(3, 4), kSquare, part1, part2, 1, 2));
        // Starting from corner 1 makes (10, 0) the first point: up to the cut at (10, 4), across
        // to (0, 4) and on to (0, 0).
        QCOMPARE(part1, (QVector<QVector2D>{{10, 0}, {10, 4}, {0, 4}, {0, 0}}));
        QCOMPARE(part2, (QVector<QVector2D>{{10, 4}, {10, 10}, {0, 10}, {0, 4}}));
        part1.clear();
        part2.clear();
        QVERIFY(!XGeometricTool::GetPolylineByPolyline(QVector2D(20, -1), QVector2D(20, 11), kSquare, part1, part2, 0,
                                                       2));
        // Both parts were emptied beforehand, so this shows that a line missing the outline writes
        // nothing.
        QVERIFY(part1.isEmpty() && part2.isEmpty());
        QVERIFY(!XGeometricTool::GetPolylineByPolyline(QVector2D(20, -1), QVector2D(20, 11), {}, part1, part2, 0, 2));
    }

    void moveSortAndConvert()
    {
        QVector<QVector2D> poly(kSquare);
        // The last argument picks the corner that is placed on the given point, and the rest
        // follows by the same shift.
        XGeometricTool::MovePolylineVector(QVector2D(5, 5), poly, 0);
        QCOMPARE(poly, (QVector<QVector2D>{{5, 5}, {15, 5}, {15, 15}, {5, 15}}));
        // Index 4 is past the last corner, so the outline stays where it is.
        XGeometricTool::MovePolylineVector(QVector2D(0, 0), poly, 4);
        QCOMPARE(poly.first(), QVector2D(5, 5));
        XGeometricTool::MovePolylineVector(QVector2D(0, 0), poly, 2);
        // Corner 2 was at (15, 15) and moves to the origin, so the first corner shifts from (5, 5)
        // by -15 to (-10, -10).
        QCOMPARE(poly.first(), QVector2D(-10, -10));

        // The order starts at the positive x axis and turns left from there. Two points, below,
        // come back in the order given.
        QCOMPARE(XGeometricTool::SortCounterclockwise({{0, 1}, {1, 0}, {-1, 0}, {0, -1}}),
                 (QVector<QVector2D>{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}));
        QCOMPARE(XGeometricTool::SortCounterclockwise({{0, 1}, {1, 0}}), (QVector<QVector2D>{{0, 1}, {1, 0}}));

        QPolygon out;
        out << QPoint(9, 9);
        XGeometricTool::PolylineVectorToQPolygon({{1.26f, -2.5f}, {-3.9f, 4}}, out, 2.0, true);
        // Points are appended after (9, 9). Scaling by 2 gives 2.52 and -7.8, which become 2 and
        // -7, so fractions are cut towards zero and not rounded. The true flag negates y: -2.5 * 2
        // = -5 turns into 5.
        QCOMPARE(out, (QVector<QPoint>{QPoint(9, 9), QPoint(2, 5), QPoint(-7, -8)}));
        out.clear();
        XGeometricTool::PolylineVectorToQPolygon({{3e9f, 1}}, out, 10.0, false); // beyond int: clamped, defined
        QCOMPARE(out.first().x(), std::numeric_limits<int>::max());

        QCOMPARE(XGeometricTool::P2vToP3l({{1, 2}}), QList<QVector3D>{QVector3D(1, 2, 0)});
        QCOMPARE(XGeometricTool::P3dToP2d({QVector3D(1, 2, 3)}), QList<QVector2D>{QVector2D(1, 2)});
    }

    void unitNormals()
    {
        const QVector<QVector3D> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        XInfo info;
        QCOMPARE(XGeometricTool::GetUnitNormal3D(square, 2, info), QVector3D(0, 0, 1));
        QVERIFY(info.GetIsFunResult());
        // A reflex corner has the opposite normal: (1,1) of the L below.
        const QVector<QVector3D> l{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
        // At (1, 1) the outline arrives along (-1, 0) and leaves along (0, 1). Their cross product
        // has z = -1, while the outline as a whole turns the other way.
        QCOMPARE(XGeometricTool::GetUnitNormal3D(l, 3, info), QVector3D(0, 0, -1));
        // A corner in line with its neighbours: the outline's own normal.
        const QVector<QVector3D> withMiddle{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        QCOMPARE(XGeometricTool::GetUnitNormal3D(withMiddle, 1, info), QVector3D(0, 0, 1));
        QVERIFY(info.GetIsFunResult());
        XInfo flat;
        // With all points in line there is no outline normal to fall back on either, so the result
        // is a null vector and a reported failure.
        QCOMPARE(XGeometricTool::GetUnitNormal3D({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, flat), QVector3D());
        QVERIFY(!flat.GetIsFunResult());
        QCOMPARE(flat.GetInfo(), MessageOf({10282}));
        XInfo few;
        QCOMPARE(XGeometricTool::GetUnitNormal3D({{0, 0, 0}, {1, 0, 0}}, 0, few), QVector3D());
        QCOMPARE(few.GetInfo(), MessageOf({10144}));
        QCOMPARE(few.GetType(), 3);
        XInfo range;
        QCOMPARE(XGeometricTool::GetUnitNormal3D(square, 4, range), QVector3D());
        QVERIFY(!range.GetIsFunResult());
        QCOMPARE(range.GetType(), 3);
        QString expected = qav::core::XLanguage::Tr(10358);
        // The arguments are filled in only if the text for 10358 has the placeholders. They stand
        // for the lowest index, the highest index and the one given: 0, 3 and 4 for four corners.
        if (expected.contains(QLatin1String("%3")))
            expected = expected.arg(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("4"));
        QCOMPARE(range.GetInfo(), expected);
    }

    void pointsInSpaceTriangles_data()
    {
        QTest::addColumn<QVector3D>("p");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << QVector3D(1, 1, 0) << true;
        QTest::newRow("on an edge") << QVector3D(2, 0, 0) << true;
        QTest::newRow("on the long edge") << QVector3D(2, 2, 0) << true;
        // Corners do not count as inside, although points between them on an edge do.
        QTest::newRow("at a corner") << QVector3D(4, 0, 0) << false;
        QTest::newRow("outside") << QVector3D(3, 3, 0) << false;
        QTest::newRow("in line with an edge") << QVector3D(6, 0, 0) << false;
    }
    void pointsInSpaceTriangles()
    {
        QFETCH(QVector3D, p);
        QFETCH(bool, inside);
        QCOMPARE(XGeometricTool::GetPointInTriangle3D(QVector3D(0, 0, 0), QVector3D(4, 0, 0), QVector3D(0, 4, 0), p),
                 inside);
    }

    void fansOfSimpleOutlines()
    {
        QVector<QVector<int>> fans;
        XInfo info;
        XGeometricTool::GetTriangleFanByPolyline(kSquare, fans, info);
        QVERIFY(info.GetIsFunResult());
        // A convex outline fits into a single fan around corner 0, that is triangles 0-1-2 and
        // 0-2-3.
        QCOMPARE(fans, (QVector<QVector<int>>{{0, 1, 2, 3}}));
        fans.clear();
        XGeometricTool::GetTriangleFanByPolyline({{0, 0}, {1, 0}, {0, 1}}, fans, info);
        QCOMPARE(fans, (QVector<QVector<int>>{{0, 1, 2}}));
        // A marker entry that must survive the failing call. Since results are appended, a caller
        // that reuses the list has to clear it first, as done above.
        fans = {{9}};
        XGeometricTool::GetTriangleFanByPolyline({{0, 0}, {1, 0}}, fans, info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), MessageOf({10144}));
        QCOMPARE(fans, (QVector<QVector<int>>{{9}})); // appended to, never emptied
    }

    void fansInSpaceFromAnyStartCorner()
    {
        // An L standing in the x-z plane, started at its reflex corner (index 3): the ears follow
        // the outline's own turning, not the reflex corner's.
        const QVector<QVector3D> l{{0, 5, 0}, {2, 5, 0}, {2, 5, 1}, {1, 5, 1}, {1, 5, 2}, {0, 5, 2}};
        // Each corner serves once as the start index. The outline's area is 3 whichever is chosen,
        // so the fans must add up to 3 every time.
        for (int start = 0; start < l.size(); ++start) {
            QVector<QVector<int>> fans;
            XInfo info;
            XGeometricTool::GetTriangleFanByPolyline3D(l, start, fans, info);
            QVERIFY2(info.GetIsFunResult(), qPrintable(QString::number(start)));
            double sum = 0;
            for (const QVector<int>& fan : fans)
                for (int j = 1; j + 1 < fan.size(); ++j)
                    sum += XGeometricTool::GetArea(l[fan[0]], l[fan[j]], l[fan[j + 1]]);
            QVERIFY(Near(sum, 3, 1e-9));
        }
        QVector<QVector<int>> fans;
        XInfo info;
        // Index 6 is one past the last of the six corners: the call has to fail and add no fans.
        XGeometricTool::GetTriangleFanByPolyline3D(l, 6, fans, info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(fans.isEmpty());
    }

    void fansCoverOutlines_data()
    {
        QTest::addColumn<QVector<QVector2D>>("poly");
        const QVector<QVector2D> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        QTest::newRow("L") << l;
        QTest::newRow("L cw") << Reversed(l);
        QTest::newRow("L from its reflex corner") << QVector<QVector2D>{{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}};
        // A 30 by 20 block with a 10 by 10 notch, area 500, whose two reflex corners sit next to
        // each other.
        QTest::newRow("U") << QVector<QVector2D>{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
        QTest::newRow("collinear run") << QVector<QVector2D>{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 6}, {3, 6}, {0, 6}, {0, 3}};
        QTest::newRow("collinear leftmost") << QVector<QVector2D>{{0, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
        // Repeated corners give edges of length zero, yet the area to cover is still 100.
        QTest::newRow("duplicate points") << QVector<QVector2D>{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}};
        QTest::newRow("arched 130") << ArchedOutline(130);
        QTest::newRow("arched 130 cw") << Reversed(ArchedOutline(130));
        QTest::newRow("arched 6 m") << ArchedOutline(200, 6000, 3000);
        QTest::newRow("comb") << QVector<QVector2D>{{0, 0}, {50, 0}, {50, 30}, {40, 30}, {40, 5}, {30, 5}, {30, 30},
                                                   {20, 30}, {20, 5}, {10, 5}, {10, 30}, {0, 30}};
    }
    void fansCoverOutlines()
    {
        QFETCH(QVector<QVector2D>, poly);
        QVector<QVector<int>> fans;
        XInfo info;
        XGeometricTool::GetTriangleFanByPolyline(poly, fans, info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        VerifyFansCover(poly, fans);
        QVector<QVector2D> tris;
        XGeometricTool::GetTriangleByPolyline(poly, tris, info);
        QVERIFY(info.GetIsFunResult());
        // The triangles come as a flat list of points, three in a row per triangle, with no
        // indices, so the sum below works on coordinates alone.
        QCOMPARE(tris.size() % 3, 0);
        double sum = 0;
        for (int i = 0; i < tris.size(); i += 3)
            sum += std::fabs(SignedArea(tris[i], tris[i + 1], tris[i + 2]));
        QVERIFY(Near(sum, PolygonArea(poly), PolygonArea(poly) * 1e-6));
    }

    void fansCoverRandomStarOutlines()
    {
        QRandomGenerator random(20261217);
        for (int round = 0; round < 40; ++round) {
            const int count = 5 + int(random.bounded(60));
            QVector<QVector2D> poly;
            for (int i = 0; i < count; ++i) {
                // Each corner stays within the middle 80 percent of its own angular slot, so the
                // angles strictly increase. With at least 5 corners neighbours are at most 1.8 *
                // 72 = 129.6 degrees apart, so the outline goes once around the origin and cannot
                // cross itself.
                const double angle = 2 * 3.141592653589793 * (i + 0.1 + 0.8 * random.generateDouble()) / count;
                const double radius = 100 + 900 * random.generateDouble();
                poly.append(QVector2D(float(radius * std::cos(angle)), float(radius * std::sin(angle))));
            }
            if (round % 2 == 1)
                poly = Reversed(poly);
            QVector<QVector<int>> fans;
            XInfo info;
            XGeometricTool::GetTriangleFanByPolyline(poly, fans, info);
            QVERIFY2(info.GetIsFunResult(), qPrintable(QString::number(round)));
            VerifyFansCover(poly, fans);
        }
    }

    void earClippingEndsOnBadOutlines_data()
    {
        QTest::addColumn<QVector<QVector2D>>("poly");
        QTest::newRow("all in line") << QVector<QVector2D>{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
        QTest::newRow("all the same point") << QVector<QVector2D>{{1, 1}, {1, 1}, {1, 1}, {1, 1}};
        QTest::newRow("figure eight") << QVector<QVector2D>{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
        // Two 2 by 2 squares joined only at (2, 2), a corner the outline visits twice.
        QTest::newRow("self-touching") << QVector<QVector2D>{{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}};
        // The outline runs up from (5, 10) to (5, 20) and back along the same line, which encloses
        // no area.
        QTest::newRow("spike back and forth") << QVector<QVector2D>{{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 20}, {5, 10}, {0, 10}};
        QTest::newRow("crossing star") << QVector<QVector2D>{{0, 10}, {6, -8}, {-9, 3}, {9, 3}, {-6, -8}};
    }
    void earClippingEndsOnBadOutlines()
    {
        QFETCH(QVector<QVector2D>, poly);
        QVector<QVector<int>> fans;
        XInfo info;
        QElapsedTimer timer;
        timer.start();
        XGeometricTool::GetTriangleFanByPolyline(poly, fans, info);
        // The limit is in milliseconds and generous, since the point is that clipping ends at all
        // and not how fast it is.
        QVERIFY(timer.elapsed() < 60000);
        // Either a result or a reported failure; a failure always says why.
        if (!info.GetIsFunResult())
            QVERIFY(!info.GetIsEmpty());
        // Indices are checked after a failure as well, because any fans gathered up to then must
        // still refer to real corners.
        for (const QVector<int>& fan : fans)
            for (int index : fan)
                QVERIFY(index >= 0 && index < poly.size());
    }

    void earClippingBudgetReportsFailure()
    {
        // A crossing star never offers ears that turn like its (near-zero) overall normal
        // everywhere: the step budget runs out and the failure is reported.
        QVector<QVector<int>> fans;
        XInfo info;
        // This outline crosses itself at (1, 1). Its two halves turn opposite ways, so the
        // shoelace terms -4 and 4 cancel and the signed area is 0.
        XGeometricTool::GetTriangleFanByPolyline({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, fans, info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 3);
        QCOMPARE(info.GetInfo(), MessageOf({QStringLiteral("将多边形分隔为扇形三角形列表，尝试次数过多")}));
        QVector<QVector2D> tris;
        XInfo trisInfo;
        XGeometricTool::GetTriangleByPolyline({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, tris, trisInfo);
        QVERIFY(!trisInfo.GetIsFunResult());
        // The triangle version passes on the reason given by the fan version and puts its own text
        // in front, so both parts must appear in this order.
        QCOMPARE(trisInfo.GetInfo(), MessageOf({QStringLiteral("在转换为扇形三角形时出现异常："),
                                                QStringLiteral("将多边形分隔为扇形三角形列表，尝试次数过多")}));
    }
};

// A namespace-scope object, so its constructor runs during static initialisation without any call
// from this file. The unnamed namespace keeps its name and the class local to this source file.
const RegisterGeometryTest<TestGeometricPolygon> registration;

} // namespace

#include "tst_geometric_tool_polygon.moc"
