// Property names of outlines and separators: reads and writes of points, arcs, parameters, frame
// records, region points and separators; deleted points answer no name; indexes are bounded; names
// that reach a missing entity fail with a message.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_coordinate_limit.h"
#include "tst_polyline_support.h"
#include <QtTest>
#include <cmath>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;
using qav::test::AddSep;
using qav::test::Square;

namespace {

// The value a read answers; invalid when it answers none.
QVariant Read(XPolylineEntity& p, const QString& name, XInfo* out = nullptr)
{
    // Each read gets an XInfo of its own, so a message or value from one name cannot be taken for
    // the answer to the next.
    XInfo info;
    p.GetProperty(name, info);
    // Handed over before the result is judged, so a caller can look at the message of a read that
    // answered nothing.
    if (out)
        *out = info;
    // An invalid QVariant stands for "no answer". It differs from the number -1, which an unset
    // parameter reads as.
    return info.GetIsFunResult() ? info.GetParam(QStringLiteral("value")) : QVariant();
}

// The expected text of a refused index: lowest index 0, then the bound, then the index asked for,
// then the name. RangeText(3, 7, "frame7.ao") fills in 0, 3 and 7, because arg() replaces the
// lowest-numbered marker first.
QString RangeText(int count, int n, const QString& name)
{
    return XLanguage::Tr(10358).arg(0).arg(count).arg(n) + QStringLiteral(":") + name;
}

// A right triangle with its right angle at point 0 and 45 degrees at points 1 and 2. The depth of
// 0 keeps the inner contour on the outline, so pieces have the full edge lengths until a test sets
// "frameOffset".
std::unique_ptr<XPolylineEntity> Triangle()
{
    return qav::test::Outline({{0, 0}, {1000, 0}, {0, 1000}}, 0);
}

class TestXPolylineNames : public QObject
{
    Q_OBJECT

private slots:
    void pointCoordinatesAreWorldOnReadLocalOnWrite()
    {
        XPolylineEntity w(QVector<QVector2D>{{10, 0}, {1000, 0}, {1000, 1000}});
        // Moves the outline, not the point: the point keeps its own 10 and the read adds the two,
        // 100 + 10 = 110.
        w.SetX(100);
        QCOMPARE(Read(w, QStringLiteral("x0")), QVariant(110.0f));
        XInfo info;
        // The 20 is stored as given, without taking off the outline's 100. Reading and writing are
        // therefore not inverse: writing back the 110 just read would store 110 and then read as
        // 210.
        QVERIFY(w.SetPropertyVal(QStringLiteral("x0"), 20, info));
        QCOMPARE(w.GetPointList()[0]->GetX(), 20.0);
        QCOMPARE(Read(w, QStringLiteral("x0")), QVariant(120.0f));
        // The frames and regions are derived from the points, so a point write has to leave the
        // outline marked for a new build.
        QVERIFY(w.GetUpdateFormePostRegion());
    }

    void writingBeyondTheLastPointSuppliesPoints()
    {
        XPolylineEntity w(QVector<QVector2D>{{0, 0}, {1000, 0}, {1000, 1000}});
        XInfo info;
        // Points 0 to 2 exist and index 5 is asked for, so points 3, 4 and 5 are supplied at the
        // origin, which makes 6. Only x of point 5 is then set.
        QVERIFY(w.SetPropertyVal(QStringLiteral("x5"), 300, info));
        QCOMPARE(w.GetPointCount(), 6);
        QCOMPARE(w.GetLivePoint(3)->GetBasePoint(), QVector3D(0, 0, 0));
        QCOMPARE(w.GetLivePoint(5)->GetX(), 300.0);
    }

    // Reads, numeric names, names at a point and GetMtx count live points, as writes do.
    void deletedPointsAnswerNoName()
    {
        XPolylineEntity w(QVector<QVector2D>{{0, 0}, {1000, 0}, {1000, 800}});
        // Removal only marks the point: it keeps its place in GetPointList(), while names count on
        // without it. Name index 1 now means stored point 2, at (1000, 800), and index 2 means
        // nothing.
        QVERIFY(w.RemovePoint(1));
        QCOMPARE(Read(w, QStringLiteral("y1")), QVariant(800.0f));
        QCOMPARE(Read(w, QStringLiteral("y2")), QVariant());
        double y = 0.0;
        QVERIFY(w.IsSubAnddoubleValByName(QStringLiteral("y1"), y));
        QCOMPARE(y, 800.0);
        QCOMPARE(w.GetPropertyNameByPoint(QVector3D(1000, 800, 0)),
                 (QList<QString>{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("z1")}));
        XInfo info;
        QVERIFY(w.SetPropertyVal(QStringLiteral("y1"), 900, info));
        // The write to "y1" must land in stored point 2. The removed point, stored at 1, keeps its
        // y of 0; counting stored points here would have changed that one instead.
        QCOMPARE(w.GetPointList()[2]->GetY(), 900.0);
        QCOMPARE(w.GetPointList()[1]->GetY(), 0.0);
        // Leaves (1000, 900) as the only live point, so the 1000 below can come from no other;
        // stored point 0 has x 0.
        QVERIFY(w.RemovePoint(0));
        QCOMPARE(w.GetMtx(), 1000.0);
    }

    void arcRadius()
    {
        auto w = Triangle();
        // Only the segment from point 2 back to point 0 becomes an arc. Segment 1 stays straight,
        // which is what the "r1" checks rely on.
        w->GetPointList()[2]->SetArchHeight(100);
        XInfo none;
        QCOMPARE(Read(*w, QStringLiteral("r1"), &none), QVariant());
        // Reading the radius of a straight segment gives no value and no message; writing it is an
        // error with a text.
        QVERIFY(none.GetInfo().isEmpty());
        XInfo straight;
        QVERIFY(!w->SetPropertyVal(QStringLiteral("r1"), 800, straight));
        QCOMPARE(straight.GetInfo(), XLanguage::Tr(10088).arg(QStringLiteral("r")));
        // No arc beyond the last point: refused without supplying points up to it.
        XInfo beyond;
        // 7200 is below the index limit, so this refusal comes from the missing arc and not from
        // the bound on indexes.
        QVERIFY(!w->SetPropertyVal(QStringLiteral("r7200"), 800, beyond));
        QCOMPARE(beyond.GetInfo(), XLanguage::Tr(10088).arg(QStringLiteral("r")));
        QCOMPARE(w->GetPointList().size(), 3);
        // The last point's arc runs back to point 0: chord 1000.
        XInfo info;
        QVERIFY2(w->SetPropertyVal(QStringLiteral("r2"), 1000, info), qPrintable(info.GetInfo()));
        const double chord = 1000.0;
        // A radius is stored as the arc height it stands for: 1000 - sqrt(1000 * 1000 - 1000 *
        // 1000 / 4) = 133.97. Reading "r2" works the radius out again from that height, hence the
        // tolerance.
        QVERIFY(std::fabs(w->GetPointList()[2]->GetArchHeight() - (1000 - std::sqrt(1000.0 * 1000 - chord * chord / 4))) < 1e-6);
        QVERIFY(std::fabs(Read(*w, QStringLiteral("r2")).toDouble() - 1000) < 1e-6);
        XInfo tooSmall;
        // No circle of radius 100 passes through two points 1000 apart; the radius must be at
        // least half the chord, 500.
        QVERIFY(!w->SetPropertyVal(QStringLiteral("r2"), 100, tooSmall));
        QCOMPARE(tooSmall.GetInfo(), XLanguage::Tr(10163));
    }

    void parameters()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        // The regions on both sides get their points from the build, so the left region is fetched
        // and used only after it.
        w->InitFramePostRegion(build);
        XPolylineEntity* left = s->GetLeftRegion();
        XInfo info;
        QCOMPARE(Read(*left, QStringLiteral("param3")), QVariant(-1));
        QVERIFY(w->SetPropertyVal(QStringLiteral("param3"), QStringLiteral("B"), info));
        QVERIFY(left->SetPropertyVal(QStringLiteral("param3"), QStringLiteral("A"), info));
        // A region's read joins its own value with that of the outline around it, its own first.
        QCOMPARE(Read(*left, QStringLiteral("param3")), QVariant(QStringLiteral("A,B")));
        // Writing index 3 into an empty list makes four entries, and the ones skipped are filled
        // with -1, the same value an unset parameter reads as.
        QCOMPARE(w->GetParamVector().size(), 4);
        QCOMPARE(w->GetParamVector()[1], QVariant(-1));
        QCOMPARE(Read(*w, QStringLiteral("point1.param9")), QVariant(QStringLiteral("-1")));
        QCOMPARE(Read(*w, QStringLiteral("frame1.param9")), QVariant(-1));
        QVERIFY(w->SetPropertyVal(QStringLiteral("frame1.param2"), 7.5, info));
        // Frame parameters are kept on the outline's point that starts the segment. The region
        // point lying on that frame reads the same entry, so "point1.param2" answers 7.5 too.
        QCOMPARE(w->GetPointList()[1]->GetFrameParamVector().value(2), QVariant(7.5));
        QCOMPARE(Read(*w, QStringLiteral("point1.param2")), QVariant(7.5));
        // Post segments of a region take the separator's parameters.
        QVERIFY(left->SetPropertyVal(QStringLiteral("point1.param0"), QStringLiteral("post"), info));
        QCOMPARE(s->GetParamVector().value(0), QVariant(QStringLiteral("post")));
        QCOMPARE(Read(*w, QStringLiteral("sep_i1.param0")), QVariant(QStringLiteral("post")));
    }

    void derivedValuesAndMessages()
    {
        auto w = Triangle();
        XInfo unknown;
        QCOMPARE(Read(*w, QStringLiteral("point0.z"), &unknown), QVariant());
        QCOMPARE(unknown.GetInfo(), XLanguage::Tr(1041) + QStringLiteral("point0.z"));
        QCOMPARE(Read(*w, QStringLiteral("frameCount")), QVariant(3));
        XInfo far;
        // Reading past the last frame is silent, while a write to the same index reports the
        // range, here 3 frames and index 7.
        QCOMPARE(Read(*w, QStringLiteral("frame7.bx"), &far), QVariant());
        QVERIFY(far.GetInfo().isEmpty());
        XInfo write;
        QVERIFY(!w->SetPropertyVal(QStringLiteral("frame7.ao"), 3, write));
        QCOMPARE(write.GetInfo(), RangeText(3, 7, QStringLiteral("frame7.ao")));
        QCOMPARE(write.GetType(), 3);
        XInfo angle;
        QVERIFY(w->SetPropertyVal(QStringLiteral("angleOffset90"), 0.2, angle));
        QCOMPARE(w->GetAngleOffsetMap().value(90), 0.2);
        // A small offset removes the entry instead of storing it. The cut-off lies somewhere
        // between the 0.05 dropped here and the 0.2 kept above.
        QVERIFY(w->SetPropertyVal(QStringLiteral("angleOffset90"), 0.05, angle));
        QVERIFY(!w->GetAngleOffsetMap().contains(90));
        QCOMPARE(Read(*w, QStringLiteral("frame0.l")), QVariant(1000.0));
        QCOMPARE(Read(*w, QStringLiteral("frame0.isFirst")), QVariant(1));
        // A frame piece lies in its outline's plane: bz (and ez, mz, cz) answer that plane's z.
        QCOMPARE(Read(*w, QStringLiteral("frame0.bz")), QVariant(0.0f));
        // Changes z alone and keeps x and y, so the lengths and angles checked here stay as they
        // were.
        w->SetBasePoint(QVector3D(w->GetBasePoint().toVector2D(), 25));
        QCOMPARE(Read(*w, QStringLiteral("frame1.bz")), QVariant(25.0f));
        QCOMPARE(Read(*w, QStringLiteral("frame2.ez")), QVariant(25.0f));
        // Half of the 45 degree corner at point 1.
        QVERIFY(std::fabs(Read(*w, QStringLiteral("frame1.ba")).toDouble() - 22.5) < 1e-3);
        // Where the bars' outside lies; the joints' cuts (here, between straight bars of one depth,
        // the corners' bisectors).
        XInfo outside;
        QVERIFY(w->SetPropertyVal(QStringLiteral("frameOffset"), 100, outside));
        QVERIFY(w->SetPropertyVal(QStringLiteral("outsideOffset"), -8, outside));
        QCOMPARE(Read(*w, QStringLiteral("outsideOffset")), QVariant(-8.0));
        // The bars are now 108 wide, from -8 to 100, but all alike, so the cuts still halve the
        // corners: 45 / 2 = 22.5 at point 1 and 90 / 2 = 45 at point 0, where frame 2 ends.
        QVERIFY(std::fabs(Read(*w, QStringLiteral("frame1.bc")).toDouble() - 22.5) < 1e-3);
        QVERIFY(std::fabs(Read(*w, QStringLiteral("frame2.ec")).toDouble() - 45) < 1e-3);
        XInfo bad;
        QVERIFY(!w->SetPropertyVal(QStringLiteral("nonsense"), 1, bad));
        QVERIFY(bad.GetInfo().contains(XLanguage::Tr(10089)));
    }

    // One formula cannot grow a list without bound: indexes at or beyond the limit are refused.
    void indexesAreBounded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown"); // the name as the refusing entity received it
        QTest::newRow("point x") << "x100000000" << 100000000 << "x100000000";
        QTest::newRow("arch height") << "ah10000" << 10000 << "ah10000";
        QTest::newRow("own parameter") << "param2000000000" << 2000000000 << "param2000000000";
        QTest::newRow("frame parameter") << "frame0.param50000" << 50000 << "frame0.param50000";
        QTest::newRow("region point parameter") << "point1.param10000" << 10000 << "point1.param10000";
        // The outline takes off "sep_i1." before passing the name on, so the separator's message
        // shows only the rest. The frame and region point names above are refused with their full
        // text.
        QTest::newRow("separator parameter") << "sep_i1.param99999" << 99999 << "param99999";
    }
    void indexesAreBounded()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, shown);
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        XInfo info;
        QVERIFY(!w->SetPropertyVal(name, 1, info));
        QCOMPARE(info.GetInfo(), RangeText(XPolylineEntity::MAX_NAME_INDEX, index, shown));
        QCOMPARE(info.GetType(), 3);
        // The check has to come before any growth: a refused index must leave no supplied points
        // and no lengthened parameter list behind.
        QCOMPARE(w->GetPointList().size(), 4);
        QVERIFY(w->GetParamVector().isEmpty() && s->GetParamVector().isEmpty());
        // The loop variable is const but the accessor is not, as it hands out a list that can be
        // changed; the cast serves only to look at it.
        for (const XPolylinePointEntity* p : w->GetPointList())
            QVERIFY(const_cast<XPolylinePointEntity*>(p)->GetFrameParamVector().isEmpty());
        XInfo edge;
        // The largest index allowed. Together with the refused "ah10000" it pins the limit to
        // 10000, itself excluded.
        QVERIFY(w->SetPropertyVal(QStringLiteral("param9999"), 1, edge));
    }

    // Coordinates and offsets an outline cannot hold are refused with the name, the value and the
    // limit; nothing changes, not even the number of points. The limit itself is written.
    void coordinatesBeyondTheLimitAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("point x") << "x1" << QVariant(9e11) << "x1=9e+11";
        // Index 7 would supply points 4 to 7, so this row also shows that the value is checked
        // before points are added.
        QTest::newRow("new point y") << "y7" << QVariant(-9e11) << "y7=-9e+11";
        QTest::newRow("text infinity") << "x0" << QVariant(QStringLiteral("inf")) << "x0=inf";
        // A NaN compares false with any bound, so a check written as "value > limit" would let it
        // through. The check must ask whether the value lies within the limit.
        QTest::newRow("text no number") << "z2" << QVariant(QStringLiteral("nan")) << "z2=nan";
        QTest::newRow("arch height") << "ah0" << QVariant(1e300) << "ah0=1e+300";
        QTest::newRow("frame offset") << "frameOffset" << QVariant(2e9) << "frameOffset=2e+09";
        QTest::newRow("separator offset") << "sepOffset" << QVariant(-1e10) << "sepOffset=-1e+10";
        QTest::newRow("outside offset") << "outsideOffset" << QVariant(3e9) << "outsideOffset=3e+09";
        QTest::newRow("angle offset") << "angleOffset90" << QVariant(1e12) << "angleOffset90=1e+12";
        QTest::newRow("frame extra depth") << "point0.ao" << QVariant(5e9) << "point0.ao=5e+09";
    }
    void coordinatesBeyondTheLimitAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        auto w = Square(1000, 60, 20);
        // The build lowers the update flag. Without it, the check below that a refused write does
        // not raise the flag would prove nothing.
        XInfo build;
        w->InitFramePostRegion(build);
        QVERIFY(build.GetIsFunResult());
        const QString before = qav::test::PointsText(w->GetPointList());
        XInfo info;
        QVERIFY(!w->SetPropertyVal(name, value, info));
        // For the first row this reads, after the translated text, ": x1=9e+11 (|x1| <= 1e+09)".
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10165) + QStringLiteral(": ") + shown + QStringLiteral(" (|")
                                     + name + QStringLiteral("| <= 1e+09)"));
        QCOMPARE(info.GetType(), 3);
        QCOMPARE(qav::test::PointsText(w->GetPointList()), before);
        QCOMPARE(w->GetPointList()[0]->GetArchHeight(), 0.0);
        QCOMPARE(w->GetFrameOffset(), 60.0);
        QCOMPARE(w->GetPostOffset(), 20.0);
        QVERIFY(w->GetAngleOffsetMap().isEmpty());
        QCOMPARE(w->GetPointList()[0]->GetAuxiliaryOffset(), 0.0);
        QVERIFY(!w->GetUpdateFormePostRegion());
        XInfo edge;
        QVERIFY2(w->SetPropertyVal(QStringLiteral("x1"), qav::entity::doorwindow::XPolylineCoordinateLimit::MAX, edge), qPrintable(edge.GetInfo()));
    }

    // Names that reach an entity that is not there fail without touching memory.
    void missingEntities()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        XPolylineEntity* left = s->GetLeftRegion();
        // A new separator has met nothing yet: its end parameters read -1.
        XPolylineSepEntity loose(0, 0, 100, 0);
        XInfo param;
        loose.GetProperty(QStringLiteral("b_param0"), param);
        QCOMPARE(param.GetParam(QStringLiteral("value")), QVariant(-1));
        // Region names of a separator that no construction has attached reach its own region.
        XInfo region;
        QVERIFY(loose.SetPropertyVal(QStringLiteral("rR.region_type"), QStringLiteral("G1"), region));
        QCOMPARE(loose.GetRightRegionType(), QStringLiteral("G1"));
        // The separator stands at x 500 with a half width of 20, so the left region ends at 480;
        // the writes to the loose separator have not disturbed it.
        QCOMPARE(Read(*left, QStringLiteral("point1.x")), QVariant(480.0f));
    }

    // A frame parameter can name another drawable of the window type, whose values are then written
    // through the frame.
    void frameParametersReachTheWindowType()
    {
        qav::entity::doorwindow::XWindowTypeEntity type;
        auto* line = new qav::entity::doorwindow::XStraightLineEntity(QStringLiteral("wt"), QVector3D(0, 0, 0),
                                                                        QVector3D(100, 0, 0));
        line->SetName(QStringLiteral("L1"));
        auto w = Square(1000, 60, 20);
        // The outline is given up by the unique_ptr because the window type takes it over together
        // with the line; keeping both holders would delete it twice.
        XPolylineEntity* outline = w.release();
        XPolylineSepEntity* s = AddSep(*outline, {500, 500}, {500, 1000}, 1);
        type.AppendSubByList({outline, line});
        // The separator was added before its outline joined the window type, so joining has to
        // make the separators known as well, both upwards and by id.
        QCOMPARE(s->GetWindowTypeEntity(), &type);
        QCOMPARE(type.GetSubById(s->GetId()), s);
        XInfo build;
        outline->InitFramePostRegion(build);
        XInfo info;
        QVERIFY(outline->SetPropertyVal(QStringLiteral("frame0.param1"), QStringLiteral("L1"), info));
        // The name "L1" is resolved on writing and the line's id is stored in its place, so the
        // parameter refers to the entity itself.
        QCOMPARE(outline->GetPointList()[0]->GetFrameParamVector().value(1), QVariant(line->GetId()));
        QVERIFY2(outline->SetPropertyVal(QStringLiteral("frame0.param1.length"), 250.0, info), qPrintable(info.GetInfo()));
        QCOMPARE(line->GetLength(), 250.0);
        // Parameter 7 names no entity. Such a write answers true but changes nothing, so the line
        // keeps its 250.
        QVERIFY(outline->SetPropertyVal(QStringLiteral("frame0.param7.length"), 9.0, info));
        QCOMPARE(line->GetLength(), 250.0);
    }

    void separatorNames()
    {
        auto w = Square(1000, 60, 20);
        // "sep_i2" finds a separator by the number given here, 2, whereas "sep0" goes by position
        // in the list. The two agree only by chance, so the numbers are chosen to differ from the
        // positions.
        XPolylineSepEntity* first = AddSep(*w, {500, 500}, {500, 1000}, 2);
        AddSep(*w, {250, 500}, {300, 500}, 1, 1);
        // The inner height, 1000 - 2 * 60. No build is called in this test; the read brings the
        // construction up to date itself.
        QVERIFY(std::fabs(Read(*w, QStringLiteral("sep_i2.l")).toDouble() - 880) < 1e-3);
        QCOMPARE(Read(*w, QStringLiteral("sep0.i")), QVariant(2));
        XInfo info;
        QVERIFY(w->SetPropertyVal(QStringLiteral("sep_i2.value"), 400, info));
        QCOMPARE(first->GetX(), 400.0);
        QCOMPARE(first->GetVx(), 400.0);
        QVERIFY(w->GetUpdateFormePostRegion());
        // The right region now runs from 400 + 20 to 1000 - 60, which is 520. Only this read
        // follows the raised flag, so it must rebuild before it answers.
        QVERIFY(std::fabs(Read(*w, QStringLiteral("region0.length")).toDouble() - 520) < 1e-3);
        XInfo notNumber;
        QVERIFY(!first->SetPropertyVal(QStringLiteral("value"), QStringLiteral("wide"), notNumber));
        QCOMPARE(notNumber.GetType(), 3);
        // Writing a region's display column mirrors it onto its separator's side.
        QVERIFY(w->SetPropertyVal(QStringLiteral("region1.region_type"), QStringLiteral("G2"), info));
        QCOMPARE(first->GetLeftRegionType(), QStringLiteral("G2"));
    }

    void regionNamesResolveInALoop()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        QString name = QStringLiteral("W");
        // A lookup that called itself once for each part would run out of stack on 200000 parts.
        for (int i = 0; i < 200000; ++i)
            name += QStringLiteral(".W");
        QCOMPARE(w->GetRegionByName(name), w.get());
        QCOMPARE(w->GetRegionByName(name + QStringLiteral(".region1")), s->GetLeftRegion());
        QCOMPARE(w->GetRegionByName(QStringLiteral("region9")), nullptr);
        // An unknown part ends the search. Skipping it would wrongly answer the outline's own
        // region 0.
        QCOMPARE(w->GetRegionByName(QStringLiteral("W.bogus.region0")), nullptr);
    }
};

} // namespace

// Lets one program run several test classes in turn; the result is 0 when every test passed.
int RunXPolylineNamesTests(int argc, char** argv)
{
    TestXPolylineNames test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_polyline_names.moc"
