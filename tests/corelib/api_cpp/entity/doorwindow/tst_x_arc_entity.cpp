// Arc: derived values, setter clamps, drawing, handles, snapping and the end point in every order.
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "tst_draw_support.h"
#include <QtTest>
#include <cmath>

using qav::core::XCatchData;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::entity::doorwindow::XArcEntity;
using qav::test::Near;
using qav::test::PickAt;
using qav::test::Text;
using qav::test::XItems;
using qav::ui::custom::XOpenglParam;

namespace {

// The chord has to be set before the height, because SetArchHeight limits the height to half the
// current chord. In the opposite order the height would be cut against whatever chord the new arc
// starts with.
XArcEntity MakeArc(double cl, double ah)
{
    XArcEntity arc(QStringLiteral("w"));
    arc.SetChordLength(cl);
    arc.SetArchHeight(ah);
    return arc;
}

// The tolerance is absolute and inclusive. The default of 1e-3 leaves room for the rounding of the
// expected values in the tables, which carry four or five decimals.
bool Close(double a, double b, double tol = 1e-3) { return std::fabs(a - b) <= tol; }

// Q_OBJECT in a .cpp file needs the generated .moc included at the end of this same file. QtTest
// runs each private slot as a test and pairs a slot with the "_data" slot of the same name, so
// renaming one without the other detaches the table.
class TestXArcEntity : public QObject
{
    Q_OBJECT
private slots:
    void columns()
    {
        XArcEntity arc;
        QCOMPARE(arc.GetTableName(), QStringLiteral("tb_arc"));
        // Takes the last two mapped columns, so a column added after "cl" and "ah" fails here.
        QCOMPARE(arc.GetMappingProperties().mid(arc.GetMappingProperties().size() - 2),
                 (QVector<QString>{"cl", "ah"}));
        QVERIFY(!arc.GetMappingProperties().contains(QStringLiteral("createtime")));
        // The radius is computed from chord and height, so it must not become a stored column that
        // could disagree with them.
        QVERIFY(!arc.GetMappingProperties().contains(QStringLiteral("r")));
        QCOMPARE(arc.GetEntityName(), 93);
        QCOMPARE(arc.GetWindowTypeId(), qav::core::NULL_STRING);
    }

    void derivedValues_data()
    {
        QTest::addColumn<double>("cl");
        QTest::addColumn<double>("ah");
        QTest::addColumn<double>("r");
        QTest::addColumn<QVector3D>("centre");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("al");
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("arcuate");
        QTest::addColumn<double>("cta");
        // The height equals half the chord, so the centre falls on the chord and the triangle
        // under it has no area. Sector area and arcuate area are therefore the same 39.26991.
        QTest::newRow("half circle") << 10.0 << 5.0 << 5.0 << QVector3D(5, 0, 0) << 180.0 << 15.70796 << 39.26991
                                     << 39.26991 << 90.0;
        // Radius is (4*4 + 2*2) / (2*2) = 5 and the centre lies 5 - 2 = 3 off the chord. The angle
        // is 2*asin(4/5) = 106.2602 degrees and the length 5 * 1.85459 = 9.27295. The sector area
        // is 5 * 9.27295 / 2 = 23.18238. Taking off the triangle 8 * 3 / 2 = 12 leaves the arcuate
        // area 11.18238.
        QTest::newRow("flat arc") << 8.0 << 2.0 << 5.0 << QVector3D(4, 3, 0) << 106.2602 << 9.27295 << 23.18238
                                  << 11.18238 << 53.1301;
        // The sign of the height only picks the side: the centre's y flips, while radius, angle,
        // length and areas stay positive.
        QTest::newRow("bulging the other way") << 8.0 << -2.0 << 5.0 << QVector3D(4, -3, 0) << 106.2602 << 9.27295
                                               << 23.18238 << 11.18238 << 53.1301;
        // A height of zero has no finite radius. The entity reports 0 for the radius and for what
        // depends on it, with the centre at the origin here, so callers must expect 0 and not
        // infinity.
        QTest::newRow("straight") << 8.0 << 0.0 << 0.0 << QVector3D(0, 0, 0) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void derivedValues()
    {
        QFETCH(double, cl);
        QFETCH(double, ah);
        QFETCH(double, r);
        QFETCH(QVector3D, centre);
        QFETCH(double, a);
        QFETCH(double, al);
        QFETCH(double, area);
        QFETCH(double, arcuate);
        QFETCH(double, cta);
        XArcEntity arc = MakeArc(cl, ah);
        QVERIFY(Close(arc.GetR(), r));
        QVERIFY(Close(arc.property("diameter").toDouble(), 2 * r));
        QVERIFY2(Near(arc.GetCenter(), centre), qPrintable(Text(arc.GetCenter())));
        QVERIFY2(Close(arc.GetCenterAngle(), a), qPrintable(QString::number(arc.GetCenterAngle())));
        QVERIFY2(Close(arc.GetArcLength(), al), qPrintable(QString::number(arc.GetArcLength())));
        QVERIFY2(Close(arc.GetArea(), area), qPrintable(QString::number(arc.GetArea())));
        QVERIFY2(Close(arc.GetArcuateArea(), arcuate), qPrintable(QString::number(arc.GetArcuateArea())));
        QVERIFY2(Close(arc.GetCTAngle(), cta), qPrintable(QString::number(arc.GetCTAngle())));
        // The second angle is the first plus 90 degrees, except for a straight arc, where it is 0
        // and not 90.
        QVERIFY(Close(arc.GetVTAngle(), r > 0 ? cta + 90 : 0.0));
        // A positive height puts the middle on the negative y side, hence -ah. This also holds for
        // the straight row, where the middle is simply half way along the chord.
        QVERIFY(Near(arc.GetMiddle(), QVector3D(float(cl / 2), float(-ah), 0)));
    }

    void settersClamp()
    {
        XArcEntity arc = MakeArc(10, 0);
        // Half of the chord 10 is 5, so 7 is cut to 5 and -7 to -5. The limit works on the
        // magnitude and keeps the sign.
        arc.SetArchHeight(7);
        QCOMPARE(arc.GetArchHeight(), 5.0);
        arc.SetArchHeight(-7);
        QCOMPARE(arc.GetArchHeight(), -5.0);

        XArcEntity shrunk = MakeArc(10, 4);
        // A negative chord is taken by its magnitude. Shrinking the chord must also pull the
        // height along: half of 6 is 3, so the former height 4 no longer fits.
        shrunk.SetChordLength(-6);
        QCOMPARE(shrunk.GetChordLength(), 6.0);
        QCOMPARE(shrunk.GetArchHeight(), 3.0);

        XArcEntity side = MakeArc(10, -2);
        // No circle of radius 1 can span a chord of 10, so the arc ends as a half circle with
        // height 5, still on its negative side.
        side.SetR(1);
        QCOMPARE(side.GetArchHeight(), -5.0);
        // With half chord 5 the height is 13 - sqrt(169 - 25) = 13 - 12 = 1, and the negative sign
        // is kept.
        side.setProperty("diameter", 26.0); // radius 13 on the same side
        QVERIFY2(Close(side.GetArchHeight(), -1.0), qPrintable(QString::number(side.GetArchHeight())));

        XArcEntity angled = MakeArc(8, 2);
        XArcEntity quarter = MakeArc(8, 2);
        // 270 degrees gives the same arc as 360 - 270 = 90. The radius 5 is kept and the chord
        // follows from it: 2 * 5 * sin(45) = 5 * sqrt(2).
        angled.SetCenterAngle(270);
        quarter.SetCenterAngle(90);
        QVERIFY(Close(angled.GetChordLength(), quarter.GetChordLength(), 1e-9));
        QVERIFY(Close(angled.GetArchHeight(), quarter.GetArchHeight(), 1e-9));
        QVERIFY(Close(quarter.GetChordLength(), 5 * std::sqrt(2.0)));

        XArcEntity straight = MakeArc(8, 0);
        // The angle setter works from the radius, which is 0 for a straight arc, so chord and
        // height both collapse to 0.
        straight.SetCenterAngle(90);
        QCOMPARE(straight.GetChordLength(), 0.0);
        QCOMPARE(straight.GetArchHeight(), 0.0);

        XArcEntity centred = MakeArc(8, 2);
        // Setting the centre moves the arc without reshaping it. The centre lies 4 from the base
        // point in x, so the base goes to 100 - 4 = 96.
        centred.setProperty("ox", 100.0);
        QVERIFY2(Near(centred.GetCenter(), QVector3D(100, 3, 0)), qPrintable(Text(centred.GetCenter())));
        QCOMPARE(centred.GetX(), 96.0);
    }

    void drawnPointCount_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("points");
        QTest::newRow("straight arc: one point") << 0.0 << 1;
        // The test builds half circles, whose length is pi times the radius, so dividing by pi
        // makes the arc length exactly the number in the row name.
        QTest::newRow("arc length 3.5: 3 points") << 3.5 / M_PI << 3;
        QTest::newRow("arc length 1.5: 2 points") << 1.5 / M_PI << 2;
        // The length is about 314, yet only 30 points are drawn, so the point count does not keep
        // growing with the length.
        QTest::newRow("long arc: 30 points") << 100.0 << 30;
    }
    void drawnPointCount()
    {
        QFETCH(double, radius);
        QFETCH(int, points);
        // A height equal to the radius is exactly half the chord and passes the clamp unchanged.
        // Radius 0 selects a straight arc with a real chord of 8, not an empty one.
        XArcEntity arc = radius > 0 ? MakeArc(2 * radius, radius) : MakeArc(8, 0);
        arc.SetBasePoint(QVector3D(10, 20, 0));
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY2(arc.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        QCOMPARE(items.vertices.size(), 1);
        const QVector<QVector3D> drawn = items.vertices[0]->GetVerticesListByVector3D();
        QCOMPARE(drawn.size(), points);
        QCOMPARE(items.vertices[0]->GetMode(), points == 1 ? qav::core::Points : qav::core::LineStrip);
        QVERIFY(Near(drawn.first(), QVector3D(10, 20, 0)));
        if (points > 1)
            QVERIFY2(Near(drawn.last(), arc.GetEndPoint()), qPrintable(Text(drawn.last())));
        // With two points, index 1 is the end point at y 20 and would fail the check. From three
        // points on, points / 2 is an inner point of the curve.
        if (points > 2) // the arc bulges to local -y for a positive arch height
            QVERIFY(drawn[points / 2].y() < 20);
    }

    // The end point that was set is the end point read back, whatever the rotation order.
    void endPointInEveryOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector3D>("end");
        // Each of the six rotation orders meets the same four directions. The one along z has no x
        // or y part, so a heading in the xy plane cannot be derived from it.
        for (int order = 0; order < 6; ++order) {
            QTest::addRow("order %d, left and up", order) << order << QVector3D(-3, 4, 0);
            QTest::addRow("order %d, in space", order) << order << QVector3D(30, 40, -50);
            QTest::addRow("order %d, back and down", order) << order << QVector3D(-30, -40, 50);
            QTest::addRow("order %d, along z", order) << order << QVector3D(0, 0, 70);
        }
    }
    void endPointInEveryOrder()
    {
        QFETCH(int, order);
        QFETCH(QVector3D, end);
        XArcEntity arc = MakeArc(1, 0.2);
        // The order is chosen first, so the end point is both set and read back under it. Setting
        // the end point must leave the order alone.
        arc.SetAngleOrder(order);
        arc.SetBasePoint(QVector3D(1, 2, 3));
        arc.SetEndPoint(QVector3D(1, 2, 3) + end);
        QCOMPARE(arc.GetAngleOrder(), order);
        QVERIFY(Close(arc.GetChordLength(), end.length()));
        QVERIFY2(Near(arc.GetEndPoint(), QVector3D(1, 2, 3) + end), qPrintable(Text(arc.GetEndPoint())));
        // The new chords are at least 5 long, so the half chord limit does not touch the height of
        // 0.2.
        QCOMPARE(arc.GetArchHeight(), 0.2);
    }

    void dragHandles()
    {
        XArcEntity arc = MakeArc(8, 2);
        // Handle 3 is the arc's middle. Pulling it from y -2 to y -3 raises the height from 2 to
        // 3.
        arc.OperationPointEdit(nullptr, {3}, QVector3D(4, -2, 0), QVector3D(4, -3, 0));
        QVERIFY(Close(arc.GetArchHeight(), 3));
        arc.OperationPointEdit(nullptr, {3}, QVector3D(4, -3, 0), QVector3D(4, -30, 0));
        QCOMPARE(arc.GetArchHeight(), 4.0); // at most half the chord

        // The steps build on each other. Handle 1 moves the end point and handle 0 the base point
        // while the other end stays put, so the chord becomes 8 - 2 = 6.
        arc.OperationPointEdit(nullptr, {1}, QVector3D(8, 0, 0), QVector3D(0, 8, 0));
        QVERIFY2(Near(arc.GetEndPoint(), QVector3D(0, 8, 0)), qPrintable(Text(arc.GetEndPoint())));
        arc.OperationPointEdit(nullptr, {0}, QVector3D(0, 0, 0), QVector3D(0, 2, 0));
        QVERIFY(Near(arc.GetBasePoint(), QVector3D(0, 2, 0)));
        QVERIFY2(Near(arc.GetEndPoint(), QVector3D(0, 8, 0)), qPrintable(Text(arc.GetEndPoint())));
        QVERIFY(Close(arc.GetChordLength(), 6));
        // Given handles 1 and 2 together, the arc shifts as a whole by the difference of the two
        // positions, and the chord keeps its direction and length.
        arc.OperationPointEdit(nullptr, {1, 2}, QVector3D(0, 0, 0), QVector3D(5, 0, 0));
        QVERIFY(Near(arc.GetBasePoint(), QVector3D(5, 2, 0)));
        QVERIFY(Near(arc.GetEndPoint(), QVector3D(5, 8, 0)));
    }

    void boundsNamesAndCopies()
    {
        XArcEntity arc = MakeArc(10, 5);
        // The incoming box is larger than the arc, so the check passes only if the bounds are
        // replaced and not merged with the old values.
        QVector3D min(-1000, -1000, -1000), max(1000, 1000, 1000);
        XInfo info;
        QVERIFY(arc.GetOpenglMinAndMax(nullptr, min, max, info));
        QVERIFY(Near(min, QVector3D(0, -5, 0)) && Near(max, QVector3D(10, 0, 0)));
        QCOMPARE(arc.GetPropertyNameByPoint(QVector3D(10, 0, 0)), (QList<QString>{"ex", "ey", "ez"}));
        // The match is tighter than 0.00001: a point that close to the end point already yields an
        // empty list.
        QCOMPARE(arc.GetPropertyNameByPoint(QVector3D(10.00001f, 0, 0)).size(), 0);
        QCOMPARE(arc.GetPropertyNameByPoint(QVector3D(5, 0, 0)), (QList<QString>{"ox", "oy", "oz"}));

        arc.SetBasePoint(QVector3D(1, 2, 3));
        arc.SetAngleZ(30);
        // Clone returns a raw pointer that the caller has to delete, which the unique_ptr does
        // here.
        std::unique_ptr<XArcEntity> copy(arc.Clone());
        QCOMPARE(copy->GetChordLength(), 10.0);
        QCOMPARE(copy->GetArchHeight(), 5.0);
        QCOMPARE(copy->GetAngleZ(), 30.0);
        QCOMPARE(copy->GetBasePoint(), QVector3D(1, 2, 3));
    }

    void snapsToPointsAndCurve()
    {
        XArcEntity arc = MakeArc(100, 50); // centre (50, 0), middle (50, -50)
        const struct
        {
            int kind;
            QVector3D at;
            QVector3D point;
            int title;
        } cases[] = {{2, {0, 0, 0}, {0, 0, 0}, 231},       // the base point, by the base class
                     {2, {100, 0, 0}, {100, 0, 0}, 233},   // the end point
                     {2, {50, -50, 0}, {50, -50, 0}, 731}, // the arc's middle
                     {2, {50, 0, 0}, {50, 0, 0}, 733},     // the centre
                     {8, {85.36f, -35.36f, 0}, {0, 0, 0}, 0}};
        // For kind 2 the result is the snapped point itself. For kind 8 the picked spot lies on
        // the curve, at 50 + 50 * cos(45) = 85.36, but the result describes the arc by its base
        // point, its end point and the value 50.
        for (const auto& c : cases) {
            auto param = PickAt(c.at);
            XCatchData data;
            data.catchType = c.kind;
            QVERIFY2(arc.GetCatchData(&param, &data), qPrintable(Text(c.at)));
            QCOMPARE(data.point, c.point);
            QCOMPARE(int(data.title), c.title);
            if (c.kind == 8) {
                QCOMPARE(data.point2, QVector3D(100, 0, 0));
                QCOMPARE(data.value, 50.0);
            }
        }
        // This spot is 20 from the centre and so 30 away from the curve. Being inside the arc is
        // not enough for a curve snap.
        auto inside = PickAt(QVector3D(50, -20, 0));
        XCatchData curve;
        curve.catchType = 8;
        QVERIFY(!arc.GetCatchData(&inside, &curve));

        XOpenglParam param;
        XItems snaps;
        XInfo info;
        QVERIFY(arc.GetOpenglVerticesItemCatchList(&param, snaps.vertices, info));
        QCOMPARE(snaps.vertices.size(), 4);
        QCOMPARE(snaps.vertices[0]->GetVerticesCount(), 33);
        // An arc with no chord and no height has nothing to snap to: the call returns false and
        // adds no items.
        XArcEntity straight = MakeArc(0, 0);
        XItems none;
        QVERIFY(!straight.GetOpenglVerticesItemCatchList(&param, none.vertices, info));
        QVERIFY(none.vertices.isEmpty());
    }

    void sheetRows()
    {
        XArcEntity arc = MakeArc(8, 2);
        QVector<XEntityProperty> rows;
        arc.GetEntityProperty(rows);
        const XEntityProperty* cta = XArcEntity::GetEntityPropertyByName(rows, QStringLiteral("cta"));
        // A name without a row gives a null pointer, so the pointer is tested before it is read.
        QVERIFY(cta && cta->isReadOnly);
        QCOMPARE(cta->info.GetImagePath(), QStringLiteral(":/propertyImage/PropertyImageCta.png"));
        const XEntityProperty* radius = XArcEntity::GetEntityPropertyByName(rows, QStringLiteral("r"));
        QVERIFY(radius && !radius->isReadOnly);
        QVERIFY(Close(radius->value.toDouble(), 5));
        QCOMPARE(rows.last().propertyName, QStringLiteral("area"));
        XInfo info;
        // Writing the radius through the property sheet keeps the chord of 8 and recomputes the
        // height, about 13 - 12.369 = 0.631.
        QVERIFY(arc.SetPropertyVal(QStringLiteral("r"), 13.0, info));
        QVERIFY(Close(arc.GetArchHeight(), 13 - std::sqrt(13.0 * 13 - 16)));
    }
};

} // namespace

// The test class is hidden in the unnamed namespace, so this function is the way in from other
// files. It returns the qExec result, which is 0 when all tests pass.
int RunXArcEntityTests(int argc, char** argv)
{
    TestXArcEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_arc_entity.moc"
