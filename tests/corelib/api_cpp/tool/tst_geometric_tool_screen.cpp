// Rectangles and boxes, page fitting, screen mapping, pixel and dashed lines, marks across lines.
#include "api_cpp/tool/x_geometric_tool.h"
#include "tst_geometric_tool_support.h"
#include <QtTest>

using qav::core::XGeometricTool;
using namespace qav::test;

namespace {

class TestGeometricScreen : public QObject
{
    Q_OBJECT
private slots:
    void rectanglesAndBoxes()
    {
        const QVector2D c1(0, 0), c2(10, 5);
        // The three pairs describe one rectangle: both orders of one diagonal, then the other
        // diagonal. Corners may therefore come in any order, and the function has to sort x and y
        // separately.
        for (const auto& corners : {qMakePair(c1, c2), qMakePair(c2, c1), qMakePair(QVector2D(0, 5), QVector2D(10, 0))}) {
            // (10, 5) is itself a corner, so the border counts as inside. The misses below lie
            // just 0.01 outside, which leaves no room for a tolerance that large.
            QVERIFY(XGeometricTool::IsPointInRect(QVector2D(10, 5), corners.first, corners.second));
            QVERIFY(XGeometricTool::IsPointInRect(QVector2D(3, 2), corners.first, corners.second));
            QVERIFY(!XGeometricTool::IsPointInRect(QVector2D(3, 5.01f), corners.first, corners.second));
            QVERIFY(!XGeometricTool::IsPointInRect(QVector2D(-0.01f, 2), corners.first, corners.second));
        }
        // The corners differ in z, but the point has only x and y, so z must not influence the
        // result.
        QVERIFY(XGeometricTool::IsPointInRect(3, 2, QVector3D(10, 5, 9), QVector3D(0, 0, -9)));
        QVERIFY(!XGeometricTool::IsPointInRect(3, 7, 0, 0, 10, 5));
        QVERIFY(XGeometricTool::IsLineInRect(QVector2D(1, 1), QVector2D(9, 4), c1, c2));
        QVERIFY(!XGeometricTool::IsLineInRect(QVector2D(-1, 2), QVector2D(11, 2), c1, c2)); // crosses, ends outside
        // The second end (9, 6) lies above the upper border y = 5. One end outside is enough for
        // false.
        QVERIFY(!XGeometricTool::IsLineInRect(1, 1, 9, 6, QVector3D(0, 0, 0), QVector3D(10, 5, 0)));
        QVERIFY(XGeometricTool::IsLineInRect(1, 1, 9, 4, 10, 5, 0, 0));
        // Neither corner is the smallest one: x runs 0 to 2, y 0 to 5 and z 0 to 3, taken from
        // both corners. The point has z = 3 and so lies on a face, which counts as inside.
        QVERIFY(XGeometricTool::IsPointInCube(QVector3D(1, 2, 3), QVector3D(0, 5, 3), QVector3D(2, 0, 0)));
        QVERIFY(!XGeometricTool::IsPointInCube(QVector3D(1, 2, 3.5f), QVector3D(0, 5, 3), QVector3D(2, 0, 0)));
        QVERIFY(XGeometricTool::IsPointInCube(0, 0, 0, -1, -1, -1, 1, 1, 1));
    }

    void pageFitting_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("margin");
        QTest::addColumn<QRectF>("fitted");
        // The ratio is height divided by width. The margin leaves 900 x 900; full width needs a
        // height of 900 * 0.8 = 720, which fits, and centring gives a top of (1000 - 720) / 2 =
        // 140.
        QTest::newRow("square page") << QRectF(0, 0, 1000, 1000) << 0.8 << 50.0 << QRectF(50, 140, 900, 720);
        // Here the height is the limit: 900 * 0.8 = 720 exceeds the usable 400, so the height
        // becomes 400, the width 400 / 0.8 = 500 and the left edge (1000 - 500) / 2 = 250.
        QTest::newRow("wide page") << QRectF(0, 0, 1000, 500) << 0.8 << 50.0 << QRectF(250, 50, 500, 400);
        // The square page shifted by (100, 200): the result must shift by the same amount and keep
        // its size.
        QTest::newRow("moved page") << QRectF(100, 200, 1000, 1000) << 0.8 << 50.0 << QRectF(150, 340, 900, 720);
        QTest::newRow("ratio 1.5") << QRectF(0, 0, 1000, 1000) << 1.5 << 0.0 << QRectF(166.666666666666667, 0,
                                                                                      666.666666666666667, 1000);
    }
    void pageFitting()
    {
        QFETCH(QRectF, area);
        QFETCH(double, ratio);
        QFETCH(double, margin);
        QFETCH(QRectF, fitted);
        QCOMPARE(XGeometricTool::GetRectFByRect(area, ratio, margin), fitted);
        // The shorthand must agree with the general function at 0.8. The ratio comes unchanged
        // from the table literal, so comparing doubles with == picks exactly those rows.
        if (ratio == 0.8)
            QCOMPARE(XGeometricTool::GetRectFBy4_5(area, margin), fitted);
    }

    void screenMapping()
    {
        const QSize size(800, 600);
        // Normalized y points up and pixel y points down. For (-0.5, -0.5), x is (-0.5 + 1) / 2 *
        // 800 = 200 and y is (1 + 0.5) / 2 * 600 = 450.
        QCOMPARE(XGeometricTool::GetNormalizedScreen(QVector2D(0, 0), size), QPoint(400, 300));
        QCOMPARE(XGeometricTool::GetNormalizedScreen(QVector2D(-1, 1), size), QPoint(0, 0));
        QCOMPARE(XGeometricTool::GetNormalizedScreen(QVector2D(1, -1), size), QPoint(800, 600));
        QCOMPARE(XGeometricTool::GetNormalizedScreen(QVector2D(-0.5f, -0.5f), size), QPoint(200, 450));
        // The way back stops at 0.9999 on the borders instead of reaching 1, so a round trip of a
        // corner does not return the starting value exactly.
        QCOMPARE(XGeometricTool::GetScreenNormalized(QPoint(0, 0), size), QVector2D(-0.9999f, 0.9999f));
        QCOMPARE(XGeometricTool::GetScreenNormalized(QPoint(400, 300), size), QVector2D(0, 0));
        QCOMPARE(XGeometricTool::GetScreenNormalized(QPoint(800, 600), size), QVector2D(0.9999f, -0.9999f));
        QCOMPARE(XGeometricTool::GetScreenNormalized(QPoint(200, 450), size), QVector2D(-0.5f, -0.5f));
        // A screen without size would mean a division by zero. The test asks for finite numbers
        // and leaves their value open.
        const QVector2D empty = XGeometricTool::GetScreenNormalized(QPoint(3, 4), QSize(0, 0));
        QVERIFY(std::isfinite(empty.x()) && std::isfinite(empty.y()));
        QMatrix4x4 m;
        m.scale(0.5f);
        // Scaling gives (0.5, 0.5, 3.5) with w = 1, so x is 1.5 / 2 * 800 = 600 and y is 0.5 / 2 *
        // 600 = 150. The depth does not enter.
        QCOMPARE(XGeometricTool::GetSpaceScreen(m, size, QVector3D(1, 1, 7)), QPoint(600, 150));
        QMatrix4x4 projection;
        // With a 90 degree angle and aspect 1, x and y pass unscaled and w becomes 2, so x / w = 1
        // maps to pixel 100 and y = 0 to pixel 50.
        projection.perspective(90, 1, 1, 100);
        // A point at depth 2 with x = 2 lies at the right border after the division by w.
        QCOMPARE(XGeometricTool::GetSpaceScreen(projection, QSize(100, 100), QVector3D(2, 0, -2)), QPoint(100, 50));
    }

    void pixelLines_data()
    {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<QVector<QPoint>>("pixels");
        // x leads with one pixel per step. The ideal y values 0, 1/3, 2/3 and 1 round to 0, 0, 1
        // and 1.
        QTest::newRow("shallow") << QPoint(0, 0) << QPoint(3, 1) << QVector<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
        // Walking back must give the same pixels in reverse, so rounding may not depend on the
        // direction.
        QTest::newRow("shallow back") << QPoint(3, 1) << QPoint(0, 0) << QVector<QPoint>{{3, 1}, {2, 1}, {1, 0}, {0, 0}};
        QTest::newRow("steep") << QPoint(0, 0) << QPoint(1, 3) << QVector<QPoint>{{0, 0}, {0, 1}, {1, 2}, {1, 3}};
        QTest::newRow("steep down-left") << QPoint(0, 0) << QPoint(-1, -3)
                                         << QVector<QPoint>{{0, 0}, {0, -1}, {-1, -2}, {-1, -3}};
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(-2, 2) << QVector<QPoint>{{0, 0}, {-1, 1}, {-2, 2}};
        QTest::newRow("vertical") << QPoint(5, 5) << QPoint(5, 2) << QVector<QPoint>{{5, 5}, {5, 4}, {5, 3}, {5, 2}};
        // Equal ends still give one pixel, not an empty list.
        QTest::newRow("single") << QPoint(5, 5) << QPoint(5, 5) << QVector<QPoint>{{5, 5}};
    }
    void pixelLines()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(QVector<QPoint>, pixels);
        QCOMPARE(XGeometricTool::GetLinePoint(a, b), pixels);
    }

    void longPixelLinesStayConnected()
    {
        const QVector<QPoint> pixels = XGeometricTool::GetLinePoint(QPoint(-1000, 300), QPoint(2000, -700));
        // The longer axis sets the count: 3000 steps in x and 1000 in y give 3000 + 1 pixels.
        QCOMPARE(pixels.size(), 3001);
        for (int i = 1; i < pixels.size(); ++i) {
            QVERIFY(std::abs(pixels[i].x() - pixels[i - 1].x()) <= 1);
            QVERIFY(std::abs(pixels[i].y() - pixels[i - 1].y()) <= 1);
        }
        // The end must be hit exactly, with no rounding error built up over the 3000 steps.
        QCOMPARE(pixels.last(), QPoint(2000, -700));
    }

    void unitStepPoints()
    {
        QVector<QPoint> out;
        XGeometricTool::GetAllPointByLine(QPoint(0, 0), QPoint(0, 0), out);
        QCOMPARE(out, QVector<QPoint>{QPoint(0, 0)});
        out.clear();
        XGeometricTool::GetAllPointByLine(QPoint(0, 0), QPoint(1, 1), out);
        QCOMPARE(out, (QVector<QPoint>{{0, 0}, {1, 1}}));
        out.clear();
        XGeometricTool::GetAllPointByLine(QPoint(0, 0), QPoint(3, 0), out);
        QCOMPARE(out, (QVector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
        out.clear();
        XGeometricTool::GetAllPointByLine(QPoint(0, 0), QPoint(0, -3), out);
        QCOMPARE(out, (QVector<QPoint>{{0, 0}, {0, -1}, {0, -2}, {0, -3}}));
        // Points already in the list count: they are not appended twice.
        out = {QPoint(1, 0)};
        XGeometricTool::GetAllPointByLine(QPoint(0, 0), QPoint(3, 0), out);
        // The point already present keeps its place at the front, so the list is in order of
        // insertion and not in order along the line.
        QCOMPARE(out, (QVector<QPoint>{{1, 0}, {0, 0}, {2, 0}, {3, 0}}));
    }

    void dashPoints()
    {
        QList<QVector2D> out;
        XGeometricTool::GetDottedLine(out, 0, 0, 0, 10, 2);
        QCOMPARE(out, (QList<QVector2D>{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}}));
        out.clear();
        // Ten points ending in (0, 9) match a spacing of 1 counted up from the lower end, although
        // the step is 0.5 and the upper end is named first.
        XGeometricTool::GetDottedLine(out, 0, 10, 0, 0, 0.5);
        QCOMPARE(out.size(), 10);
        QCOMPARE(out.last(), QVector2D(0, 9));
        out.clear();
        // A height difference of 0.05 still counts as horizontal. The points run from the smaller
        // x, all at y = 3, and the end x = 10 closes the row with a shorter gap of 2.
        XGeometricTool::GetDottedLine(out, 10, 3, 0, 3.05, 4);
        QCOMPARE(out, (QList<QVector2D>{{0, 3}, {4, 3}, {8, 3}, {10, 3}}));
        out.clear();
        // A slanting line yields nothing, and neither does one without length below. The list
        // stays empty, so it needs no clearing between the two calls.
        XGeometricTool::GetDottedLine(out, 0, 0, 10, 10, 2);
        QVERIFY(out.isEmpty());
        XGeometricTool::GetDottedLine(out, 4, 4, 4, 4, 2);
        QVERIFY(out.isEmpty());
    }

    void evenlySpacedPoints()
    {
        QCOMPARE(XGeometricTool::GetDottedLineCoord(QVector2D(0, 0), QVector2D(10, 0), 3),
                 (QVector<QVector2D>{{0, 0}, {3, 0}, {6, 0}, {9, 0}}));
        // The end (10, 0) is missing even though four spacings of 2.5 would land on it: the last
        // point is 3 * 2.5 = 7.5.
        const QVector<QVector2D> quarter = XGeometricTool::GetDottedLineCoord(QVector2D(0, 0), QVector2D(10, 0), 2.5);
        QCOMPARE(quarter.size(), 4);
        QCOMPARE(quarter.last(), QVector2D(7.5f, 0));
        // Here the rest of 2 behind (8, 0) is closed by the end point, unlike the rest of 1 at
        // spacing 3 above.
        QCOMPARE(XGeometricTool::GetDottedLineCoord(QVector2D(0, 0), QVector2D(10, 0), 4),
                 (QVector<QVector2D>{{0, 0}, {4, 0}, {8, 0}, {10, 0}}));
        QVERIFY(XGeometricTool::GetDottedLineCoord(QVector2D(1, 1), QVector2D(1.005f, 1), 1).isEmpty());
        QCOMPARE(XGeometricTool::GetDottedLineCoord3D(QVector3D(0, 0, 0), QVector3D(0, 0, -10), 4),
                 (QVector<QVector3D>{{0, 0, 0}, {0, 0, -4}, {0, 0, -8}, {0, 0, -10}}));
    }

    void pointsAcrossLines()
    {
        // Distance 0 returns the first point unchanged, whatever the second one is.
        QCOMPARE(XGeometricTool::GetPoint3By3D(QVector3D(1, 2, 3), QVector3D(9, 9, 9), 0), QVector3D(1, 2, 3));
        // A horizontal line: straight above.
        QAV_NEAR2(XGeometricTool::GetPoint3By3D(QVector3D(10, 0, 0), QVector3D(0, 0, 0), 5), QVector3D(10, 5, 0), 1e-5);
        QAV_NEAR2(XGeometricTool::GetPoint3By3D(QVector3D(0, 0, 10), QVector3D(0, 0, 0), -5), QVector3D(0, -5, 10), 1e-5);
        // A sloping line with p above q: perpendicular to it.
        const QVector3D p(0, 10, 0), q(10, 0, 0);
        // Distance and right angle are checked, but not the side of the line on which the point
        // lands.
        const QVector3D k = XGeometricTool::GetPoint3By3D(p, q, 4);
        QVERIFY(Near(k.distanceToPoint(p), 4, 1e-5));
        QVERIFY(std::fabs(QVector3D::dotProduct(k - p, q - p)) < 1e-4);
        // Straight above: no direction across; a finite point.
        const QVector3D up = XGeometricTool::GetPoint3By3D(QVector3D(0, 10, 0), QVector3D(0, 0, 0), 4);
        QVERIFY(std::isfinite(up.x()) && std::isfinite(up.y()) && std::isfinite(up.z()));
        QVERIFY(Near(up.distanceToPoint(QVector3D(0, 10, 0)), 4, 1e-5));
    }
};

// A namespace-scope object, constructed at program start. The anonymous namespace keeps its name
// local, so other test files can also call theirs registration.
const RegisterGeometryTest<TestGeometricScreen> registration;

} // namespace

#include "tst_geometric_tool_screen.moc"
