// Drawable base placement and the straight line: columns, defaults, end point in every rotation order.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include <QtTest>

using qav::core::XOpenglBaseEntity;
using qav::entity::doorwindow::XStraightLineEntity;

namespace {

bool Near(const QVector3D& a, const QVector3D& b, float tol = 1e-3f) { return (a - b).length() <= tol; }
QString Text(const QVector3D& v) { return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()); }

class TestXStraightLineEntity : public QObject
{
    Q_OBJECT
private slots:
    void columnsAndDefaults()
    {
        XStraightLineEntity line;
        QCOMPARE(line.GetTableName(), QStringLiteral("tb_straight_line"));
        QCOMPARE(line.GetMappingProperties(),
                 (QVector<QString>{"id", "name", "window_type_id", "x", "y", "z", "angle_order", "angle_x", "angle_y",
                                   "angle_z", "amound", "is_opengl_show", "offset", "offset_angle_order",
                                   "offset_angle_x", "offset_angle_y", "offset_angle_z", "length"}));
        QCOMPARE(line.GetEntityName(), 49);
        QCOMPARE(line.GetWindowTypeId(), qav::core::NULL_STRING);
        QCOMPARE(line.GetAmound(), 1);
        QVERIFY(line.GetIsShow());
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
        line.SetEndPoint(QVector3D(4, 6, 3));
        line.SetAmound(3);
        std::unique_ptr<XStraightLineEntity> copy(line.Clone());
        QCOMPARE(copy->GetWindowTypeId(), QStringLiteral("w1"));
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
        QTest::newRow("leftwards") << QVector3D(0, 0, 0) << QVector3D(-100, 0, 0) << 100.0 << QVector3D(0, 180, 0);
        QTest::newRow("upwards") << QVector3D(0, 0, 0) << QVector3D(0, 100, 0) << 100.0 << QVector3D(0, 0, 90);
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
        for (int order = 0; order < 6; ++order) {
            QTest::addRow("order %d, leftwards and up", order) << order << QVector3D(-100, 50, 0);
            QTest::addRow("order %d, in space", order) << order << QVector3D(30, 40, -50);
            QTest::addRow("order %d, back and down", order) << order << QVector3D(-30, -40, 50);
            QTest::addRow("order %d, straight down", order) << order << QVector3D(0, -70, 0);
        }
    }
    void endPointInEveryOrder()
    {
        QFETCH(int, order);
        QFETCH(QVector3D, end);
        XStraightLineEntity line;
        line.SetAngleOrder(order);
        line.SetBasePoint(QVector3D(10, 20, 30));
        line.SetEndPoint(QVector3D(10, 20, 30) + end);
        QCOMPARE(line.GetAngleOrder(), order);
        QCOMPARE(line.GetBaseAngle().x(), 0.0f);
        QVERIFY2(Near(line.GetEndPoint(), QVector3D(10, 20, 30) + end), qPrintable(Text(line.GetEndPoint())));
    }

    // The placement translates to the base point, then turns in the rotation order.
    void placementMatrix()
    {
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(1, 2, 3));
        entity.SetBaseAngle(QVector3D(90, 0, 90));
        QVector3D point(0, 1, 0);
        entity.SetAngleOrderByEnum(qav::core::XYZ); // about x first: (0, 0, 1), then z: unchanged
        entity.GetCoordTransform(point);
        QVERIFY2(Near(point, QVector3D(1, 2, 4)), qPrintable(Text(point)));
        entity.SetAngleOrderByEnum(qav::core::ZYX); // about z first: (-1, 0, 0), then x: unchanged
        point = QVector3D(0, 1, 0);
        entity.GetCoordTransform(point);
        QVERIFY2(Near(point, QVector3D(0, 2, 3)), qPrintable(Text(point)));
    }
};

} // namespace

int RunXStraightLineEntityTests(int argc, char** argv)
{
    TestXStraightLineEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_straight_line_entity.moc"
