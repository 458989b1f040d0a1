// The warehouses as a user reaches them in the real main window on a seeded SQLite database: 807
// adds a warehouse with the list's own button, stock is placed in it, a double click opens its
// management view (808) whose "物品" tab shows the stock; after an issue of 3 the reopened view
// shows 3 less. Screenshots of the X screen are kept.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/jxc/x_in_storage_wl_view.h"
#include "ui/view/jxc/x_storage_manage_view.h"
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "x_test_table.h"
#include "ui/view/jxc/x_storage_view.h"
#include "ui/x_main_window.h"
#include "resources/x_app_resources.h"
#include "x_jxc_view_world.h"
#include "x_main_window_test.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace qav::core;

// Both tests drive one real main window over one SQLite database, opened once in initTestCase and
// not reset in between, so the second test meets the rows and open views the first left behind.
// Documents the user would not make here are written through their services with Stored, which
// hands back the id the next record refers to. The tests then send command types with Run or press
// buttons, and check the view that Current() reports by casting it to the expected class and
// comparing its entity id. Screenshots are taken along the way.
class TestStorageMainWindow : public qav::test::XMainWindowTest
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Supplies the bolt that both tests put into their batches. Declared after db_, so it is
    // destroyed before the database even if cleanupTestCase has not released it.
    std::unique_ptr<qav::test::XWarehouseWorld> world_;

private slots:
    void initTestCase()
    {
        // Expected texts are partly Chinese literals and partly fetched with Tr, so the language
        // is fixed before any widget builds its captions.
        XLanguage::LANGUAGE_TYPE = 0;
        qav::InitAppResources();
        QStringList classes = qav::test::WarehouseClasses();
        classes << "XLatelyEntity" << "XTaskFlowEntity" << "XPrintWidgetEntity" << "XEnterpriseEntity"
                << "XUiConfigEntity" << "XMaterialBrandEntity";
        QString why;
        // If this fails, Qt Test runs none of the test functions but still calls cleanupTestCase,
        // where resetting the empty window_ and world_ does no harm.
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("storage_window"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XWarehouseWorld>(QStringLiteral("e1"));
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("仓管"));
        users->SetEnterpriseId(QStringLiteral("e1"));
        // Collects privileges rather than commands: besides the two fixed ones, each key of the
        // map whose command list holds one of the seven types is added. Being a set, it keeps a
        // privilege that covers both 807 and 808 once, so the user gets a single entry for it.
        QSet<int> granted{804, 816};
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            for (int type : {807, 808, 809, 810, 842, 843, 844})
                if (it.value().contains(type))
                    granted.insert(it.key());
        for (int type : granted)
            users->GetUPList().append(
                new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), users->GetId(), type));
        // The application holds a plain pointer; cleanupTestCase deletes the object and clears the
        // pointer.
        qav::X_APPLICATION.users = users;
        // A second object with the same id and name serves only to write the user's row. The first
        // one, carrying the privileges, stays alive in the application.
        auto* stored = new qav::entity::basics::XUsersEntity(users->GetId(), users->GetName());
        stored->SetEnterpriseId(QStringLiteral("e1"));
        qav::test::Stored(qav::service::basics::XUsersService::GetService(), stored);
        delete stored;
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        // Press accepts a button only if it is visible, which a child widget is not until its
        // window has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window goes before the user and the world, so no view outlives the objects it was
        // opened with.
        window_.reset();
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
    }

    void addWarehouseAndSeeItsStock();
    void entryButtonsOpenTheirViews();

private:
    // Clicks the push button captioned `caption` inside `parent` (or the entry of a merged row menu
    // of that caption); false when there is none.
    static bool Press(QWidget* parent, const QString& caption)
    {
        // The result says that a caption was found, not that anything happened: click() and
        // trigger() do nothing on a disabled button or action. Callers therefore follow up with
        // WaitFor.
        for (QPushButton* button : parent->findChildren<QPushButton*>()) {
            if (button->text() == caption && button->isVisible()) {
                button->click();
                return true;
            }
            // Menu entries are triggered without opening the menu, so neither the menu nor its
            // button has to be visible.
            if (QMenu* menu = button->menu())
                for (QAction* action : menu->actions())
                    if (action->text() == caption) {
                        action->trigger();
                        return true;
                    }
        }
        return false;
    }
    // Processes events until a view of class T is in front, for at most 10 seconds. The outcome of
    // the wait is dropped and the cast repeated, so a timeout comes back as null and callers must
    // check it.
    template <typename T>
    T* WaitFor()
    {
        QTest::qWaitFor([this]() { return qobject_cast<T*>(Current()) != nullptr; }, 10000);
        return qobject_cast<T*>(Current());
    }
};

void TestStorageMainWindow::addWarehouseAndSeeItsStock()
{
    QCOMPARE(Run(807), QString());
    auto* list = qobject_cast<qav::ui::view::XStorageView*>(Current());
    QVERIFY(list);
    QTest::mouseClick(list->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
    // Holds only while the database has no other warehouse. entryButtonsOpenTheirViews stores one,
    // so this test has to stay declared first: Qt Test runs the slots in declaration order.
    QCOMPARE(list->GetStorageList().size(), 1);
    const QString storageId = list->GetStorageList().first()->GetId();
    QVERIFY(!Shot(QStringLiteral("storage_list_in_main_window.png")).isNull());

    // A confirmed receipt of 10 bolts placed in the new warehouse.
    auto* receipt = new qav::entity::jxc::XInStorageEntity(QStringLiteral("e1"), QStringLiteral("u1"));
    receipt->SetProcessStatus(3);
    receipt->SetStorageManagerUsersId(QStringLiteral("u1"));
    const QString receiptId = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    auto* batch = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    // A batch of type 2 names its material itself; one of type 0 would reach it through a
    // cost-application line.
    batch->SetType(2);
    batch->SetMaterialId(world_->bolt->GetId());
    batch->SetAmound(10);
    const QString batchId = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
    delete batch;
    auto* place = new qav::entity::jxc::XWarehouseLocationEntity(batchId, storageId);
    place->SetAmound(10);
    qav::test::Stored(qav::service::jxc::XWarehouseLocationService::GetService(), place);
    delete place;

    // The new warehouse has not been renamed, so its label is still the default one, the text of
    // Tr(1068).
    auto* manage = OpenFromList(list, XLanguage::Tr(1068));
    QVERIFY(manage);
    QCOMPARE(manage->GetEntityId(), storageId);
    QCOMPARE(manage->GetTabWidget()->tabText(manage->GetTabWidget()->currentIndex()), XLanguage::Tr(104));
    QCOMPARE(StockCell(manage), QStringLiteral("10(个)"));
    QVERIFY(!Shot(QStringLiteral("storage_manage_in_main_window_before_issue.png")).isNull());
    // Closed so that the opening after the issue builds a new view instead of showing the figures
    // already loaded.
    QVERIFY(CloseCurrent());

    auto* issue = new qav::entity::jxc::XOutStorageEntity(QStringLiteral("e1"), QStringLiteral("u1"));
    // The status matters: an issue left at 0 is still editable and would not be taken off the
    // stock.
    issue->SetProcessStatus(3);
    const QString issueId = qav::test::Stored(qav::service::jxc::XOutStorageService::GetService(), issue);
    delete issue;
    // The line names the batch, not the warehouse; the stock follows through the batch's place: 10
    // received - 3 issued = 7.
    auto* line = new qav::entity::jxc::XOutStorageItemEntity(issueId, batchId, 3);
    qav::test::Stored(qav::service::jxc::XOutStorageItemService::GetService(), line);
    delete line;

    Run(807); // the open list comes to the front
    list = qobject_cast<qav::ui::view::XStorageView*>(Current());
    QVERIFY(list);
    manage = OpenFromList(list, XLanguage::Tr(1068));
    QVERIFY(manage);
    QCOMPARE(StockCell(manage), QStringLiteral("7(个)"));
    QVERIFY(!Shot(QStringLiteral("storage_manage_in_main_window_after_issue.png")).isNull());
}

// The entry buttons of the warehouse list, the receipts and a receipt's lines, pressed as a user
// does, each bring their view to the front of the dock: "补货明细" the replenishment list,
// "查询未完成仓储配置记录" the receipts whose goods wait for places, "仓储配置" the places of a line.
void TestStorageMainWindow::entryButtonsOpenTheirViews()
{
    auto* storage = new qav::entity::jxc::XStorageEntity(QStringLiteral("e1"), QStringLiteral("二号库"), QString());
    qav::test::Stored(qav::service::jxc::XStorageService::GetService(), storage);
    delete storage;
    auto* receipt = new qav::entity::jxc::XInStorageEntity(QStringLiteral("e1"), QStringLiteral("u1"));
    receipt->SetProcessStatus(3);
    const QString receiptId = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    // No place is stored for these 4 bolts, which is what puts the receipt among those waiting
    // further down. The first test's receipt has all 10 of its bolts placed.
    auto* batch = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    batch->SetType(2);
    batch->SetMaterialId(world_->bolt->GetId());
    batch->SetAmound(4);
    const QString batchId = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
    delete batch;

    Run(807); // opens the list, or brings the open one to the front
    QVERIFY(qobject_cast<qav::ui::view::XStorageView*>(Current()));
    // Run has just sent a command and the click below sends another; the wait keeps the two apart.
    // The same pause precedes the later presses.
    qav::test::WaitPastCommandBuffer();
    QPushButton* replenish = DockButton(QStringLiteral("补货明细"));
    QVERIFY(replenish);
    replenish->click();
    QVERIFY(WaitFor<qav::ui::view::XStorageReplenishView>());

    Run(809);
    auto* receipts = qobject_cast<qav::ui::view::XInStorageView*>(Current());
    QVERIFY(receipts);
    qav::test::WaitPastCommandBuffer();
    QVERIFY(Press(receipts->GetTable(), QStringLiteral("查询未完成仓储配置记录")));
    auto* waiting = WaitFor<qav::ui::view::XInStorageWlView>();
    QVERIFY(waiting);
    QVERIFY(qav::test::TableRowIds(waiting->GetTable()->GetTableWidget()).contains(receiptId));
    QVERIFY(!Shot(QStringLiteral("storage_waiting_for_places_in_main_window.png")).isNull());

    Run(809); // the open receipts come to the front
    receipts = qobject_cast<qav::ui::view::XInStorageView*>(Current());
    QVERIFY(receipts);
    qav::test::WaitPastCommandBuffer();
    // The receipt of the first test is listed too, so the press is confined to the buttons of this
    // receipt's own row.
    auto* row = receipts->GetTable()->GetTableWidget()->GetRowByEntityId(receiptId);
    QVERIFY(row && row->GetOperationBtnParentWidget());
    QVERIFY(Press(row->GetOperationBtnParentWidget(), XLanguage::Tr(1091)));
    auto* lines = WaitFor<qav::ui::view::XInStorageItemView>();
    QVERIFY(lines);
    // The class alone would not show that the right row was opened; the entity id does.
    QCOMPARE(lines->GetEntity()->GetId(), receiptId);
    qav::test::WaitPastCommandBuffer();
    // From here row belongs to the table of lines, whose rows are found by batch id.
    row = lines->GetTable()->GetTableWidget()->GetRowByEntityId(batchId);
    QVERIFY(row && row->GetOperationBtnParentWidget());
    QVERIFY(Press(row->GetOperationBtnParentWidget(), XLanguage::Tr(1475) + XLanguage::Tr(334)));
    auto* places = WaitFor<qav::ui::view::XWarehouseLocationView>();
    QVERIFY(places);
    QCOMPARE(places->GetEntity()->GetId(), batchId);
    QVERIFY(!Shot(QStringLiteral("storage_line_places_in_main_window.png")).isNull());
}

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestStorageMainWindow)
#include "tst_x_storage_main_window.moc"
