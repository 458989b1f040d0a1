// Arcs and circles: chord, arch height and radius relations, centres, point lists, crossings, Bezier curves.
#include "api_cpp/tool/x_geometric_tool.h"
#include "tst_geometric_tool_support.h"
#include <QtTest>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using namespace qav::test;

namespace {

// Half a turn in radians. The functions under test do not share one angle unit: GetCenterAngle
// returns radians, whereas GetArcLength, GetPointByLine and the angle form of GetArcPointList take
// degrees. Check the unit before using this constant in a new case.
const double kPi = 3.141592653589793;

// The radius of the arc through a and b: every point of a sampled arc lies on it.
void VerifyOnCircle(const QVector<QVector2D>& pts, const QVector2D& c, double r, double tol)
{
    // A failing QVERIFY2 returns from this helper alone, so the calling test records the failure
    // and still runs its remaining lines. An empty list passes, which is why callers check the
    // size of the list first.
    for (const QVector2D& p : pts)
        QVERIFY2(Near(XGeometricTool::GetDistance(p, c), r, tol), qPrintable(Text(p)));
}

// QtTest runs each private slot as a test, and a slot named with the suffix _data fills the table
// for the slot of the same name, which then runs once per row. Most tests check three things
// together: the computed value, the success flag in XInfo and the exact message text. Out
// parameters often start with marker values, so that a call that must leave them alone can be told
// from one that writes. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestGeometricArc : public QObject
{
    Q_OBJECT
private slots:
    // The expected radius is (cl² / 4 + ah²) / (2 * ah). For chord 1000 and height 100 that is
    // (250000 + 10000) / 200 = 1300. A height above half the chord is refused.
    void radiusFromChordAndArchHeight_data()
    {
        // The column names and types must match the QFETCH calls in the test below. Values are
        // written as 1000.0 because QtTest rejects an int streamed into a double column when the
        // row is built.
        QTest::addColumn<double>("cl");
        QTest::addColumn<double>("ah");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("1000,100") << 1000.0 << 100.0 << 1300.0 << true << QString();
        // Signs are dropped: both inputs are negative, yet the radius comes back positive.
        QTest::newRow("negative signs") << -1000.0 << -100.0 << 1300.0 << true << QString();
        QTest::newRow("half circle") << 1000.0 << 500.0 << 500.0 << true << QString();
        // Half of 1000 is 500, so 501 is just past the half circle of the row above. The message
        // must carry both values as text.
        QTest::newRow("too high") << 1000.0 << 501.0 << 0.0 << false
                                  << MessageOf({785, QStringLiteral(":"), 563, QStringLiteral("1000"), 562,
                                                QStringLiteral("501")});
        // A zero chord or height clears the flag but leaves no message. The null QString also
        // tells the test to expect type 0 instead of 3.
        QTest::newRow("no chord") << 0.0 << 100.0 << 0.0 << false << QString();
        QTest::newRow("no height") << 1000.0 << 0.0 << 0.0 << false << QString();
    }
    void radiusFromChordAndArchHeight()
    {
        QFETCH(double, cl);
        QFETCH(double, ah);
        QFETCH(double, radius);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        XInfo info;
        // The flag starts as true so that the failing rows prove that GetRadius itself clears it.
        info.SetIsFunResult(true);
        QCOMPARE(XGeometricTool::GetRadius(cl, ah, info), radius);
        QCOMPARE(info.GetIsFunResult(), ok);
        QCOMPARE(info.GetInfo(), message);
        QCOMPARE(info.GetType(), message.isNull() ? 0 : 3);
    }

    // The inverse relations. Radius 1300 over chord 1000 gives 1300 - sqrt(1300² - 500²) = 1300 -
    // 1200 = 100, the counterpart of the first row of the radius table.
    void archHeightAndChord()
    {
        XInfo info;
        double ah = -1;
        QVERIFY(XGeometricTool::GetArchHeight(1000, 1300, ah, info));
        QVERIFY(Near(ah, 100, 1e-9));
        // The radius is negative and 0.005 short of half the chord. The sign is ignored and the
        // shortfall is taken as rounding, so the result is the half circle's height of 500.
        QVERIFY(XGeometricTool::GetArchHeight(1000, -499.995, ah, info));
        QCOMPARE(ah, 500.0);
        // The marker -1 shows that a refused call leaves the output untouched. Radius 400 cannot
        // span a chord of 1000, which needs at least 500.
        ah = -1;
        QVERIFY(!XGeometricTool::GetArchHeight(1000, 400, ah, info));
        QCOMPARE(ah, -1.0);
        QCOMPARE(info.GetInfo(), MessageOf({10163}));
        QVERIFY(!info.GetIsFunResult());

        XInfo chordInfo;
        double cl = -1;
        QVERIFY(XGeometricTool::GetChordLengthByAH(10, 100, cl, chordInfo));
        // The centre lies 100 - 10 = 90 from the chord, so half the chord is sqrt(100² - 90²),
        // about 43.59, and the whole about 87.18.
        QVERIFY(Near(cl, 2 * std::sqrt(100.0 * 100 - 90 * 90), 1e-9));
        QVERIFY(!XGeometricTool::GetChordLengthByAH(60, 100, cl, chordInfo));
        QCOMPARE(chordInfo.GetInfo(), MessageOf({10037}));
        XInfo zeroInfo;
        QVERIFY(!XGeometricTool::GetChordLengthByAH(1, 0, cl, zeroInfo));
        QCOMPARE(zeroInfo.GetInfo(), MessageOf({10153, QStringLiteral(":"), 100}));
    }

    // Conversions between chord, arc length, centre angle and segment area, mostly on a half
    // circle of radius 1, where the chord is 2 and both the angle and the arc length are pi. Input
    // that describes no arc must give exactly 0.0.
    void angleAndLengthRelations()
    {
        QVERIFY(Near(XGeometricTool::GetCenterAngle(2, 1), kPi, 1e-12));
        QVERIFY(Near(XGeometricTool::GetCenterAngle(2.005, 1), kPi, 1e-12)); // rounding beyond the diameter
        QCOMPARE(XGeometricTool::GetCenterAngle(3, 1), 0.0);                  // no such arc: no NaN
        QCOMPARE(XGeometricTool::GetCenterAngle(3, 0), 0.0);
        QVERIFY(Near(XGeometricTool::GetArcLength(1, 180), kPi, 1e-12));
        // The sign of the radius carries over into the arc length here, whereas GetCenterAngleByAL
        // below turns a negative arc length into a positive angle.
        QVERIFY(Near(XGeometricTool::GetArcLengthByCL(2, -1), -kPi, 1e-12));
        QCOMPARE(XGeometricTool::GetArcLengthByCL(5, 1), 0.0);
        QVERIFY(Near(XGeometricTool::GetCenterAngleByAL(-kPi, 2), kPi / 2, 1e-12));
        QCOMPARE(XGeometricTool::GetCenterAngleByAL(1, 0), 0.0);
        // The first argument is the arc length, not the angle: 2 * 1 * sin(pi / 2) = 2. At radius
        // 1 the two are equal, so this line alone would not reveal a mix-up; the round trip at the
        // end uses radius 1300.
        QVERIFY(Near(XGeometricTool::GetChordLength(kPi, 1), 2, 1e-12));
        QCOMPARE(XGeometricTool::GetChordLength(1, 0), 0.0);
        QVERIFY(Near(XGeometricTool::GetChordLengthByCA(kPi, 1), 2, 1e-12));
        // A half circle of radius 1: area pi/2 both ways.
        QVERIFY(Near(XGeometricTool::GetArcuateArea(2, 1), kPi / 2, 1e-12));
        QVERIFY(Near(XGeometricTool::GetArcuateArea(2, 1, kPi, 1), kPi / 2, 1e-12));
        // The second argument is an arch height. A radius of 3 over chord 2 would enclose a small
        // nonzero area, but a height of 3 exceeds half the chord and yields 0.
        QCOMPARE(XGeometricTool::GetArcuateArea(2, 3), 0.0);
        // Round trip: radius from arch height, chord and angle back.
        XInfo info;
        const double r = XGeometricTool::GetRadius(1000, 100, info);
        const double ca = XGeometricTool::GetCenterAngle(1000, r);
        QVERIFY(Near(XGeometricTool::GetChordLengthByCA(ca, r), 1000, 1e-9));
        QVERIFY(Near(XGeometricTool::GetChordLength(XGeometricTool::GetArcLengthByCL(1000, r), r), 1000, 1e-9));
    }

    // Two circles of a given radius pass through a and b; the flag picks the centre to the left or
    // right of the direction a to b. For chord 2 and radius 10 the centre lies sqrt(10² - 1²) =
    // sqrt(99) from the chord's middle.
    void circleCentres_data()
    {
        QTest::addColumn<QVector2D>("a");
        QTest::addColumn<QVector2D>("b");
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVector2D>("centre");
        QTest::addColumn<QString>("message");
        // QVector2D stores floats, so the expected coordinate is narrowed once here, and the
        // results are compared with a tolerance.
        const float s99 = float(std::sqrt(99.0));
        QTest::newRow("right") << QVector2D(0, 0) << QVector2D(2, 0) << 10.0 << false << true << QVector2D(1, -s99)
                               << QString();
        QTest::newRow("left") << QVector2D(0, 0) << QVector2D(2, 0) << 10.0 << true << true << QVector2D(1, s99)
                              << QString();
        // The sign of the radius does not choose the side; the flag alone does, so the centre
        // equals that of the first row.
        QTest::newRow("negative radius") << QVector2D(0, 0) << QVector2D(2, 0) << -10.0 << false << true
                                         << QVector2D(1, -s99) << QString();
        // Swapping the ends turns the direction round, so "right" now means above the chord and
        // the centre changes sides.
        QTest::newRow("reversed chord") << QVector2D(2, 0) << QVector2D(0, 0) << 10.0 << false << true
                                        << QVector2D(1, s99) << QString();
        QTest::newRow("vertical chord, right") << QVector2D(0, 0) << QVector2D(0, 2) << 10.0 << false << true
                                               << QVector2D(s99, 1) << QString();
        QTest::newRow("half circle") << QVector2D(0, 0) << QVector2D(2, 0) << 1.0 << true << true << QVector2D(1, 0)
                                     << QString();
        // Half the chord is 1, so 0.996 falls short by 0.004. This is accepted as a half circle
        // with its centre in the middle, while 0.5 below is refused.
        QTest::newRow("radius just under half the chord") << QVector2D(0, 0) << QVector2D(2, 0) << 0.996 << true << true
                                                          << QVector2D(1, 0) << QString();
        QTest::newRow("chord longer than diameter") << QVector2D(0, 0) << QVector2D(2, 0) << 0.5 << false << false
                                                    << QVector2D(0, 0) << MessageOf({10152});
        // Points 0.005 apart count as one point, which gives no direction for choosing a side.
        QTest::newRow("same point") << QVector2D(0, 0) << QVector2D(0.005f, 0) << 10.0 << false << false
                                    << QVector2D(0, 0) << MessageOf({10151});
    }
    void circleCentres()
    {
        QFETCH(QVector2D, a);
        QFETCH(QVector2D, b);
        QFETCH(double, r);
        QFETCH(bool, left);
        QFETCH(bool, ok);
        QFETCH(QVector2D, centre);
        QFETCH(QString, message);
        XInfo info;
        const QVector2D got = XGeometricTool::GetCircleCenter(a, b, r, left, info);
        QAV_NEAR2(got, centre, 1e-5);
        QCOMPARE(info.GetIsFunResult(), ok);
        QCOMPARE(info.GetInfo(), message);
        // The row with radius 0.996 must stay out of this check: its centre is the chord's middle,
        // at distance 1 from both ends and not 0.996. The bound also skips the exact half circle,
        // which the centre comparison already covers.
        if (ok && std::fabs(r) > 1) {
            QVERIFY(Near(XGeometricTool::GetDistance(got, a), std::fabs(r), 1e-5));
            QVERIFY(Near(XGeometricTool::GetDistance(got, b), std::fabs(r), 1e-5));
        }
    }

    // GetArcMiddle keeps the centre left of a to b whatever the sign of the radius: both +1 and
    // -1300 on a rightward chord give a point below it.
    void arcMiddles()
    {
        XInfo info;
        QAV_NEAR2(XGeometricTool::GetArcMiddle(QVector2D(0, 0), QVector2D(2, 0), 1, info), QVector2D(1, -1), 1e-5);
        QVERIFY(info.GetIsFunResult());
        // Centre left of a->b, the arc bulges right: for a 1000-chord with radius 1300, 100 below.
        QAV_NEAR2(XGeometricTool::GetArcMiddle(QVector2D(0, 0), QVector2D(1000, 0), -1300, info),
                  QVector2D(500, -100), 1e-3);
        // The chord runs leftwards, so its right side is above: the middle lies at +100 although
        // the rule is unchanged.
        QAV_NEAR2(XGeometricTool::GetArcMiddle(QVector2D(1000, 0), QVector2D(0, 0), 1300, info), QVector2D(500, 100),
                  1e-3);
        XInfo zero;
        // Failures return the default vector (0, 0), which is also a possible middle point, so
        // callers have to look at the flag in XInfo.
        QCOMPARE(XGeometricTool::GetArcMiddle(QVector2D(0, 0), QVector2D(2, 0), 0, zero), QVector2D());
        QVERIFY(!zero.GetIsFunResult());
        QCOMPARE(zero.GetType(), 3);
        QCOMPARE(zero.GetInfo(), MessageOf({10434, QStringLiteral(":"), 100, 10153, QStringLiteral("r"),
                                            QStringLiteral("0")}));
        XInfo same;
        QCOMPARE(XGeometricTool::GetArcMiddle(QVector2D(1, 2), QVector2D(1, 2), 5, same), QVector2D());
        QCOMPARE(same.GetInfo(), MessageOf({10434, QStringLiteral(":"), 563, 10153, QStringLiteral("p1"),
                                            QStringLiteral("x=1,y=2"), QStringLiteral("p2"),
                                            QStringLiteral("x=1,y=2")}));
        XInfo tooShort;
        QCOMPARE(XGeometricTool::GetArcMiddle(QVector2D(0, 0), QVector2D(10, 0), 1, tooShort), QVector2D());
        QVERIFY(!tooShort.GetIsFunResult());
    }

    // A positive radius bulges left of a to b, a negative one right. The middle lies r - sqrt(r² -
    // half chord²) from the chord: 1000 - sqrt(1000² - 100²) is about 5.0126.
    void arcPointListsByEnds_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QVector2D>("a");
        QTest::addColumn<QVector2D>("b");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("points");
        QTest::addColumn<QVector2D>("middle");
        QTest::newRow("bulges left") << 1000.0 << QVector2D(0, 0) << QVector2D(200, 0) << 3 << 3
                                     << QVector2D(100, 5.0126f);
        QTest::newRow("bulges right") << -1000.0 << QVector2D(0, 0) << QVector2D(200, 0) << 3 << 3
                                      << QVector2D(100, -5.0126f);
        // The requested count is an upper limit. This arc is only about 2 long, so just its end
        // points come back, and the middle is not compared because the number of points is even.
        QTest::newRow("short arc limits the count") << 10.0 << QVector2D(0, 0) << QVector2D(2, 0) << 3 << 2
                                                    << QVector2D();
        QTest::newRow("downwards, bulges left") << 500.0 << QVector2D(0, 1000) << QVector2D(0, 0) << 5 << 5
                                                << QVector2D(500, 500);
        QTest::newRow("leftwards, bulges right") << -300.0 << QVector2D(600, 0) << QVector2D(0, 0) << 9 << 9
                                                 << QVector2D(300, 300);
        // The centre is near (1063.5, 0), so the ends lie about 14.5 degrees below and above the x
        // axis. The sweep has to cross 0 degrees and not go the long way round.
        QTest::newRow("through 0 degrees") << -2000.0 << QVector2D(3000, -500) << QVector2D(3000, 500) << 31 << 31
                                           << QVector2D(3000 + 2000 - float(std::sqrt(2000.0 * 2000 - 500 * 500)), 0);
        QTest::newRow("long member arc") << 6500.0 << QVector2D(0, 0) << QVector2D(6000, 0) << 101 << 101
                                         << QVector2D(3000, float(6500 - std::sqrt(6500.0 * 6500 - 3000 * 3000)));
    }
    void arcPointListsByEnds()
    {
        QFETCH(double, r);
        QFETCH(QVector2D, a);
        QFETCH(QVector2D, b);
        QFETCH(int, count);
        QFETCH(int, points);
        QFETCH(QVector2D, middle);
        XInfo info;
        // The marker point shows that the list is appended to. It shifts every index by one: the
        // arc starts at out[1] and its middle is out[1 + points / 2].
        QVector<QVector2D> out{QVector2D(-7, -7)};
        XGeometricTool::GetArcPointList(r, a, b, count, out, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), points + 1); // appended, not emptied
        QCOMPARE(out[1], a);              // starts and ends exactly on the end points
        QCOMPARE(out.last(), b);
        if (points % 2 == 1)
            QAV_NEAR2(out[1 + points / 2], middle, 2e-3);
        XInfo centreInfo;
        // A positive radius bulges left, which puts the centre on the right, hence left is r < 0.
        const QVector2D c = XGeometricTool::GetCircleCenter(a, b, r, r < 0, centreInfo);
        // The marker is cut off first, since it does not lie on the circle. The tolerance grows
        // with the radius because float coordinates lose absolute precision as they get larger.
        VerifyOnCircle(out.mid(1), c, std::fabs(r), std::fabs(r) * 1e-6);
        // The points run monotonically from a to b: each step has the same length.
        for (int i = 2; i + 1 < out.size(); ++i)
            QVERIFY(Near(XGeometricTool::GetDistance(out[i], out[i + 1]), XGeometricTool::GetDistance(out[1], out[2]),
                         std::fabs(r) * 1e-5));
    }

    // Both calls share one list, so the final isEmpty covers a zero radius and a radius of 0.5
    // that cannot span the chord of 2.
    void arcPointListsByEndsFail()
    {
        XInfo info;
        QVector<QVector2D> out;
        XGeometricTool::GetArcPointList(0.0, QVector2D(0, 0), QVector2D(2, 0), 5, out, info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), MessageOf({10153, QStringLiteral(":"), 100}));
        XInfo shortInfo;
        XGeometricTool::GetArcPointList(0.5, QVector2D(0, 0), QVector2D(2, 0), 5, out, shortInfo);
        QVERIFY(!shortInfo.GetIsFunResult());
        QCOMPARE(shortInfo.GetInfo(), MessageOf({10152}));
        QVERIFY(out.isEmpty());
    }

    // Here the arc is given by its centre and two angles in degrees. The expected angles are
    // spaced evenly from begin to end, both included.
    void arcPointListsByAngles_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("angles");
        QTest::newRow("short arc: two points") << 1.0 << 0.0 << 90.0 << 31 << QList<double>{0, 90};
        QTest::newRow("five points") << 100.0 << 0.0 << 90.0 << 5 << QList<double>{0, 22.5, 45, 67.5, 90};
        // An end angle below the begin angle means passing through 0: the sweep from 350 to 10 is
        // 20 degrees, with its middle at 360.
        QTest::newRow("through 0") << 100.0 << 350.0 << 10.0 << 3 << QList<double>{350, 360, 10};
        // The sign of the radius does not change the direction or the side here; the test compares
        // with points at the absolute radius.
        QTest::newRow("negative radius") << -100.0 << 90.0 << 180.0 << 3 << QList<double>{90, 135, 180};
        QTest::newRow("count 0") << 100.0 << 0.0 << 180.0 << 0 << QList<double>{0, 180};
        // Even the smallest int must give the two end points. Computing count - 1 before limiting
        // the count would overflow.
        QTest::newRow("lowest count") << 100.0 << 0.0 << 180.0 << std::numeric_limits<int>::min() << QList<double>{0, 180};
        // The angles are limited to 0 and 360 before the arc is divided, so the first and last
        // points coincide on a full circle.
        QTest::newRow("clamped") << 100.0 << -30.0 << 400.0 << 5 << QList<double>{0, 90, 180, 270, 360};
    }
    void arcPointListsByAngles()
    {
        QFETCH(double, r);
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(int, count);
        QFETCH(QList<double>, angles);
        XInfo info;
        QVector<QVector2D> out;
        const QVector2D c(10, 20);
        XGeometricTool::GetArcPointList(r, begin, end, c, count, out, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), angles.size());
        for (int i = 0; i < angles.size(); ++i)
            QAV_NEAR2(out[i], XGeometricTool::GetPointByLine(c, angles[i], std::fabs(r)), 1e-4);
    }

    void arcPointListsByAnglesFail()
    {
        XInfo info;
        QVector<QVector2D> out;
        // A sweep of 0.005 degrees is too small to draw. The message must list radius, both angles
        // and count, so each has its own distinct value.
        XGeometricTool::GetArcPointList(10, 45, 45.005, QVector2D(), 7, out, info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(out.isEmpty());
        QCOMPARE(info.GetType(), 3);
        QCOMPARE(info.GetInfo(), MessageOf({10165, 100, QStringLiteral(":10"), 101, QStringLiteral(":45"), 102,
                                            QStringLiteral(":45.005"), 91, QStringLiteral(":7")}));
        XInfo zero;
        XGeometricTool::GetArcPointList(0, 0, 90, QVector2D(), 7, out, zero);
        QVERIFY(!zero.GetIsFunResult());
    }

    // A positive height bulges left of a to b here, so +100 on a rightward chord lies above it.
    // GetLineArcIntersect and GetArcArcIntersect read the sign the other way round: there a
    // positive height bulges right.
    void arcPointListsByArchHeight()
    {
        XInfo info;
        QVector<QVector2D> out;
        XGeometricTool::GetArcPointListByAh(100, QVector2D(0, 0), QVector2D(1000, 0), 9, out, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), 9);
        QCOMPARE(out.first(), QVector2D(0, 0));
        QCOMPARE(out.last(), QVector2D(1000, 0));
        QAV_NEAR2(out[4], QVector2D(500, 100), 1e-3);
        out.clear();
        XGeometricTool::GetArcPointListByAh(-100, QVector2D(0, 0), QVector2D(1000, 0), 9, out, info);
        QAV_NEAR2(out[4], QVector2D(500, -100), 1e-3);
        // An arch height beyond half the chord draws a half circle.
        out.clear();
        XGeometricTool::GetArcPointListByAh(800, QVector2D(0, 0), QVector2D(1000, 0), 9, out, info);
        QVERIFY(info.GetIsFunResult());
        QAV_NEAR2(out[4], QVector2D(500, 500), 1e-3);
        out.clear();
        // Height 0 is a valid straight line: two end points are returned whatever the count, and
        // the call succeeds.
        XGeometricTool::GetArcPointListByAh(0, QVector2D(0, 0), QVector2D(1000, 0), 9, out, info);
        QCOMPARE(out, (QVector<QVector2D>{{0, 0}, {1000, 0}}));
        QVERIFY(info.GetIsFunResult());
        XInfo bad;
        XGeometricTool::GetArcPointListByAh(10, QVector2D(1, 1), QVector2D(1, 1), 9, out, bad);
        QVERIFY(!bad.GetIsFunResult());
        QCOMPARE(bad.GetInfo(), MessageOf({10313, QStringLiteral(":"), 563}));
        QCOMPARE(bad.GetType(), 3);
    }

    // The height of 500 is half the chord, so the arc is a half circle around (500, 0), and every
    // point can be checked against that centre.
    void dashedArcs()
    {
        XInfo info;
        QVector<QVector2D> out;
        XGeometricTool::GetArcDottedLineByAh(500, QVector2D(0, 0), QVector2D(1000, 0), out, 10, info);
        QVERIFY(info.GetIsFunResult());
        // The length is about 1570.8, which gives 157 points with 156 gaps of about 10.07 between
        // them.
        QCOMPARE(out.size(), 157); // arc length 500 pi, one point about every 10
        QCOMPARE(out.first(), QVector2D(0, 0));
        QCOMPARE(out.last(), QVector2D(1000, 0));
        VerifyOnCircle(out, QVector2D(500, 0), 500, 1e-3);
        XInfo gap;
        out.clear();
        // A spacing of 0.5 is refused before any point is appended.
        XGeometricTool::GetArcDottedLineByAh(500, QVector2D(0, 0), QVector2D(1000, 0), out, 0.5, gap);
        QVERIFY(!gap.GetIsFunResult());
        QCOMPARE(gap.GetInfo(), MessageOf({10313}));
        QVERIFY(out.isEmpty());
    }

    // GetArcDeviation picks the points a given number of places in from each end: with 21 points
    // and 3 places these are indices 3 and 20 - 3 = 17. The x coordinate equals the index, so the
    // result shows directly which point was taken.
    void pointsInFromTheEnds()
    {
        QVector<QVector2D> pts;
        for (int i = 0; i <= 20; ++i)
            pts.append(QVector2D(float(i), 0));
        XInfo info;
        QVector2D p1, p2;
        QVERIFY(XGeometricTool::GetArcDeviation(pts, 3, p1, p2, info));
        QCOMPARE(p1, QVector2D(3, 0));
        QCOMPARE(p2, QVector2D(17, 0));
        QVERIFY(!XGeometricTool::GetArcDeviation(pts, 4, p1, p2, info)); // 6 * 4 >= 21 points
        QCOMPARE(info.GetInfo(), MessageOf({10283}));
        QVERIFY(!XGeometricTool::GetArcDeviation(pts, 0, p1, p2, info));
    }

    // The first circle is fixed at the origin with radius 5. For two crossings, p1 lies to the
    // right of the direction from the first centre to the second and p2 to the left.
    void circleCrossings_data()
    {
        QTest::addColumn<QVector2D>("c2");
        QTest::addColumn<double>("r2");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("tangent");
        QTest::addColumn<bool>("concentric");
        QTest::addColumn<QVector2D>("p1");
        QTest::addColumn<QVector2D>("p2");
        const QVector2D keep(-7, -7);
        // The centres are 8 apart with equal radii, so the crossings lie at x = 4 and y = ±sqrt(25
        // - 16) = ±3.
        QTest::newRow("crossing") << QVector2D(8, 0) << 5.0 << true << false << false << QVector2D(4, -3)
                                  << QVector2D(4, 3);
        QTest::newRow("crossing from above") << QVector2D(0, 8) << 5.0 << true << false << false << QVector2D(3, 4)
                                             << QVector2D(-3, 4);
        // Touching is not a success here: the call returns false, sets the tangent flag, writes p1
        // and leaves p2 alone.
        QTest::newRow("touching") << QVector2D(10, 0) << 5.0 << false << true << false << QVector2D(5, 0) << keep;
        QTest::newRow("apart") << QVector2D(20, 0) << 5.0 << false << false << false << keep << keep;
        QTest::newRow("inside") << QVector2D(1, 0) << 1.0 << false << false << false << keep << keep;
        // The centre distance 3 equals 5 - 2, so the circles touch from inside. This is reported
        // as no crossing, without the tangent flag.
        QTest::newRow("inner touching") << QVector2D(3, 0) << 2.0 << false << false << false << keep << keep;
        // Centres 0.001 apart count as the same centre, even though the radii 5 and 3 differ.
        QTest::newRow("concentric") << QVector2D(0.001f, 0) << 3.0 << false << false << true << keep << keep;
    }
    void circleCrossings()
    {
        QFETCH(QVector2D, c2);
        QFETCH(double, r2);
        QFETCH(bool, ok);
        QFETCH(bool, tangent);
        QFETCH(bool, concentric);
        QFETCH(QVector2D, p1);
        QFETCH(QVector2D, p2);
        QVector2D g1(-7, -7), g2(-7, -7);
        // Both flags start as true so that rows expecting false prove that the call clears them.
        bool t = true, c = true;
        QCOMPARE(XGeometricTool::GetCircleCircleIntersect(QVector2D(0, 0), 5, c2, r2, g1, g2, t, c), ok);
        QCOMPARE(t, tangent);
        QCOMPARE(c, concentric);
        QAV_NEAR2(g1, p1, 1e-5);
        QAV_NEAR2(g2, p2, 1e-5);
        if (ok) { // the crossings lie on both circles
            for (const QVector2D& p : {g1, g2}) {
                QVERIFY(Near(p.length(), 5, 1e-4));
                QVERIFY(Near(XGeometricTool::GetDistance(p, c2), r2, 1e-4));
            }
        }
    }

    // The circle has radius 5 around the origin. p1 is the crossing met first when going from a to
    // b, so reversing the line swaps the two points. A line at distance 3 from the centre crosses
    // 4 to either side of the foot point.
    void lineCircleCrossings_data()
    {
        QTest::addColumn<QVector2D>("a");
        QTest::addColumn<QVector2D>("b");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("tangent");
        QTest::addColumn<QVector2D>("p1");
        QTest::addColumn<QVector2D>("p2");
        QTest::addColumn<bool>("p1On");
        QTest::addColumn<bool>("p2On");
        const QVector2D keep(-7, -7);
        QTest::newRow("rightwards") << QVector2D(-10, 3) << QVector2D(10, 3) << true << false << QVector2D(-4, 3)
                                    << QVector2D(4, 3) << true << true;
        QTest::newRow("leftwards") << QVector2D(10, 3) << QVector2D(-10, 3) << true << false << QVector2D(4, 3)
                                   << QVector2D(-4, 3) << true << true;
        QTest::newRow("centre below the line, upwards") << QVector2D(3, -10) << QVector2D(3, 10) << true << false
                                                        << QVector2D(3, -4) << QVector2D(3, 4) << true << true;
        QTest::newRow("downwards") << QVector2D(-3, 10) << QVector2D(-3, -10) << true << false << QVector2D(-3, 4)
                                   << QVector2D(-3, -4) << true << true;
        // The search treats a and b as an endless line: the crossing at (4, 3) lies past b and is
        // still returned, with p2On false to say that it is off the segment.
        QTest::newRow("segment ends inside") << QVector2D(-10, 3) << QVector2D(0, 3) << true << false
                                             << QVector2D(-4, 3) << QVector2D(4, 3) << true << false;
        QTest::newRow("through the centre") << QVector2D(-10, 0) << QVector2D(2, 0) << true << false
                                            << QVector2D(-5, 0) << QVector2D(5, 0) << true << false;
        QTest::newRow("nearly through the centre") << QVector2D(-10, 0.05f) << QVector2D(10, 0.05f) << true << false
                                                   << QVector2D(-4.99975f, 0.05f) << QVector2D(4.99975f, 0.05f) << true
                                                   << true;
        // At distance 4.95 the line is close enough to 5 to count as tangent, and p1 is the foot
        // point. Unlike the two-circle function, this one returns true for a tangent.
        QTest::newRow("tangent") << QVector2D(-10, 4.95f) << QVector2D(10, 4.95f) << true << true
                                 << QVector2D(0, 4.95f) << keep << true << false;
        QTest::newRow("apart") << QVector2D(-10, 6) << QVector2D(10, 6) << false << false << keep << keep << false
                               << false;
        QTest::newRow("zero-length line") << QVector2D(1, 1) << QVector2D(1, 1) << false << false << keep << keep
                                          << false << false;
    }
    void lineCircleCrossings()
    {
        QFETCH(QVector2D, a);
        QFETCH(QVector2D, b);
        QFETCH(bool, ok);
        QFETCH(bool, tangent);
        QFETCH(QVector2D, p1);
        QFETCH(QVector2D, p2);
        QFETCH(bool, p1On);
        QFETCH(bool, p2On);
        QVector2D g1(-7, -7), g2(-7, -7);
        bool t = true, on1 = true, on2 = true;
        QCOMPARE(XGeometricTool::GetLineCircleIntersect(a, b, QVector2D(0, 0), 5, t, g1, g2, on1, on2), ok);
        QCOMPARE(t, tangent);
        QAV_NEAR2(g1, p1, 1e-4);
        QAV_NEAR2(g2, p2, 1e-4);
        QCOMPARE(on1, p1On);
        QCOMPARE(on2, p2On);
        // A tangent must be excluded: its point is the foot on the line, 4.95 from the centre in
        // the table, and would fail the 1e-4 check against radius 5.
        if (ok && !tangent) { // the crossings lie on the line and on the circle
            for (const QVector2D& p : {g1, g2}) {
                QVERIFY(Near(p.length(), 5, 1e-4));
                QVERIFY(XGeometricTool::GetPointToLineDistance(a, b, p) < 1e-4);
            }
        }
    }

    // Combines the circle crossing with two range checks per point: whether it lies on the segment
    // and whether it lies on the arc.
    void lineArcCrossings()
    {
        // Arc from (-5, 0) to (5, 0) with ah >= 0: centre left of s->e, bulging right (downwards):
        // radius 5, the lower half circle.
        XInfo info;
        QVector2D p1, p2;
        // These have no initial value, so read a flag only after a call that sets it.
        bool tangent, p1Seg, p1Arc, p2Seg, p2Arc;
        XGeometricTool::GetLineArcIntersect(QVector2D(-10, -3), QVector2D(10, -3), QVector2D(-5, 0), QVector2D(5, 0),
                                            5, tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(!tangent);
        QAV_NEAR2(p1, QVector2D(-4, -3), 1e-4);
        QAV_NEAR2(p2, QVector2D(4, -3), 1e-4);
        QVERIFY(p1Seg && p1Arc && p2Seg && p2Arc);
        // The call also leaves the arc's centre in info under the key "cc", which
        // lineArcCrossingsOnLongMembers reads again.
        QAV_NEAR2(info.GetParam(QStringLiteral("cc")).value<QVector2D>(), QVector2D(0, 0), 1e-5);
        // The line above the chord crosses the circle outside the arc.
        XGeometricTool::GetLineArcIntersect(QVector2D(-10, 3), QVector2D(10, 3), QVector2D(-5, 0), QVector2D(5, 0), 5,
                                            tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(p1Seg && !p1Arc && p2Seg && !p2Arc);
        // Negative arch height: the upper half.
        XGeometricTool::GetLineArcIntersect(QVector2D(-10, 3), QVector2D(10, 3), QVector2D(-5, 0), QVector2D(5, 0), -5,
                                            tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        QVERIFY(p1Arc && p2Arc);
        // Through the centre: success with the warning part, the crossings on the line.
        XGeometricTool::GetLineArcIntersect(QVector2D(0, -10), QVector2D(0, 2), QVector2D(-5, 0), QVector2D(5, 0), 5,
                                            tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), MessageOf({10318}));
        QAV_NEAR2(p1, QVector2D(0, -5), 1e-4);
        QAV_NEAR2(p2, QVector2D(0, 5), 1e-4);
        // The segment ends at y = 2, short of (0, 5), and that point is on the upper half of the
        // circle, so both of its flags are false.
        QVERIFY(p1Seg && p1Arc && !p2Seg && !p2Arc);
        // Tangent: reported, the flag stays false.
        XGeometricTool::GetLineArcIntersect(QVector2D(-10, -5), QVector2D(10, -5), QVector2D(-5, 0), QVector2D(5, 0),
                                            5, tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        QVERIFY(tangent);
        QVERIFY(!info.GetIsFunResult());
        QAV_NEAR2(p1, QVector2D(0, -5), 1e-4);
        // Failures.
        XGeometricTool::GetLineArcIntersect(QVector2D(-10, -5), QVector2D(10, -5), QVector2D(-5, 0), QVector2D(5, 0),
                                            0, tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        // The text matches exactly although info held another message earlier in this test, so
        // messages do not pile up when one info serves several calls.
        QCOMPARE(info.GetInfo(), MessageOf({10153, QStringLiteral(":"), 562}));
        XInfo line;
        XGeometricTool::GetLineArcIntersect(QVector2D(1, 1), QVector2D(1, 1), QVector2D(-5, 0), QVector2D(5, 0), 5,
                                            tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, line);
        QVERIFY(!line.GetIsFunResult());
        QCOMPARE(line.GetInfo(), MessageOf({10153, QStringLiteral(":"), 49, 74}));
        XInfo tooHigh;
        // Height 6 exceeds half of the chord of 10, so the arc itself is invalid before the line
        // matters.
        XGeometricTool::GetLineArcIntersect(QVector2D(0, 0), QVector2D(1, 1), QVector2D(-5, 0), QVector2D(5, 0), 6,
                                            tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, tooHigh);
        QVERIFY(!tooHigh.GetIsFunResult());
        QCOMPARE(tooHigh.GetType(), 3);
    }

    // The same relations at large coordinates, where float rounding could push an exact crossing
    // just off the segment or the arc.
    void lineArcCrossingsOnLongMembers()
    {
        // A 6 m mullion crossing an arched head of 6 m span: the flags see the exact crossings.
        XInfo info;
        QVector2D p1, p2;
        bool tangent, p1Seg, p1Arc, p2Seg, p2Arc;
        // The radius is (3000² + 800²) / 1600 = 6025 and the centre is (3000, -5225). Going down
        // at x = 1234.5, the line first meets the arc at y of about 535.5; the second crossing,
        // near y = -10985.5, is off both.
        XGeometricTool::GetLineArcIntersect(QVector2D(1234.5f, 6000), QVector2D(1234.5f, 0), QVector2D(6000, 0),
                                            QVector2D(0, 0), 800, tangent, p1, p2, p1Seg, p1Arc, p2Seg, p2Arc, info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(p1Seg && p1Arc);
        QVERIFY(!p2Seg && !p2Arc);
        XInfo r;
        const double radius = XGeometricTool::GetRadius(6000, 800, r);
        const QVector2D c = info.GetParam(QStringLiteral("cc")).value<QVector2D>();
        QVERIFY(Near(XGeometricTool::GetDistance(p1, c), radius, 1e-3));
        QVERIFY(Near(p1.x(), 1234.5, 1e-3));
    }

    // Each arc is first turned into its full circle, and the flags then tell which crossings lie
    // on the arcs: a1 and a2 go with p1, b1 and b2 with p2.
    void arcArcCrossings()
    {
        XInfo info;
        QVector2D p1, p2;
        bool tangent, concentric, a1, a2, b1, b2;
        // Lower half circle around (0,0) and lower half circle around (8,0), both radius 5.
        XGeometricTool::GetArcArcIntersect(QVector2D(-5, 0), QVector2D(5, 0), 5, QVector2D(3, 0), QVector2D(13, 0), 5,
                                           tangent, concentric, p1, p2, a1, a2, b1, b2, info);
        QVERIFY(info.GetIsFunResult());
        QAV_NEAR2(p1, QVector2D(4, -3), 1e-4);
        QAV_NEAR2(p2, QVector2D(4, 3), 1e-4);
        QVERIFY(a1 && a2 && !b1 && !b2);
        // Touching circles: tangent with the point, flag false.
        XGeometricTool::GetArcArcIntersect(QVector2D(-5, 0), QVector2D(5, 0), 5, QVector2D(5, 0), QVector2D(15, 0), 5,
                                           tangent, concentric, p1, p2, a1, a2, b1, b2, info);
        QVERIFY(tangent);
        QVERIFY(!info.GetIsFunResult());
        QAV_NEAR2(p1, QVector2D(5, 0), 1e-4);
        // The same ends with heights 5 and -5 are two halves of one circle. There is no single
        // crossing point to report, so the concentric flag is set and the call fails.
        XGeometricTool::GetArcArcIntersect(QVector2D(-5, 0), QVector2D(5, 0), 5, QVector2D(-5, 0), QVector2D(5, 0), -5,
                                           tangent, concentric, p1, p2, a1, a2, b1, b2, info);
        QVERIFY(concentric);
        QVERIFY(!info.GetIsFunResult());
        XInfo bad;
        XGeometricTool::GetArcArcIntersect(QVector2D(-5, 0), QVector2D(-5, 0), 5, QVector2D(-5, 0), QVector2D(5, 0), 5,
                                           tangent, concentric, p1, p2, a1, a2, b1, b2, bad);
        QCOMPARE(bad.GetInfo(), MessageOf({10153, QStringLiteral(":"), 563}));
    }

    // The third argument gives the direction: 1 runs from s to e with increasing angle, -1 the
    // other way round.
    void pointsInArcRange()
    {
        const QVector2D c(0, 0);
        // From 350 to 10 degrees the arc crosses 0, where a plain begin <= angle <= end test would
        // reject the point at 0 degrees. With -1 the same ends enclose the other 340 degrees.
        const QVector2D s = XGeometricTool::GetPointByLine(c, 350.0, 10);
        const QVector2D e = XGeometricTool::GetPointByLine(c, 10.0, 10);
        QVERIFY(XGeometricTool::IsPointInArc2D(s, e, 1, c, QVector2D(10, 0)));
        QVERIFY(!XGeometricTool::IsPointInArc2D(s, e, 1, c, QVector2D(-10, 0)));
        QVERIFY(!XGeometricTool::IsPointInArc2D(s, e, -1, c, QVector2D(10, 0)));
        QVERIFY(XGeometricTool::IsPointInArc2D(s, e, -1, c, QVector2D(-10, 0)));
        // The point is about 7.07 from the centre while the ends are at 10, so only the angle
        // decides (135 lies between 90 and 180). The distance has to be checked separately.
        QVERIFY(XGeometricTool::IsPointInArc2D(QVector2D(0, 10), QVector2D(-10, 0), 1, c, QVector2D(-5, 5)));
    }

    // Unlike the arc functions, GetBezier replaces the list on success: the marker (9, 9) is gone
    // and the size equals the count.
    void bezierCurves()
    {
        XInfo info;
        QList<QVector2D> out{QVector2D(9, 9)};
        QVERIFY(XGeometricTool::GetBezier({{0, 0}, {1, 2}, {2, 0}}, out, 3, info));
        QCOMPARE(out.size(), 3);
        // The middle is at t = 0.5: 0.25 * (0, 0) + 0.5 * (1, 2) + 0.25 * (2, 0) = (1, 1). The
        // curve does not reach the control point (1, 2).
        QAV_NEAR2(out[1], QVector2D(1, 1), 1e-6);
        QCOMPARE(out.first(), QVector2D(0, 0));
        QCOMPARE(out.last(), QVector2D(2, 0));
        // Success also leaves a message, so an empty text cannot serve as the sign of success.
        QCOMPARE(info.GetInfo(), MessageOf({977}));
        QVERIFY(XGeometricTool::GetBezier({{0, 0}, {0, 3}, {3, 3}, {3, 0}}, out, 5, info));
        QCOMPARE(out.size(), 5);
        // The weights are 1/8, 3/8, 3/8 and 1/8, so x = (9 + 3) / 8 = 1.5 and y = (9 + 9) / 8 =
        // 2.25.
        QAV_NEAR2(out[2], QVector2D(1.5f, 2.25f), 1e-5); // cubic at t = 0.5
        XInfo two;
        // Two control points are refused, and the list keeps its old content because it is
        // replaced only on success.
        out = {QVector2D(9, 9)};
        QVERIFY(!XGeometricTool::GetBezier({{0, 0}, {1, 1}}, out, 5, two));
        QCOMPARE(out, QList<QVector2D>{QVector2D(9, 9)});
        XInfo few;
        QVERIFY(!XGeometricTool::GetBezier({{0, 0}, {1, 2}, {2, 0}}, out, 2, few));
        XInfo expected;
        expected.Append(977);
        expected.Append(18);
        // Append returns the position of the new part, which Insert needs to put the argument "3"
        // into that part. The message is built by hand here so that the argument belongs to this
        // part and not to the text before it.
        const int part = expected.Append(10306);
        expected.Insert(part, 0, QStringLiteral("3"));
        QCOMPARE(few.GetInfo(), expected.GetInfo());
    }
};

// Nothing reads this object; its effect comes from its construction during static initialisation.
// It is also the one place that uses the test class, so do not remove it as an unused variable.
const RegisterGeometryTest<TestGeometricArc> registration;

} // namespace

#include "tst_geometric_tool_arc.moc"
