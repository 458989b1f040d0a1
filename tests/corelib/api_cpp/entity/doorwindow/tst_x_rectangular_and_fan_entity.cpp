// Quadrilateral base through the rectangle, and the flat opening sash: corners, resizing handles,
// snapping, opening marks and the sash's direction edits.
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "tst_draw_support.h"
#include <QSignalSpy>
#include <QtTest>

using qav::core::XCatchData;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::core::XOperationPoint;
using qav::entity::doorwindow::XFlatOpeningFanEntity;
using qav::entity::doorwindow::XRectangularEntity;
using qav::test::Near;
using qav::test::PickAt;
using qav::test::Text;
using qav::test::XItems;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglVerticesItem;

namespace {

// Checks the rectangle's geometry and editing first, then what the opening sash adds or changes:
// its marks, its direction bits and its snapping. Slots ending in _data feed the slot of the same
// name, which runs once for each row. The corners are numbered 0 to 3 from the base corner through
// the width, diagonal and height corners, and the handle tests rely on that order. Entities are
// built afresh in each test, so no state passes from one to the next.
class TestXRectangularAndFanEntity : public QObject
{
    Q_OBJECT
private slots:
    void corners_data()
    {
        QTest::addColumn<double>("angleZ");
        QTest::addColumn<QVector3D>("width");
        QTest::addColumn<QVector3D>("diagonal");
        QTest::addColumn<QVector3D>("height");
        QTest::newRow("unrotated") << 0.0 << QVector3D(100, 0, 0) << QVector3D(100, 50, 0) << QVector3D(0, 50, 0);
        // A quarter turn about the base corner maps (x, y) to (-y, x), so the diagonal (100, 50)
        // becomes (-50, 100) and the height corner (0, 50) becomes (-50, 0).
        QTest::newRow("turned 90") << 90.0 << QVector3D(0, 100, 0) << QVector3D(-50, 100, 0) << QVector3D(-50, 0, 0);
    }
    void corners()
    {
        QFETCH(double, angleZ);
        QFETCH(QVector3D, width);
        QFETCH(QVector3D, diagonal);
        QFETCH(QVector3D, height);
        XRectangularEntity rect(QStringLiteral("w"), QVector3D(0, 0, 0), 100, 50);
        rect.SetAngleZ(angleZ);
        QVERIFY2(Near(rect.GetCommonWPoint(), width), qPrintable(Text(rect.GetCommonWPoint())));
        QVERIFY2(Near(rect.GetDiagonalPoint(), diagonal), qPrintable(Text(rect.GetDiagonalPoint())));
        QVERIFY2(Near(rect.GetCommonHPoint(), height), qPrintable(Text(rect.GetCommonHPoint())));
        // Reads the same corner through Qt's property system, so the name has to stay registered
        // as a property for this to work.
        QVERIFY(qAbs(rect.property("dx").toDouble() - diagonal.x()) < 1e-3);
        // The minimum starts far below the rectangle, so the check passes only if the call
        // overwrites it instead of merging with the value passed in.
        QVector3D min(-1e6, -1e6, -1e6), max;
        XInfo info;
        QVERIFY(rect.GetOpenglMinAndMax(nullptr, min, max, info));
        QVERIFY(Near(min, QVector3D(qMin(0.0f, height.x()), 0, 0)));
        // Unrotated, the upper bound is (100, 50). Turned by 90 it is (0, 100), because the width
        // now runs up the y axis and the height runs towards negative x.
        QVERIFY(Near(max, QVector3D(qMax(width.x(), 0.0f), qMax(diagonal.y(), height.y()), 0)));
        // The reverse lookup: a position on a corner yields the names of the three coordinates
        // that belong to that corner.
        QCOMPARE(rect.GetPropertyNameByPoint(diagonal), (QList<QString>{"dx", "dy", "dz"}));
        QCOMPARE(rect.GetPropertyNameByPoint(width), (QList<QString>{"wx", "wy", "wz"}));
    }

    void sizesAreMagnitudes()
    {
        XRectangularEntity rect;
        // The spy records only what is emitted after it is created, so it must exist before the
        // setters run.
        QSignalSpy changes(&rect, &XRectangularEntity::SendChanged);
        rect.SetW(-20);
        rect.SetH(-20);
        QCOMPARE(rect.GetW(), 20.0);
        QCOMPARE(rect.GetH(), 20.0);
        QCOMPARE(changes.at(0).at(3).toDouble(), -20.0); // the width's record carries the argument
        // The height's record holds the stored magnitude, although -20 was passed here too.
        // Listeners therefore cannot treat the two records alike.
        QCOMPARE(changes.at(1).at(3).toDouble(), 20.0);
    }

    void dragHandles_data()
    {
        QTest::addColumn<QList<int>>("handles");
        QTest::addColumn<QVector3D>("drag");
        QTest::addColumn<QVector4D>("xywh");
        // Two neighbouring handles stand for the edge between them, and the opposite edge stays
        // fixed. The bottom rises to 10, so the height drops from 50 to 40 and the top remains at
        // 50.
        QTest::newRow("bottom edge up") << QList<int>{0, 1} << QVector3D(0, 10, 0) << QVector4D(0, 10, 100, 40);
        // An edge moves by the full length of the drag, not by its part across the edge: (3, 4)
        // has length 5, so y becomes 5 and the height 45. The handles are listed in reverse to
        // show that their order does not matter.
        QTest::newRow("bottom edge slanted") << QList<int>{1, 0} << QVector3D(3, 4, 0) << QVector4D(0, 5, 100, 45);
        // The length alone has no sign, so a downward drag must still be told apart: y becomes -10
        // and the height grows to 60.
        QTest::newRow("bottom edge down") << QList<int>{0, 1} << QVector3D(0, -10, 0) << QVector4D(0, -10, 100, 60);
        QTest::newRow("top edge up") << QList<int>{2, 3} << QVector3D(0, 10, 0) << QVector4D(0, 0, 100, 60);
        // Moving the left edge changes position and width together, 15 and 85, which keeps the
        // right edge at 100.
        QTest::newRow("left edge right") << QList<int>{0, 3} << QVector3D(15, 0, 0) << QVector4D(15, 0, 85, 50);
        QTest::newRow("right edge right") << QList<int>{1, 2} << QVector3D(10, 0, 0) << QVector4D(0, 0, 110, 50);
        // A single corner other than the base uses the drag's parts separately: the width gains 10
        // and the height loses 5, while the base corner stays.
        QTest::newRow("diagonal corner") << QList<int>{2} << QVector3D(10, -5, 0) << QVector4D(0, 0, 110, 45);
        QTest::newRow("width corner left") << QList<int>{1} << QVector3D(-10, 0, 0) << QVector4D(0, 0, 90, 50);
        QTest::newRow("height corner up") << QList<int>{3} << QVector3D(0, 5, 0) << QVector4D(0, 0, 100, 55);
        QTest::newRow("base corner moves") << QList<int>{0} << QVector3D(10, -5, 0) << QVector4D(10, -5, 100, 50);
        // Three handles no longer describe an edge, so the whole rectangle moves and keeps its
        // size, just as with the base corner alone.
        QTest::newRow("three handles move") << QList<int>{0, 1, 2} << QVector3D(10, -5, 0) << QVector4D(10, -5, 100, 50);
        // Opposite corners share no edge, so the drag is ignored, as it is for an unknown handle
        // or an empty list.
        QTest::newRow("opposite corners") << QList<int>{0, 2} << QVector3D(10, -5, 0) << QVector4D(0, 0, 100, 50);
        QTest::newRow("unknown handle") << QList<int>{4} << QVector3D(10, -5, 0) << QVector4D(0, 0, 100, 50);
        QTest::newRow("none") << QList<int>{} << QVector3D(10, -5, 0) << QVector4D(0, 0, 100, 50);
    }
    void dragHandles()
    {
        QFETCH(QList<int>, handles);
        QFETCH(QVector3D, drag);
        QFETCH(QVector4D, xywh);
        XRectangularEntity rect(QStringLiteral("w"), QVector3D(0, 0, 0), 100, 50);
        // One start point serves every row, even though it lies on none of the handles, because
        // the results follow from the difference between start and end.
        const QVector3D from(50, 50, 0);
        rect.OperationPointEdit(nullptr, handles, from, from + drag);
        const QVector4D got(float(rect.GetX()), float(rect.GetY()), float(rect.GetW()), float(rect.GetH()));
        // The message prints the four values obtained, which a plain length comparison would hide
        // on failure.
        QVERIFY2((got - xywh).length() < 1e-3f,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.z()).arg(got.w())));
    }

    void handlesAtCorners()
    {
        XRectangularEntity rect(QStringLiteral("w"), QVector3D(1, 2, 0), 100, 50);
        QVector<XOperationPoint> handles;
        rect.GetOpenglVerticesOperationPointList(nullptr, handles);
        QCOMPARE(handles.size(), 4);
        QCOMPARE(handles[2].index, 2);
        QCOMPARE(handles[2].point, QVector3D(101, 52, 0));
        // The title is compared with the text that the same number yields, so no wording is fixed
        // here.
        QCOMPARE(handles[2].info.GetInfo(), XInfo(413).GetInfo());
        QCOMPARE(handles[3].point, QVector3D(1, 52, 0));
    }

    void snapsToCornersMiddlesAndEdges()
    {
        XRectangularEntity rect(QStringLiteral("w"), QVector3D(0, 0, 0), 100, 50);
        // One pick with its expected outcome. A miss expects zero points and a zero title, which
        // are the values a fresh XCatchData holds.
        struct Case
        {
            int kind;
            QVector3D at;
            bool caught;
            QVector3D point, point2;
            int title;
        };
        // Kind 2 snaps to corners (title 730) and edge middles (731). Kind 4 returns both ends of
        // the edge that was hit, so a pick at (100, 25) gives (100, 0) and (100, 50) with no
        // title. Kind 8 catches nothing, even exactly on a corner.
        const Case cases[] = {{2, {0, 0, 0}, true, {0, 0, 0}, {}, 730},    // the base corner is an end point
                              {2, {50, 50, 0}, true, {50, 50, 0}, {}, 731}, // the top edge's middle
                              {2, {30, 30, 0}, false, {}, {}, 0},
                              {4, {100, 25, 0}, true, {100, 0, 0}, {100, 50, 0}, 0},
                              {4, {30, 30, 0}, false, {}, {}, 0},
                              {8, {0, 0, 0}, false, {}, {}, 0}};
        for (const Case& c : cases) {
            auto param = PickAt(c.at);
            // Created anew for each case, since a result left from the previous case would spoil
            // the checks on a miss.
            XCatchData data;
            data.catchType = c.kind;
            QCOMPARE(rect.GetCatchData(&param, &data), c.caught);
            QCOMPARE(data.point, c.point);
            QCOMPARE(data.point2, c.point2);
            QCOMPARE(int(data.title), c.title);
        }
    }

    void rectangleDrawsPlacedOutline()
    {
        XRectangularEntity rect(QStringLiteral("w"), QVector3D(10, 0, 0), 100, 50);
        rect.SetAngleZ(90);
        rect.SetAmound(2);
        rect.SetOffset(200);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY(rect.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QCOMPARE(items.vertices.size(), 2);
        QCOMPARE(items.vertices[0]->GetMode(), qav::core::LineLoop);
        QCOMPARE(items.vertices[0]->GetCreateEntity(), &rect);
        const QVector<QVector3D> outline = items.vertices[0]->GetVerticesListByVector3D();
        QCOMPARE(outline.size(), 4);
        // The turn comes before the placement: the diagonal (100, 50) turns into (-50, 100), and
        // adding the base x of 10 gives (-40, 100).
        QVERIFY2(Near(outline[2], QVector3D(-40, 100, 0)), qPrintable(Text(outline[2])));
        // The copy is offset along the turned local x axis.
        QVERIFY2(Near(items.vertices[1]->GetVerticesListByVector3D()[0], QVector3D(10, 200, 0)),
                 qPrintable(Text(items.vertices[1]->GetVerticesListByVector3D()[0])));

        // A hidden rectangle adds no item, yet the call still succeeds. With isShowHidden set it
        // is drawn almost transparent instead, at alpha 10.
        rect.SetIsShow(false);
        param.isShowHidden = false;
        XItems hidden;
        QVERIFY(rect.GetOpenglVerticesAndTexturesList(&param, hidden.vertices, hidden.textures, info));
        QVERIFY(hidden.vertices.isEmpty());
        param.isShowHidden = true;
        // The list was still empty after the previous call, so the first item in it comes from
        // this one.
        QVERIFY(rect.GetOpenglVerticesAndTexturesList(&param, hidden.vertices, hidden.textures, info));
        QCOMPARE(hidden.vertices[0]->GetColor().alpha(), 10);

        QCOMPARE(XRectangularEntity::GetMinSpacing(), 150.0);
        QCOMPARE(rect.GetEntityName(), 50);
        QCOMPARE(rect.GetMty(), rect.GetY());
    }

    // The direction is a set of bits, so 3 asks for marks 1 and 2 together. Each mark is a V whose
    // tip is the middle of one side; for 4 the tip is (300, 1200), joined to both bottom corners.
    // The tip appears twice because line mode takes vertices in separate pairs.
    void fanMarks_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector<QVector3D>>("marks");
        const QVector3D tr(600, 1200, 0), lm(0, 600, 0), br(600, 0, 0), tl(0, 1200, 0), rm(600, 600, 0), bl(0, 0, 0);
        QTest::newRow("left inward") << 1 << QVector<QVector3D>{tr, lm, lm, br};
        QTest::newRow("both sides, left first") << 3 << QVector<QVector3D>{tr, lm, lm, br, tl, rm, rm, bl};
        QTest::newRow("top inward") << 4 << QVector<QVector3D>{bl, {300, 1200, 0}, {300, 1200, 0}, br};
    }
    void fanMarks()
    {
        QFETCH(int, direction);
        QFETCH(QVector<QVector3D>, marks);
        XFlatOpeningFanEntity fan(QStringLiteral("w"), 0, 0, 0, 600, 1200, direction);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY(fan.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        // All marks share one item, even when several direction bits are set.
        QCOMPARE(items.vertices.size(), 1);
        QCOMPARE(items.vertices[0]->GetMode(), qav::core::Lines);
        QCOMPARE(items.vertices[0]->GetVerticesListByVector3D(), marks);
    }

    // An outward mark is dashed: 20 long dashes with 20 long gaps, the last dash shortened.
    void fanDashedMark()
    {
        XFlatOpeningFanEntity fan(QStringLiteral("w"), 0, 0, 0, 600, 1200, 16);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY(fan.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        const QVector<QVector3D> points = items.vertices[0]->GetVerticesListByVector3D();
        // Each leg is the diagonal of a 600 by 600 square, about 848.53 long. Dash and gap repeat
        // every 40, so 21 full repeats cover 840 and a 22nd dash fills the rest. That makes 22
        // dashes of 2 points on each of 2 legs, 88 points in all.
        QCOMPARE(points.size(), 88);
        QCOMPARE(points[0], QVector3D(600, 1200, 0));
        // Index 43 is the end of the first leg's 22nd dash, so the shortened dash must stop
        // exactly at the tip of the mark.
        QVERIFY(Near(points[43], QVector3D(0, 600, 0)));
        QVERIFY(qAbs((points[1] - points[0]).length() - 20) < 1e-3);
        // What remains after 840 is 848.53 - 840 = 8.53.
        QVERIFY2(qAbs((points[43] - points[42]).length() - 8.53) < 0.01, qPrintable(Text(points[42])));
    }

    void fanDegenerateAndHighlighted()
    {
        // Zero width and height would leave nothing visible, so a point item at the base comes
        // first, ahead of the mark lines.
        XFlatOpeningFanEntity flat(QStringLiteral("w"), 5, 5, 0, 0, 0, 1);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY(flat.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QCOMPARE(items.vertices.size(), 3);
        QCOMPARE(items.vertices[0]->GetMode(), qav::core::Points);
        QCOMPARE(items.vertices[0]->GetVerticesListByVector3D(), QVector<QVector3D>{QVector3D(5, 5, 0)});
        QCOMPARE(items.vertices[1]->GetMode(), qav::core::Lines);

        XFlatOpeningFanEntity fan(QStringLiteral("w"), 0, 0, 0, 600, 1200, 0);
        // Highlighting adds an outline in the highlight colour. With direction 0 that outline is
        // the only item, so code reading the list cannot assume that marks come first.
        param.isHighlight = true;
        XItems lit;
        QVERIFY(fan.GetOpenglVerticesAndTexturesList(&param, lit.vertices, lit.textures, info));
        QCOMPARE(lit.vertices.size(), 1); // no marks: the empty mark item is dropped
        QCOMPARE(lit.vertices[0]->GetMode(), qav::core::LineLoop);
        QCOMPARE(lit.vertices[0]->GetColor(), param.highlightColor);
        QCOMPARE(lit.vertices[0]->GetLineWidth(), 2.0f);
    }

    void fanDirectionSetters()
    {
        XFlatOpeningFanEntity fan;
        // SetDirection clamps to the range 0 to 255: 300 becomes 255 and -1 becomes 0.
        fan.SetDirection(300);
        QCOMPARE(fan.GetDirection(), 255);
        fan.SetDirection(-1);
        QCOMPARE(fan.GetDirection(), 0);
        fan.SetDirection(1);
        // Adding and removing bits bypasses that clamp, so 1 with 256 added gives 257, and
        // removing 1 leaves 256.
        fan.AddDirection(256);
        QCOMPARE(fan.GetDirection(), 257);
        fan.RemoveDirection(1);
        QCOMPARE(fan.GetDirection(), 256);
        // Writing through the Qt property is clamped like the setter. setProperty returns true
        // only because the property is declared on the class.
        QVERIFY(fan.setProperty("direction", 1000));
        QCOMPARE(fan.GetDirection(), 255);
    }

    // Sheet edits arrive by name: they are clamped, undoable and mark a loaded sash as changed.
    void fanSheetEditIsRecorded()
    {
        XFlatOpeningFanEntity fan(QStringLiteral("w"), 0, 0, 0, 600, 1200, 1);
        fan.SetEntityState(2);
        // AddGiveUpAndRedo is called before and after the edit, so that GiveUp at the end can
        // bring back the direction of 1.
        fan.AddGiveUpAndRedo(2);
        XInfo info;
        QVERIFY(fan.SetPropertyVal(QStringLiteral("direction"), 300, info));
        fan.AddGiveUpAndRedo(3);
        QCOMPARE(fan.GetDirection(), 255);
        // The edit moves the state from 2 to 1 and also lists the property's name among the
        // updated ones.
        QCOMPARE(fan.GetEntityState(), 1);
        QVERIFY(fan.GetUpdatePropertyNameVector().contains(QStringLiteral("direction")));
        QVERIFY(!info.GetParamByBool(QStringLiteral("isEqual")));

        // A second XInfo keeps the two answers apart. The clamped 255 is already stored, so this
        // edit reports isEqual while still returning true.
        XInfo again;
        QVERIFY(fan.SetPropertyVal(QStringLiteral("direction"), 255, again));
        QVERIFY(again.GetParamByBool(QStringLiteral("isEqual")));

        fan.GiveUp();
        QCOMPARE(fan.GetDirection(), 1);
    }

    void fanSnapsWithoutBaseCorner()
    {
        XFlatOpeningFanEntity fan(QStringLiteral("w"), 0, 0, 0, 600, 1200, 1);
        auto atBase = PickAt(QVector3D(0, 0, 0));
        XCatchData data;
        data.catchType = 2;
        // The plain rectangle reports an end point at its base corner, but the sash must not,
        // although its other corners and edge middles still snap.
        QVERIFY(!fan.GetCatchData(&atBase, &data));
        auto atWidth = PickAt(QVector3D(600, 0, 0));
        QVERIFY(fan.GetCatchData(&atWidth, &data));
        QCOMPARE(data.point, QVector3D(600, 0, 0));
        QCOMPARE(data.title, 730);
        // Half of the height of 1200, hence the middle of the left edge.
        auto atLeft = PickAt(QVector3D(0, 600, 0));
        QVERIFY(fan.GetCatchData(&atLeft, &data));
        QCOMPARE(data.title, 731);
    }

    void fanSheetRow()
    {
        XFlatOpeningFanEntity fan(QStringLiteral("w"), 0, 0, 0, 600, 1200, 5);
        QVector<XEntityProperty> rows;
        fan.GetEntityProperty(rows);
        // The direction row is expected last in the sheet, so rows appended after it would break
        // this lookup.
        const XEntityProperty& row = rows.last();
        QCOMPARE(row.propertyName, QStringLiteral("direction"));
        QCOMPARE(row.value.toInt(), 5);
        QVERIFY(row.isEnum && row.isEnumMult);
        // The keys are the eight single bits, which add up to 255, the same limit the setter
        // clamps to. The value 5 therefore means that choices 1 and 4 are both ticked.
        QCOMPARE(row.enumParams.GetKeys(), (QList<QVariant>{1, 2, 4, 8, 16, 32, 64, 128}));
        // Index 4 belongs to key 16, the bit that draws a dashed mark.
        QCOMPARE(row.enumParams.GetValues().at(4).toInt(), 225);
        QVERIFY(XFlatOpeningFanEntity::GetEntityPropertyByName(rows, QStringLiteral("hz")));
    }
};

} // namespace

// Hands the arguments on to Qt Test, so its usual options, such as naming a single test to run,
// work here as well. A nonzero result means that something failed.
int RunXRectangularAndFanEntityTests(int argc, char** argv)
{
    TestXRectangularAndFanEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_rectangular_and_fan_entity.moc"
