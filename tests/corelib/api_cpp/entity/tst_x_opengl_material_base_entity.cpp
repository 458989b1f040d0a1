// Placed material base: shown sizes, anchors, bounds, snapping, material type and project material.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "tst_draw_support.h"
#include <QSignalSpy>
#include <QtTest>

using qav::core::XCatchData;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::core::XOpenglMaterialBaseEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XAloneMaterialSelectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XLineMaterialEntity;
using qav::entity::doorwindow::XRepeatMaterialSelectEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;
using qav::test::Near;
using qav::test::PickAt;
using qav::test::Text;

namespace {

// An enterprise with the material type "profile" (two materials of it, one of another type), a
// project whose materials are named pm0 .. pm4, an instance holding the window type and one
// placed profile on it.
struct XPlacedWorld
{
    // Members are destroyed in reverse order, so the window type goes before the instance it
    // points to, and the instance before the project and enterprise it points to. Keep this order
    // when adding members.
    XEnterpriseEntity enterprise;
    XProjectEntity project;
    XDoorWindowEntity doorWindow;
    XWindowTypeEntity windowType;
    // The initialiser runs before the constructor body, so the type and its id already exist when
    // the body starts using them.
    XMaterialTypeEntity* profile = new XMaterialTypeEntity();
    XLineMaterialEntity* placed = nullptr;
    // The index in this list is the number in the names pm0 to pm4, and the tests refer to project
    // materials by that index.
    QList<XProjectMaterialEntity*> pm;

    XPlacedWorld()
    {
        profile->SetName(QStringLiteral("P70"));
        profile->SetTitle(QStringLiteral("型材"));
        enterprise.AppendMaterialType(profile);
        auto* other = new XMaterialTypeEntity();
        enterprise.AppendMaterialType(other);
        // Materials 0 and 1 share the profile type and material 2 has the other one. The ids can
        // be read right after construction, before anything is saved.
        const QString types[] = {profile->GetId(), profile->GetId(), other->GetId()};
        QList<XMaterialEntity*> materials;
        for (const QString& type : types) {
            materials.append(new XMaterialEntity());
            materials.last()->SetTypeId(type);
            enterprise.AppendMaterial(materials.last());
        }
        // pm0, pm1: profile materials of the series; pm2: another type; pm3: another series;
        // pm4: a profile material of the series that is disabled.
        const struct
        {
            // An index into materials, not into the project materials: pm3 uses material 0 again,
            // and pm4 uses material 1.
            int material;
            const char* series;
            bool enabled;
        } rows[] = {{0, "s1", true}, {1, "s1", true}, {2, "s1", true}, {0, "s2", true}, {1, "s1", false}};
        for (const auto& row : rows) {
            auto* item = new XProjectMaterialEntity();
            // A project material is given just a material id here. The type to compare with the
            // placement's is set on the enterprise's material, so both containers have to be
            // filled.
            item->SetMaterialId(materials[row.material]->GetId());
            item->SetSeriesId(QString::fromLatin1(row.series));
            item->SetIsEnable(row.enabled);
            item->SetIsDef(false); // a new project material is the default one; each case marks its own
            project.AppendProjectMaterial(item);
            pm.append(item);
        }
        // These calls build the way up that the lookups follow: placement, window type, instance,
        // then project and enterprise. The tests below cut it or leave it out to get null.
        doorWindow.SetProjectEntity(&project);
        doorWindow.SetEnterpriseEntity(&enterprise);
        windowType.SetSeriesId(QStringLiteral("s1"));
        windowType.SetDoorWindowEntity(&doorWindow);
        placed = new XLineMaterialEntity(QStringLiteral("w"), profile->GetId(), QStringLiteral("frame"));
        // Adding the placement to the window type is what connects it to the rest; the loose
        // placements in the tests skip this step and find neither type nor project material.
        windowType.AppendSubByList({placed});
    }
};

// The slots share nothing: those that need the whole setup build their own world, so marking
// defaults or cutting links in one does not affect the next.
class TestXOpenglMaterialBaseEntity : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAnchorsAndBounds()
    {
        XLineMaterialEntity placed(QStringLiteral("w"), QStringLiteral("t"), QStringLiteral("frame"));
        QCOMPARE(placed.GetShowLength(), 1000.0);
        QCOMPARE(placed.GetShowWidth(), 60.0);
        QCOMPARE(placed.GetShowThickness(), 60.0);
        QCOMPARE(placed.GetSort(), 0);
        // An unset position is an empty string, while the two unset ids below hold NULL_STRING, so
        // a check for one does not do for the other.
        QVERIFY(placed.GetPosition().isEmpty());
        QCOMPARE(placed.GetPolylineId(), qav::core::NULL_STRING);
        QCOMPARE(placed.GetSemiFinishedId(), qav::core::NULL_STRING);
        QCOMPARE(placed.GetMaterialTypeId(), QStringLiteral("t"));

        // The anchors follow from the sizes with the base point at the origin: half the length and
        // half the width give (500, 30, 0). The thickness runs towards negative z, hence -60 in
        // the next check.
        QVERIFY(Near(placed.GetPointByJM(), QVector3D(500, 30, 0)));
        QVERIFY(Near(placed.GetPointByYRT(), QVector3D(1000, 60, -60)));
        QVERIFY(Near(placed.GetPointByJCB(), QVector3D(500, 0, 0)));
        QVector3D min, max;
        XInfo info;
        // The box reaches from the base point along positive x and y but along negative z, so the
        // minimum carries the thickness and the maximum has z 0.
        QVERIFY(placed.GetOpenglMinAndMax(nullptr, min, max, info));
        QVERIFY2(Near(min, QVector3D(0, 0, -60)), qPrintable(Text(min)));
        QVERIFY2(Near(max, QVector3D(1000, 60, 0)), qPrintable(Text(max)));

        placed.SetAngleZ(90);
        // Unturned, this corner is (1000, 60, 0). A turn of 90 degrees about z maps (x, y) to (-y,
        // x), which gives (-60, 1000, 0).
        QVERIFY2(Near(placed.GetPointByJRT(), QVector3D(-60, 1000, 0)), qPrintable(Text(placed.GetPointByJRT())));

        QSignalSpy changes(&placed, &XOpenglMaterialBaseEntity::SendChanged);
        // A negative size is stored as its absolute value, and the change signal must carry the
        // stored 80, not the -80 passed in.
        placed.SetShowWidth(-80);
        QCOMPARE(placed.GetShowWidth(), 80.0);
        QCOMPARE(changes.last().at(3).toDouble(), 80.0);
        QVERIFY(placed.setProperty("show_length", -500.0)); // the property system goes through the slot
        QCOMPARE(placed.GetShowLength(), 500.0);

        placed.SetProcessDrawMaterialPelSort(7);
        std::unique_ptr<XOpenglMaterialBaseEntity> copy(placed.Clone());
        QCOMPARE(copy->GetShowWidth(), 80.0);
        QCOMPARE(copy->GetMaterialTypeId(), QStringLiteral("t"));
        // The sort value 7 set above is not carried into a copy, unlike the shown width and the
        // material type.
        QCOMPARE(copy->GetProcessDrawMaterialPelSort(), 0);
    }

    void snapsToBoxCorners()
    {
        XLineMaterialEntity placed(QStringLiteral("w"), QStringLiteral("t"), QStringLiteral("frame"));
        // With a width of 3 the two corners at the far end lie close enough together to be in one
        // pick box, so the order of the corners decides.
        placed.SetShowWidth(3);
        XCatchData data;
        data.catchType = 2;
        auto nearBase = PickAt(QVector3D(0, 1, 0));
        QVERIFY(placed.GetCatchData(&nearBase, &data));
        QCOMPARE(data.title, 231); // the base point, caught by the drawable base
        // JRB (1000, 0) and JRT (1000, 3) are both in the box: JRB comes first.
        auto nearEnd = PickAt(QVector3D(1000, 1.5f, 0));
        QVERIFY(placed.GetCatchData(&nearEnd, &data));
        QCOMPARE(data.point, QVector3D(1000, 0, 0));
        QCOMPARE(data.title, 730);
        XCatchData line;
        // For this catch type the result is an edge, not a point: picking at x 400 returns the far
        // end (1000, 0, 0) as the second point.
        line.catchType = 4;
        auto onAxis = PickAt(QVector3D(400, 0, 0));
        QVERIFY(placed.GetCatchData(&onAxis, &line));
        QCOMPARE(line.point2, QVector3D(1000, 0, 0));
        auto inside = PickAt(QVector3D(400, 30, 0), 1);
        XCatchData none;
        none.catchType = 4;
        // The width goes back to 60 so that (400, 30) lies inside the box, 30 away from both long
        // edges. Being inside is not enough to be caught.
        placed.SetShowWidth(60);
        QVERIFY(!placed.GetCatchData(&inside, &none));
    }

    void materialTypeTitleAndSheet()
    {
        XPlacedWorld world;
        // Compares the pointer: the lookup returns the enterprise's own object and not a copy.
        QCOMPARE(world.placed->GetMaterialTypeEntity(), world.profile);
        XInfo title;
        world.placed->ToTitle(title);
        // Just the ending is checked, so the text in front of the bracket may change without
        // breaking the test.
        QVERIFY2(title.GetInfo().endsWith(QStringLiteral("[型材-P70]")), qPrintable(title.GetInfo()));
        // The placed-material base's own rows (a profile bar appends its rows after them).
        QVector<XEntityProperty> rows;
        // The qualified name switches off virtual dispatch. A plain call would run the bar's own
        // version, and the check that the last row is show_thickness would no longer fit.
        world.placed->qav::core::XOpenglMaterialBaseEntity::GetEntityProperty(rows);
        const XEntityProperty* type = nullptr;
        for (const XEntityProperty& row : rows) {
            // The type row is found by its sort value 0. The loop does not stop at the first hit,
            // so the last such row would be used.
            if (row.sort == 0)
                type = &row;
        }
        QVERIFY(type);
        QCOMPARE(type->value.toString(), QStringLiteral("型材(P70)"));
        QCOMPARE(rows.last().propertyName, QStringLiteral("show_thickness"));

        XLineMaterialEntity loose(QStringLiteral("w"), world.profile->GetId(), QStringLiteral("loose"));
        QVERIFY(!loose.GetMaterialTypeEntity());
        rows.clear();
        loose.GetEntityProperty(rows);
        // Without a material type the sheet is still built and shows 未知 as a value. This call is
        // virtual, so the bar's rows are included, and the search does not rely on a row number.
        QVERIFY(std::any_of(rows.begin(), rows.end(),
                            [](const XEntityProperty& r) { return r.value == QStringLiteral("未知"); }));
    }

    // Which project material applies: enabled, same series, same material type; then the instance's
    // single choice, its repeated choices, the default and the position.
    void projectMaterial_data()
    {
        // Only pm0 and pm1 can be candidates: pm2 fails on the type, pm3 on the series and pm4 on
        // being disabled. That is why positions has two entries.
        QTest::addColumn<QList<int>>("defaults");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>("positions"); // of pm0, pm1
        QTest::addColumn<int>("alone");              // -1: no single choice
        QTest::addColumn<QList<int>>("repeats");
        QTest::addColumn<int>("expected"); // -1: null
        QTest::newRow("first candidate") << QList<int>{} << "" << QStringList{"", ""} << -1 << QList<int>{} << 0;
        QTest::newRow("second default wins") << QList<int>{1} << "" << QStringList{"", ""} << -1 << QList<int>{} << 1;
        // Both candidates have the entry "top", and pm1 is also the default. The result is still
        // pm0, the first match, so the default plays no part once a position is set.
        QTest::newRow("position wins over default")
            << QList<int>{1} << "top" << QStringList{"left,top", "top"} << -1 << QList<int>{} << 0;
        // The position text is split at commas and entries are compared whole: "to" does not match
        // "top" but matches the first entry of "to,p", giving pm1.
        QTest::newRow("position is an exact entry")
            << QList<int>{} << "to" << QStringList{"top", "to,p"} << -1 << QList<int>{} << 1;
        // A position that no candidate has gives null; there is no falling back to the first
        // candidate.
        QTest::newRow("position nowhere") << QList<int>{} << "x" << QStringList{"top", ""} << -1 << QList<int>{} << -1;
        // pm3 is of another series and does not count as a choice. The last entry is pm1, which
        // also beats the default pm0.
        QTest::newRow("last repeat choice wins") << QList<int>{0} << "" << QStringList{"", ""} << -1
                                                 << QList<int>{1, 3, 0, 1} << 1;
        QTest::newRow("single choice decides") << QList<int>{0} << "" << QStringList{"", ""} << 1 << QList<int>{0}
                                               << 1;
        // A single choice is final even when it cannot be used: pm3 is not a candidate, so the
        // result is null and not the default pm0.
        QTest::newRow("single choice outside candidates")
            << QList<int>{0} << "" << QStringList{"", ""} << 3 << QList<int>{} << -1;
    }
    void projectMaterial()
    {
        QFETCH(QList<int>, defaults);
        QFETCH(QString, position);
        QFETCH(QStringList, positions);
        QFETCH(int, alone);
        QFETCH(QList<int>, repeats);
        QFETCH(int, expected);
        XPlacedWorld world;
        for (int i : defaults)
            world.pm[i]->SetIsDef(true);
        world.pm[0]->SetPosition(positions[0]);
        world.pm[1]->SetPosition(positions[1]);
        world.placed->SetPosition(position);
        // Both decoys name pm0 and are added before the real choice. If either counted, the result
        // would be pm0, which neither row with a single choice expects.
        if (alone >= 0) {
            auto* other = new XAloneMaterialSelectEntity(); // for another placement: ignored
            other->SetProjectMaterialId(world.pm[0]->GetId());
            world.doorWindow.AppendAloneMaterialSelect(other);
            auto* formula = new XAloneMaterialSelectEntity(); // a formula choice: ignored
            formula->SetType(1);
            formula->SetWindowTypeMaterialId(world.placed->GetId());
            formula->SetProjectMaterialId(world.pm[0]->GetId());
            world.doorWindow.AppendAloneMaterialSelect(formula);
            auto* choice = new XAloneMaterialSelectEntity();
            choice->SetWindowTypeMaterialId(world.placed->GetId());
            choice->SetProjectMaterialId(world.pm[alone]->GetId());
            world.doorWindow.AppendAloneMaterialSelect(choice);
        }
        // A repeated choice is given no placement id, unlike the single choice above. The choices
        // are added in row order, so the last number in the row is the latest one.
        for (int i : repeats) {
            auto* choice = new XRepeatMaterialSelectEntity();
            choice->SetProjectMaterialId(world.pm[i]->GetId());
            world.doorWindow.AppendRepeatMaterialSelect(choice);
        }
        XProjectMaterialEntity* got = world.placed->GetProjectMaterialEntity();
        QCOMPARE(got, expected < 0 ? nullptr : world.pm[expected]);
    }

    // Choices marked for removal (a new one "deleted", a stored one "to delete") are out of effect at
    // once, before any save: the placement falls back to the remaining choices and the default.
    void removedChoicesNoLongerCount()
    {
        XPlacedWorld world;
        world.pm[0]->SetIsDef(true);
        auto* stored = new XAloneMaterialSelectEntity();
        stored->SetWindowTypeMaterialId(world.placed->GetId());
        stored->SetProjectMaterialId(world.pm[1]->GetId());
        // State 2 makes this choice count as a stored one, so its removal takes the "to delete"
        // path. The repeated choice below stays new and takes the other path, ending in state 4.
        stored->SetEntityState(2);
        world.doorWindow.AppendAloneMaterialSelect(stored);
        QCOMPARE(world.placed->GetProjectMaterialEntity(), world.pm[1]);
        // The choice is not taken out of the instance; its state alone puts it out of effect, and
        // the default pm0 applies again.
        stored->SetEntityDel();
        QCOMPARE(world.placed->GetProjectMaterialEntity(), world.pm[0]);

        auto* repeat = new XRepeatMaterialSelectEntity();
        repeat->SetProjectMaterialId(world.pm[1]->GetId());
        world.doorWindow.AppendRepeatMaterialSelect(repeat);
        // The removed single choice must not block the repeated one, which now overrides the
        // default.
        QCOMPARE(world.placed->GetProjectMaterialEntity(), world.pm[1]);
        repeat->SetEntityDel();
        QCOMPARE(repeat->GetEntityState(), 4);
        QCOMPARE(world.placed->GetProjectMaterialEntity(), world.pm[0]);
    }

    void projectMaterialNeedsTheWayUp()
    {
        XPlacedWorld world;
        QVERIFY(world.placed->GetProjectMaterialEntity());
        // A sub window type reaches the instance through its parent.
        XWindowTypeEntity sub;
        // The sub window type is given its own series but no instance, so the instance can be
        // reached only through the parent set next.
        sub.SetSeriesId(QStringLiteral("s1"));
        sub.SetParentWindowType(&world.windowType);
        auto* inSub = new XLineMaterialEntity(QStringLiteral("w"), world.profile->GetId(), QStringLiteral("sash"));
        sub.AppendSubByList({inSub});
        QCOMPARE(inSub->GetProjectMaterialEntity(), world.pm[0]);

        // Cutting the one link at the top affects both placements, although each was resolved
        // before. The answer is worked out again on each call, so no earlier result may be kept.
        world.windowType.SetDoorWindowEntity(nullptr);
        QVERIFY(!world.placed->GetProjectMaterialEntity());
        QVERIFY(!inSub->GetProjectMaterialEntity());
        XLineMaterialEntity loose(QStringLiteral("w"), world.profile->GetId(), QStringLiteral("loose"));
        QVERIFY(!loose.GetProjectMaterialEntity());
    }
};

} // namespace

int RunXOpenglMaterialBaseEntityTests(int argc, char** argv)
{
    TestXOpenglMaterialBaseEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_opengl_material_base_entity.moc"
