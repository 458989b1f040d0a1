// Space geometry: planes, line pairs, containment, rotations, rotation orders and arcs through three points.
#include "api_cpp/tool/x_geometric_tool.h"
#include "tst_geometric_tool_support.h"
#include <QtTest>

using qav::core::XCoordinateAxis;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XRotationOrder;
using namespace qav::test;

namespace {

// Checks the spatial functions of XGeometricTool, from normals and collinearity up to crossings,
// perpendiculars, containment, rotations and arcs. Many of these report through an XInfo argument,
// with a success flag, a message, a type and named values, so the tests look at that object as
// well as at the returned point. Outputs are often preset to a value that differs from the
// expected one, which shows whether the call wrote them or left them alone. Lengths in the
// thousands appear beside small deviations because coordinates are single precision.
class TestGeometricSpace : public QObject
{
    Q_OBJECT
private slots:
    void rotationOrders_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector3D>("mapped");
        QTest::addColumn<QString>("calls");
        // ax = 90, az = 90: the turn about x moves (0, 1, 0) to (0, 0, 1), the turn about z to (-1, 0, 0).
        QTest::newRow("0 XYZ") << 0 << QVector3D(0, 0, 1) << QStringLiteral("zyx");
        // The order name lists the turns as they act on a point, while the last column lists the
        // rotate calls in reverse. For XZY the calls are y, z, x, and x, called last, acts first:
        // (0, 1, 0) becomes (0, 0, 1), which the turn about z leaves in place.
        QTest::newRow("1 XZY") << 1 << QVector3D(0, 0, 1) << QStringLiteral("yzx");
        QTest::newRow("2 YXZ") << 2 << QVector3D(0, 0, 1) << QStringLiteral("zxy");
        // From here on z acts before x: (0, 1, 0) becomes (-1, 0, 0), which lies on the x axis, so
        // the turn about x no longer moves it. The y angle is 0 and has no effect.
        QTest::newRow("3 YZX") << 3 << QVector3D(-1, 0, 0) << QStringLiteral("xzy");
        QTest::newRow("4 ZXY") << 4 << QVector3D(-1, 0, 0) << QStringLiteral("yxz");
        QTest::newRow("5 ZYX") << 5 << QVector3D(-1, 0, 0) << QStringLiteral("xyz");
        // Value 6 applies no turn, so the point stays where it is.
        QTest::newRow("6 none") << 6 << QVector3D(0, 1, 0) << QString();
    }
    void rotationOrders()
    {
        QFETCH(int, order);
        QFETCH(QVector3D, mapped);
        QFETCH(QString, calls);
        QMatrix4x4 m;
        XGeometricTool::SetRotationOrder(m, XRotationOrder(order), 90, 0, 90);
        QAV_NEAR2(m.map(QVector3D(0, 1, 0)), mapped, 1e-6);
        // With three different angles the matrix is the product of the listed rotations, each on the right.
        QMatrix4x4 start;
        // The starting translation shows that the function continues the given matrix. Resetting
        // it would lose the shift, and multiplying on the left would turn the shift as well.
        start.translate(5, 6, 7);
        QMatrix4x4 got(start);
        XGeometricTool::SetRotationOrder(got, XRotationOrder(order), 10, 20, 30);
        QMatrix4x4 expected(start);
        // The expected matrix is built call by call from the letters. Order 6 lists no calls, so
        // the function must leave the matrix equal to start.
        for (const QChar axis : calls) {
            if (axis == QLatin1Char('x'))
                expected.rotate(10, 1, 0, 0);
            else if (axis == QLatin1Char('y'))
                expected.rotate(20, 0, 1, 0);
            else
                expected.rotate(30, 0, 0, 1);
        }
        QVERIFY(qFuzzyCompare(got, expected));
    }

    void planeNormalsAndCollinearity()
    {
        XInfo info;
        // The odd starting value makes it visible whether the output is written; the failing call
        // below must leave it untouched.
        QVector3D n(7, 7, 7);
        QVERIFY(XGeometricTool::GetVectorBy3Point(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0), n, info));
        QCOMPARE(n, QVector3D(0, 0, 1));
        QVERIFY(XGeometricTool::GetVectorBy3Point(QVector3D(0, 0, 0), QVector3D(3000, 1, 0), QVector3D(6000, 0, 0), n,
                                                  info));
        QAV_NEAR2(n, QVector3D(0, 0, -1), 1e-6);
        n = QVector3D(7, 7, 7);
        QVERIFY(!XGeometricTool::GetVectorBy3Point(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(2, 0, 0), n, info));
        QCOMPARE(n, QVector3D(7, 7, 7));
        QCOMPARE(info.GetInfo(), MessageOf({10282}));
        // A 6 m member whose middle point is a thousandth off the line: in line under the tolerance.
        QVERIFY(XGeometricTool::GetIsCollinearBy3Point(QVector3D(0, 0, 0), QVector3D(3000, 0.001f, 0),
                                                       QVector3D(6000, 0, 0)));
        // The points are multiples of one direction, but the decimals have no exact float form, so
        // an exact zero test could fail here.
        QVERIFY(XGeometricTool::GetIsCollinearBy3Point(QVector3D(0, 0, 0), QVector3D(2000.1f, 4000.2f, 6000.3f),
                                                       QVector3D(4000.2f, 8000.4f, 12000.6f)));
        // An offset of 0.5 over the same 6000 must be refused, so the tolerance lies between 0.001
        // and 0.5 at this length.
        QVERIFY(!XGeometricTool::GetIsCollinearBy3Point(QVector3D(0, 0, 0), QVector3D(3000, 0.5f, 0),
                                                        QVector3D(6000, 0, 0)));
        // Three equal points count as collinear, so true does not mean that a direction exists.
        QVERIFY(XGeometricTool::GetIsCollinearBy3Point(QVector3D(1, 1, 1), QVector3D(1, 1, 1), QVector3D(1, 1, 1)));
        // In the plane the test value is 30000 * 20000 - 10000 * 60000 = 0. Raising the middle y
        // by 1 changes it to -60000, which must be noticed in spite of the large products.
        QVERIFY(XGeometricTool::GetIsCollinearBy3Point(0, 0, 30000, 10000, 60000, 20000));
        QVERIFY(!XGeometricTool::GetIsCollinearBy3Point(0, 0, 30000, 10001, 60000, 20000));
    }

    void coplanarity()
    {
        QVERIFY(XGeometricTool::IsCoplanar(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(1, 1, 0), QVector3D(0, 1, 0)));
        QVERIFY(!XGeometricTool::IsCoplanar(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(1, 1, 0),
                                            QVector3D(0, 1, 1)));
        // A tilted 6 m pane whose corners carry rounding: still one plane.
        const QVector3D a(0, 0, 0), b(6000, 0, 1000), c(6000, 3000, 1000);
        // The exact fourth corner would have z = 0. A deviation of 0.0005 passes, while 0.5 in the
        // last check does not.
        const QVector3D d = QVector3D(0, 3000, 0.0005f);
        QVERIFY(XGeometricTool::IsCoplanar(a, b, c, d));
        QVERIFY(!XGeometricTool::IsCoplanar(a, b, c, QVector3D(0, 3000, 0.5f)));
    }

    void planeDistances()
    {
        XInfo info;
        // The distance is signed by the normal, which follows the order of the points: here it is
        // +z, so z = -3 gives -3.
        QCOMPARE(XGeometricTool::GetDistance3DToPlane({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, QVector3D(5, 5, -3), info), -3.0);
        QVERIFY(info.GetIsFunResult());
        // These points run the other way round, so the normal is -z. From z = 2 down to z = -3 is
        // along it, which gives +5.
        QCOMPARE(XGeometricTool::GetDistance3DToPlane(QVector3D(0, 0, 2), QVector3D(0, 1, 2), QVector3D(1, 0, 2),
                                                      QVector3D(5, 5, -3), info),
                 5.0);
        XInfo two;
        // Failure returns 0, which is also the distance of a point in the plane. The success flag
        // is what tells the two apart.
        QCOMPARE(XGeometricTool::GetDistance3DToPlane({{0, 0, 0}, {1, 0, 0}}, QVector3D(5, 5, -3), two), 0.0);
        QVERIFY(!two.GetIsFunResult());
        QCOMPARE(two.GetType(), 1);
        // The message includes the number of points received, here 2.
        QCOMPARE(two.GetInfo(), MessageOf({10283, QStringLiteral(":2"), 48}));
        // Points in line span no plane: failure, not a distance.
        XInfo line;
        QCOMPARE(XGeometricTool::GetDistance3DToPlane({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, QVector3D(5, 5, -3), line), 0.0);
        QVERIFY(!line.GetIsFunResult());
        QCOMPARE(line.GetInfo(), MessageOf({10282}));
    }

    void linePlaneCrossings()
    {
        XInfo info;
        QVector3D x(7, 7, 7);
        // The plane passes through the origin and is given by its normal. The crossing at z = 0
        // lies outside the stretch from 5 to 10, so the line is taken as endless.
        QVERIFY(XGeometricTool::GetLinePlaneCrossP3D(QVector3D(0, 0, 5), QVector3D(0, 0, 10), QVector3D(0, 0, 1), x, info));
        QAV_NEAR2(x, QVector3D(0, 0, 0), 1e-6);
        // The normal has length 2, so the function may not rely on a unit vector. From z = -5 to 5
        // the crossing is halfway, at (2, 3, 0).
        QVERIFY(XGeometricTool::GetLinePlaneCrossP3D(QVector3D(1, 2, -5), QVector3D(3, 4, 5), QVector3D(0, 0, 2), x, info));
        QAV_NEAR2(x, QVector3D(2, 3, 0), 1e-6);
        x = QVector3D(7, 7, 7);
        // The line runs parallel to the plane. The call returns false and must leave x as it was.
        QVERIFY(!XGeometricTool::GetLinePlaneCrossP3D(QVector3D(0, 0, 5), QVector3D(1, 0, 5), QVector3D(0, 0, 1), x, info));
        QCOMPARE(x, QVector3D(7, 7, 7));
        QCOMPARE(info.GetInfo(), MessageOf({1028}));

        XInfo plane;
        // This overload takes the plane from three points, here z = 5, and again extends the line
        // past its two points.
        QVERIFY(XGeometricTool::GetLinePlaneCrossP3D(QVector3D(1, 1, 0), QVector3D(1, 1, 1), QVector3D(0, 0, 5),
                                                     QVector3D(1, 0, 5), QVector3D(0, 1, 5), x, plane));
        QVERIFY(plane.GetIsFunResult());
        QAV_NEAR2(x, QVector3D(1, 1, 5), 1e-6);
        XInfo flat;
        // Three points in line give no normal, and the message is the same one that
        // GetVectorBy3Point reports for that case.
        QVERIFY(!XGeometricTool::GetLinePlaneCrossP3D(QVector3D(1, 1, 0), QVector3D(1, 1, 1), QVector3D(0, 0, 5),
                                                      QVector3D(1, 0, 5), QVector3D(2, 0, 5), x, flat));
        QVERIFY(!flat.GetIsFunResult());
        QCOMPARE(flat.GetInfo(), MessageOf({10282}));
    }

    void lineSurfaceCrossings()
    {
        XInfo info;
        const QVector3D q0(0, 0, 0), q1(10, 0, 0), q2(0, 10, 0);
        // The line is extended below z = 1 to reach the triangle's plane at z = 0.
        QAV_NEAR2(XGeometricTool::GetLineSurfacesIntersection3D(q0, q1, q2, QVector3D(1, 1, 1), QVector3D(1, 1, 2), info),
                  QVector3D(1, 1, 0), 1e-6);
        QVERIFY(info.GetIsFunResult());
        // Both flags start opposite to what is expected, so the checks below pass only if the call
        // sets them.
        bool onSegment = true, inTriangle = false;
        QAV_NEAR2(XGeometricTool::GetLineSurfacesIntersection3D(q0, q1, q2, QVector3D(1, 1, 1), QVector3D(1, 1, 2),
                                                                onSegment, inTriangle, info),
                  QVector3D(1, 1, 0), 1e-6);
        QVERIFY(!onSegment);
        QVERIFY(inTriangle);
        // The crossing (8, 8, 0) lies between the two ends but outside the triangle, whose long
        // side is x + y = 10. Both flags have to change from the previous call.
        XGeometricTool::GetLineSurfacesIntersection3D(q0, q1, q2, QVector3D(8, 8, 1), QVector3D(8, 8, -2), onSegment,
                                                      inTriangle, info);
        QVERIFY(onSegment);
        QVERIFY(!inTriangle);
        // Set to true so that a reset to false on failure would show.
        onSegment = inTriangle = true;
        // The line stays at z = 1 and never meets the plane. The zero vector returned could also
        // be a real crossing, so callers must look at the info.
        QCOMPARE(XGeometricTool::GetLineSurfacesIntersection3D(q0, q1, q2, QVector3D(1, 1, 1), QVector3D(2, 1, 1),
                                                               onSegment, inTriangle, info),
                 QVector3D());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(onSegment && inTriangle); // untouched on failure
        QCOMPARE(info.GetInfo(), MessageOf({10433}));
        QCOMPARE(info.GetType(), 3);

        const QVector<QVector3D> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        XInfo range;
        QAV_NEAR2(XGeometricTool::GetLinePlaneCrossPByRange3D(QVector3D(5, 5, 3), QVector3D(5, 5, 4), square, range, 2),
                  QVector3D(5, 5, 0), 1e-5);
        QVERIFY(range.GetIsFunResult());
        // The crossing lies outside the square, yet it is still returned. False here means "not
        // within the outline", not "no point".
        QAV_NEAR2(XGeometricTool::GetLinePlaneCrossPByRange3D(QVector3D(15, 5, 3), QVector3D(15, 5, 4), square, range, 2),
                  QVector3D(15, 5, 0), 1e-5);
        QVERIFY(!range.GetIsFunResult());
        XInfo few;
        // With two corners there is no plane at all: the zero vector comes back, and the message
        // tells this from a miss.
        QCOMPARE(XGeometricTool::GetLinePlaneCrossPByRange3D(QVector3D(15, 5, 3), QVector3D(15, 5, 4), square.mid(0, 2),
                                                             few, 2),
                 QVector3D());
        QCOMPARE(few.GetInfo(), MessageOf({10282}));
    }

    void parallelLines_data()
    {
        QTest::addColumn<QVector3D>("a");
        QTest::addColumn<QVector3D>("b");
        QTest::addColumn<QVector3D>("c");
        QTest::addColumn<QVector3D>("d");
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("apart") << QVector3D(0, 0, 0) << QVector3D(10, 0, 0) << QVector3D(0, 5, 0) << QVector3D(10, 5, 0)
                               << true << false;
        // The stretches 0 to 10 and 20 to 30 do not touch. The overlap value therefore means lying
        // on the same endless line, not sharing points.
        QTest::newRow("same line") << QVector3D(0, 0, 0) << QVector3D(10, 0, 0) << QVector3D(20, 0, 0)
                                   << QVector3D(30, 0, 0) << true << true;
        // The second direction is reversed, so its sign must not matter.
        QTest::newRow("opposite directions") << QVector3D(0, 0, 0) << QVector3D(10, 0, 0) << QVector3D(30, 0, 0)
                                             << QVector3D(20, 0, 0) << true << true;
        QTest::newRow("crossing") << QVector3D(0, 0, 0) << QVector3D(10, 0, 0) << QVector3D(0, 0, 0)
                                  << QVector3D(0, 10, 0) << false << false;
        // 6 m members in a general direction, rounded to single precision: still parallel.
        QTest::newRow("long members") << QVector3D(0, 0, 0) << QVector3D(6000, 2345.6f, 1234.5f) << QVector3D(0, 80, 0)
                                      << QVector3D(6000, 2425.6f, 1234.5f) << true << false;
        // A drift of 1 over 6000 is a turn of roughly 0.01 degrees, and it already counts as not
        // parallel.
        QTest::newRow("long members, slightly turned") << QVector3D(0, 0, 0) << QVector3D(6000, 0, 0)
                                                       << QVector3D(0, 80, 0) << QVector3D(6000, 81, 0) << false
                                                       << false;
    }
    void parallelLines()
    {
        QFETCH(QVector3D, a);
        QFETCH(QVector3D, b);
        QFETCH(QVector3D, c);
        QFETCH(QVector3D, d);
        QFETCH(bool, parallel);
        QFETCH(bool, overlap);
        XInfo info;
        XGeometricTool::GetIsParallelBy3D(a, b, c, d, info);
        // Success means that the question could be answered. Lines that are not parallel succeed
        // as well, and the answer is in the named values.
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(info.GetParamByBool(QStringLiteral("result")), parallel);
        // The overlap entry exists only for parallel lines. For the others, reading the missing
        // entry has to give false.
        QCOMPARE(info.GetParamsMap().contains(QStringLiteral("overlap")), parallel);
        QCOMPARE(info.GetParamByBool(QStringLiteral("overlap")), overlap);
    }

    void parallelLinesWithoutLength()
    {
        XInfo info;
        // A length of 0.005 is treated as zero, so the failure does not need exactly equal points.
        XGeometricTool::GetIsParallelBy3D(QVector3D(0, 0, 0), QVector3D(0.005f, 0, 0), QVector3D(0, 5, 0),
                                          QVector3D(10, 5, 0), info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), QStringLiteral("第一条直线长度为0"));
        XInfo second;
        // The first line is valid here, so the message names the second one.
        XGeometricTool::GetIsParallelBy3D(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 5, 0),
                                          QVector3D(0, 5, 0), second);
        QCOMPARE(second.GetInfo(), QStringLiteral("第二条直线长度为0"));
    }

    void commonPerpendiculars()
    {
        XInfo info;
        // The first line is the x axis, the second runs along y at x = 5 and z = 3. The shortest
        // connection therefore goes from (5, 0, 0) straight up to (5, 0, 3).
        XGeometricTool::GetFootDropByTwoLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(5, -5, 3),
                                               QVector3D(5, 5, 3), info);
        QVERIFY(info.GetIsFunResult());
        QAV_NEAR2(info.GetParam(QStringLiteral("p1")).value<QVector3D>(), QVector3D(5, 0, 0), 1e-5);
        QAV_NEAR2(info.GetParam(QStringLiteral("p2")).value<QVector3D>(), QVector3D(5, 0, 3), 1e-5);
        // Skew lines in general position: the connection is perpendicular to both.
        const QVector3D a(0, 0, 0), b(100, 20, 10), c(30, -40, 60), d(10, 90, 70);
        XGeometricTool::GetFootDropByTwoLine3D(a, b, c, d, info);
        QVERIFY(info.GetIsFunResult());
        const QVector3D p1 = info.GetParam(QStringLiteral("p1")).value<QVector3D>();
        const QVector3D p2 = info.GetParam(QStringLiteral("p2")).value<QVector3D>();
        // The directions are normalized, so the product is a length and the tolerance does not
        // depend on how long the lines are.
        QVERIFY(std::fabs(QVector3D::dotProduct(p2 - p1, (b - a).normalized())) < 1e-3);
        QVERIFY(std::fabs(QVector3D::dotProduct(p2 - p1, (d - c).normalized())) < 1e-3);
        // Right angles alone would also hold for a shifted connection. The feet must lie on their
        // own lines too.
        QVERIFY(XGeometricTool::GetPointToLineDistance3D(a, b, p1) < 1e-3);
        QVERIFY(XGeometricTool::GetPointToLineDistance3D(c, d, p2) < 1e-3);

        XInfo crossing;
        // Lines meeting in (5, 0, 0) are reported as a failure, although the distance between them
        // would simply be zero.
        XGeometricTool::GetFootDropByTwoLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(5, -5, 0),
                                               QVector3D(5, 5, 0), crossing);
        QVERIFY(!crossing.GetIsFunResult());
        QCOMPARE(crossing.GetInfo(), QStringLiteral("两直线相交，在同一个平面内，无法计算相互垂足"));
        XInfo parallel;
        // Parallel lines have endlessly many common perpendiculars, so no pair of feet is chosen.
        XGeometricTool::GetFootDropByTwoLine3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 1),
                                               QVector3D(10, 5, 1), parallel);
        QVERIFY(!parallel.GetIsFunResult());
        QCOMPARE(parallel.GetInfo(), QStringLiteral("在计算两条直线相互垂足的连线时，平行线包含多条相互垂足连线，不是唯一"));
        XInfo empty;
        XGeometricTool::GetFootDropByTwoLine3D(QVector3D(0, 0, 0), QVector3D(0, 0, 0), QVector3D(0, 5, 1),
                                               QVector3D(10, 5, 1), empty);
        QVERIFY(!empty.GetIsFunResult());
        QCOMPARE(empty.GetInfo(), QStringLiteral("第一条直线长度为0"));
    }

    void containment()
    {
        // The arguments are a corner, the ends of the two sides leaving it, and the point. Its
        // height of 7 above the plane is ignored.
        QVERIFY(XGeometricTool::GetPointPtRect(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 10, 0),
                                               QVector3D(5, 5, 7)));
        QVERIFY(!XGeometricTool::GetPointPtRect(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 10, 0),
                                                QVector3D(11, 5, 0)));
        // The corner opposite the first one is (10, 10, 0), and it counts as inside.
        QVERIFY(XGeometricTool::GetPointPtRect(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 10, 0),
                                               QVector3D(10, 10, 0)));
        // One side has no length, so the answer is false even for a point that equals the corner.
        QVERIFY(!XGeometricTool::GetPointPtRect(QVector3D(0, 0, 0), QVector3D(0, 0, 0), QVector3D(0, 10, 0),
                                                QVector3D(0, 0, 0)));

        const QVector<QVector3D> upright{{0, 3, 0}, {10, 3, 0}, {10, 3, 10}, {0, 3, 10}};
        QVERIFY(XGeometricTool::GetPointInPolyline3D(upright, QVector3D(5, 3, 5), 2));
        QVERIFY(XGeometricTool::GetPointInPolyline3D(upright, QVector3D(5, 100, 5), 2)); // judged by its projection
        QVERIFY(!XGeometricTool::GetPointInPolyline3D(upright, QVector3D(5, 3, 11), 2));
        // The first three corners in line: the outline's own normal still finds the x-z plane.
        const QVector<QVector3D> withMiddle{{0, 3, 0}, {5, 3, 0}, {10, 3, 0}, {10, 3, 10}, {0, 3, 10}};
        QVERIFY(XGeometricTool::GetPointInPolyline3D(withMiddle, QVector3D(5, 3, 5), 2));
        // Without this miss, a wrongly chosen plane that accepts too much would go unnoticed.
        QVERIFY(!XGeometricTool::GetPointInPolyline3D(withMiddle, QVector3D(5, 3, -5), 2));
        const QVector<QVector3D> side{{4, 0, 0}, {4, 10, 0}, {4, 10, 10}, {4, 0, 10}};
        // This pane lies in the y-z plane at x = 4, so a result that depends on one particular
        // pair of axes would fail here or for the upright pane.
        QVERIFY(XGeometricTool::GetPointInPolyline3D(side, QVector3D(4, 5, 5), 2));
        // Three equal points enclose no area and have no normal: the answer is false even for that
        // very point.
        QVERIFY(!XGeometricTool::GetPointInPolyline3D({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, QVector3D(1, 1, 1), 2));
        QVERIFY(!XGeometricTool::GetPointInPolyline3D(upright.mid(0, 2), QVector3D(5, 3, 5), 2));
    }

    void selectionVolumes_data()
    {
        QTest::addColumn<QVector3D>("p");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << QVector3D(5, 5, -5) << true;
        // The front face belongs to the volume; moving 1 towards positive z leaves it.
        QTest::newRow("on the front") << QVector3D(5, 5, 0) << true;
        QTest::newRow("in front") << QVector3D(5, 5, 1) << false;
        QTest::newRow("behind") << QVector3D(5, 5, -11) << false;
        QTest::newRow("left") << QVector3D(-1, 5, -5) << false;
        QTest::newRow("right") << QVector3D(11, 5, -5) << false;
        QTest::newRow("above") << QVector3D(5, 11, -5) << false;
        QTest::newRow("below") << QVector3D(5, -1, -5) << false;
    }
    void selectionVolumes()
    {
        QFETCH(QVector3D, p);
        QFETCH(bool, inside);
        // Both faces list their corners in the same order, so front[i] and back[i] are the ends of
        // one edge of the volume.
        const QVector<QVector3D> front{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        const QVector<QVector3D> back{{0, 0, -10}, {10, 0, -10}, {10, 10, -10}, {0, 10, -10}};
        XInfo info;
        // The flag starts opposite to the expected answer, so a call that forgets to write it
        // fails in both directions.
        info.SetIsFunResult(!inside);
        XGeometricTool::GetPointInSelectCube3D(front, back, p, info);
        QCOMPARE(info.GetIsFunResult(), inside);
        XInfo few;
        few.SetIsFunResult(true);
        // Three front corners are refused. The flag is false just as for a point outside, so the
        // message is needed to tell them apart.
        XGeometricTool::GetPointInSelectCube3D(front.mid(0, 3), back, p, few);
        QVERIFY(!few.GetIsFunResult());
        QCOMPARE(few.GetInfo(), MessageOf({10283}));
    }

    void pointsAlongAndAround()
    {
        // Equal points give no direction, and the result is the zero vector, not the start point.
        QCOMPARE(XGeometricTool::GetPointByLine3D(QVector3D(1, 1, 1), QVector3D(1, 1, 1), 5), QVector3D());
        QCOMPARE(XGeometricTool::GetPointByLine3D(QVector3D(1, 1, 1), QVector3D(1, 1, 9), 0), QVector3D(1, 1, 1));
        // A negative distance goes backwards from the first point: z = 1 - 2 = -1.
        QCOMPARE(XGeometricTool::GetPointByLine3D(QVector3D(1, 1, 1), QVector3D(1, 1, 9), -2), QVector3D(1, 1, -1));
        // Distances are measured from the first point in units of length, not as fractions, and
        // may pass the second point: 8 lies beyond the end at 4.
        QCOMPARE(XGeometricTool::GetPointByLine3D(QVector3D(0, 0, 0), QVector3D(0, 4, 0), QList<double>{1, 8}),
                 (QList<QVector3D>{QVector3D(0, 1, 0), QVector3D(0, 8, 0)}));
        QVERIFY(XGeometricTool::GetPointByLine3D(QVector3D(0, 0, 0), QVector3D(0, 0, 0), QList<double>{1}).isEmpty());
        // The missing corner of a parallelogram is b + c - a = (1, 1, 0).
        QCOMPARE(XGeometricTool::GetFourthPointSimple(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0)),
                 QVector3D(1, 1, 0));
        // The angle is in degrees, counted from +x towards +y. The point moves 2 along y and keeps
        // its z.
        QAV_NEAR2(XGeometricTool::GetPointByRAndXAngle(QVector3D(1, 1, 1), 2, 90), QVector3D(1, 3, 1), 1e-6);
        QCOMPARE(XGeometricTool::GetPointByRAndXAngle(QVector3D(1, 1, 1), 0, 90), QVector3D(1, 1, 1));
        // The second point gives just the direction: it is turned by 90 degrees from +x to +y, and
        // the result is set 5 away from the centre instead of 10.
        QAV_NEAR2(XGeometricTool::GetPointByRotate3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), XCoordinateAxis(3), 90, 5),
                  QVector3D(0, 5, 0), 1e-6);
        // With value 7 no turn takes place, but the distance 5 is still applied.
        QAV_NEAR2(XGeometricTool::GetPointByRotate3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), XCoordinateAxis(7), 90, 5),
                  QVector3D(5, 0, 0), 1e-6);
        // A turn by 120 degrees takes +x to +y here, which is what a rotation about the diagonal
        // (1, 1, 1) does.
        QAV_NEAR2(XGeometricTool::GetPointByRotate3D(QVector3D(0, 0, 0), QVector3D(10, 0, 0), XCoordinateAxis(0), 120, 5),
                  QVector3D(0, 5, 0), 1e-5);
        // About x, +y turns to +z, so the result is the centre plus 2 in z. In the next check,
        // about y, +z turns to +x.
        QAV_NEAR2(XGeometricTool::GetPointByRotate3D(QVector3D(1, 1, 1), QVector3D(1, 11, 1), XCoordinateAxis(1), 90, 2),
                  QVector3D(1, 1, 3), 1e-6);
        QAV_NEAR2(XGeometricTool::GetPointByRotate3D(QVector3D(1, 1, 1), QVector3D(1, 1, 11), XCoordinateAxis(2), 90, 2),
                  QVector3D(3, 1, 1), 1e-6);
        // Without a direction the centre itself is returned, unlike the zero vector from
        // GetPointByLine3D.
        QCOMPARE(XGeometricTool::GetPointByRotate3D(QVector3D(1, 1, 1), QVector3D(1, 1, 1), XCoordinateAxis(2), 90, 2),
                 QVector3D(1, 1, 1));
    }

    void orientationTowardsPoints_data()
    {
        QTest::addColumn<QVector3D>("p");
        QTest::addColumn<QVector3D>("angles");
        QTest::newRow("+x") << QVector3D(10, 0, 0) << QVector3D(0, 0, 0);
        QTest::newRow("-x") << QVector3D(-10, 0, 0) << QVector3D(0, 180, 0);
        QTest::newRow("-z") << QVector3D(0, 0, -10) << QVector3D(0, 90, 0);
        // Angles are given from 0 upwards, so a quarter turn backwards appears as 270 and not as
        // -90.
        QTest::newRow("+z") << QVector3D(0, 0, 10) << QVector3D(0, 270, 0);
        QTest::newRow("+y") << QVector3D(0, 10, 0) << QVector3D(0, 0, 90);
        QTest::newRow("-y") << QVector3D(0, -10, 0) << QVector3D(0, 0, 270);
        QTest::newRow("same") << QVector3D(0, 0, 0) << QVector3D(0, 0, 0);
    }
    void orientationTowardsPoints()
    {
        QFETCH(QVector3D, p);
        QFETCH(QVector3D, angles);
        QAV_NEAR2(XGeometricTool::GetRotateAngle(QVector3D(0, 0, 0), p), angles, 1e-4);
        // Turning +x about y and then z by those angles points it at p.
        if (!p.isNull()) {
            QMatrix4x4 m;
            m.rotate(angles.y(), 0, 1, 0);
            m.rotate(angles.z(), 0, 0, 1);
            QAV_NEAR2(m.map(QVector3D(1, 0, 0)), p.normalized(), 1e-5);
        }
    }

    void orientationTowardsGeneralPoints()
    {
        const QVector3D a(1, 2, 3);
        // The first direction is (3, 4, -12) with length 13. The z angle has the sine 4 / 13,
        // about 17.9 degrees, and the y angle the tangent 12 / 3, about 76 degrees. The other two
        // points cover further sign combinations.
        for (const QVector3D& p : {QVector3D(4, 6, -9), QVector3D(-7, 1, 8), QVector3D(-3, -5, -2)}) {
            const QVector3D angles = XGeometricTool::GetRotateAngle(a, p);
            QMatrix4x4 m;
            // Matrix calls multiply on the right, so z acts first and lifts +x, then y swings it
            // round. With both angles non-zero, swapping the two calls gives another direction.
            m.rotate(angles.y(), 0, 1, 0);
            m.rotate(angles.z(), 0, 0, 1);
            QAV_NEAR2(m.map(QVector3D(1, 0, 0)), (p - a).normalized(), 1e-5);
        }
        QCOMPARE(XGeometricTool::GetVectorAngle3D(QVector3D(0, 0, 0), QVector3D(1, 0, 0)), QVector3D(0, 0, 0));
        // For +z this function gives 90, while GetRotateAngle gives 270 for the same direction, so
        // the two results are not interchangeable.
        QAV_NEAR2(XGeometricTool::GetVectorAngle3D(QVector3D(0, 0, 0), QVector3D(0, 0, 1)), QVector3D(0, 90, 0), 1e-5);
        QAV_NEAR2(XGeometricTool::GetVectorAngle3D(QVector3D(0, 0, 0), QVector3D(0, 1, 0)), QVector3D(0, 0, 90), 1e-5);
        QCOMPARE(XGeometricTool::GetVectorAngle3D(QVector3D(1, 1, 1), QVector3D(1, 1, 1)), QVector3D());
    }

    void circleCentresInSpace()
    {
        QAV_NEAR2(XGeometricTool::GetCircleCenter3D(QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(-1, 0, 0)),
                  QVector3D(0, 0, 0), 1e-6);
        // Points of a tilted circle around (100, 200, 300) with radius 50.
        const QVector3D centre(100, 200, 300);
        // u and w are perpendicular and both 50 long, so they span the plane of the circle. The
        // cross product needs its own normalizing because (1, 2, 2) is not perpendicular to the z
        // axis.
        const QVector3D u = QVector3D(1, 2, 2).normalized() * 50;
        const QVector3D w = QVector3D::crossProduct(QVector3D(1, 2, 2).normalized(), QVector3D(0, 0, 1)).normalized() * 50;
        const auto on = [&](double deg) {
            const double r = deg * 3.141592653589793 / 180;
            return centre + u * float(std::cos(r)) + w * float(std::sin(r));
        };
        // The angles are unevenly spaced, so a formula that works just for symmetric points would
        // fail.
        QAV_NEAR2(XGeometricTool::GetCircleCenter3D(on(10), on(100), on(250)), centre, 1e-3);
        // Points in line have no centre: the zero vector, not a non-finite point.
        QCOMPARE(XGeometricTool::GetCircleCenter3D(QVector3D(0, 0, 0), QVector3D(1, 1, 1), QVector3D(2, 2, 2)),
                 QVector3D());
    }

    void arcsThroughThreePoints_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("points");
        // Three points are given, and a pass that halves the gaps turns n points into 2n - 1: 3,
        // 5, 9, 17. The result is the first of these not below the requested count, so 9 gives 9
        // but 10 gives 17.
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("4") << 4 << 5;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("10") << 10 << 17;
    }
    void arcsThroughThreePoints()
    {
        QFETCH(int, count);
        QFETCH(int, points);
        const QVector3D s(10, 0, 5), m(0, 10, 5), e(-10, 0, 5);
        XInfo info;
        // The point already in the list shows that the arc is appended, which is why the size is
        // one larger and the arc starts at index 1.
        QVector<QVector3D> out{QVector3D(9, 9, 9)};
        XGeometricTool::GetArcPointList3D(s, m, e, count, out, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), points + 1);
        QCOMPARE(out[1], s);
        QCOMPARE(out.last(), e);
        // The angle of s = (10, 0) is 0, so starting at -1 lets the first comparison pass.
        double last = -1;
        for (int i = 1; i < out.size(); ++i) {
            QVERIFY(Near(out[i].distanceToPoint(QVector3D(0, 0, 5)), 10, 1e-4));
            QVERIFY(Near(out[i].z(), 5, 1e-6));
            // The circle's centre lies on the z axis, so x and y can be used directly as the
            // offset from it.
            const double angle = XGeometricTool::GetAngle(out[i].x(), out[i].y());
            QVERIFY(angle > last); // runs from s through m to e
            last = angle;
        }
    }

    void arcsBeyondAHalfCircle()
    {
        // s and m lie opposite each other: the first refinement still goes the way of the arc.
        XInfo info;
        QVector<QVector3D> out;
        // The arc covers 270 degrees, half a turn from s to m and a quarter from m to e. The
        // middle of the straight line from s to m is the centre itself and gives no direction for
        // the point between them.
        XGeometricTool::GetArcPointList3D(QVector3D(1, 0, 0), QVector3D(-1, 0, 0), QVector3D(0, -1, 0), 5, out, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(out.size(), 5);
        // Going the wrong way round would put (0, -1, 0) here, which is e.
        QAV_NEAR2(out[1], QVector3D(0, 1, 0), 1e-6);
        // Index 3 is halfway from m to e, at 225 degrees.
        QAV_NEAR2(out[3], QVector3D(-float(std::sqrt(0.5)), -float(std::sqrt(0.5)), 0), 1e-6);
    }

    void arcsThroughThreePointsFail()
    {
        XInfo same;
        QVector<QVector3D> out;
        // Start and end are 0.005 apart and count as the same point, even though the three points
        // are not in line.
        XGeometricTool::GetArcPointList3D(QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(1.005f, 0, 0), 5, out, same);
        QVERIFY(!same.GetIsFunResult());
        QCOMPARE(same.GetType(), 3);
        QCOMPARE(same.GetInfo(), MessageOf({10151}));
        XInfo line;
        // Points in line lie on no circle. This failure carries type 1, while the one above
        // carries type 3.
        XGeometricTool::GetArcPointList3D(QVector3D(-1, 0, 0), QVector3D(0, 0, 0), QVector3D(1, 0, 0), 5, out, line);
        QVERIFY(!line.GetIsFunResult());
        QCOMPARE(line.GetType(), 1);
        QCOMPARE(line.GetInfo(), MessageOf({10431}));
        // Both failing calls used this list, so neither may have added s or any other point before
        // giving up.
        QVERIFY(out.isEmpty());
    }
};

// The object sits inside the anonymous namespace with the class, because the class name cannot be
// used from other source files.
const RegisterGeometryTest<TestGeometricSpace> registration;

} // namespace

#include "tst_geometric_tool_space.moc"
