// Polyline point and snap point: arc radius, centre and chord-tangent angle, text form, copies and
// the snap square.
#include "api_cpp/entity/doorwindow/x_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QtTest>
#include <cmath>

using qav::entity::doorwindow::XPointEntity;
using qav::entity::doorwindow::XPolylinePointEntity;

namespace {

// The points here belong to no outline. A point knows only its own arc height, so each arc
// question is given the next point, which supplies the far end of the chord.
class TestXPolylinePointEntity : public QObject
{
    Q_OBJECT

private slots:
    void arcGeometry_data()
    {
        QTest::addColumn<double>("chord");
        QTest::addColumn<double>("ah");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QVector2D>("centre");
        QTest::addColumn<double>("ctAngle");
        QTest::newRow("half circle") << 1500.0 << 750.0 << 750.0 << QVector2D(750, 0) << 90.0;
        // The radius is chord * chord / (8 * ah) + ah / 2 = 562.5 + 250 = 812.5. The centre lies
        // 812.5 - 500 = 312.5 from the chord, and the angle is asin(750 / 812.5) = 67.38 degrees.
        QTest::newRow("flat arc") << 1500.0 << 500.0 << 812.5 << QVector2D(750, 312.5) << 67.38;
        // A height above half the chord counts as half the chord, so 800 acts as 500 and gives a
        // half circle.
        QTest::newRow("capped at half chord") << 1000.0 << 800.0 << 500.0 << QVector2D(500, 0) << 90.0;
        // The sign only picks the side: radius and angle stay positive.
        QTest::newRow("negative mirrors the centre") << 1500.0 << -500.0 << 812.5 << QVector2D(750, -312.5) << 67.38;
        QTest::newRow("no arc below 1e-12") << 1500.0 << 1e-13 << 0.0 << QVector2D(0, 0) << 0.0;
    }
    void arcGeometry()
    {
        QFETCH(double, chord);
        QFETCH(double, ah);
        QFETCH(double, radius);
        QFETCH(QVector2D, centre);
        QFETCH(double, ctAngle);
        XPolylinePointEntity p(0, 0), next(chord, 0);
        p.SetArchHeight(ah);
        QCOMPARE(p.GetIsArc(), radius > 0);
        QVERIFY(std::fabs(p.GetR(&next) - radius) < 1e-9);
        double r = -1;
        const QVector2D c = p.GetCenter(&next, true, r);
        QVERIFY2((c - centre).length() < 1e-3, qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
        QCOMPARE(r, radius > 0 ? radius : -1.0); // untouched when there is no arc
        QVERIFY(std::fabs(p.GetCTAngle(&next) - ctAngle) < 0.01);
        // With no next point there is no chord, and the answer is 0.
        QCOMPARE(p.GetR(nullptr), 0.0);
        QCOMPARE(p.GetToNextLength(nullptr), 0.0);
    }

    void text()
    {
        XPolylinePointEntity p(0, 750);
        p.SetArchHeight(750);
        QCOMPARE(p.ToString(), QStringLiteral("[p0:x=0,y=750,ah=750]"));
        // Values are rounded to two decimals, and whole numbers are written without any. The
        // number after "p" is the sort value, 0 until set.
        p.SetArchHeight(2.456);
        p.SetSort(1);
        QCOMPARE(p.ToString(), QStringLiteral("[p1:x=0,y=750,ah=2.46]"));
    }

    void copyKeepsMarksNotValues()
    {
        XPolylinePointEntity source(5, 6), other(1, 1);
        source.SetSourcePoint(&other);
        source.SetParam(&other);
        source.SetFrameOrPost(false).SetFrameOrPostIndex(3).SetSmallFrame(true).SetAuxiliaryOffset(4);
        source.GetFrameParamVector().append(1);
        // Clone() returns a new object that the caller must delete. The points it refers to are
        // shared, not cloned, so both copies point at the same "other".
        std::unique_ptr<XPolylinePointEntity> copy(source.Clone());
        QCOMPARE(copy->GetId(), source.GetId());
        QCOMPARE(copy->GetSourcePoint(), &other);
        QCOMPARE(copy->GetParam(), &other);
        QVERIFY(!copy->GetFrameOrPost() && copy->GetSmallFrame());
        QCOMPARE(copy->GetFrameOrPostIndex(), 3);
        // The offset of 4 and the parameter added above stay behind with the source.
        QCOMPARE(copy->GetAuxiliaryOffset(), 0.0);
        QVERIFY(copy->GetFrameParamVector().isEmpty());
    }

    void typeRecordsAChange()
    {
        XPolylinePointEntity p(0, 0);
        // Starts from a state other than 1, so that the 1 below can only come from the change of
        // type.
        p.SetEntityState(2);
        p.SetTypeToEnum(qav::core::XPPT_ARC);
        QCOMPARE(p.GetEntityState(), 1);
        QCOMPARE(p.GetUpdatePropertyNameVector(), QVector<QString>{QStringLiteral("type")});
        QCOMPARE(p.GetType(), 1);
    }

    void snapSquare_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("10") << 10;
        // Half of 11 is cut to 5, so both sizes give the same square, 100 - 5 to 100 + 5 and 200 -
        // 5 to 200 + 5.
        QTest::newRow("11 rounds down") << 11;
    }
    void snapSquare()
    {
        QFETCH(int, size);
        XPointEntity point(100, 200, 0);
        point.SetX(100); // placement is not applied
        qav::ui::custom::XOpenglParam param;
        param.pointSize = size;
        QVector<qav::core::XOpenglVerticesItem*> items;
        qav::core::XInfo info;
        QVERIFY(point.GetOpenglVerticesItemCatchList(&param, items, info));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->GetVerticesListByVector3D(), (QVector<QVector3D>{{95, 205, 0}, {105, 205, 0}, {105, 195, 0}, {95, 195, 0}}));
        // The items are handed over as plain pointers, so the caller deletes them.
        qDeleteAll(items);
    }
};

} // namespace

int RunXPolylinePointEntityTests(int argc, char** argv)
{
    TestXPolylinePointEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_polyline_point_entity.moc"
