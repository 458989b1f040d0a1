// The navigation dock on a seeded SQLite enterprise: the trees it builds, the commands and drags its
// items start, and the property edits it applies to the store.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "x_application.h"
#include "x_test_database.h"
#include <QComboBox>
#include <QDrag>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <functional>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XAction;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XTreeWidgetItem;
using qav::ui::dockwidget::XTreeDockwidget;

namespace {

// Handed to db.Open for the tables of this run. Cost applications and semi-finished types are not
// listed, so the tests that need them put such entities straight into the enterprise's lists and
// save none.
const QStringList CLASSES{"XUiConfigEntity", "XLatelyEntity", "XProjectEntity", "XCustomerEntity", "XEngineeringEntity", "XBatchEntity",
                          "XDoorWindowEntity", "XProcessDrawEntity", "XMaterialPlanEntity", "XMaterialTypeEntity",
                          "XMaterialEntity", "XMaterialParamEntity", "XMaterialParamValueEntity",
                          "XSectionPolylineEntity", "XSectionPolylinePointEntity", "XMaterialExtendUnitEntity",
                          "XMaterialBrandEntity", "XMaterialImageEntity", "XUsersLogEntity"};

// Gives null for a null row or a row of another class. The callers dereference the result at once,
// so use it on rows the dock has built.
XTreeWidgetItem* Item(QTreeWidgetItem* item)
{
    return dynamic_cast<XTreeWidgetItem*>(item);
}

// Takes the direct children only, from top to bottom, so a comparison with the result checks their
// order as well as which types are there.
QList<int> ChildTypes(QTreeWidgetItem* parent)
{
    QList<int> types;
    for (int i = 0; i < parent->childCount(); ++i)
        types.append(Item(parent->child(i))->GetItemType());
    return types;
}

// What an action that the dock sent carried.
struct Sent
{
    // Both numbers stay -1 when the action was no XAction, so a comparison with an expected
    // command then fails instead of matching by chance.
    int origin = -1;
    int type = -1;
    QMap<QString, QVariant> params;
};

// Copies the values out while the signal is being delivered, so a test can compare them later
// without holding on to the action. A null or plain QAction gives the default Sent.
Sent Record(QAction* action)
{
    auto* x = qobject_cast<XAction*>(action);
    if (!x)
        return {};
    return {int(x->GetCommandOrigin()), int(x->GetCommandType()), x->GetParam()};
}

} // namespace

// Qt Test runs initTestCase once, then init, one test and cleanup for each test slot, and
// cleanupTestCase last. The database and the user serve the whole run, while the enterprise is new
// for each test. X_APPLICATION holds plain pointers to both objects, so they are set after the
// objects exist and cleared before these die.
class TstXTreeDockwidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        QString why;
        // A failure here ends the run before any test slot starts, with the text in why as the
        // reason.
        QVERIFY2(db.Open(qav::core::XDST_SQLITE, QStringLiteral("tree_dock"), CLASSES, &why), qPrintable(why));
        user = std::make_unique<XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                              QStringLiteral("13812345678"), QStringLiteral("李工"));
        QList<XUsersPrivilegesEntity*> grants;
        // One grant for each entry of the map, so this user passes the privilege checks of the
        // commands and edits below. ProjectTree swaps in a user without grants to see the refusal.
        const auto& map = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            grants.append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), it.key()));
        user->SetUPList(grants);
        // Set before any dock is built; EmptyProjectTree expects its three selector entries under
        // this value.
        X_APPLICATION.moduleFlags = 0x11;
        // Only borrowed: the unique_ptr member stays the owner.
        X_APPLICATION.users = user.get();
        qav::service::ui::XUiConfigService::GetService().InitData(QStringLiteral("e1"), user->GetId());
    }
    void cleanupTestCase()
    {
        // The owners are members of the test object and die with it, so the global pointers must
        // let go first.
        X_APPLICATION.users = nullptr;
        X_APPLICATION.enterprise = nullptr;
    }
    void init()
    {
        QString why;
        // Rows saved by an earlier test must not show up in the next one; the empty tree and the
        // exact counts of rows and entities depend on this.
        QVERIFY2(db.Reset(&why), qPrintable(why));
        // The assignment destroys the enterprise of the previous test, which cleanup has already
        // taken out of X_APPLICATION.
        enterprise = std::make_unique<XEnterpriseEntity>(user->GetId(), QStringLiteral("门窗厂"));
        X_APPLICATION.enterprise = enterprise.get();
    }
    // Qt Test calls this after a failed test too. The object itself lives on until the next init
    // replaces it.
    void cleanup() { X_APPLICATION.enterprise = nullptr; }

    // Without projects only the entry that creates the first one; its double-click runs command 1.
    void EmptyProjectTree()
    {
        XTreeDockwidget dock(nullptr);
        // Each selector entry carries its tree number as item data, and a new dock starts on tree
        // 0. The tests go by this number, not by the position in the list.
        QCOMPARE(dock.GetTreeSelector()->currentData().toInt(), 0);
        QStringList selector;
        for (int i = 0; i < dock.GetTreeSelector()->count(); ++i)
            selector.append(dock.GetTreeSelector()->itemText(i));
        QCOMPARE(selector, (QStringList{"项目", "物品", "进销存"}));
        auto* tree = dock.GetTreeWidget();
        QCOMPARE(tree->topLevelItemCount(), 1);
        XTreeWidgetItem* entry = Item(tree->topLevelItem(0));
        QCOMPARE(entry->GetItemType(), 1021);
        QCOMPARE(entry->text(0), QStringLiteral("双击创建第一个项目"));
        QList<Sent> sent;
        // The lambda refers to a local list, which works because the connection ends with the
        // dock, itself a local of the test.
        connect(&dock, &XTreeDockwidget::SendShortcutKey, this, [&](QAction* a) { sent.append(Record(a)); });
        // Emitting the signal directly runs the dock's handler without a mouse position, so the
        // dock need not be shown. The handler has finished when the line returns, and the list can
        // be checked at once.
        emit tree->itemDoubleClicked(entry, 0);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).origin, 4);
        QCOMPARE(sent.at(0).type, 1);
    }

    // Projects by year, the folders of a project in order, the commands of the items and the
    // property edits, with a refused save leaving nothing behind on the item's entity.
    void ProjectTree()
    {
        // The old projects are dated relative to today, so they stay in a past year whenever the
        // test runs.
        const int year = QDate::currentDate().year();
        XInfo info;
        XProjectEntity current(enterprise->GetId(), QStringLiteral("新厂房"), QString(), QDateTime::currentDateTime());
        XProjectEntity old1(enterprise->GetId(), QStringLiteral("旧一"), QString(),
                            QDateTime(QDate(year - 3, 5, 1), QTime(8, 0)));
        // The second project of the same year shows that a year gets one group with two children,
        // not two groups.
        XProjectEntity old2(enterprise->GetId(), QStringLiteral("旧二"), QString(),
                            QDateTime(QDate(year - 3, 6, 1), QTime(8, 0)));
        for (auto* p : {&current, &old1, &old2})
            QVERIFY2(p->Save(info), qPrintable(info.GetInfo()));
        XEngineeringEntity job(enterprise->GetId(), current.GetId(), QStringLiteral("一号楼"));
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        qav::entity::produce::XBatchEntity batch(enterprise->GetId(), current.GetId(), QStringLiteral("第一批"));
        QVERIFY2(batch.Save(info), qPrintable(info.GetInfo()));

        XTreeDockwidget dock(nullptr);
        QList<QList<qav::core::XBaseEntity*>> offers;
        // Connected after the dock is built, so the single offer counted below comes from the
        // RefreshTree call alone.
        connect(&dock, &XTreeDockwidget::OnPropertyRefreshAllEntity, this,
                [&](const QList<qav::core::XBaseEntity*>& list) { offers.append(list); });
        dock.RefreshTree(0);
        QCOMPARE(offers.size(), 1);
        auto* tree = dock.GetTreeWidget();
        // Three projects make two rows: the current one stands by itself, and the two old ones
        // share their year group.
        QCOMPARE(tree->topLevelItemCount(), 2);
        // The top level in the order of the project list: the current project and the year group.
        const int projectRow = Item(tree->topLevelItem(0))->GetItemType() == 1001 ? 0 : 1;
        XTreeWidgetItem* projectItem = Item(tree->topLevelItem(projectRow));
        QCOMPARE(projectItem->GetId(), current.GetId());
        // With just two rows, 1 - projectRow is the other one: 0 gives 1 and 1 gives 0.
        XTreeWidgetItem* group = Item(tree->topLevelItem(1 - projectRow));
        QCOMPARE(group->GetItemType(), 1002);
        // The group has no entity of its own, so its id is the enterprise id with the year
        // appended: in 2025, id "E" would give "E2022". The caption is the year alone.
        QCOMPARE(group->GetId(), enterprise->GetId() + QString::number(year - 3));
        QCOMPARE(group->text(0), QString::number(year - 3));
        QCOMPARE(group->childCount(), 2);
        QCOMPARE(ChildTypes(projectItem), (QList<int>{1003, 1004, 1007, 1010}));
        XTreeWidgetItem* jobItem = Item(projectItem->child(0)->child(0));
        QCOMPARE(jobItem->GetId(), job.GetId());
        QCOMPARE(ChildTypes(jobItem), (QList<int>{1008, 1009})); // no material plan, no door/window
        // The one child of folder 1004 has type 1001, the same number as the project's row at the
        // top level, so the type alone does not tell the two levels apart.
        QCOMPARE(ChildTypes(projectItem->child(1)), (QList<int>{1001}));
        QCOMPARE(ChildTypes(projectItem->child(2)), (QList<int>{1016, 1017})); // no semi-finished types
        QCOMPARE(ChildTypes(projectItem->child(3)), (QList<int>{1006, 1014, 1015, 1018}));
        QCOMPARE(projectItem->child(3)->child(0)->text(0), QStringLiteral("物品"));
        QCOMPARE(Item(projectItem->child(3)->child(0))->GetHelpType(), 32);

        // Double-click, context menu and Delete.
        QList<Sent> views;
        QList<Sent> keys;
        connect(&dock, &XTreeDockwidget::SendOpenView, this, [&](QAction* a) { views.append(Record(a)); });
        connect(&dock, &XTreeDockwidget::SendShortcutKey, this, [&](QAction* a) { keys.append(Record(a)); });
        XTreeWidgetItem* table = Item(jobItem->child(0));
        QCOMPARE(table->text(0), QStringLiteral("实例表"));
        emit tree->itemDoubleClicked(table, 0);
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.at(0).origin, 2);
        QCOMPARE(views.at(0).type, 107);
        // The table row stands for a view of the job, so the command carries the id of the job
        // above it.
        QCOMPARE(views.at(0).params.value("curEntityId").toString(), job.GetId());

        QStringList menuTexts;
        // Answers the context menu in place of a person until the end of the test. Returning a
        // caption picks the entry with that text; ProjectItemCommands returns the action itself
        // instead.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::Menu)
                return {};
            for (QAction* a : qobject_cast<QMenu*>(request.object)->actions())
                menuTexts.append(a->text());
            return QStringLiteral("刷新");
        });
        // The menu is asked for by position, and rows have usable rectangles only once the widget
        // is laid out and shown.
        dock.resize(400, 900);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // A row inside a collapsed branch has no rectangle, so its centre would not point at it.
        tree->expandAll();
        const QPoint at = tree->visualItemRect(table).center();
        dock.TreeRightMenu(at);
        QCOMPARE(menuTexts, (QStringList{"打开", "刷新"}));
        // One view came from the double-click and the second from the picked menu entry: refresh
        // goes out through SendOpenView like an opening command.
        QCOMPARE(views.size(), 2);
        QCOMPARE(views.at(1).type, 10038);

        XTreeWidgetItem* oldItem = Item(group->child(0));
        // Delete acts on the current row, here one of the old projects. The key only sends a
        // command: the entity count further down still finds three projects.
        tree->setCurrentItem(oldItem);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.at(0).origin, 4);

        // A "name" edit is stored and renames the item.
        QVERIFY2(dock.PropertyChanged(current.GetId(), QStringLiteral("name"), QStringLiteral("改名厂房"), info),
                 qPrintable(info.GetInfo()));
        // The row shows the new name without a RefreshTree call in between.
        QCOMPARE(projectItem->text(0), QStringLiteral("改名厂房"));
        // Looks up the real table name by its ending, so the test does not depend on what stands
        // before "project". The renames and queries below are built from it.
        const QString projectTable =
            db.Scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%project'"))
                .toString();
        QVERIFY(!projectTable.isEmpty());
        // Reads the row with plain SQL, so the check does not rely on the entity or on the tree's
        // own copy.
        QCOMPARE(db.Scalar(QStringLiteral("SELECT name FROM %1 WHERE id='%2'").arg(projectTable, current.GetId()))
                     .toString(),
                 QStringLiteral("改名厂房"));

        // A save the store refuses: false with the store's message, and the copy keeps its value,
        // so that the next successful edit does not write the refused one.
        QVERIFY(db.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO gone").arg(projectTable)));
        // A fresh XInfo, so that any text found in it must come from the refused call and not from
        // an earlier step.
        XInfo refused;
        QVERIFY(!dock.PropertyChanged(current.GetId(), QStringLiteral("name"), QStringLiteral("坏名"), refused));
        QVERIFY(!refused.GetInfo().isEmpty());
        QCOMPARE(projectItem->text(0), QStringLiteral("改名厂房"));
        QCOMPARE(projectItem->GetEntity()->GetName(), QStringLiteral("改名厂房"));
        // The table has to be back under its name before the next edit, which must succeed.
        QVERIFY(db.Exec(QStringLiteral("ALTER TABLE gone RENAME TO %1").arg(projectTable)));
        XInfo ok;
        // Edits another property on purpose: if the refused name were still on the item's entity,
        // saving the remark could carry it into the store, and the query below would find it.
        QVERIFY2(dock.PropertyChanged(current.GetId(), QStringLiteral("remark"), QStringLiteral("备注"), ok),
                 qPrintable(ok.GetInfo()));
        QCOMPARE(db.Scalar(QStringLiteral("SELECT name FROM %1 WHERE id='%2'").arg(projectTable, current.GetId()))
                     .toString(),
                 QStringLiteral("改名厂房"));

        // Without the privilege: text 507 and nothing changes.
        XUsersEntity nobody(QStringLiteral("e1"), QStringLiteral("wang"), QString(), QStringLiteral("13800000000"),
                            QStringLiteral("王"));
        // The global user points to a local object only for the one call that follows.
        X_APPLICATION.users = &nobody;
        XInfo denied;
        const bool changed = dock.PropertyChanged(current.GetId(), QStringLiteral("name"), QStringLiteral("无权"), denied);
        // Put back before the checks, because a failing QVERIFY leaves the function at once and
        // X_APPLICATION would then point to a dead local. This is why the result is first kept in
        // a variable.
        X_APPLICATION.users = user.get();
        QVERIFY(!changed);
        QCOMPARE(denied.GetInfo(), QStringLiteral("没有权限"));
        QCOMPARE(projectItem->text(0), QStringLiteral("改名厂房"));

        // The mouse entering the tree offers all entities each time.
        offers.clear();
        QEvent enter(QEvent::Enter);
        // sendEvent delivers at once and does not take ownership, so the same event on the stack
        // can be sent twice. Two events must give two offers.
        QCoreApplication::sendEvent(tree, &enter);
        QCoreApplication::sendEvent(tree, &enter);
        QCOMPARE(offers.size(), 2);
        QCOMPARE(offers.at(0).size(), 5); // three projects, the job and the batch

        // A failed read keeps what the tree showed and reports the failure.
        QList<QString> messages;
        connect(&dock, &XTreeDockwidget::SendCommandMsg, this, [&](XInfo& i) { messages.append(i.GetInfo()); });
        // With the table renamed, reading the projects fails while the rest of the database stays
        // usable.
        QVERIFY(db.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO gone").arg(projectTable)));
        dock.RefreshTree(0);
        // Renamed back before the checks, so a failing one does not leave the table missing for
        // the next init.
        QVERIFY(db.Exec(QStringLiteral("ALTER TABLE gone RENAME TO %1").arg(projectTable)));
        QCOMPARE(messages.size(), 1);
        QVERIFY(!messages.at(0).isEmpty());
        QCOMPARE(tree->topLevelItemCount(), 2);
        // Fetched again through the tree and not through the old group pointer, since RefreshTree
        // may have replaced the rows.
        QCOMPARE(Item(tree->topLevelItem(1 - projectRow))->childCount(), 2);
    }

    // The material tree: four kind groups, types under their kind, a type of unknown kind left out;
    // RefreshTree(1) switches the selector; dragging a material carries its ids as JSON.
    void MaterialTreeAndDrag()
    {
        XInfo info;
        XMaterialTypeEntity line(enterprise->GetId(), QStringLiteral("P60"), QStringLiteral("P60"), QString(),
                                 qav::entity::material::XMT_LINE, QColor(30, 120, 200));
        XMaterialTypeEntity glass(enterprise->GetId(), QStringLiteral("G5"), QStringLiteral("G5"), QString(),
                                  qav::entity::material::XMT_SLAB, QColor(30, 120, 200));
        // Kind 7 belongs to none of the four groups. The store accepts the type, and it is the
        // dock that leaves it out.
        XMaterialTypeEntity odd(enterprise->GetId(), QStringLiteral("X"), QStringLiteral("X"), QString(),
                                qav::entity::material::XMaterialType(7), QColor(30, 120, 200));
        for (auto* t : {&line, &glass, &odd})
            QVERIFY2(t->Save(info), qPrintable(info.GetInfo()));
        // The material names its type by id, and the tree hangs it below that type's row.
        XMaterialEntity frame(enterprise->GetId(), line.GetId());
        frame.SetName(QStringLiteral("P60框"));
        QVERIFY2(frame.Save(info), qPrintable(info.GetInfo()));

        XTreeDockwidget dock(nullptr);
        dock.RefreshTree(1);
        QCOMPARE(dock.GetTreeSelector()->currentData().toInt(), 1);
        auto* tree = dock.GetTreeWidget();
        QStringList groups;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            groups.append(tree->topLevelItem(i)->text(0));
        QCOMPARE(groups, (QStringList{"线材", "板材", "计数", "液体"}));
        XTreeWidgetItem* typeItem = Item(tree->topLevelItem(0)->child(0));
        QCOMPARE(typeItem->GetId(), line.GetId());
        QCOMPARE(tree->topLevelItem(1)->childCount(), 1);
        // A count cannot be negative, so a sum of 0 proves both groups empty.
        QCOMPARE(tree->topLevelItem(2)->childCount() + tree->topLevelItem(3)->childCount(), 0);
        XTreeWidgetItem* materialItem = Item(typeItem->child(0));
        QCOMPARE(materialItem->GetItemType(), 1024);
        QCOMPARE(materialItem->text(0), QStringLiteral("P60框"));

        QStringList mimes;
        // Stands in for the drag, so no real drag waits for a mouse. The text is read inside the
        // hook, while the QDrag is at hand.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind == XModalHook::Kind::Drag)
                mimes.append(qobject_cast<QDrag*>(request.object)->mimeData()->text());
            // The same result as a drag that was dropped nowhere.
            return int(Qt::IgnoreAction);
        });
        emit tree->itemPressed(materialItem, 0);
        emit tree->itemPressed(typeItem, 0);
        emit tree->itemPressed(tree->topLevelItem(0), 0);
        // Three presses give two drags: the material and its type start one, the kind group does
        // not.
        QCOMPARE(mimes.size(), 2);
        const QJsonObject material = QJsonDocument::fromJson(mimes.at(0).toUtf8()).object();
        QCOMPARE(material.value("materialId").toString(), frame.GetId());
        QCOMPARE(material.value("materialTypeId").toString(), line.GetId());
        QCOMPARE(QJsonDocument::fromJson(mimes.at(1).toUtf8()).object().value("materialTypeId").toString(),
                 line.GetId());

        // Changing the tree by hand builds from the data held; a refresh request reads the store again.
        XMaterialEntity sash(enterprise->GetId(), line.GetId());
        sash.SetName(QStringLiteral("P60扇"));
        QVERIFY2(sash.Save(info), qPrintable(info.GetInfo()));
        // Goes through tree 0 first, because choosing the index that is already current emits no
        // change and would build nothing.
        dock.GetTreeSelector()->setCurrentIndex(dock.GetTreeSelector()->findData(0));
        dock.GetTreeSelector()->setCurrentIndex(dock.GetTreeSelector()->findData(1));
        // Still one child: the store holds two materials by now, but the rebuild used the data
        // loaded earlier.
        QCOMPARE(tree->topLevelItem(0)->child(0)->childCount(), 1);
        dock.GetTreeSelector()->setCurrentIndex(dock.GetTreeSelector()->findData(0));
        dock.RefreshTree(1);
        QCOMPARE(dock.GetTreeSelector()->currentData().toInt(), 1);
        // The rebuilds replaced the rows, so the old pointers must not be used any more.
        typeItem = Item(tree->topLevelItem(0)->child(0));
        QCOMPARE(typeItem->childCount(), 2);
        // Picks the row by its name, so the test does not depend on the order of the two
        // materials.
        materialItem = Item(typeItem->child(0)->text(0) == frame.GetName() ? typeItem->child(0) : typeItem->child(1));
        QCOMPARE(materialItem->text(0), QStringLiteral("P60框"));

        // The search keeps the matching items and their ancestors.
        dock.GetSearchEdit()->setText(QStringLiteral("框"));
        QVERIFY(!materialItem->isHidden());
        // Chooses the sibling: if the match is child 0 it checks child 1, otherwise child 0.
        QVERIFY(typeItem->child(typeItem->indexOfChild(materialItem) == 0 ? 1 : 0)->isHidden());
        QVERIFY(tree->topLevelItem(1)->isHidden());
        dock.GetSearchEdit()->clear();
        QVERIFY(!tree->topLevelItem(1)->isHidden());
    }

    // The cost-application tree from the lists the enterprise holds: approved applications only,
    // older ones under their year, items titled with the material's name or their remark.
    void CostApplicationTree()
    {
        using qav::entity::jxc::XApplyCostEntity;
        using qav::entity::jxc::XApplyCostItemEntity;
        auto* glass = new XMaterialEntity(enterprise->GetId(), QStringLiteral("t1"));
        glass->SetName(QStringLiteral("白玻"));
        enterprise->AppendMaterial(glass);
        // Builds an application with the same title each time; number, status and time decide
        // where it appears and whether it appears at all.
        auto make = [&](const QString& number, int status, const QDateTime& submitted) {
            auto* apply = new XApplyCostEntity(enterprise->GetId(), user->GetId(), QStringLiteral("采购"),
                                               QString(), QString());
            apply->SetNumber(number);
            apply->SetProcessStatus(status);
            apply->SetSubmitTime(submitted);
            return apply;
        };
        // The status is a set of bits. 16 | 1 is 17 and contains 16, as does the older one with 16
        // alone, so both appear; the pending one with 1 lacks that bit and is left out.
        XApplyCostEntity* approved = make(QStringLiteral("A1"), 16 | 1, QDateTime::currentDateTime());
        XApplyCostEntity* pending = make(QStringLiteral("A2"), 1, QDateTime::currentDateTime());
        XApplyCostEntity* older = make(QStringLiteral("A3"), 16, QDateTime(QDate(2020, 2, 2), QTime(9, 0)));
        auto* known = new XApplyCostItemEntity(enterprise->GetId(), approved->GetId());
        known->SetNumber(QStringLiteral("1"));
        known->SetMaterialId(glass->GetId());
        auto* unknown = new XApplyCostItemEntity(enterprise->GetId(), approved->GetId());
        unknown->SetNumber(QStringLiteral("2"));
        // No material of the enterprise has this id, so the row takes its caption from the remark:
        // "2-运费". The item before it finds its material and becomes "1-白玻".
        unknown->SetMaterialId(QStringLiteral("gone"));
        unknown->SetRemark(QStringLiteral("运费"));
        // GetItemList gives access to the application's own list, so the append changes the
        // application itself.
        approved->GetItemList().append(known);
        approved->GetItemList().append(unknown);
        enterprise->SetApplyCostList({approved, pending, older});

        XTreeDockwidget dock(nullptr);
        auto* selector = dock.GetTreeSelector();
        // Switched through the selector and not with RefreshTree, which would read the store,
        // where these applications were never saved.
        selector->setCurrentIndex(selector->findData(2));
        auto* tree = dock.GetTreeWidget();
        QCOMPARE(tree->topLevelItemCount(), 1);
        XTreeWidgetItem* root = Item(tree->topLevelItem(0));
        QCOMPARE(root->GetItemType(), 1025);
        QCOMPARE(root->text(0), QStringLiteral("费用申请"));
        // Three applications give two rows: A1 directly, A3 inside its year group, and A2 not at
        // all.
        QCOMPARE(root->childCount(), 2);
        XTreeWidgetItem* first = Item(root->child(0));
        QCOMPARE(first->text(0), QStringLiteral("A1-采购"));
        QCOMPARE(first->GetHelpType(), 135);
        QCOMPARE(first->child(0)->text(0), QStringLiteral("1-白玻"));
        QCOMPARE(first->child(1)->text(0), QStringLiteral("2-运费"));
        XTreeWidgetItem* year = Item(root->child(1));
        QCOMPARE(year->GetItemType(), 1002);
        QCOMPARE(year->text(0), QStringLiteral("2020"));
        QCOMPARE(year->child(0)->text(0), QStringLiteral("A3-采购"));

        QStringList mimes;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind == XModalHook::Kind::Drag)
                mimes.append(qobject_cast<QDrag*>(request.object)->mimeData()->text());
            return int(Qt::IgnoreAction);
        });
        emit tree->itemPressed(first->child(1), 0);
        emit tree->itemPressed(first, 0);
        // Only the item row starts a drag; pressing the application's own row starts none.
        QCOMPARE(mimes.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(mimes.at(0).toUtf8()).object().value("applyCostItemId").toString(),
                 unknown->GetId());
    }

    // What each item of a project opens on double-click, 1020 with its semi-finished type; folders
    // open nothing and toggle instead. The context menu holds the item's commands and then refresh.
    void ProjectItemCommands()
    {
        XInfo info;
        XProjectEntity project(enterprise->GetId(), QStringLiteral("厂房"), QString(), QDateTime::currentDateTime());
        QVERIFY2(project.Save(info), qPrintable(info.GetInfo()));
        XEngineeringEntity job(enterprise->GetId(), project.GetId(), QStringLiteral("一号楼"));
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        auto* semi = new qav::entity::produce::XSemiFinishedTypeEntity(enterprise->GetId(), QStringLiteral("扇"),
                                                                        QString());
        // Must be in the enterprise before the dock is built, as no refresh follows. The 1020 row
        // under the job comes from it.
        enterprise->AppendSemiFinishedType(semi);

        XTreeDockwidget dock(nullptr);
        dock.resize(400, 900);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        auto* tree = dock.GetTreeWidget();
        QList<Sent> views;
        connect(&dock, &XTreeDockwidget::SendOpenView, this, [&](QAction* a) { views.append(Record(a)); });
        // The menu's command actions, submenus included; the hook picks the first top-level one.
        QList<Sent> menu;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::Menu)
                return {};
            auto* root = qobject_cast<QMenu*>(request.object);
            // A std::function, because the lambda has to call itself for submenus. Entries are
            // listed in menu order, a submenu's commands at the place where the submenu stands.
            std::function<void(QMenu*)> collect = [&](QMenu* m) {
                for (QAction* a : m->actions()) {
                    if (a->menu())
                        collect(a->menu());
                    else
                        menu.append(Record(a));
                }
            };
            collect(root);
            // Skips submenus, so for a menu whose own command sits in one the answer is the
            // refresh entry.
            for (QAction* a : root->actions())
                if (!a->menu())
                    return QVariant::fromValue(a);
            return {};
        });
        // One row per item type: the double-click command, with 0 for folders that open nothing,
        // the entity id the command must carry, and the menu's commands in order. Type 1014 opens
        // 5 on double-click, yet its menu holds only 10038. The id is empty where no check reads
        // it.
        const struct
        {
            int type;
            int command;
            QString entityId;
            QList<int> menuCommands;
        } cases[] = {{1006, 4, project.GetId(), {4, 10038}},   {1008, 107, job.GetId(), {107, 10038}},
                     {1009, 114, job.GetId(), {114, 10038}},   {1014, 5, project.GetId(), {10038}},
                     {1015, 6, project.GetId(), {10038}},      {1016, 7, project.GetId(), {7, 10038}},
                     {1017, 8, project.GetId(), {8, 10038}},   {1018, 9, project.GetId(), {10038}},
                     {1020, 502, job.GetId(), {502, 10038}},   {1003, 0, project.GetId(), {101, 10038}},
                     {1004, 0, project.GetId(), {201, 10038}}, {1007, 0, QString(), {10038}},
                     {1019, 0, QString(), {10038}}};
        for (const auto& c : cases) {
            const QByteArray name = QByteArray::number(c.type);
            XTreeWidgetItem* item = nullptr;
            // With several rows of one type the last one would win; the single project, job and
            // semi-finished type keep the choice clear.
            for (XTreeWidgetItem* candidate : tree->GetItemList())
                if (candidate->GetItemType() == c.type)
                    item = candidate;
            // The type number is the failure message, since all cases share the same lines.
            QVERIFY2(item, name.constData());

            // Needed in every round, because the double-click on a folder in an earlier case has
            // collapsed it and hidden the rows below.
            tree->expandAll();
            // Brings the row into the viewport, so that the point taken from its rectangle hits
            // it.
            tree->scrollToItem(item);
            views.clear();
            menu.clear();
            dock.TreeRightMenu(tree->visualItemRect(item).center());
            QList<int> menuCommands;
            for (const Sent& s : menu)
                menuCommands.append(s.type);
            QVERIFY2(menuCommands == c.menuCommands, name.constData());
            QCOMPARE(menu.first().origin, 2);
            // A single entry is just refresh, which has no entity to compare. With more, the first
            // is the item's own command.
            if (c.menuCommands.size() > 1) {
                QCOMPARE(menu.first().params.value("curEntityId").toString(), c.entityId);
                if (c.type == 1020)
                    QCOMPARE(menu.first().params.value("type_id").toString(), semi->GetId());
            }
            // The picked entry (the first outside a submenu) reaches the main window as its command.
            const int picked = (c.type == 1003 || c.type == 1004) ? 10038 : c.menuCommands.first();
            QCOMPARE(views.size(), 1);
            QCOMPARE(views.at(0).type, picked);

            // Drops what the menu sent, so that the checks below see only the double-click.
            views.clear();
            const bool expanded = item->isExpanded();
            emit tree->itemDoubleClicked(item, 0);
            if (c.command == 0) {
                QVERIFY2(views.isEmpty(), name.constData());
                // Compared with the state just before the double-click, so the check holds whether
                // the folder was open or closed.
                QCOMPARE(item->isExpanded(), !expanded);
                continue;
            }
            QCOMPARE(views.size(), 1);
            QCOMPARE(views.at(0).origin, 2);
            QCOMPARE(views.at(0).type, c.command);
            QCOMPARE(views.at(0).params.value("curEntityId").toString(), c.entityId);
            if (c.type == 1020)
                QCOMPARE(views.at(0).params.value("type_id").toString(), semi->GetId());
        }
    }

private:
    // Declared first and so destroyed last, after the enterprise and the user.
    qav::test::XTestDatabase db;
    std::unique_ptr<XUsersEntity> user;
    std::unique_ptr<XEnterpriseEntity> enterprise;
};

// Creates the application object that widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstXTreeDockwidget)
#include "tst_x_tree_dockwidget.moc"
