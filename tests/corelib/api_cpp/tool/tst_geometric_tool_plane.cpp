// Plane basics: precision, rounding, angles, points on lines, sides, orientation, segment crossings.
#include "api_cpp/tool/x_geometric_tool.h"
#include "tst_geometric_tool_support.h"
#include <QtTest>
#include <cmath>
#include <limits>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using namespace qav::test;

namespace {

// Most checks use exact or tightly bounded results on small coordinates, with a few large ones to
// expose overflow and rounding. The last `n` of many calls is a number of decimals: values count
// as equal when they differ by less than 10 to the power -n.
class TestGeometricPlane : public QObject
{
    Q_OBJECT
private slots:
    // The limit is strict and n may be negative: n = 2 allows less than 0.01, n = 0 less than 1, n
    // = -1 less than 10 and n = -3 less than 1000.
    void doubleEqualUnderPrecision_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same, n=9") << 1.0 << 1.0 << 9 << true;
        QTest::newRow("same, n=-3") << 1.0 << 1.0 << -3 << true;
        QTest::newRow("0.005 under 2") << 0.0 << 0.005 << 2 << true;
        QTest::newRow("0.01 under 2 is strict") << 0.0 << 0.01 << 2 << false;
        QTest::newRow("5 under -1") << 0.0 << 5.0 << -1 << true;
        QTest::newRow("0.5 under 0") << 0.0 << 0.5 << 0 << true;
        QTest::newRow("1 under 0") << 0.0 << 1.0 << 0 << false;
        // The call must return even for an extreme n, and must still tell 1e-300 from 0.
        QTest::newRow("huge precision stops") << 0.0 << 1e-300 << 100000 << false;
    }
    void doubleEqualUnderPrecision()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, n);
        QFETCH(bool, equal);
        QCOMPARE(XGeometricTool::GetDoubleEqual(a, b, n), equal);
        // The 7.0 is a decoy that must not match. A new row expecting false needs b at least 10 to
        // the power -n away from 7 as well, or the list would contain it by accident.
        QCOMPARE(XGeometricTool::GetContainsByDouble({7.0, a}, b, n), equal);
        // Compared with the float result and not with `equal`, since narrowing can change the
        // answer: 0.01 becomes about 0.00999999978, which is below the strict limit, and 1e-300
        // becomes 0.
        QCOMPARE(XGeometricTool::GetVector2dEqual(QVector2D(3, float(a)), QVector2D(3, float(b)), n),
                 XGeometricTool::GetDoubleEqual(float(a), float(b), n));
    }

    // Halves go towards plus infinity, not away from zero, so positive and negative values are not
    // mirror images.
    void roundHalvesUpInDouble_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("rounded");
        QTest::newRow("2.25,1") << 2.25 << 1 << 2.3;
        // Scaled to -22.5, the half goes up to -22, giving -2.2; rounding away from zero would
        // give -2.3.
        QTest::newRow("-2.25,1") << -2.25 << 1 << -2.2;
        QTest::newRow("2.5,0") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5,0") << -2.5 << 0 << -2.0;
        QTest::newRow("-0.5,0") << -0.5 << 0 << 0.0;
        // A negative n rounds left of the decimal point: 123.45 tens become 123, while 1235 in the
        // next row is 123.5 tens and goes up to 124.
        QTest::newRow("1234.5,-1") << 1234.5 << -1 << 1230.0;
        QTest::newRow("1235,-1") << 1235.0 << -1 << 1240.0;
        // Beyond 2^31 once scaled: a 32-bit round trip would overflow.
        QTest::newRow("6000.123456,6") << 6000.123456 << 6 << 6000.123456;
        QTest::newRow("3e9,0") << 3e9 + 0.4 << 0 << 3e9;
        QTest::newRow("-5e12,2") << -5e12 << 2 << -5e12;
    }
    void roundHalvesUpInDouble()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, rounded);
        // The tolerance is relative, a few units in the last place of a double, so an expected 0
        // has to be hit exactly. Seventeen digits in the message are enough to tell two
        // neighbouring doubles apart.
        QVERIFY2(std::fabs(XGeometricTool::Round(x, n) - rounded) <= std::fabs(rounded) * 1e-15,
                 qPrintable(QString::number(XGeometricTool::Round(x, n), 'g', 17)));
    }

    // Sizes in whole millimetres: the nearest, never cut short by noise below a millimetre.
    void roundMmGivesTheNearestMillimetre_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("whole");
        QTest::newRow("799.9999") << 799.9999 << 800;
        // The subtraction leaves 799.9999999; cutting off the decimals would lose a whole
        // millimetre and give 799.
        QTest::newRow("1400 - 600.0000001") << 1400 - 600.0000001 << 800;
        QTest::newRow("799.4") << 799.4 << 799;
        QTest::newRow("799.5") << 799.5 << 800;
        QTest::newRow("-0.4") << -0.4 << 0;
        // NaN has no nearest integer and converting it to int is undefined in C++, so a fixed
        // result of 0 is expected.
        QTest::newRow("nan") << std::nan("") << 0;
        // Values outside the int range are clamped to the nearest limit instead of wrapping round.
        QTest::newRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("below int") << -1e12 << std::numeric_limits<int>::min();
    }
    void roundMmGivesTheNearestMillimetre()
    {
        QFETCH(double, mm);
        QFETCH(int, whole);
        QCOMPARE(XGeometricTool::RoundMm(mm), whole);
    }

    // Angles are in degrees, counterclockwise from +x, from 0 up to but not including 360. The
    // zero vector has no direction and is expected to give 0.
    void directionAngles_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("angle");
        QTest::newRow("+x") << 1.0 << 0.0 << 0.0;
        QTest::newRow("+y") << 0.0 << 1.0 << 90.0;
        QTest::newRow("-x") << -1.0 << 0.0 << 180.0;
        QTest::newRow("-y") << 0.0 << -1.0 << 270.0;
        QTest::newRow("quadrant 2") << -1.0 << 1.0 << 135.0;
        QTest::newRow("quadrant 3") << -1.0 << -1.0 << 225.0;
        QTest::newRow("quadrant 4") << 1.0 << -1.0 << 315.0;
        // The direction is about 0.00057 degrees below +x, or 359.99943; it must come out as 0 so
        // that noise around +x does not jump between the two ends of the range.
        QTest::newRow("just below 360 folds to 0") << 1.0 << -0.00001 << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    }
    void directionAngles()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, angle);
        QVERIFY(Near(XGeometricTool::GetAngle(dx, dy), angle, 1e-9));
        // The direction runs from the first point to the second. The tolerance is wider because
        // adding 5 in float already loses digits of the small offsets.
        QVERIFY(Near(XGeometricTool::GetAngle(QVector2D(5, 5), QVector2D(5 + float(dx), 5 + float(dy))), angle, 1e-4));
        // The coordinates fit an int but their difference, 3000000000, does not, so the
        // subtraction needs a wider type. New whole-number rows must keep dx and dy within -1 to
        // 1, or the multiplication here would itself overflow.
        if (dx == std::trunc(dx) && dy == std::trunc(dy)) // integer points, also at the ends of the int range
            QVERIFY(Near(XGeometricTool::GetAngle(QPoint(-int(dx) * 1500000000, -int(dy) * 1500000000),
                                                  QPoint(int(dx) * 1500000000, int(dy) * 1500000000)),
                         angle, 1e-4));
    }

    // The plane angles are directed: the first argument is the corner, and the sweep runs
    // counterclockwise from the second point to the third, so swapping them turns 270 into 90. The
    // 3D angles have no direction and stay between 0 and 180.
    void anglesBetweenRays()
    {
        const QVector2D a(0, 0);
        QCOMPARE(XGeometricTool::GetAngle(a, QVector2D(1, 0), QVector2D(1, 0)), 0.0);
        QVERIFY(Near(XGeometricTool::GetAngle(a, QVector2D(1, 0), QVector2D(0, -1)), 270.0));
        QVERIFY(Near(XGeometricTool::GetAngle(a, QVector2D(0, -1), QVector2D(1, 0)), 90.0));
        // The second angle minus the first, brought into one turn: 10 - 350 = -340, plus 360 gives
        // 20. The reversed order below gives 340, so the result is not the smaller of the two
        // angles.
        QCOMPARE(XGeometricTool::GetAngleIncluded(350, 10), 20.0);
        QCOMPARE(XGeometricTool::GetAngleIncluded(10, 350), 340.0);
        QCOMPARE(XGeometricTool::GetAngleIncluded(-90, 0), 90.0);
        QVERIFY(Near(XGeometricTool::GetAngle3D(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 0, 5)), 90.0));
        QVERIFY(Near(XGeometricTool::GetAngle3D(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(-2, 0, 0)), 180.0));
        // A zero-length ray has no angle: a number (0), never a NaN.
        QCOMPARE(XGeometricTool::GetAngle3D(QVector3D(1, 1, 1), QVector3D(1, 1, 1), QVector3D(0, 0, 5)), 0.0);
        double dot = 0;
        // The dot product is 1 * 0 + 1 * 2 = 2 and the lengths are sqrt 2 and 2, so the cosine is
        // 1 / sqrt 2, which is 45 degrees. The output pointer is optional; the last call leaves it
        // out.
        QVERIFY(Near(XGeometricTool::GetAngleDotProduct(QVector3D(1, 1, 0), QVector3D(0, 2, 0), &dot), 45.0));
        QCOMPARE(dot, 2.0);
        // A zero vector would make the cosine 0 / 0, so 0 is expected here too.
        QCOMPARE(XGeometricTool::GetAngleDotProduct(QVector3D(), QVector3D(0, 2, 0)), 0.0);
    }

    // Covers conversions, midpoints, tolerant point comparison, distances and perpendicular feet,
    // including lines too short to have a direction.
    void distancesAndFeet()
    {
        QCOMPARE(XGeometricTool::AngleToRadian(180), 3.141592653589793);
        QCOMPARE(XGeometricTool::RadianToAngle(3.141592653589793 / 2), 90.0);
        QCOMPARE(XGeometricTool::GetMiddle(QVector2D(-2, 4), QVector2D(6, 0)), QVector2D(2, 2));
        QCOMPARE(XGeometricTool::GetMiddle3D(QVector3D(-2, 4, 1), QVector3D(6, 0, 2)), QVector3D(2, 2, 1.5f));
        // Under precision 2 a z difference of 0.004 still matches and 0.02 does not; the match is
        // the second point, so the search has to go past the first.
        QVERIFY(XGeometricTool::GetIsContainsPoint({QVector3D(1, 2, 3), QVector3D(4, 5, 6)}, QVector3D(4, 5, 6.004f), 2));
        QVERIFY(!XGeometricTool::GetIsContainsPoint({QVector3D(1, 2, 3), QVector3D(4, 5, 6)}, QVector3D(4, 5, 6.02f), 2));
        // With n = 0 the difference of 0.4 is below 1 and counts as equal; with n = 1 in the next
        // check it exceeds 0.1.
        QVERIFY(XGeometricTool::GetCompareByPoint(QVector3D(1, 2, 3), QVector3D(1, 2, 3.4f), 0));
        QVERIFY(!XGeometricTool::GetCompareByPoint(QVector2D(1, 2), QVector2D(1, 2.4f), 1));
        QCOMPARE(XGeometricTool::GetDistance(QPoint(0, 0), QPoint(3, 4)), 5.0);
        QCOMPARE(XGeometricTool::GetDistance3D(1, 2, 3, 1, 2, 8), 5.0);
        // The two line points coincide, so there is nothing to project onto and the foot is that
        // point itself, with no NaN from dividing by a zero length.
        QAV_NEAR2(XGeometricTool::GetFootDrop(QVector2D(0, 0), QVector2D(0, 0), QVector2D(3, 4)), QVector2D(0, 0), 0);
        QAV_NEAR2(XGeometricTool::GetFootDrop(QVector2D(0, 0), QVector2D(10, 0), QVector2D(3, 4)), QVector2D(3, 0), 1e-6);
        QAV_NEAR2(XGeometricTool::GetFootDrop3D(QVector3D(1, 1, 1), QVector3D(1, 1, 11), QVector3D(5, 1, 4)),
                  QVector3D(1, 1, 4), 1e-6);
        QCOMPARE(XGeometricTool::GetPointToLineDistance(QVector2D(0, 0), QVector2D(10, 0), QVector2D(3, 4)), 4.0);
        // The line is 0.005 long and is treated as a point: the result is the distance from (3, 4)
        // to (0, 0), which is 5, and not the 4 measured to the x axis.
        QCOMPARE(XGeometricTool::GetPointToLineDistance(QPointF(0, 0), QPointF(0.005, 0), QPointF(3, 4)), 5.0);
        // A 6 m member: the distance of a point 1 mm off the line stays exact.
        QVERIFY(Near(XGeometricTool::GetPointToLineDistance(QVector2D(0, 0), QVector2D(6000, 6000),
                                                            QVector2D(3000, 3000 + float(std::sqrt(2.0)))),
                     1.0, 1e-4));
    }

    // `along` is the point d from a towards b. `across` is the point d from a, at a right angle to
    // the line and to the right when looking from a to b. A negative d goes backwards or to the
    // left.
    void pointsOnLines_data()
    {
        QTest::addColumn<QVector2D>("a");
        QTest::addColumn<QVector2D>("b");
        QTest::addColumn<double>("d");
        QTest::addColumn<QVector2D>("along");
        QTest::addColumn<QVector2D>("across");
        QTest::newRow("+x, right") << QVector2D(0, 0) << QVector2D(10, 0) << 5.0 << QVector2D(5, 0) << QVector2D(0, -5);
        QTest::newRow("+x, left") << QVector2D(0, 0) << QVector2D(10, 0) << -5.0 << QVector2D(-5, 0) << QVector2D(0, 5);
        QTest::newRow("zero") << QVector2D(0, 0) << QVector2D(10, 0) << 0.0 << QVector2D(0, 0) << QVector2D(0, 0);
        QTest::newRow("+y") << QVector2D(1, 1) << QVector2D(1, 9) << 2.0 << QVector2D(1, 3) << QVector2D(3, 1);
        QTest::newRow("-x") << QVector2D(0, 0) << QVector2D(-4, 0) << 2.0 << QVector2D(-2, 0) << QVector2D(0, 2);
        QTest::newRow("-y") << QVector2D(0, 0) << QVector2D(0, -4) << 2.0 << QVector2D(0, -2) << QVector2D(-2, 0);
        // The direction is (-0.6, -0.8) and its right-hand normal (-0.8, 0.6); times 5 that gives
        // (-3, -4) along and (-4, 3) across.
        QTest::newRow("diagonal q3") << QVector2D(0, 0) << QVector2D(-3, -4) << 5.0 << QVector2D(-3, -4)
                                     << QVector2D(-4, 3);
    }
    void pointsOnLines()
    {
        QFETCH(QVector2D, a);
        QFETCH(QVector2D, b);
        QFETCH(double, d);
        QFETCH(QVector2D, along);
        QFETCH(QVector2D, across);
        QAV_NEAR2(XGeometricTool::GetPointByLine(a, b, d), along, 1e-5);
        QAV_NEAR2(XGeometricTool::GetPoint3(a, b, d), across, 1e-5);
    }

    // Here a start point, an angle and a length replace the second point; the angle is
    // counterclockwise from +x, so 90 degrees adds to y.
    void pointsByAngleAndMirror()
    {
        QAV_NEAR2(XGeometricTool::GetPointByLine(QVector2D(1, 1), 90.0, 2.0), QVector2D(1, 3), 1e-6);
        QAV_NEAR2(XGeometricTool::GetPointByLine(1.0, 1.0, 180.0, 2.0), QVector2D(-1, 1), 1e-6);
        // 10 along the diagonal is 7.07 on both axes. The opposite direction must give -7, so the
        // conversion to int may not round down, which would give -8.
        QCOMPARE(XGeometricTool::GetPointByLine(QPoint(0, 0), QPoint(10, 10), 10), QPoint(7, 7));
        QCOMPARE(XGeometricTool::GetPointByLine(QPoint(0, 0), QPoint(-10, -10), 10), QPoint(-7, -7));
        // The second point is mirrored through the first: 2 * (1, 2) - (4, 6) = (-2, -2).
        QCOMPARE(XGeometricTool::GetImageCoord(QVector2D(1, 2), QVector2D(4, 6)), QVector2D(-2, -2));
    }

    // Finds where the line through a point at a given angle reaches the height of that point plus
    // the offset. The offset is a change in y, despite the X in the method's name.
    void crossingWithHorizontalLine()
    {
        QVector2D out(7, 7);
        QVERIFY(XGeometricTool::GetPointByAngleAndOffsetX(QVector2D(0, 0), 45, 10, out));
        QAV_NEAR2(out, QVector2D(10, 10), 1e-3);
        // The target height is 5 - 10 = -5. At 135 degrees x falls as y rises, so going down 10
        // moves x up 10 to 15. The line is therefore followed backwards too, not just in the
        // direction of the angle.
        QVERIFY(XGeometricTool::GetPointByAngleAndOffsetX(QVector2D(5, 5), 135, -10, out));
        QAV_NEAR2(out, QVector2D(15, -5), 1e-3);
        // Put back to a known value, since the calls above overwrote it and the failing ones below
        // must leave it alone.
        out = QVector2D(7, 7);
        // In double arithmetic the sine of 180 degrees is about 1.2e-16 and not 0, so a comparison
        // with exact zero would miss this case and give a huge x.
        QVERIFY(!XGeometricTool::GetPointByAngleAndOffsetX(QVector2D(0, 0), 180, 10, out));
        QCOMPARE(out, QVector2D(7, 7));
        // A horizontal direction never meets the horizontal line: failure, the output untouched.
        QVERIFY(!XGeometricTool::GetPointByAngleAndOffsetX(QVector2D(0, 0), 0, 10, out));
        QVERIFY(!XGeometricTool::GetPointByAngleAndOffsetX(QVector2D(0, 0), 360, 10, out));
        QCOMPARE(out, QVector2D(7, 7));
    }

    // The side is the cross product of the line's direction with the vector from its first point:
    // (10, 0) and (5, 1) give 10 * 1 - 0 * 5 = 10. Positive is left of the line, negative right
    // and 0 on it.
    void sides()
    {
        XInfo info;
        double side = 99;
        QVERIFY(XGeometricTool::GetSide(QVector2D(0, 0), QVector2D(10, 0), QVector2D(5, 1), side, info, 2));
        QCOMPARE(side, 10.0);
        QVERIFY(XGeometricTool::GetSide(QVector2D(0, 0), QVector2D(10, 0), QVector2D(5, -1), side, info, 2));
        QCOMPARE(side, -10.0);
        // The point lies 10 beyond the end and still gives 0, because the line counts as endless
        // here.
        QVERIFY(XGeometricTool::GetSide(QVector2D(0, 0), QVector2D(10, 0), QVector2D(20, 0), side, info, 2));
        QCOMPARE(side, 0.0);
        // A marker value: the failing call must leave it untouched and report through `info`
        // instead.
        side = 99;
        // The line points are 0.001 apart, which precision 2 treats as the same point, so there is
        // no line to be on a side of.
        QVERIFY(!XGeometricTool::GetSide(QVector2D(1, 1), QVector2D(1.001f, 1), QVector2D(5, 1), side, info, 2));
        QCOMPARE(side, 99.0);
        QCOMPARE(info.GetInfo(), MessageOf({10318}));
        QCOMPARE(info.GetType(), 3);
        QVERIFY(!info.GetIsFunResult());

        XInfo intInfo;
        int iside = 0;
        QVERIFY(!XGeometricTool::GetSide(QPoint(3, 3), QPoint(3, 3), QPoint(5, 1), iside, intInfo));
        QCOMPARE(intInfo.GetType(), 3);
        // Products beyond 32 bits keep their sign.
        QVERIFY(XGeometricTool::GetSide(QPoint(0, 0), QPoint(100000, 0), QPoint(50000, 100000), iside, intInfo));
        // The true product is 10000000000, too large for the int output, so just the sign can be
        // relied on. For small inputs, as in the last call, the exact value is returned.
        QVERIFY(iside > 0);
        QVERIFY(XGeometricTool::GetSide(QPoint(0, 0), QPoint(100000, 0), QPoint(50000, -100000), iside, intInfo));
        QVERIFY(iside < 0);
        QVERIFY(XGeometricTool::GetSide(QPoint(0, 0), QPoint(10, 0), QPoint(5, 1), iside, intInfo));
        QCOMPARE(iside, 10);
    }

    // Orientation is judged with y pointing up: going up, then right, then down is clockwise.
    void orientation()
    {
        const QList<QVector2D> cw{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        QList<QVector2D> ccw(cw);
        std::reverse(ccw.begin(), ccw.end());
        QVERIFY(XGeometricTool::GetClockwise(cw));
        QVERIFY(!XGeometricTool::GetClockwise(ccw));
        // False does not prove the opposite orientation: an empty list is not clockwise, and two
        // points, tested below, are not counterclockwise.
        QVERIFY(!XGeometricTool::GetClockwise(QList<QVector2D>()));
        QVERIFY(!XGeometricTool::GetIsCounterclockwise(cw.toVector()));
        QVERIFY(XGeometricTool::GetIsCounterclockwise(ccw.toVector()));
        QVERIFY(!XGeometricTool::GetIsCounterclockwise(QVector<QVector2D>{{0, 0}, {1, 1}}));
        // Integer outlines far from the origin: 32-bit cross products would overflow.
        const QVector<QPoint> big{{100000, 100000}, {160000, 100000}, {160000, 160000}, {100000, 160000}};
        QVector<QPoint> bigCw(big);
        std::reverse(bigCw.begin(), bigCw.end());
        // The edges are 60000 long, so a single product is 3600000000, already beyond a signed
        // 32-bit integer. Both directions are tested because an overflow could flip the sign and
        // still satisfy one of them.
        QVERIFY(XGeometricTool::GetIsCounterclockwise(big));
        QVERIFY(!XGeometricTool::GetIsCounterclockwise(bigCw));
        QVERIFY(!XGeometricTool::GetClockwise(big));
        QVERIFY(XGeometricTool::GetClockwise(bigCw));
        // The third argument is the centre: turning from (0, 1) to (1, 0) around it is clockwise.
        QVERIFY(XGeometricTool::IsClockwise(QVector2D(0, 1), QVector2D(1, 0), QVector2D(0, 0)));
        QVERIFY(!XGeometricTool::IsClockwise(QVector2D(1, 0), QVector2D(0, 1), QVector2D(0, 0)));
    }

    // The first line runs from (0, 0, 0) to (10, 0, 0) in each row. Both lines are extended
    // without end to find the crossing, and the two flags tell whether it lies within the given
    // points, ends included.
    void lineCrossingsInSpace_data()
    {
        QTest::addColumn<QVector3D>("p3");
        QTest::addColumn<QVector3D>("p4");
        QTest::addColumn<bool>("crosses");
        QTest::addColumn<QVector3D>("x");
        QTest::addColumn<bool>("onFirst");
        QTest::addColumn<bool>("onSecond");
        QTest::newRow("inside both") << QVector3D(5, -5, 0) << QVector3D(5, 5, 0) << true << QVector3D(5, 0, 0) << true
                                     << true;
        QTest::newRow("beyond first") << QVector3D(20, -5, 0) << QVector3D(20, 5, 0) << true << QVector3D(20, 0, 0)
                                      << false << true;
        // The second line starts at y = 1 and would have to be extended down to reach y = 0, so
        // the crossing is reported but `onSecond` is false.
        QTest::newRow("beyond second") << QVector3D(5, 1, 0) << QVector3D(5, 5, 0) << true << QVector3D(5, 0, 0) << true
                                       << false;
        QTest::newRow("at an end") << QVector3D(10, 0, 0) << QVector3D(10, 10, 0) << true << QVector3D(10, 0, 0) << true
                                   << true;
        QTest::newRow("parallel") << QVector3D(0, 1, 0) << QVector3D(10, 1, 0) << false << QVector3D(7, 7, 7) << false
                                  << false;
        // Lines that coincide share endless points and have no single crossing, so the result is
        // false, as for parallel ones.
        QTest::newRow("same line") << QVector3D(20, 0, 0) << QVector3D(30, 0, 0) << false << QVector3D(7, 7, 7) << false
                                   << false;
        // Seen from above the lines cross at (5, 0), but they stay 1 apart in z, far more than
        // precision 2 allows.
        QTest::newRow("skew") << QVector3D(5, -5, 1) << QVector3D(5, 5, 1) << false << QVector3D(7, 7, 7) << false
                              << false;
        QTest::newRow("zero length") << QVector3D(5, 5, 0) << QVector3D(5, 5, 0) << false << QVector3D(7, 7, 7) << false
                                     << false;
        QTest::newRow("in space") << QVector3D(5, -5, -5) << QVector3D(5, 5, 5) << true << QVector3D(5, 0, 0) << true
                                  << true;
    }
    void lineCrossingsInSpace()
    {
        QFETCH(QVector3D, p3);
        QFETCH(QVector3D, p4);
        QFETCH(bool, crosses);
        QFETCH(QVector3D, x);
        QFETCH(bool, onFirst);
        QFETCH(bool, onSecond);
        // Rows without a crossing expect (7, 7, 7) back, which shows that the output is not
        // written on failure.
        QVector3D got(7, 7, 7);
        bool f1 = false;
        bool f2 = false;
        QCOMPARE(XGeometricTool::IsLineIntersect3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), p3, p4, got, f1, f2, 2),
                 crosses);
        QAV_NEAR2(got, x, 1e-5);
        QCOMPARE(f1, onFirst);
        QCOMPARE(f2, onSecond);
    }

    void longNearlyParallelMembersHaveNoMadeUpCrossing()
    {
        // Exactly parallel 6 m members in a general direction: no crossing, no NaN.
        QVector3D x(7, 7, 7);
        bool f1 = true;
        bool f2 = true;
        // The second direction, (6000, 14000, 0), is exactly twice the first, so the lines stay
        // parallel whatever their length.
        QVERIFY(!XGeometricTool::IsLineIntersect3D(QVector3D(0, 0, 0), QVector3D(3000, 7000, 0), QVector3D(10, 0, 0),
                                                   QVector3D(6010, 14000, 0), x, f1, f2, 2));
        QCOMPARE(x, QVector3D(7, 7, 7));
        // Two 6 m members that truly meet, in a general direction: the crossing lies on both.
        const QVector3D a(0, 0, 0), b(6000, 1234.5f, 0), c(3000, -2000, 0), d(3100, 3000, 0);
        // The lines meet near (3052.6, 628.1), well inside both, which is why both flags must be
        // set.
        QVERIFY(XGeometricTool::IsLineIntersect3D(a, b, c, d, x, f1, f2, 2));
        QVERIFY(f1 && f2);
        QVERIFY(XGeometricTool::GetPointToLineDistance3D(a, b, x) < 1e-3);
        QVERIFY(XGeometricTool::GetPointToLineDistance3D(c, d, x) < 1e-3);
        // Long members in space that pass within a few thousandths of each other still meet.
        const QVector3D e(0, 0, 0), f(6000, 3000, 2000), g(3000, 1500.003f, -1000), h(3000, 1500.003f, 3000);
        // The second line is vertical at y = 1500.003, while the first passes x = 3000 at (3000,
        // 1500, 1000). The gap of about 0.003 is below the 0.01 of precision 2.
        QVERIFY(XGeometricTool::IsLineIntersect3D(e, f, g, h, x, f1, f2, 2));
        QAV_NEAR2(x, QVector3D(3000, 1500, 1000), 0.01);
    }

    void lineCrossingWrappers()
    {
        QVector2D x(7, 7);
        // The flags start as true so that the failing call has to clear them itself.
        bool f1 = true;
        bool f2 = true;
        QVERIFY(!XGeometricTool::IsLineIntersect2D(QVector2D(0, 0), QVector2D(10, 0), QVector2D(0, 1),
                                                   QVector2D(10, 1), x, f1, f2, 2));
        // Unlike the 3D method, which leaves the output as it was, this one sets it to (0, 0) on
        // failure. Callers cannot keep an earlier value in it.
        QCOMPARE(x, QVector2D(0, 0));
        QVERIFY(!f1 && !f2);
        QPointF xf;
        QVERIFY(XGeometricTool::IsLineIntersectByPoint(QPointF(0, 0), QPointF(10, 10), QPointF(0, 10), QPointF(10, 0),
                                                       xf, f1, f2, 2));
        QCOMPARE(xf, QPointF(5, 5));
        QPoint xi;
        QVERIFY(XGeometricTool::IsLineIntersectByPoint(QPoint(0, 0), QPoint(10, 5), QPoint(0, 5), QPoint(10, 0), xi,
                                                       f1, f2));
        QCOMPARE(xi, QPoint(5, 2)); // (5, 2.5) truncated
        QVERIFY(XGeometricTool::IsLineIntersectByPoint(QPoint(0, 0), QPoint(10, 5), QPoint(0, 5), QPoint(10, 0), xi));
        // Extended, the first line would still cross at (5, 2.5), but it stops at (2, 1). The
        // overload without flags has no way to report that, so it succeeds just when the crossing
        // lies on both segments.
        QVERIFY(!XGeometricTool::IsLineIntersectByPoint(QPoint(0, 0), QPoint(2, 1), QPoint(0, 5), QPoint(10, 0), xi));
    }

    // These are real segments, not endless lines, and one shared point is enough, touching ends
    // included. The other segment runs from (0, 0) to (10, 0).
    void segmentsMeet_data()
    {
        QTest::addColumn<QVector2D>("c");
        QTest::addColumn<QVector2D>("d");
        QTest::addColumn<bool>("meet");
        QTest::newRow("touching end") << QVector2D(10, 0) << QVector2D(10, 10) << true;
        QTest::newRow("parallel") << QVector2D(0, 1) << QVector2D(10, 1) << false;
        QTest::newRow("crossing") << QVector2D(5, -1) << QVector2D(5, 1) << true;
        // Segments on the same line meet when they share a stretch, here x from 5 to 10; the
        // crossing methods above report no crossing for lines that coincide. In the next row a gap
        // of 1 separates them.
        QTest::newRow("overlapping") << QVector2D(5, 0) << QVector2D(15, 0) << true;
        QTest::newRow("collinear apart") << QVector2D(11, 0) << QVector2D(15, 0) << false;
        QTest::newRow("boxes overlap, no meeting") << QVector2D(6, 1) << QVector2D(9, 4) << false;
    }
    void segmentsMeet()
    {
        QFETCH(QVector2D, c);
        QFETCH(QVector2D, d);
        QFETCH(bool, meet);
        QCOMPARE(XGeometricTool::IsLineIntersect(QVector2D(0, 0), QVector2D(10, 0), c, d), meet);
        // The same pair with the segments swapped and one of them reversed: the answer may not
        // depend on argument order or direction.
        QCOMPARE(XGeometricTool::IsLineIntersect(c, d, QVector2D(10, 0), QVector2D(0, 0)), meet);
    }

    // A point counts as on the segment when it is within the precision both sideways and past the
    // ends.
    void pointOnSegment()
    {
        // The point overshoots the end by 0.001, inside the 0.01 of precision 2 but outside the
        // 0.0001 of precision 4.
        QVERIFY(XGeometricTool::IsPointInLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(10.001f, 0, 0), 2));
        QVERIFY(!XGeometricTool::IsPointInLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(10.001f, 0, 0), 4));
        QVERIFY(XGeometricTool::IsPointInLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(4, 0, 0), 4));
        QVERIFY(!XGeometricTool::IsPointInLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(4, 0.1f, 0), 2));
        // The point is exactly on the extended line but 4 before its start, so testing the
        // distance to the line alone would accept it.
        QVERIFY(!XGeometricTool::IsPointInLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(-4, 0, 0), 2));
    }
};

// Adds this class to the same run as the other geometry tests; without it the class would compile
// but main would not find it.
const RegisterGeometryTest<TestGeometricPlane> registration;

} // namespace

#include "tst_geometric_tool_plane.moc"
