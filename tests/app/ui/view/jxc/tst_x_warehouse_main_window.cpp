// The warehouse views as a user reaches them: the real main window on a seeded SQLite database,
// commands through the dispatcher, the dock's own buttons. 仓库分类: a root, a child, a storage
// picked, saved and reopened; 退换货: a record added, its lines opened, a batch picked and given an
// amount, saved, the line view closed, the record sealed. Screenshots of the X screen are kept.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/ui/dialog/x_select_customer_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "core/x_command_analyzing.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/basics/x_general_classification_view.h"
#include "ui/view/jxc/x_returns_exchanges_item_view.h"
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "ui/x_main_window.h"
#include "x_jxc_view_world.h"
#include "x_main_window_driver.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::ui::custom::XModalHook;

// Drives one shared main window through numeric commands and button clicks, then checks the
// outcome both on screen and in entities reloaded through the services. Setup fills the database,
// the global user and the module flags before the window is built, and cleanup takes them down
// with the window first. Each test stores its own entities, opens a view with Run and casts
// Current() to the expected class. Modal dialogs and menus would block the test, so an XModalHook
// scope that answers them is in place before the click or signal that opens them.
class TestWarehouseMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XWarehouseWorld> world_;
    std::unique_ptr<qav::ui::XMainWindow> window_;

    // Returns the text the command left in its XInfo; the tests treat an empty string as success.
    // The wait comes first, so calls can follow one another without a pause of their own. The
    // tests read Current() straight after it, without polling.
    QString Run(XCommandType type, const QVariantMap& params = {})
    {
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, type, params, info);
        return info.GetInfo();
    }
    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }
    QPushButton* DockButton(const QString& caption) const { return qav::test::DockButton(*window_, caption); }
    // Matches the exact caption and skips hidden buttons, so the widget has to be on a shown tab.
    // Returns null when nothing matches, which callers check before clicking.
    QPushButton* ButtonIn(QWidget* widget, const QString& caption) const
    {
        for (QPushButton* button : widget->findChildren<QPushButton*>())
            if (button->text() == caption && button->isVisible())
                return button;
        return nullptr;
    }
    // Finds the tab by the current view's index and closes it. Flushing DeferredDelete carries out
    // pending deleteLater calls now rather than at some later event loop pass, so pointers into
    // the closed view must be fetched again.
    void CloseCurrent()
    {
        auto* views = window_->GetViewDockwidget();
        views->TabClose(views->GetViewList().indexOf(Current()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Shot(const QString& name)
    {
        // The wait runs the event loop, giving pending paints time to reach the screen before it
        // is grabbed.
        QTest::qWait(150);
        // Window id 0 grabs the whole screen, not just the main window. QVERIFY returns from this
        // helper alone: a failed save marks the test as failed, but the caller goes on.
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(qav::test::ScreenshotPath(name)));
    }

private slots:
    void initTestCase()
    {
        // Menu captions below join translated text with literal Chinese such as 根级, so the
        // language is fixed before any caption is built.
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::WarehouseClasses();
        classes << "XLatelyEntity" << "XTaskFlowEntity" << "XPrintWidgetEntity" << "XEnterpriseEntity";
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("warehouse_window"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XWarehouseWorld>(QStringLiteral("e1"));
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("仓管"));
        users->SetEnterpriseId(QStringLiteral("e1"));
        // Works backwards from commands to privileges: a privilege is granted when its command
        // list holds 833, 834 or 835. The set keeps a privilege that holds, say, both 833 and 834
        // from being granted twice.
        QSet<int> granted;
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            for (int type : {833, 834, 835})
                if (it.value().contains(type))
                    granted.insert(it.key());
        for (int type : granted)
            users->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), users->GetId(), type));
        // This object stays the signed-in user until cleanupTestCase deletes it.
        qav::X_APPLICATION.users = users;
        // The applicant's name comes from the enterprise's stored users.
        auto* stored = new qav::entity::basics::XUsersEntity(users->GetId(), users->GetName());
        // A second object with the same id and name goes to the database and is deleted right
        // after, apart from the one held in X_APPLICATION.
        stored->SetEnterpriseId(QStringLiteral("e1"));
        qav::test::Stored(qav::service::basics::XUsersService::GetService(), stored);
        delete stored;
        // Plain assignment replaces whatever flags were set, so the window is built with this one
        // bit alone.
        qav::X_APPLICATION.moduleFlags = 0x1;
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        // ButtonIn looks at visibility and the mouse clicks need laid-out widgets, so no test
        // starts before the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window goes first, while the user and the seeded world it was built on still exist.
        // The user pointer is cleared after the delete so that it does not dangle.
        window_.reset();
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
    }

    void storageClassificationRoundTrip();
    void returnRecordFromAddToSeal();
};

// Checks the classification twice: by reloading the storage after the save, and by closing the
// view and opening a fresh one that has to rebuild the tree from stored data.
void TestWarehouseMainWindow::storageClassificationRoundTrip()
{
    auto* storage = new qav::entity::jxc::XStorageEntity(QStringLiteral("e1"), QStringLiteral("北仓"), QString());
    // Only the id is needed from here on, so the entity is deleted once stored.
    const QString storageId = qav::test::Stored(qav::service::jxc::XStorageService::GetService(), storage);
    delete storage;
    QCOMPARE(Run(833), QString());
    auto* view = qobject_cast<qav::ui::view::XGeneralClassificationView*>(Current());
    QVERIFY(view);
    auto* tree = view->GetTree();
    // The hook must exist before the signal is emitted, because the menu is requested while the
    // signal is being handled. It answers a menu with the wanted entry and any other request with
    // an invalid QVariant. A null item means a point near the corner of the tree instead of a row.
    // The tree is captured by reference, so the lambdas follow the variable when it is pointed at
    // the reopened view.
    auto menu = [&tree](QTreeWidgetItem* item, const QString& entry) {
        XModalHook::Scope scope([entry](const XModalHook::Request& r) {
            return r.kind == XModalHook::Kind::Menu ? QVariant(entry) : QVariant();
        });
        emit tree->customContextMenuRequested(item ? tree->visualItemRect(item).center() : QPoint(5, 5));
    };
    auto click = [&tree](QTreeWidgetItem* item) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    };
    // Selecting the old text first makes the typed name replace it rather than extend it; Return
    // then ends the edit.
    auto type = [&view](const QString& name) {
        view->GetNameEdit()->setFocus();
        view->GetNameEdit()->selectAll();
        QTest::keyClicks(view->GetNameEdit(), name);
        QTest::keyClick(view->GetNameEdit(), Qt::Key_Return);
    };
    menu(nullptr, XLanguage::Tr(2) + QStringLiteral("根级"));
    // The new root has to be the current item before typing, as the name edit works on the
    // selected node.
    click(tree->GetItemList().first());
    type(QStringLiteral("North"));
    menu(tree->GetItemList().first(), XLanguage::Tr(2) + QStringLiteral("子级"));
    // The id is taken before the child is renamed and stays its key for the rest of the test, also
    // after the view is reopened.
    const QString childId = view->GetRoots().first()->GetSubList().first()->GetId();
    click(tree->GetItemById(childId));
    type(QStringLiteral("Beijing"));
    {
        // Answers the picker without showing it: OperationBtn is invoked by name with the pick
        // caption and the storage id, as if that row's button had been pressed. A call by name is
        // resolved at run time, so the argument types must match the method's signature exactly.
        XModalHook::Scope scope([storageId](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectCustomerDialog*>(request.object))
                QMetaObject::invokeMethod(dialog, "OperationBtn", Q_ARG(QString, XLanguage::Tr(23)),
                                          Q_ARG(QList<QVariant>, QList<QVariant>{storageId}));
            return QVariant(0);
        });
        QPushButton* pick = ButtonIn(view->GetTable(), XLanguage::Tr(23));
        QVERIFY(pick);
        QTest::mouseClick(pick, Qt::LeftButton);
    }
    // Exactly one row with the picked storage is expected, still unsaved at this point.
    QCOMPARE(qav::test::TableRowIds(view->GetTable()->GetTableWidget()), QStringList({storageId}));
    QPushButton* save = DockButton(XLanguage::Tr(41));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    // Polls, since the changed flag may clear some time after the click; reloading earlier could
    // read the old row.
    QTRY_VERIFY(!view->GetIsChanged());
    // Reads the storage back through the service, so the child's id is checked as stored and not
    // as held by the view.
    std::unique_ptr<qav::entity::jxc::XStorageEntity> filed(qav::service::jxc::XStorageService::GetService().Get(storageId));
    QCOMPARE(filed->GetJxcClassifyId(), childId);
    CloseCurrent();

    QCOMPARE(Run(833), QString());
    view = qobject_cast<qav::ui::view::XGeneralClassificationView*>(Current());
    QVERIFY(view);
    tree = view->GetTree();
    // One root with the typed name shows that the saved tree came back without duplicates.
    QCOMPARE(view->GetRoots().size(), 1);
    QCOMPARE(view->GetRoots().first()->GetName(), QStringLiteral("North"));
    auto* childItem = tree->GetItemById(childId);
    QVERIFY(childItem);
    QCOMPARE(childItem->text(0), QStringLiteral("Beijing"));
    click(childItem);
    // Column 1 spells the path from root to leaf, each name in brackets: North and its child
    // Beijing give [North]->[Beijing].
    QCOMPARE(qav::test::TableText(view->GetTable()->GetTableWidget(), storageId, 1), QStringLiteral("[North]->[Beijing]"));
    Shot(QStringLiteral("warehouse_classification_in_main_window.png"));
    CloseCurrent();
}

void TestWarehouseMainWindow::returnRecordFromAddToSeal()
{
    auto* receipt = new qav::entity::jxc::XInStorageEntity(QStringLiteral("e1"), QStringLiteral("u1"));
    receipt->SetProcessStatus(3);
    // The receipt is stored first because the batch below is built with its id.
    const QString receiptId = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    auto* batch = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    batch->SetType(2);
    batch->SetMaterialId(world_->bolt->GetId());
    // Eight pieces in the batch leave room for the 2 that are returned later.
    batch->SetAmound(8);
    const QString batchId = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
    delete batch;

    QCOMPARE(Run(834), QString());
    auto* list = qobject_cast<qav::ui::view::XReturnsExchangesView*>(Current());
    QVERIFY(list);
    QPushButton* add = ButtonIn(list->GetTable(), XLanguage::Tr(76));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(list->GetRecords().size(), 1);
    const QString recordId = list->GetRecords().first()->GetId();
    // Operation is called on the view directly and not through Run, so the wait has to be made
    // here.
    qav::test::WaitPastCommandBuffer();
    list->Operation(XLanguage::Tr(1091), {recordId});
    QTRY_VERIFY(qobject_cast<qav::ui::view::XReturnsExchangesItemView*>(Current()));
    auto* lines = qobject_cast<qav::ui::view::XReturnsExchangesItemView*>(Current());
    {
        // The picker is compared when the request arrives, not when the hook is set up. Its answer
        // is the batch id, sent with the same caption a row's button would carry.
        XModalHook::Scope scope([lines, batchId](const XModalHook::Request& request) {
            if (request.object == lines->GetPicker())
                lines->GetPicker()->OperationBtn(XLanguage::Tr(23), {batchId});
            return QVariant(0);
        });
        QPushButton* addLine = ButtonIn(lines->GetTable(), XLanguage::Tr(76));
        QVERIFY(addLine);
        QTest::mouseClick(addLine, Qt::LeftButton);
    }
    QCOMPARE(lines->GetLines().size(), 1);
    const QString lineId = lines->GetLines().first()->GetId();
    // Sets the amount by property name, bypassing the cell editor; the string must be spelled
    // exactly as the property is.
    lines->PropertyChange(lineId, QStringLiteral("amound"), 2);
    QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
    QTRY_VERIFY(!lines->GetIsChanged());
    Shot(QStringLiteral("returns_lines_in_main_window.png"));
    CloseCurrent();
    // The list tab stayed open beneath the lines, so the same object must become current again and
    // its pointer is still usable.
    QTRY_VERIFY(Current() == list);
    // The expected 1 matches the single line, not its amount of 2, and the list shows it without
    // being reopened.
    QCOMPARE(qav::test::TableText(list->GetTable()->GetTableWidget(), recordId, 5), QStringLiteral("1"));
    {
        // Presses the confirmation's button by its caption; without the hook the message box would
        // wait for a user.
        XModalHook::Scope scope([](const XModalHook::Request& request) {
            if (auto* box = qobject_cast<QMessageBox*>(request.object))
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == XLanguage::Tr(15))
                        button->click();
            return QVariant();
        });
        list->Operation(XLanguage::Tr(1305), {recordId});
    }
    // Loads a new copy from the database, so the sealed flag is not read from the list's own
    // record.
    std::unique_ptr<qav::entity::jxc::XReturnsExchangesEntity> stored(
        qav::service::jxc::XReturnsExchangesService::GetService().Get(recordId));
    QVERIFY(stored->GetIsSealed());
    auto* row = list->GetTable()->GetTableWidget()->GetRowByEntityId(recordId);
    QVERIFY(row);
    // A sealed record must not offer sealing again: the row names that button among those it
    // leaves out.
    QVERIFY(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(1305)));
    QVERIFY(qav::test::TableText(list->GetTable()->GetTableWidget(), recordId, 4) != XLanguage::Tr(1083));
    Shot(QStringLiteral("returns_sealed_in_main_window.png"));
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, since the xcb platform plugin reads it while
    // loading; it turns off the plugin's OpenGL integration.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestWarehouseMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_warehouse_main_window.moc"
