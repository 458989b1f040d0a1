// Marks at the end of a straight line: tick, open arrow head and box.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "tst_geometric_tool_support.h"
#include <QtTest>
#include <limits>

using qav::core::XGeometricTool;
using qav::entity::doorwindow::XStraightLineEntity;
using namespace qav::test;

namespace {

using Points = QList<QVector3D>;

// The marks are expected at the end point, so argument order matters: with base and end swapped,
// as in the leftwards rows, the mark moves from (10, 0, 0) to (0, 0, 0).
void SetLine(XStraightLineEntity& line, const QVector3D& base, const QVector3D& end)
{
    line.SetBasePoint(base);
    line.SetEndPoint(end);
}

// Compares in order, so a list with the right points in another sequence fails. A failing QCOMPARE
// returns from this helper and not from the calling test, so put no step after the call that
// relies on the lists matching.
void ComparePoints(const Points& actual, const Points& expected)
{
    // Has to come before the loop: the index runs over the actual list, and a shorter expected
    // list would be read past its end.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QAV_NEAR2(actual.at(i), expected.at(i), 1e-3);
}

// A rising line from (0, 0, 0) to (10, 10, 0): the points across its end lie along (-1, 1, 0) / sqrt 2.
// A level line from (0, 0, 0) to (10, 0, 0) and its reverse: the points across the end lie straight above.
const QVector3D kOrigin(0, 0, 0);
const QVector3D kRising(10, 10, 0);
const QVector3D kLevel(10, 0, 0);

class TestGeometricArrow : public QObject
{
    Q_OBJECT
private slots:
    // The tick starts `size` across from the line's end and finishes on the opposite side, shifted
    // by a further 2 * size.
    void tick_data()
    {
        QTest::addColumn<QVector3D>("base");
        QTest::addColumn<QVector3D>("end");
        QTest::addColumn<double>("size");
        QTest::addColumn<QVector3D>("tickBase");
        QTest::addColumn<QVector3D>("tickEnd");
        QTest::newRow("rising") << kOrigin << kRising << 2.0 << QVector3D(8.585786f, 11.414214f, 0)
                                << QVector3D(14.242641f, 5.757359f, 0);
        // Start: 2 above the end, (10, 2). The opposite point is (10, -2), and moving it by 2 * 2
        // = 4 gives (6, -2), so the tick slants through (8, 0). In the rising row both tick points
        // lie on one line through the end, 2 and 6 away from it.
        QTest::newRow("level") << kOrigin << kLevel << 2.0 << QVector3D(10, 2, 0) << QVector3D(6, -2, 0);
        QTest::newRow("level leftwards") << kLevel << kOrigin << 1.0 << QVector3D(0, 1, 0) << QVector3D(-2, -1, 0);
        // The line has no extent in x or y, yet the offsets from its end match the level row: +2
        // in y for the start, then -4 in x and -2 in y, with z kept at 10.
        QTest::newRow("level along z") << kOrigin << QVector3D(0, 0, 10) << 2.0 << QVector3D(0, 2, 10)
                                       << QVector3D(-4, -2, 10);
    }
    void tick()
    {
        QFETCH(QVector3D, base);
        QFETCH(QVector3D, end);
        QFETCH(double, size);
        QFETCH(QVector3D, tickBase);
        QFETCH(QVector3D, tickEnd);
        XStraightLineEntity line;
        SetLine(line, base, end);
        // This overload returns a new line entity; the ones with a trailing list argument write
        // points into that list instead.
        const XStraightLineEntity tick = XGeometricTool::GetArrow(line, size);
        QAV_NEAR2(tick.GetBasePoint(), tickBase, 1e-3);
        QAV_NEAR2(tick.GetEndPoint(), tickEnd, 1e-3);
        // The input line is not touched.
        QAV_NEAR2(line.GetEndPoint(), end, 1e-3);
    }

    // The head is three points in drawing order: one side, the line's end itself, the other side.
    // The sides start half of `size` across from the end and are then moved by the full `size`.
    void arrowHead_data()
    {
        QTest::addColumn<QVector3D>("base");
        QTest::addColumn<QVector3D>("end");
        QTest::addColumn<double>("size");
        QTest::addColumn<Points>("expected");
        QTest::newRow("rising") << kOrigin << kRising << 2.0
                                << Points{QVector3D(12.121320f, 7.878680f, 0), kRising, QVector3D(10.707107f, 12.121320f, 0)};
        // Half of 2 gives (10, -1) and (10, 1); moving them by 2 in opposite directions along x
        // gives (8, -1) and (12, 1).
        QTest::newRow("level") << kOrigin << kLevel << 2.0
                               << Points{QVector3D(8, -1, 0), kLevel, QVector3D(12, 1, 0)};
        QTest::newRow("level leftwards") << kLevel << kOrigin << 2.0
                                         << Points{QVector3D(-2, -1, 0), kOrigin, QVector3D(2, 1, 0)};
    }
    void arrowHead()
    {
        QFETCH(QVector3D, base);
        QFETCH(QVector3D, end);
        QFETCH(double, size);
        QFETCH(Points, expected);
        XStraightLineEntity line;
        SetLine(line, base, end);
        Points out{QVector3D(99, 99, 99)}; // emptied first
        XGeometricTool::GetArrow(line, size, out);
        ComparePoints(out, expected);
    }

    // The box is centred on the line's end with width w across it, and its depth h runs from
    // there. The corners are listed around the outline, first and last being the two beside the
    // end.
    void box_data()
    {
        QTest::addColumn<QVector3D>("base");
        QTest::addColumn<QVector3D>("end");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<Points>("expected");
        // Ends at different heights: the second corner goes to the other side.
        QTest::newRow("rising") << kOrigin << kRising << 2.0 << 3.0
                                << Points{QVector3D(10.707107f, 9.292893f, 0), QVector3D(8.585786f, 11.414214f, 0),
                                          QVector3D(7.171573f, 8.585786f, 0), QVector3D(9.292893f, 10.707107f, 0)};
        // Width 2 puts corners at y = -1 and y = 1 beside x = 10; depth 3 runs back along the line
        // to x = 7.
        QTest::newRow("level") << kOrigin << kLevel << 2.0 << 3.0
                               << Points{QVector3D(10, -1, 0), QVector3D(7, -1, 0), QVector3D(7, 1, 0),
                                         QVector3D(10, 1, 0)};
    }
    void box()
    {
        QFETCH(QVector3D, base);
        QFETCH(QVector3D, end);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(Points, expected);
        XStraightLineEntity line;
        SetLine(line, base, end);
        Points out{QVector3D(99, 99, 99)};
        XGeometricTool::GetArrow(line, w, h, out);
        ComparePoints(out, expected);
    }

    // No mark can be made: the default line and empty lists, whatever the lists held before.
    void noMark_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("zero") << 0.0 << 0.0 << 3.0;
        // The width is valid here, so the negative height alone has to empty the box. The row
        // above does the reverse, with width 0 and a valid height.
        QTest::newRow("negative") << -2.0 << 2.0 << -3.0;
        QTest::newRow("not a number") << nan << nan << nan;
        QTest::newRow("zero height") << 0.0 << 2.0 << 0.0;
    }
    void noMark()
    {
        QFETCH(double, size);
        QFETCH(double, w);
        QFETCH(double, h);
        XStraightLineEntity line;
        SetLine(line, kOrigin, kRising);
        const XStraightLineEntity tick = XGeometricTool::GetArrow(line, size);
        // QVector3D compares exactly, and the relative comparison QCOMPARE uses for doubles leaves
        // no slack around 0, so these fields must be true zeros.
        QCOMPARE(tick.GetBasePoint(), QVector3D(0, 0, 0));
        QCOMPARE(tick.GetLength(), 0.0);
        QCOMPARE(tick.GetBaseAngle(), QVector3D(0, 0, 0));
        QCOMPARE(tick.GetWindowTypeId(), qav::core::NULL_STRING);
        // The list starts with a point so that a call returning early without clearing it would
        // fail.
        Points head{kRising};
        XGeometricTool::GetArrow(line, size, head);
        QVERIFY(head.isEmpty());
        Points box{kRising};
        XGeometricTool::GetArrow(line, w, h, box);
        QVERIFY(box.isEmpty());
    }

    // A line standing straight up has no direction across it; the marks are still finite points.
    void verticalLineGivesFinitePoints()
    {
        XStraightLineEntity line;
        SetLine(line, kOrigin, QVector3D(0, 10, 0));
        Points points;
        XGeometricTool::GetArrow(line, 2.0, points);
        Points box;
        XGeometricTool::GetArrow(line, 2.0, 3.0, box);
        const XStraightLineEntity tick = XGeometricTool::GetArrow(line, 2.0);
        points << box << tick.GetBasePoint() << tick.GetEndPoint();
        // Counts head, box and tick points first: had the calls returned empty lists, the loop
        // below would have nothing to check and would pass.
        QCOMPARE(points.size(), 3 + 4 + 2);
        for (const QVector3D& p : qAsConst(points))
            QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()), qPrintable(Text(p)));
    }

    // For a line in space the tick runs between the points the rule names.
    void tickOfLineInSpace()
    {
        XStraightLineEntity line;
        SetLine(line, QVector3D(1, 2, 3), QVector3D(31, 42, -47));
        // The expected points are built from the stored end, so whatever rounding the entity
        // applies affects both sides of the comparison. The check below first confirms it is close
        // to what was set.
        const QVector3D end = line.GetEndPoint();
        QAV_NEAR2(end, QVector3D(31, 42, -47), 1e-3);
        // Gives the point s across from the end, seen from the end towards the base; the sign of s
        // picks the side.
        const auto k = [&](double s) { return XGeometricTool::GetPoint3By3D(end, QVector3D(1, 2, 3), s); };
        const XStraightLineEntity tick = XGeometricTool::GetArrow(line, 5.0);
        QAV_NEAR2(tick.GetBasePoint(), k(5.0), 1e-3);
        // The last argument is -2 * size. With the size 2 of the level row the same rule starts at
        // (10, -2), moves by -4 and reaches (6, -2).
        QAV_NEAR2(tick.GetEndPoint(), XGeometricTool::GetPoint3By3D(k(-5.0), k(5.0), -10.0), 1e-3);
    }
};

// main holds no list of test classes and runs what GeometryTests() contains, so this
// namespace-scope object, built during static initialisation, is what brings the class into the
// run.
const RegisterGeometryTest<TestGeometricArrow> registration;

} // namespace

#include "tst_geometric_tool_arrow.moc"
