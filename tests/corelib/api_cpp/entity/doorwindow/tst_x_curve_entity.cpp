// Curve (bend): defaults, bend points, material list, moving as a whole, handles and "add".
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "tst_draw_support.h"
#include <QtTest>

using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::entity::doorwindow::XCurveEntity;
using qav::entity::doorwindow::XLineMaterialEntity;
using qav::entity::doorwindow::XRectangularEntity;
using qav::entity::doorwindow::XSlabMaterialEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::test::Near;
using qav::test::Text;
using qav::test::XItems;
using qav::ui::custom::XOpenglParam;

namespace {

// A failing QVERIFY2 returns only from this helper. The failure is recorded, but the calling test
// goes on with its next line, unlike a check written directly in the test.
void VerifyPoint(const QVector3D& got, const QVector3D& expected)
{
    QVERIFY2(Near(got, expected, 0.01f), qPrintable(Text(got) + QStringLiteral(" instead of ") + Text(expected)));
}

// As the class sits in a .cpp file, its Q_OBJECT needs the .moc include at the end of the file.
// Each test builds its own curves, so no state passes from one test to the next.
class TestXCurveEntity : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAndColumns()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 1000));
        QCOMPARE(curve.GetVPoint(), QVector3D(100, 100, 0));
        QCOMPARE(curve.GetAngle(), 90.0);
        QCOMPARE(curve.GetPolylineId(), qav::core::NULL_STRING);
        QVERIFY(curve.GetEntityids().isEmpty());
        QVERIFY(!curve.GetIsGlobal());
        QCOMPARE(curve.property("length").toDouble(), 1000.0);
        QCOMPARE(curve.GetTableName(), QStringLiteral("tb_curve"));
        QCOMPARE(curve.GetMappingProperties(),
                 (QVector<QString>{"id", "name", "window_type_id", "x", "y", "z", "ex", "ey", "ez", "vx", "vy", "vz",
                                   "angle", "entityids", "sort", "start_position_type", "polyline_id"}));
        // Given only the window type id, the bend gets an axis 100 long on z, so it starts with a
        // usable direction.
        QCOMPARE(XCurveEntity(QStringLiteral("w")).GetEndPoint(), QVector3D(0, 0, 100));

        QVector<XEntityProperty> rows;
        curve.GetEntityProperty(rows);
        // These two rows must be absent from the property sheet. A missing row shows up as a null
        // pointer.
        QVERIFY(!XCurveEntity::GetEntityPropertyByName(rows, QStringLiteral("angle_order")));
        QVERIFY(!XCurveEntity::GetEntityPropertyByName(rows, QStringLiteral("offset")));
        const XEntityProperty* start = XCurveEntity::GetEntityPropertyByName(rows, QStringLiteral("start_position_type"));
        QVERIFY(start && start->isEnum);
        // The keys are compared in display order, and 4 comes before 3 on purpose of this check,
        // so sorting them would fail.
        QCOMPARE(start->enumParams.GetKeys(), (QList<QVariant>{0, 1, 2, 4, 3}));
        QVERIFY(XCurveEntity::GetEntityPropertyByName(rows, QStringLiteral("length"))->isReadOnly);
    }

    void bendPoints()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 1000));
        // B is the origin and V lies at 45 degrees in the xy plane. S lies on the line from B
        // through V at a distance of 2000, so each coordinate is 2000 / sqrt(2) = 1414.2136.
        VerifyPoint(curve.GetBsvPoint(), QVector3D(1414.2136f, 1414.2136f, 0));
        // S turned by the full 90 degrees about the axis. The middle point below is turned by half
        // of it, 45 degrees, and so lands on the y axis at the same distance of 2000.
        VerifyPoint(curve.GetEsvPoint(), QVector3D(-1414.2136f, 1414.2136f, 0));
        VerifyPoint(curve.GetMsvPoint(), QVector3D(0, 2000, 0));
        VerifyPoint(curve.GetEVPoint(), QVector3D(-100, 100, 0));
        // This overload does no turning. It adds the step from the first point to the second onto
        // the third: (2, 3, 4) - (1, 1, 1) = (1, 2, 3), added to (10, 10, 10).
        QCOMPARE(curve.GetEsvPoint(QVector3D(1, 1, 1), QVector3D(2, 3, 4), QVector3D(10, 10, 10)),
                 QVector3D(11, 12, 13));
    }

    // Without an axis nothing turns: the bend points stay at S and the bend end at V (a rotation
    // about a zero axis would shrink them by cos(angle), down to B itself at 90 degrees).
    void bendWithoutAxisTurnsNothing()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 0));
        VerifyPoint(curve.GetMsvPoint(), curve.GetBsvPoint());
        VerifyPoint(curve.GetEsvPoint(), curve.GetBsvPoint());
        VerifyPoint(curve.GetEVPoint(), QVector3D(100, 100, 0));
    }

    void lengthMovesEnd()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 1000));
        // The sign of the length is dropped: the end point stays on its side of the base point, at
        // distance 500.
        curve.SetLength(-500);
        QCOMPARE(curve.GetEndPoint(), QVector3D(0, 0, 500));
        XCurveEntity point(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 0));
        // With base and end in one place there is no direction to stretch along, so the call
        // leaves the end point where it is.
        point.SetLength(300);
        QCOMPARE(point.GetEndPoint(), QVector3D(0, 0, 0));
    }

    void materialList()
    {
        XCurveEntity curve;
        curve.AppendEntityId(QStringLiteral("m1"));
        // An empty id is skipped, otherwise the list would hold a blank entry between two commas.
        curve.AppendEntityId(QString());
        curve.AppendEntityId(QStringLiteral("m2"));
        QCOMPARE(curve.GetEntityids(), QStringLiteral("m1,m2"));

        // Each row sets the raw list, switches the global flag and reads the list back. The flag
        // lives in the list as the entry "all". Changing it rewrites the list and drops blank
        // entries, as "m1,,m2" becomes "m1,m2,all", while a call that changes nothing keeps the
        // text as it was.
        const struct
        {
            const char* before;
            bool global;
            const char* after;
        } cases[] = {{"m1,,m2", true, "m1,m2,all"},
                     {"m1,m2,all", false, "m1,m2"},
                     {"a,,b", false, "a,,b"}, // not global: nothing changes
                     {"all,,all", false, ""},
                     {"", true, "all"}};
        for (const auto& c : cases) {
            curve.SetEntityids(QString::fromLatin1(c.before));
            curve.SetIsGlobal(c.global);
            QCOMPARE(curve.GetEntityids(), QString::fromLatin1(c.after));
        }
        // The marker is matched with case, so "ALL" counts as an ordinary entry.
        curve.SetEntityids(QStringLiteral("ALL"));
        QVERIFY(!curve.GetIsGlobal());
    }

    // A bend moves and turns as a whole: every move of the design view keeps its axis.
    void movesAsAWhole()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 1000));
        XInfo info;
        // Writing x shifts base, end and V by the same 10. If only the base moved, axis and bend
        // radius would change.
        QVERIFY(curve.SetPropertyVal(QStringLiteral("x"), 10, info));
        QCOMPARE(curve.GetEndPoint(), QVector3D(10, 0, 1000));
        QCOMPARE(curve.GetVPoint(), QVector3D(110, 100, 0));

        curve.Move(0, 5, 0);
        QCOMPARE(curve.GetBasePoint(), QVector3D(10, 5, 0));
        QCOMPARE(curve.GetEndPoint(), QVector3D(10, 5, 1000));
        QCOMPARE(curve.GetVPoint(), QVector3D(110, 105, 0));

        // Only the x coordinate is taken over here. The zero passed for y is ignored and y stays
        // 5, while the whole bend shifts by -10 in x.
        curve.MoveTo(qav::core::XCA_X, 0, 0, 0);
        QCOMPARE(curve.GetEndPoint(), QVector3D(0, 5, 1000));
        QCOMPARE(curve.GetVPoint(), QVector3D(100, 105, 0));

        // A quarter turn about z through the origin maps (x, y) to (-y, x). The base (0, 5) goes
        // to (-5, 0) and V (100, 105) to (-105, 100), while the axis keeps its direction and
        // length.
        curve.Rotate(QVector3D(0, 0, 0), QStringLiteral("z"), 90);
        VerifyPoint(curve.GetBasePoint(), QVector3D(-5, 0, 0));
        VerifyPoint(curve.GetEndPoint(), QVector3D(-5, 0, 1000));
        VerifyPoint(curve.GetVPoint(), QVector3D(-105, 100, 0));
        QCOMPARE(curve.GetLength(), 1000.0);

        // With handle 0 in the list the bend moves as a whole, even though handle 3 comes first.
        // Handle 3 alone would set the angle.
        curve.OperationPointEdit(nullptr, {3, 0}, QVector3D(0, 0, 0), QVector3D(5, 0, 0));
        VerifyPoint(curve.GetBasePoint(), QVector3D(0, 0, 0));
        VerifyPoint(curve.GetVPoint(), QVector3D(-100, 100, 0));
    }

    void dragLengthAndDirections()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 1000));
        // Handle 1 changes only the length. The target is projected onto the axis, so its x of 30
        // drops out and the foot is at z -250. Its distance 250 becomes the length, and the end
        // keeps its old side.
        curve.OperationPointEdit(nullptr, {1}, QVector3D(0, 0, 1000), QVector3D(30, 0, -250));
        QCOMPARE(curve.GetEndPoint(), QVector3D(0, 0, 250)); // the foot is on the other side

        // A view from above: the pick ray runs down the z axis through (0, 300).
        XOpenglParam param;
        // Handles 2 and 3 take their target from the pick ray and not from the two positions,
        // which are left empty. The ray is cut with the bend plane, the plane through B across the
        // axis, here z = 0.
        param.rayNear = QVector3D(0, 300, 500);
        param.rayFar = QVector3D(0, 300, -500);
        curve.OperationPointEdit(&param, {2}, QVector3D(), QVector3D());
        VerifyPoint(curve.GetVPoint(), QVector3D(0, 300, 0));
        param.rayNear = QVector3D(-300, 0, 500);
        param.rayFar = QVector3D(-300, 0, -500);
        // The ray meets the plane at (-300, 0, 0). Seen from B, that is a quarter turn from V at
        // (0, 300, 0), so the angle is 90.
        curve.OperationPointEdit(&param, {3}, QVector3D(), QVector3D());
        QVERIFY(qAbs(curve.GetAngle() - 90) < 1e-3);
        // A ray parallel to the bend plane changes nothing.
        param.rayNear = QVector3D(0, 0, 10);
        param.rayFar = QVector3D(100, 0, 10);
        // This ray stays at z 10 and never meets the plane, so there is no target and V must keep
        // its last value.
        curve.OperationPointEdit(&param, {2}, QVector3D(), QVector3D());
        VerifyPoint(curve.GetVPoint(), QVector3D(0, 300, 0));
    }

    void addByName()
    {
        XWindowTypeEntity windowType;
        auto* line = new XLineMaterialEntity(QStringLiteral("w"), QStringLiteral("t"), QStringLiteral("frame"));
        auto* slab = new XSlabMaterialEntity(QStringLiteral("w"), QStringLiteral("t"), QStringLiteral("glass"));
        auto* rect = new XRectangularEntity();
        rect->SetName(QStringLiteral("box"));
        auto* curve = new XCurveEntity(QStringLiteral("w"));
        // The names are looked up among the children of the window type, so the bend and the
        // materials have to be in the same one before "add" can find them.
        windowType.AppendSubByList({line, slab, rect, curve});
        QCOMPARE(curve->GetWindowTypeEntity(), &windowType);

        XInfo info;
        QVERIFY(curve->SetPropertyVal(QStringLiteral("add"), QStringLiteral("frame"), info));
        QVERIFY(curve->SetPropertyVal(QStringLiteral("add"), QStringLiteral("glass"), info));
        // The list stores ids and not the names that were typed, in the order of adding.
        QCOMPARE(curve->GetEntityids(), line->GetId() + QLatin1Char(',') + slab->GetId());

        XInfo wrongKind;
        // The rectangle is found by name but is no line or slab material. That case has its own
        // message, different from the one for an unknown name.
        QVERIFY(!curve->SetPropertyVal(QStringLiteral("add"), QStringLiteral("box"), wrongKind));
        QVERIFY(!wrongKind.GetIsFunResult());
        QVERIFY(wrongKind.GetInfo().contains(QStringLiteral("add属性：必须是线材或板材对象")));
        XInfo missing;
        QVERIFY(!curve->SetPropertyVal(QStringLiteral("add"), QStringLiteral("nothing"), missing));
        QVERIFY(missing.GetInfo().contains(QStringLiteral("add属性：需要指定线材或板材对象名称")));
        // One comma means two entries: the failed calls have added nothing.
        QCOMPARE(curve->GetEntityids().count(QLatin1Char(',')), 1);

        XCurveEntity alone;
        XInfo noOwner;
        // A bend outside a window type has no children to search, so adding fails and the list
        // stays empty.
        QVERIFY(!alone.SetPropertyVal(QStringLiteral("add"), QStringLiteral("frame"), noOwner));
        QVERIFY(alone.GetEntityids().isEmpty());
    }

    void drawsOnlyWhereHelpersAreShown()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(0, 0, 1000));
        XOpenglParam param;
        param.tagLineWidth = 3;
        XItems items;
        XInfo info;
        QVERIFY(curve.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QCOMPARE(items.vertices.size(), 4);
        QCOMPARE(items.vertices[1]->GetColor(), QColor(255, 0, 0));
        QCOMPARE(items.vertices[3]->GetLineWidth(), 3.0f);
        // The last item carries the width from the parameter, and its second vertex is the middle
        // bend point, the same (0, 2000, 0) that GetMsvPoint returns for this bend.
        VerifyPoint(items.vertices[3]->GetVerticesListByVector3D()[1], QVector3D(0, 2000, 0));

        param.isShowHidden = false;
        XItems none;
        // With helpers switched off the call still reports success. An empty list is a normal
        // result here and not an error.
        QVERIFY(curve.GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, info));
        QVERIFY(none.vertices.isEmpty());
    }

    void copyKeepsStoredValues()
    {
        XCurveEntity curve(QStringLiteral("w"), QVector3D(1, 2, 3), QVector3D(4, 5, 6));
        curve.SetVPoint(QVector3D(7, 8, 9));
        curve.SetAngle(33);
        curve.SetEntityids(QStringLiteral("a,b"));
        curve.SetSort(4);
        curve.SetStartPositionType(2);
        curve.SetPolylineId(QStringLiteral("p"));
        std::unique_ptr<XCurveEntity> copy(curve.Clone());
        // The loop follows the mapped columns, so a column added later is covered without touching
        // this test. The id is one of them, so the copy has to carry the same id as its source.
        for (const QString& name : curve.GetMappingProperties())
            QCOMPARE(copy->property(name.toUtf8().constData()), curve.property(name.toUtf8().constData()));
        QCOMPARE(copy->GetEntityName(), 1463);
    }
};

} // namespace

// Returns the qExec result, 0 when all tests pass, so the caller can add up or check the results
// of several test classes.
int RunXCurveEntityTests(int argc, char** argv)
{
    TestXCurveEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_curve_entity.moc"
