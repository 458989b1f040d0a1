// The navigation and property docks as a person sees them: the real main window on a seeded SQLite
// enterprise. The screenshot goes beside the test program.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_database.h"
#include "api_cpp/other/x_data_source.h"
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::ui::custom::XTreeWidgetItem;

// Runs the whole main window on a small stored enterprise and follows one project through the
// docks: hovering and clicking in the tree fills the property table, an edit there goes to the
// database and back to the tree, and a double click asks for a view. The setup opens the database,
// publishes a user with every mapped privilege and loads the interface configuration before any
// window exists. The single test is one long sequence in which each step relies on the selection
// and data left by the earlier ones.
class TstNavigationInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        // Drops the window settings stored by an earlier run, so they can not influence how the
        // docks appear in this one.
        QSettings().remove(QStringLiteral("mainWindow"));
        QString why;
        QVERIFY2(db.Open(qav::core::XDST_SQLITE, QStringLiteral("navigation"),
                         {"XUiConfigEntity", "XLatelyEntity", "XProjectEntity", "XCustomerEntity", "XEngineeringEntity", "XBatchEntity",
                          "XDoorWindowEntity", "XProcessDrawEntity", "XMaterialPlanEntity", "XUsersLogEntity"},
                         &why),
                 qPrintable(why));
        user = std::make_unique<XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                              QStringLiteral("13812345678"), QStringLiteral("李工"));
        QList<XUsersPrivilegesEntity*> grants;
        const auto& map = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        // One grant for each key of the map, so a privilege added there is covered without a
        // change here.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            grants.append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), it.key()));
        user->SetUPList(grants);
        X_APPLICATION.moduleFlags = 0x1;
        X_APPLICATION.clientType = 1;
        // The application gets raw pointers; the test object keeps ownership until its end.
        X_APPLICATION.users = user.get();
        enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(user->GetId(), QStringLiteral("门窗厂"));
        X_APPLICATION.enterprise = enterprise.get();
        qav::service::ui::XUiConfigService::GetService().InitData(QStringLiteral("e1"), user->GetId());
    }
    void cleanupTestCase()
    {
        // Cleared while the entities still exist, since the members are destroyed only after this
        // slot.
        X_APPLICATION.users = nullptr;
        X_APPLICATION.enterprise = nullptr;
    }

    void BrowseAndEdit()
    {
        const int year = QDate::currentDate().year();
        XInfo info;
        qav::entity::customer::XProjectEntity current(enterprise->GetId(), QStringLiteral("滨江花园"), QString(),
                                                     QDateTime::currentDateTime());
        // Two projects, one from now and one from two years back, lead to the two top-level items
        // expected below. The year is counted from today, so the gap stays the same whenever the
        // test runs.
        qav::entity::customer::XProjectEntity old(enterprise->GetId(), QStringLiteral("老城改造"), QString(),
                                                 QDateTime(QDate(year - 2, 3, 1), QTime(9, 0)));
        // The second save is skipped if the first fails, so info still holds the reason of the one
        // that failed.
        QVERIFY2(current.Save(info) && old.Save(info), qPrintable(info.GetInfo()));
        qav::entity::customer::XEngineeringEntity job(enterprise->GetId(), current.GetId(), QStringLiteral("一号楼"));
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));

        // Whatever the opened views ask is answered with nothing, so that no dialog waits for a person.
        qav::ui::custom::XModalHook::Scope quiet([](const qav::ui::custom::XModalHook::Request&) { return QVariant(); });
        // Deleted by hand at the end, while the hook above is still in scope, so questions asked
        // during closing are answered as well.
        auto* window = new qav::ui::XMainWindow(nullptr);
        QVERIFY(window->Init());
        window->resize(1600, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* treeDock = window->GetTreeDockwidget();
        auto* propertyDock = window->GetPropertyDockwidget();
        QVERIFY(treeDock && propertyDock);
        propertyDock->show();
        // A dock that shares its place with others as tabs can be hidden behind them, so it is
        // also brought to the front.
        propertyDock->raise();
        auto* tree = treeDock->GetTreeWidget();
        QCOMPARE(tree->topLevelItemCount(), 2);

        // The mouse entering the tree fills the selector; a click on the project shows its rows.
        QEvent enter(QEvent::Enter);
        // sendEvent delivers at once, so the selector can be checked in the next line.
        QCoreApplication::sendEvent(tree, &enter);
        QCOMPARE(propertyDock->GetEntitySelector()->count(), 3);
        XTreeWidgetItem* projectItem = tree->GetEntityItem(current.GetId());
        // An item under a collapsed parent has no rectangle, and the click below would miss it.
        tree->expandAll();
        // Item views receive the mouse on their viewport, and visualItemRect uses the same
        // coordinates.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(projectItem).center());
        const auto& rows = propertyDock->GetPropertyTable()->GetTableWidget()->GetRowList();
        QVERIFY(!rows.isEmpty());
        qav::ui::custom::XTableRow* nameRow = nullptr;
        // The row is found by its property name, so its place in the table may change.
        for (auto* row : rows)
            if (row->GetPropertyName() == QLatin1String("name"))
                nameRow = row;
        QVERIFY(nameRow);
        // Unit 1 of a row holds the value; unit 0 is the caption cell, whose info is used for the
        // hint further down.
        QCOMPARE(nameRow->GetUnitList().at(1)->GetValue().toString(), QStringLiteral("滨江花园"));

        // Editing "name" in the table: the stored row (read on a second connection) and the item.
        emit propertyDock->GetPropertyTable()->SendEdit(current.GetId(), QStringLiteral("name"),
                                                        QVariant(QStringLiteral("滨江花园二期")));
        QCOMPARE(projectItem->text(0), QStringLiteral("滨江花园二期"));
        QCOMPARE(propertyDock->GetEntitySelector()->currentText().contains(QStringLiteral("滨江花园二期")), true);
        {
            // The table is looked up by the end of its name, so the test does not depend on what
            // stands before "project".
            const QString table =
                db.Scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%project'"))
                    .toString();
            // A connection of its own reads the stored row and not a value held in memory. The
            // inner block ends the query and this handle before removeDatabase, which needs the
            // connection to be out of use.
            QSqlDatabase second = QSqlDatabase::cloneDatabase(db.GetDataSource()->GetSqlDatabase(), QStringLiteral("second"));
            QVERIFY(second.open());
            QSqlQuery query(second);
            QVERIFY(query.exec(QStringLiteral("SELECT name FROM %1 WHERE id='%2'").arg(table, current.GetId())));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("滨江花园二期"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("second"));

        // Double-clicking the job's door/window table sends (2, 107, curEntityId = the job) on.
        QList<QVariantList> sent;
        // Records every request for a view, so the count below also shows that one double click
        // sends just one.
        connect(treeDock, &qav::ui::dockwidget::XTreeDockwidget::SendOpenView, this, [&](QAction* a) {
            auto* x = qobject_cast<qav::ui::custom::XAction*>(a);
            sent.append({int(x->GetCommandOrigin()), int(x->GetCommandType()), x->GetParam().value("curEntityId")});
        });
        XTreeWidgetItem* jobItem = tree->GetEntityItem(job.GetId());
        XTreeWidgetItem* doorWindowTable = static_cast<XTreeWidgetItem*>(jobItem->child(0));
        QCOMPARE(doorWindowTable->text(0), QStringLiteral("实例表"));
        // The item must be within the visible part of the tree, where a person could reach it; the
        // double click itself is then emitted as a signal.
        tree->scrollToItem(doorWindowTable);
        QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(doorWindowTable).center()));
        emit tree->itemDoubleClicked(doorWindowTable, 0);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0), (QVariantList{2, 107, job.GetId()}));

        // The hint of the name row in the panel, then the picture of the docks.
        propertyDock->RowInfo({nameRow->GetUnitList().at(0)->GetInfo(), XInfo(QStringLiteral("项目的名称，显示在导航和报表中。"))});
        // Lets pending layout and paint events run before the picture is taken.
        QTest::qWait(100);
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/navigation_docks.png");
        QVERIFY(window->grab().save(path));
        window->close();
        delete window;
    }

private:
    // Members are destroyed in reverse order, so the enterprise and the user go before the
    // database.
    qav::test::XTestDatabase db;
    std::unique_ptr<XUsersEntity> user;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise;
};

// Starts a widget application for the real window; the moc include below is needed for a Q_OBJECT
// class defined in a source file.
QTEST_MAIN(TstNavigationInMainWindow)
#include "tst_navigation_in_main_window.moc"
