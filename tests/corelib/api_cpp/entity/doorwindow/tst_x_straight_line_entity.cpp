// Drawable base placement and the straight line: columns, defaults, end point in every rotation order.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "tst_draw_support.h"
#include <QtTest>

using qav::core::XCatchData;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::core::XOpenglBaseEntity;
using qav::core::XOperationPoint;
using qav::entity::doorwindow::XStraightLineEntity;
using qav::test::Near;
using qav::test::PickAt;
using qav::test::Text;
using qav::test::XItems;

namespace {

// Runs the line entity through Qt Test, with a new entity built inside every test, so no state
// passes from one slot to the next and their order does not matter. A slot ending in _data fills a
// table, and the slot of the same name without the suffix runs once per row, fetching columns by
// name. The mapped columns hold a length and angles but no end point, so most tests set an end
// point and check that it comes back from those values. The last test leaves the line aside and
// checks the placement of the base entity alone.
class TestXStraightLineEntity : public QObject
{
    Q_OBJECT
private slots:
    void columnsAndDefaults()
    {
        XStraightLineEntity line;
        QCOMPARE(line.GetTableName(), QStringLiteral("tb_straight_line"));
        // The comparison is sensitive to order as well as content, so moving a column in the
        // mapping fails here just as dropping one does.
        QCOMPARE(line.GetMappingProperties(),
                 (QVector<QString>{"id", "name", "window_type_id", "x", "y", "z", "angle_order", "angle_x", "angle_y",
                                   "angle_z", "amound", "is_opengl_show", "offset", "offset_angle_order",
                                   "offset_angle_x", "offset_angle_y", "offset_angle_z", "length"}));
        QCOMPARE(line.GetEntityName(), 49);
        QCOMPARE(line.GetWindowTypeId(), qav::core::NULL_STRING);
        QCOMPARE(line.GetAmound(), 1);
        QVERIFY(line.GetIsShow());
        // With no length set, the end falls on the base point, here the origin.
        QCOMPARE(line.GetEndPoint(), QVector3D(0, 0, 0));
        QCOMPARE(line.GetEntityState(), 0);
        // The rotation orders are doubles to the property system: a written value is truncated.
        QVERIFY(line.setProperty("angle_order", 4.9));
        QCOMPARE(line.GetAngleOrder(), 4);
        QCOMPARE(line.property("angle_order").toDouble(), 4.0);
    }

    void copyKeepsPlacement()
    {
        XStraightLineEntity line;
        line.SetWindowTypeId(QStringLiteral("w1"));
        line.SetBasePoint(QVector3D(1, 2, 3));
        // The base point is set first because the length is measured from it: (4, 6, 3) minus (1,
        // 2, 3) is (3, 4, 0), which gives the length 5 expected of the copy.
        line.SetEndPoint(QVector3D(4, 6, 3));
        line.SetAmound(3);
        // The caller owns what Clone returns, so the pointer goes straight into a unique_ptr.
        std::unique_ptr<XStraightLineEntity> copy(line.Clone());
        QCOMPARE(copy->GetWindowTypeId(), QStringLiteral("w1"));
        // A copy keeps the id of its source; it does not get an identity of its own.
        QCOMPARE(copy->GetId(), line.GetId());
        QCOMPARE(copy->GetLength(), 5.0);
        QCOMPARE(copy->GetAmound(), 3);
        QVERIFY(Near(copy->GetEndPoint(), QVector3D(4, 6, 3)));
    }

    void endPoint_data()
    {
        QTest::addColumn<QVector3D>("start");
        QTest::addColumn<QVector3D>("end");
        QTest::addColumn<double>("length");
        QTest::addColumn<QVector3D>("angles");
        QTest::newRow("diagonal") << QVector3D(0, 0, 0) << QVector3D(100, 100, 0) << 141.421356 << QVector3D(0, 0, 45);
        // A line to the left is expressed as a half turn about y, not about z. The z angle is left
        // to carry the rise or fall.
        QTest::newRow("leftwards") << QVector3D(0, 0, 0) << QVector3D(-100, 0, 0) << 100.0 << QVector3D(0, 180, 0);
        QTest::newRow("upwards") << QVector3D(0, 0, 0) << QVector3D(0, 100, 0) << 100.0 << QVector3D(0, 0, 90);
        // A line without length has no direction, yet its angles must come out as plain zeros and
        // its end must still be readable.
        QTest::newRow("same point") << QVector3D(5, 5, 5) << QVector3D(5, 5, 5) << 0.0 << QVector3D(0, 0, 0);
    }
    void endPoint()
    {
        QFETCH(QVector3D, start);
        QFETCH(QVector3D, end);
        QFETCH(double, length);
        QFETCH(QVector3D, angles);
        XStraightLineEntity line;
        line.SetBasePoint(start);
        line.SetEndPoint(end);
        // The expected 141.421356 is the root of 20000 cut to six decimals, so the length is
        // compared with a tolerance instead of exactly.
        QVERIFY(qAbs(line.GetLength() - length) < 1e-4);
        QVERIFY2(Near(line.GetBaseAngle(), angles), qPrintable(Text(line.GetBaseAngle())));
        QVERIFY2(Near(line.GetEndPoint(), end), qPrintable(Text(line.GetEndPoint())));
    }

    // Whatever the rotation order, the end point that was set is the end point that is read back,
    // also for lines that turn about both the y and the z axis.
    void endPointInEveryOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector3D>("end");
        // Six orders with four directions each give 24 rows. The order is part of the row name, so
        // a failure shows which rotation order broke.
        for (int order = 0; order < 6; ++order) {
            QTest::addRow("order %d, leftwards and up", order) << order << QVector3D(-100, 50, 0);
            QTest::addRow("order %d, in space", order) << order << QVector3D(30, 40, -50);
            QTest::addRow("order %d, back and down", order) << order << QVector3D(-30, -40, 50);
            // Straight down has no x or z part from which a turn about y could be found, so this
            // row covers the case where the z angle does all the work.
            QTest::addRow("order %d, straight down", order) << order << QVector3D(0, -70, 0);
        }
    }
    void endPointInEveryOrder()
    {
        QFETCH(int, order);
        QFETCH(QVector3D, end);
        XStraightLineEntity line;
        // The order goes in before the end point, so the angles are worked out with that order
        // already in force.
        line.SetAngleOrder(order);
        line.SetBasePoint(QVector3D(10, 20, 30));
        line.SetEndPoint(QVector3D(10, 20, 30) + end);
        QCOMPARE(line.GetAngleOrder(), order);
        // Two angles are enough to aim a line, so the x angle has to stay 0 in all six orders.
        QCOMPARE(line.GetBaseAngle().x(), 0.0f);
        QVERIFY2(Near(line.GetEndPoint(), QVector3D(10, 20, 30) + end), qPrintable(Text(line.GetEndPoint())));
    }

    // Handle 0 is the start, 1 the middle and 2 the end. Each row gives the handles held together
    // and where both ends must lie after the drag.
    void dragHandles_data()
    {
        QTest::addColumn<QList<int>>("handles");
        QTest::addColumn<QVector3D>("start");
        QTest::addColumn<QVector3D>("end");
        QTest::newRow("end turns about the start") << QList<int>{2} << QVector3D(0, 0, 0) << QVector3D(100, 10, 0);
        QTest::newRow("start moves, end stays") << QList<int>{0} << QVector3D(0, 10, 0) << QVector3D(100, 0, 0);
        // The middle handle wins over an end handle held with it: both ends move by 10 instead of
        // the start alone.
        QTest::newRow("middle moves the line") << QList<int>{0, 1} << QVector3D(0, 10, 0) << QVector3D(100, 10, 0);
        QTest::newRow("both ends: nothing") << QList<int>{0, 2} << QVector3D(0, 0, 0) << QVector3D(100, 0, 0);
    }
    void dragHandles()
    {
        QFETCH(QList<int>, handles);
        QFETCH(QVector3D, start);
        QFETCH(QVector3D, end);
        XStraightLineEntity line(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        // Only the difference of the two positions counts, (5, 15, 0) minus (5, 5, 0), so the drag
        // is 10 up although it starts away from the handles. The edit has to work without drawing
        // parameters.
        line.OperationPointEdit(nullptr, handles, QVector3D(5, 5, 0), QVector3D(5, 15, 0));
        QVERIFY2(Near(line.GetBasePoint(), start), qPrintable(Text(line.GetBasePoint())));
        QVERIFY2(Near(line.GetEndPoint(), end), qPrintable(Text(line.GetEndPoint())));

        QVector<XOperationPoint> points;
        line.GetOpenglVerticesOperationPointList(nullptr, points);
        QCOMPARE(points.size(), 3);
        // The handles must follow the edited line. In the first row the ends are (0, 0, 0) and
        // (100, 10, 0), so the middle one lies at (50, 5, 0).
        QVERIFY(Near(points[1].point, (start + end) / 2));
        QCOMPARE(points[2].info.GetInfo(), XInfo(233).GetInfo());
    }

    // The segment is drawn in world coordinates: its copies follow the world x axis, not the line.
    void drawsCopiesAlongWorldAxes()
    {
        // The line points up on purpose: copies laid along its own direction would start at y 100
        // and 200, while the expected ones start at x 100 and 200.
        XStraightLineEntity line(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 100, 0));
        line.SetAmound(3);
        line.SetOffset(100);
        qav::ui::custom::XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY(line.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QCOMPARE(items.vertices.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QVector<QVector3D> points = items.vertices[i]->GetVerticesListByVector3D();
            QVERIFY2(Near(points[0], QVector3D(100 * i, 0, 0)), qPrintable(Text(points[0])));
            QVERIFY2(Near(points[1], QVector3D(100 * i, 100, 0)), qPrintable(Text(points[1])));
        }
        QVector3D min, max;
        QVERIFY(line.GetOpenglMinAndMax(&param, min, max, info));
        // The bounds cover the line itself and not its copies: the largest x stays 0 although the
        // third copy is drawn at 200.
        QVERIFY(Near(min, QVector3D(0, 0, 0)) && Near(max, QVector3D(0, 100, 0)));

        XItems snaps;
        param.pointSize = 11;
        QVERIFY(line.GetOpenglVerticesItemCatchList(&param, snaps.vertices, info));
        QCOMPARE(snaps.vertices.size(), 3);
        // Index 2 is the mark of the end point (0, 100, 0). Its first corner is 5 to the left and
        // 5 up, which is the size 11 halved with the fraction dropped.
        QCOMPARE(snaps.vertices[2]->GetVerticesListByVector3D().first(), QVector3D(-5, 105, 0));
    }

    void snapsEndBeforeMiddle()
    {
        XStraightLineEntity line(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(2, 0, 0));
        // The pick is 0.5 away from both the end at 2 and the middle at 1, and both are within the
        // reach of 1. Distance cannot decide here, so the order of the checks does.
        auto param = PickAt(QVector3D(1.5f, 0, 0), 1.0f);
        XCatchData data;
        data.catchType = 2;
        QVERIFY(line.GetCatchData(&param, &data));
        QCOMPARE(data.point, QVector3D(2, 0, 0));
        QCOMPARE(data.title, 730);

        XStraightLineEntity longer(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        // On a line of 100 the ends are far from this pick, so the middle gets its turn and the
        // title changes to 731.
        auto middle = PickAt(QVector3D(50, 1, 0));
        QVERIFY(longer.GetCatchData(&middle, &data));
        QCOMPARE(data.title, 731);
        XCatchData edge;
        // Catch type 4 asks for the segment instead of a point, and the answer carries the line's
        // end in point2.
        edge.catchType = 4;
        auto onLine = PickAt(QVector3D(30, 1, 0));
        QVERIFY(longer.GetCatchData(&onLine, &edge));
        QCOMPARE(edge.point2, QVector3D(100, 0, 0));
    }

    // Editing the end point in the sheet arrives as a write of x1, y1 or z1.
    void sheetEditsEndPoint()
    {
        XStraightLineEntity line(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        QVector<XEntityProperty> rows;
        line.GetEntityProperty(rows);
        // The rows of the end point close the list, with z1 as the very last.
        QCOMPARE(rows.last().propertyName, QStringLiteral("z1"));
        QCOMPARE(XStraightLineEntity::GetEntityPropertyByName(rows, QStringLiteral("x1"))->value.toDouble(), 100.0);
        XInfo info;
        // Writing x1 keeps the start where it is and shortens the line from 100 to 50.
        QVERIFY(line.SetPropertyVal(QStringLiteral("x1"), 50.0, info));
        QCOMPARE(line.GetLength(), 50.0);
        QVERIFY(Near(line.GetEndPoint(), QVector3D(50, 0, 0)));
        // Changing y1 alone must keep x at 50, so both length and angle have to be worked out
        // again: the line now rises at 45 degrees.
        line.SetY1(50);
        QVERIFY2(Near(line.GetEndPoint(), QVector3D(50, 50, 0)), qPrintable(Text(line.GetEndPoint())));
    }

    // The placement translates to the base point, then turns in the rotation order.
    void placementMatrix()
    {
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(1, 2, 3));
        // Two quarter turns about different axes make the result depend on the order, so the two
        // orders below cannot pass with the same matrix.
        entity.SetBaseAngle(QVector3D(90, 0, 90));
        QVector3D point(0, 1, 0);
        entity.SetAngleOrderByEnum(qav::core::XYZ); // about x first: (0, 0, 1), then z: unchanged
        entity.GetCoordTransform(point);
        QVERIFY2(Near(point, QVector3D(1, 2, 4)), qPrintable(Text(point)));
        entity.SetAngleOrderByEnum(qav::core::ZYX); // about z first: (-1, 0, 0), then x: unchanged
        // GetCoordTransform writes its result into the argument, so the point has to be reset
        // before the second order is tried.
        point = QVector3D(0, 1, 0);
        entity.GetCoordTransform(point);
        QVERIFY2(Near(point, QVector3D(0, 2, 3)), qPrintable(Text(point)));
    }
};

} // namespace

// Sits outside the unnamed namespace so that a runner in another source can call it. The result is
// that of qExec: 0 when all tests pass, otherwise nonzero.
int RunXStraightLineEntityTests(int argc, char** argv)
{
    TestXStraightLineEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_straight_line_entity.moc"
