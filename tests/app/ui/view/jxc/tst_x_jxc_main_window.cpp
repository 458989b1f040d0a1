// Sales orders and inquiries as a user reaches them: the real main window on a seeded SQLite
// database; 订单 → add → 明细 → a line through the picker → save → close, and the list counts it;
// 询价 → a line and a chosen reply → 询价完成 → 价格本 → 价格对比 with its chart; the order and
// collection lists name a customer made after they opened, and say "已删除" only for a deleted one;
// an order's line of a material deleted in 物品管理 meanwhile is never saved again, and can be deleted.
#include "x_project_cost_world.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_collection_view.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_material_price_book_view.h"
#include "ui/view/jxc/x_price_comparison_view.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "ui/view/material/x_material_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include <QComboBox>
#include <QLabel>
#include "x_jxc_test_world.h"
#include "x_line_edit_entry.h"
#include "x_modal_answers.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QScreen>
#include <QtTest>

using namespace qav::core;
using namespace qav::ui::view;
using qav::ui::custom::XModalHook;

namespace {
// Builds an answerer that clicks the button captioned `text` when the modal request is a
// QMessageBox. For another kind of dialog, or a box without such a button, it clicks nothing, and
// in each case it returns an empty QVariant. The caption is captured by value, so the answerer
// stays usable after the argument is gone.
XModalHook::Answerer Press(const QString& text)
{
    return [text](const XModalHook::Request& request) -> QVariant {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == text)
                    button->click();
        return QVariant();
    };
}
} // namespace

// The slots run in the order they are declared and share one window, one database and one seeded
// world, so what a slot stores is still there for the next. The first order slot and the inquiry
// slot expect their list to hold exactly one record after one press of the add button. A slot that
// stores orders or inquiries earlier would break those counts. Views are reached through the front
// tab and database results are read back through `db_`, so a check can tell what is on screen from
// what was stored.
class TestJxcMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Holds the seeded enterprise, its materials and its customers. The window is created after it
    // and released before it.
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    // Id of the customer 华美建材 made in initTestCase; the inquiry slot sets it as the customer of
    // its reply.
    QString supplier_;

    // Runs a command through the window's own command analyzer and returns the text left in the
    // XInfo, which callers compare with an empty string when they expect the command to succeed.
    // The wait comes first, so the command is kept apart from whatever command or click preceded
    // it.
    QString Run(XCommandType type, const QVariantMap& params = {})
    {
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, type, params, info);
        return info.GetInfo();
    }
    // Asks the dock afresh on each call, so the result follows the front tab. A pointer kept from
    // here must not be used once its tab has been closed or opened again.
    XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }
    QPushButton* DockButton(const QString& caption) const { return qav::test::DockButton(*window_, caption); }
    static QPushButton* AddButton(qav::ui::custom::XEnhanceTableWidget* table)
    {
        // The button is found by its translated caption among all descendants of the table, and
        // the first match wins. A null result means that the table offers no add button.
        for (QPushButton* button : table->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76))
                return button;
        return nullptr;
    }
    // Presses a row's operation (its button or the entry of the merged menu).
    // The row's delete button clicked and its question answered 确定, as a user deletes a row;
    // false when the row shows no such button.
    static bool DeleteRow(qav::ui::custom::XEnhanceTableWidget* table, const QString& id)
    {
        // A missing row, a row without an operation cell and a cell without the button all end as
        // a null `del`, so the caller gets false instead of a crash.
        auto* row = table->GetTableWidget()->GetRowByEntityId(id);
        QWidget* cell = row ? row->GetOperationBtnParentWidget() : nullptr;
        // This button is looked up by its object name, not by its caption as in Operate, so
        // renaming the object breaks the lookup even if the button looks the same.
        auto* del = cell ? cell->findChild<QPushButton*>(QStringLiteral("delete")) : nullptr;
        if (!del)
            return false;
        // The answer has to be installed before the click, because the question comes up while the
        // click is handled. True only says that the button was clicked; callers wait for the row
        // to disappear to know that the deletion took effect.
        XModalHook::Scope yes(qav::test::ClickBoxButton(XLanguage::Tr(15)));
        QTest::mouseClick(del, Qt::LeftButton);
        return true;
    }
    // Looks for `caption` first on each button of the row's operation cell and then in that
    // button's menu, so callers needn't know whether the operations are merged into a menu. True
    // means that the entry was found and triggered. Qt ignores click() and trigger() on disabled
    // items, so callers check the effect separately.
    static bool Operate(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, const QString& caption)
    {
        auto* row = table->GetTableWidget()->GetRowByEntityId(id);
        QWidget* cell = row ? row->GetOperationBtnParentWidget() : nullptr;
        for (QPushButton* button : cell ? cell->findChildren<QPushButton*>() : QList<QPushButton*>()) {
            if (button->text() == caption) {
                button->click();
                return true;
            }
            // The action is triggered directly, without opening the menu, so no popup is left
            // waiting for input.
            if (QMenu* menu = button->menu())
                for (QAction* action : menu->actions())
                    if (action->text() == caption) {
                        action->trigger();
                        return true;
                    }
        }
        return false;
    }
    void CloseCurrent()
    {
        auto* dock = window_->GetViewDockwidget();
        dock->TabClose(dock->GetViewIndex(Current()));
        // Delivers pending deleteLater() calls at once, so a view closed that way is destroyed
        // before the test goes on and doesn't linger until the event loop runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The text a cell shows: its drop-down's current entry or its label.
    static QString CellText(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, int column)
    {
        // A missing row or an unexpected widget yields a marker text, so a comparison fails with
        // something readable in its output. The column must exist in the row's unit list, as at()
        // doesn't accept an index out of range.
        auto* row = table->GetTableWidget()->GetRowByEntityId(id);
        if (!row)
            return QStringLiteral("<no row>");
        QObject* widget = row->GetUnitList().at(column)->GetWidget();
        if (auto* box = qobject_cast<QComboBox*>(widget))
            return box->currentText();
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        return QStringLiteral("<no cell>");
    }
    // The table of the current view when it is the order, collection or cost application list.
    qav::ui::custom::XEnhanceTableWidget* ListTable() const
    {
        // The three list views are tried in turn by type; with another view in front, or none, the
        // result is null, which the caller checks before using the table.
        if (auto* orders = qobject_cast<XJxcOrderView*>(Current()))
            return orders->GetTable();
        if (auto* collections = qobject_cast<XCollectionView*>(Current()))
            return collections->GetTable();
        if (auto* applications = qobject_cast<XApplyCostView*>(Current()))
            return applications->GetTable();
        return nullptr;
    }
    // Stores a record of the list of `command` with `columns`, as another computer would; its id.
    QString PutRecordOf(int command, const QVariantMap& columns)
    {
        // Creates the entity that belongs to the command: 838 gives an order, 812 a collection and
        // any other number a cost application. A new list command therefore needs its own branch
        // here, or it silently gets a cost application.
        const QString enterprise = world_->enterprise->GetId();
        const QString user = qav::X_APPLICATION.users->GetId();
        qav::core::XBaseEntity* record = nullptr;
        if (command == 838) {
            auto* order = new qav::entity::jxc::XJxcOrderEntity(enterprise, QString(), user, QStringLiteral("别处的订单"),
                                                                QString());
            order->SetNumber(90);
            record = order;
        } else if (command == 812) {
            record = new qav::entity::jxc::XCollectionEntity(enterprise, QString());
        } else {
            record = new qav::entity::jxc::XApplyCostEntity(enterprise, user);
        }
        // The id is read before the record is handed to Put, so the record isn't touched
        // afterwards. If storing fails, the reason is returned in place of the id; no row has that
        // id, so CellText then answers "<no row>" and the caller's comparison fails.
        const QString id = record->GetId();
        QString why;
        return world_->Put(record, columns, &why) ? id : why;
    }
    void Shot(const QString& name)
    {
        // Window id 0 makes grabWindow capture the screen and not just this window, so the window
        // is raised and given 100 ms to repaint first. A failing QVERIFY in here marks the test as
        // failed but only leaves this helper; the calling slot continues.
        window_->raise();
        QTest::qWait(100);
        QVERIFY(window_->screen()->grabWindow(0).save(qav::test::ScreenshotPath(name)));
    }

private slots:
    void initTestCase()
    {
        // Set before anything is built, because the tests find buttons and compare cells through
        // XLanguage::Tr and need the same language as the window.
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XLatelyEntity" << "XSystemLogEntity" << "XUsersLogEntity" << "XTaskFlowEntity" << "XPrintWidgetEntity"
                << "XEnterpriseEntity" << "XUsersEntity" << "XJxcOrderEntity" << "XJxcOrderItemEntity"
                << "XOutStorageItemEntity" << "XExamineEntity" << "XJxcFileEntity" << "XUsersPrivilegesEntity"
                << "XPrivilegesParamEntity" << "XRoleEntity" << "XRolePrivilegesEntity" << "XUsersRoleEntity"
                << "XProcurementInquiryEntity" << "XProcurementInquiryItemEntity" << "XProcurementInquiryReplyEntity"
                << "XCollectionEntity" << "XApplyCostEntity" << "XApplyCostItemEntity" << "XMaterialEntity"
                // what a material's deletion in 物品管理 takes with it
                << "XMaterialExtendUnitEntity" << "XMaterialParamValueEntity" << "XMaterialImageEntity"
                << "XSectionPolylineEntity" << "XSectionPolylinePointEntity";
        // The world's own class list may already name some of the classes added above; each name
        // is to be passed to the database only once.
        classes.removeDuplicates();
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("jxc_window"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
        // The order matters: the database is opened with its classes, then the world is seeded
        // into it, and only then can materials and customers be stored.
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        // The bar material too: the order lines picked in the window name it.
        QVERIFY(qav::test::StoreAsNew(world_->enterprise->GetMaterialList()));
        auto* customer = new qav::entity::customer::XCustomerEntity(world_->enterprise->GetId(), QStringLiteral("华美建材"));
        supplier_ = customer->GetId();
        // Put receives a clone while the original joins the enterprise's customer list below, so
        // the stored record and the one the views find in memory are separate objects.
        QVERIFY2(world_->Put(customer->Clone(), {}, &why), qPrintable(why));
        world_->enterprise->GetCustomerList() << customer;
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        // Starts with types listed by hand and adds each key of the command map. As a set it drops
        // overlaps, so the user gets one privilege record per type even when a type is in both.
        QSet<int> granted{831, 801, 832, 830, 1, 808, 803};
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            granted.insert(it.key());
        for (int type : granted)
            users->GetUPList().append(
                new qav::entity::basics::XUsersPrivilegesEntity(world_->enterprise->GetId(), users->GetId(), type));
        // The user and the module flags are global application state and are put in place before
        // the window is constructed and initialised.
        qav::X_APPLICATION.users = users;
        qav::X_APPLICATION.moduleFlags = 0x1;
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->show();
        // Mouse clicks and screenshots need a window that is really on screen, so the setup fails
        // here if it isn't exposed in time.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window goes first, while the user and the world that its views work with still
        // exist. The user is a raw pointer released here, and the global is cleared so that it
        // doesn't dangle; the world goes last.
        window_.reset();
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
    }

    void orderWithALineThroughThePicker()
    {
        QCOMPARE(Run(838), QString());
        auto* orders = qobject_cast<XJxcOrderView*>(Current());
        QVERIFY(orders);
        QVERIFY(AddButton(orders->GetTable()));
        QTest::mouseClick(AddButton(orders->GetTable()), Qt::LeftButton);
        // One press gives one order, which holds only because no earlier slot has stored any.
        QCOMPARE(orders->GetOrders().size(), 1);
        const QString id = orders->GetOrders().first()->GetId();
        // The add button alone already writes the order to the database; 保存 later in this slot is
        // for its lines.
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_jxc_order WHERE id = '" + id + "'").toInt(), 1);
        qav::test::WaitPastCommandBuffer();
        QVERIFY(Operate(orders->GetTable(), id, XLanguage::Tr(1091)));
        auto* lines = qobject_cast<XJxcOrderItemView*>(Current());
        QVERIFY(lines);
        {
            // The picker is modal, so its answer must be installed before the click that opens it.
            // The braces end the hook right after the click, and later dialogs are not answered
            // with a material.
            XModalHook::Scope hook([this](const XModalHook::Request& request) {
                return qav::test::PickMaterial(request.object, world_->bar);
            });
            QTest::mouseClick(AddButton(lines->GetTable()), Qt::LeftButton);
        }
        QCOMPARE(lines->GetOrder()->GetItemSize(), 1);
        const QString line = lines->GetOrder()->GetItemList().first()->GetId();
        // A price of 7.5 and an amount of 3 make the 22.5 expected in the list below; changing
        // either value here means changing that expectation too.
        lines->PropertyChange(line, QStringLiteral("money_int64"), QStringLiteral("7.5"));
        lines->PropertyChange(line, QStringLiteral("amound"), 3.0);
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!lines->GetIsChanged());
        Shot(QStringLiteral("main_window_jxc_order_lines.png"));
        CloseCurrent();
        // Closing the lines' tab must bring back the same list view, not a newly opened one, so
        // the cells read next show that an open list takes over the saved lines. Column 6 then
        // counts 1 line and column 8 shows 7.5 × 3 = 22.5.
        QCOMPARE(Current(), orders);
        auto* row = orders->GetTable()->GetTableWidget()->GetRowByEntityId(id);
        QVERIFY(row);
        QCOMPARE(row->GetUnitList().at(6)->GetValue().toString(), QStringLiteral("1"));
        QCOMPARE(row->GetUnitList().at(8)->GetValue().toString(), QStringLiteral("22.5"));
        Shot(QStringLiteral("main_window_jxc_orders.png"));
    }

    // A list opened before a customer, a project and its job were made and used on another
    // computer names them when a record of them comes onto a page (read from the database); a
    // deleted customer shows "已删除", a deleted project its drop-down's null entry "请选择".
    void recordsMadeAfterTheListOpened_data()
    {
        // Qt Test runs the slot of the same name once per row added here. For 订单 the customer is
        // read from column 4, the project from column 12 and the job from column 13; for 费用申请 the
        // -1 leaves the customer out. The numbers must follow the column order of the views.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("customerColumn"); // -1: the list shows no customer
        QTest::addColumn<int>("projectColumn");  // the job's column follows
        QTest::newRow("订单") << 838 << 4 << 12;
        QTest::newRow("收款") << 812 << 0 << 1;
        QTest::newRow("费用申请") << 800 << -1 << 10;
    }
    void recordsMadeAfterTheListOpened()
    {
        QFETCH(int, command);
        QFETCH(int, customerColumn);
        QFETCH(int, projectColumn);
        // The list has to be open before the records below are made, otherwise it could simply
        // have loaded them on opening and the case would prove nothing.
        Run(command); // opens the list, or makes it current when it is open already
        auto* table = ListTable();
        QVERIFY(table);

        // The command number makes the names differ between the data rows, for example 别处新客户838
        // and 别处新客户812, so a name left by an earlier run can't satisfy a later one.
        const QString suffix = QString::number(command);
        const QString enterprise = world_->enterprise->GetId();
        auto* customer = new qav::entity::customer::XCustomerEntity(enterprise, QStringLiteral("别处新客户") + suffix);
        auto* project = new qav::entity::customer::XProjectEntity(enterprise, QStringLiteral("别处新项目") + suffix);
        auto* job = new qav::entity::customer::XEngineeringEntity(enterprise, project->GetId(),
                                                                  QStringLiteral("别处新工程") + suffix);
        const QVariantMap made{{"customer_id", customer->GetId()},
                               {"project_id", project->GetId()},
                               {"engineering_id", job->GetId()}};
        QString why;
        for (qav::core::XBaseEntity* record : QList<qav::core::XBaseEntity*>{customer, project, job})
            QVERIFY2(world_->Put(record, {}, &why), qPrintable(why));
        qav::entity::customer::XCustomerEntity goneCustomer(enterprise, QStringLiteral("已删客户"));
        qav::entity::customer::XProjectEntity goneProject(enterprise, QStringLiteral("已删项目"));
        // Each record is first saved as an ordinary one and then saved again marked as deleted, so
        // the database has known it before it goes. Both live on the stack, as only their ids are
        // used afterwards.
        for (qav::core::XBaseEntity* record : QList<qav::core::XBaseEntity*>{&goneCustomer, &goneProject}) {
            XInfo info;
            QVERIFY(record->Save(info));
            record->SetEntityDel();
            QVERIFY(record->Save(info));
        }
        // Names no job, which is why the comparison below reads only the customer and project
        // cells of this record.
        const QVariantMap gone{{"customer_id", goneCustomer.GetId()}, {"project_id", goneProject.GetId()}};
        const QString ofMade = PutRecordOf(command, made);
        const QString ofGone = PutRecordOf(command, gone);
        // Sends the table's own paging signal, as turning a page would, so the list reads its page
        // again and picks up the two records just stored.
        emit table->SendPaging();
        // Gathers the cells into one list, so a single comparison covers both records. Where the
        // list has no customer column, an empty string stands on both sides and the positions of
        // the other entries stay the same.
        const QStringList shown{customerColumn < 0 ? QString() : CellText(table, ofMade, customerColumn),
                                CellText(table, ofMade, projectColumn), CellText(table, ofMade, projectColumn + 1),
                                customerColumn < 0 ? QString() : CellText(table, ofGone, customerColumn),
                                CellText(table, ofGone, projectColumn)};
        const QStringList expected{customerColumn < 0 ? QString() : QStringLiteral("别处新客户") + suffix,
                                   QStringLiteral("别处新项目") + suffix, QStringLiteral("别处新工程") + suffix,
                                   customerColumn < 0 ? QString() : XLanguage::Tr(560), XLanguage::Tr(173)};
        QCOMPARE(shown, expected);
        CloseCurrent();
    }

    void inquiryToPriceComparison()
    {
        QCOMPARE(Run(828), QString());
        auto* list = qobject_cast<XProcurementInquiryView*>(Current());
        QVERIFY(list);
        QTest::mouseClick(AddButton(list->GetTable()), Qt::LeftButton);
        QCOMPARE(list->GetInquiries().size(), 1);
        const QString id = list->GetInquiries().first()->GetId();
        qav::test::WaitPastCommandBuffer();
        QVERIFY(Operate(list->GetTable(), id, XLanguage::Tr(1091)));
        auto* detail = qobject_cast<XProcurementInquiryItemView*>(Current());
        QVERIFY(detail);
        QMimeData mime;
        // This line arrives by drag and drop instead of the picker: the dropped text is a JSON
        // object whose materialId names the bar material.
        mime.setText(XJsonTool::JsonObjectToString(QJsonObject{{QStringLiteral("materialId"), world_->bar}}));
        qav::test::DropOn(detail, mime);
        QCOMPARE(detail->GetInquiry()->GetItemSize(), 1);
        const QString line = detail->GetInquiry()->GetItemList().first()->GetId();
        // An amount of 4 here and a reply of 100 below give the 25 that the price book shows
        // later, 100 / 4.
        detail->PropertyChange(line, QStringLiteral("amound"), 4);
        // Shows the replies of this line, so the add button pressed next in the reply table
        // attaches the new reply to it. The reply is then found as the first child of the line.
        QVERIFY(Operate(detail->GetTable(), line, QStringLiteral("询价明细")));
        QTest::mouseClick(AddButton(detail->GetReplyTable()), Qt::LeftButton);
        const QString reply = detail->GetInquiry()->GetItemList().first()->GetItemList().first()->GetId();
        detail->PropertyChange(reply, QStringLiteral("customer_id"), supplier_);
        detail->PropertyChange(reply, QStringLiteral("money_int64"), 100.0);
        detail->PropertyChange(reply, QStringLiteral("is_select"), true);
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY(!detail->GetIsChanged());
        Shot(QStringLiteral("main_window_jxc_inquiry_lines.png"));
        CloseCurrent();
        QCOMPARE(Current(), list);

        // "打印" with "默认" chosen in the list prints the default layout: the PDF of the preview
        // shows the name and, in its date box, 未提交.
        list->SendPrintTemplateSelected(XLanguage::Tr(1385), QString());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("inquiry.pdf"));
        bool operated = false;
        // The operation runs inside the callback, so the helper is already in place when the
        // preview opens; it returns how many previews it handled. The result of Operate is kept in
        // `operated` and checked afterwards, because a lambda can't end the slot through QVERIFY.
        const int previews = qav::test::PrintPreviewsTo(pdf, [&] {
            qav::test::WaitPastCommandBuffer();
            operated = Operate(list->GetTable(), id, XLanguage::Tr(81));
        });
        QVERIFY(operated);
        QCOMPARE(previews, 1);
        QProcess text;
        // The argument "-" sends the extracted text to standard output. pdftotext has to be
        // installed on the machine running the test; if it can't start or takes longer than 30
        // seconds, the next check fails.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(XLanguage::Tr(10440)) && printed.contains(XLanguage::Tr(1083)), qPrintable(printed));

        {
            // Submitting asks for confirmation, which the hook answers. It must stay after the
            // printing above, whose expected text is that of an inquiry not yet submitted.
            XModalHook::Scope hook(Press(XLanguage::Tr(15)));
            QVERIFY(Operate(list->GetTable(), id, XLanguage::Tr(1357)));
        }
        const QDateTime stamped =
            db_.Scalar("SELECT submit_time FROM tb_procurement_inquiry WHERE id = '" + id + "'").toDateTime();
        // A missing time gives an invalid QDateTime, and the year check also rejects a placeholder
        // date from before 2001.
        QVERIFY(stamped.isValid() && stamped.date().year() > 2000);

        // "费用申请" hands the submitted inquiry's lines over and plays the "+1" where the user
        // pressed: at the row's button (or the merged menu button that holds the entry).
        QPoint pressed;
        auto* row = list->GetTable()->GetTableWidget()->GetRowByEntityId(id);
        QVERIFY(row && row->GetOperationBtnParentWidget());
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>()) {
            bool holds = button->text() == XLanguage::Tr(1066);
            if (QMenu* menu = button->menu())
                for (QAction* action : menu->actions())
                    holds = holds || action->text() == XLanguage::Tr(1066);
            if (holds)
                pressed = button->mapToGlobal(QPoint(0, 0));
        }
        // The point (0, 0) doubles as "no button found", since a QPoint starts out as that.
        QVERIFY(pressed != QPoint(0, 0));
        // No "+1" may be showing beforehand, so a label visible after the press can only come from
        // that press.
        for (QLabel* label : window_->GetPlusOneLabelList())
            QVERIFY(!label->isVisible());
        QVERIFY(Operate(list->GetTable(), id, XLanguage::Tr(1066)));
        QLabel* plusOne = nullptr;
        for (QLabel* label : window_->GetPlusOneLabelList())
            if (label->isVisible())
                plusOne = label;
        QVERIFY(plusOne);
        // The distance is |dx| + |dy| in pixels: a label 20 to the right and 15 below counts as 35
        // and passes, while 25 and 15 make 40 and fail.
        QVERIFY2((window_->mapToGlobal(plusOne->pos()) - pressed).manhattanLength() < 40,
                 qPrintable(QStringLiteral("+1 at %1,%2, button at %3,%4")
                                .arg(window_->mapToGlobal(plusOne->pos()).x())
                                .arg(window_->mapToGlobal(plusOne->pos()).y())
                                .arg(pressed.x())
                                .arg(pressed.y())));

        qav::test::WaitPastCommandBuffer();
        QPushButton* priceBook = nullptr;
        for (QPushButton* button : list->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(1346))
                priceBook = button;
        QVERIFY(priceBook);
        QTest::mouseClick(priceBook, Qt::LeftButton);
        auto* book = qobject_cast<XMaterialPriceBookView*>(Current());
        QVERIFY(book);
        QCOMPARE(book->GetMaterials().size(), 1);
        // Rows of the price book are addressed by a key computed from the material entry, not by
        // an entity id, so the same key serves for reading the cell and for pressing the
        // operation.
        const QString key = XMaterialPriceBookView::RowKey(book->GetMaterials().first());
        QCOMPARE(book->GetTable()->GetTableWidget()->GetRowByEntityId(key)->GetUnitList().at(2)->GetValue().toString(),
                 QStringLiteral("25"));
        qav::test::WaitPastCommandBuffer();
        QVERIFY(Operate(book->GetTable(), key, XLanguage::Tr(1358)));
        auto* comparison = qobject_cast<XPriceComparisonView*>(Current());
        QVERIFY(comparison);
        QCOMPARE(comparison->GetCharts().size(), 1);
        Shot(QStringLiteral("main_window_jxc_price_comparison.png"));
    }

    // An order's 订单明细 open with a stored line of 执手; 执手 deleted in 物品管理 (the row's delete,
    // 确定, 保存); back in the open 订单明细 the line's 数量 set to 9 through the field's pop-up editor
    // (保存), then the view's 保存: refused with a word naming the line as its row shows it and the
    // gone 执手, never 保存成功,
    // the edit kept on screen marked unsaved, and the stored line keeps its amount and material.
    // In the same tab the line is deleted (确定) and saved: no row of it is left.
    void lineOfAMaterialDeletedInTheCatalogueIsNotSavedAgain()
    {
        auto* handle = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
        handle->SetName(QStringLiteral("执手"));
        handle->SetCode(QStringLiteral("ZS1"));
        // The material is stored and also appended to the enterprise in memory, so both the
        // database and the running window know it before the picker has to choose it.
        QVERIFY(qav::test::StoreAsNew(QList<qav::entity::material::XMaterialEntity*>{handle}));
        world_->enterprise->AppendMaterial(handle);
        const QString material = handle->GetId();
        const QString kind = XLanguage::Tr(handle->GetEntityName());

        QCOMPARE(Run(838), QString());
        auto* orders = qobject_cast<XJxcOrderView*>(Current());
        QVERIFY(orders);
        // Earlier slots have left orders in the database, so the new one is recognised as the id
        // that wasn't in the list before the press.
        QStringList before;
        for (const auto* order : orders->GetOrders())
            before << order->GetId();
        QTest::mouseClick(AddButton(orders->GetTable()), Qt::LeftButton);
        QString order;
        for (const auto* made : orders->GetOrders())
            if (!before.contains(made->GetId()))
                order = made->GetId();
        QVERIFY(!order.isEmpty());
        qav::test::WaitPastCommandBuffer();
        QVERIFY(Operate(orders->GetTable(), order, XLanguage::Tr(1091)));
        // A QPointer, because this view is destroyed later in the slot when its tab is opened
        // again; it then turns null, which the slot waits for.
        QPointer<XJxcOrderItemView> lines = qobject_cast<XJxcOrderItemView*>(Current());
        QVERIFY(lines);
        {
            XModalHook::Scope hook([&material](const XModalHook::Request& request) {
                return qav::test::PickMaterial(request.object, material);
            });
            QTest::mouseClick(AddButton(lines->GetTable()), Qt::LeftButton);
        }
        QCOMPARE(lines->GetOrder()->GetItemSize(), 1);
        const QString line = lines->GetOrder()->GetItemList().first()->GetId();
        lines->PropertyChange(line, QStringLiteral("money_int64"), QStringLiteral("7.5"));
        lines->PropertyChange(line, QStringLiteral("amound"), 3.0);
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY(!lines->GetIsChanged());
        // Counts 1 only while the stored line has both the amount 3 and the original material. The
        // query is run again after the refused save, where a changed amount or a cleared material
        // would make it 0.
        const QString stored = QStringLiteral("SELECT COUNT(*) FROM tb_jxc_order_item WHERE id = '%1' AND amound = 3 "
                                              "AND material_id = '%2'")
                                   .arg(line, material);
        QCOMPARE(db_.Scalar(stored).toInt(), 1);

        // 物品管理: the row's delete, 确定, then 保存.
        QCOMPARE(Run(401), QString());
        QPointer<XMaterialView> catalogue = qobject_cast<XMaterialView*>(Current());
        QVERIFY(catalogue);
        QVERIFY(DeleteRow(catalogue->GetTable(), material));
        QTRY_VERIFY(!catalogue->GetTable()->GetTableWidget()->GetRowByEntityId(material));
        // Removing the row only changes the catalogue view; the material leaves tb_material with
        // the save below.
        QVERIFY(catalogue->GetIsChanged());
        qav::test::WaitPastCommandBuffer();
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QTRY_VERIFY(!catalogue->GetIsChanged());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE id = '%1'").arg(material)).toInt(), 0);

        // Back in the open 订单明细: 数量 9 through the field's pop-up editor, then 保存. The tab reads
        // tb_material, written since it opened: it is opened again as it comes to the front (through
        // the command buffer, past the catalogue's 保存), and its cells are those of the new view.
        qav::test::WaitPastCommandBuffer();
        auto* dock = window_->GetViewDockwidget();
        dock->GetTabWidget()->setCurrentIndex(dock->GetViewIndex(lines));
        // Waits until the old view is gone before asking for the current one; taken too early, the
        // pointer would still be that of the view about to be destroyed.
        QTRY_VERIFY(!lines);
        lines = qobject_cast<XJxcOrderItemView*>(Current());
        QVERIFY(lines);
        QCOMPARE(lines->GetOrder()->GetId(), order);
        QStringList said;
        // Connected only now, because a connection to the earlier view would have ended with it.
        // Each message of the new view is collected for the checks after the save.
        connect(lines.data(), &XBaseView::SendCommandMsg, this, [&said](XInfo& info) { said << info.GetInfo(); });
        auto* unit = lines->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(line, QStringLiteral("amound"));
        auto* amount = unit ? qobject_cast<qav::ui::custom::XLineEdit*>(unit->GetWidget()) : nullptr;
        QVERIFY(amount);
        QVERIFY(qav::test::EnterText(amount, QStringLiteral("dialog"), QStringLiteral("9")));
        // The typed value reaches the entity through the event loop, so the check is repeated
        // until it does; saving earlier could miss the edit.
        QTRY_COMPARE(lines->GetOrder()->GetItem(line)->GetAmound(), 9.0);
        QVERIFY(lines->GetIsChanged());
        qav::test::WaitPastCommandBuffer();
        // The line is named as its row shows it: by 执手 (the gone material named by it too) while
        // the row shows the material, else by its number; never by its id.
        const auto* shownMaterial = lines->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(line, QStringLiteral("material"));
        QVERIFY(shownMaterial);
        // The message has two gaps, the line and the missing thing. With the material shown they
        // are "[执手]" and the kind followed by "[执手]"; with an empty cell they are "第1行" and the
        // bare kind.
        const QString word = shownMaterial->GetValue().toString().isEmpty()
                                 ? XLanguage::Tr(30055).arg(QStringLiteral("第1行"), kind)
                                 : XLanguage::Tr(30055).arg(QStringLiteral("[执手]"), kind + QStringLiteral("[执手]"));
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        // filter() accepts the expected wording anywhere inside a message, while contains() on a
        // string list needs a whole message to match, so the success check below looks for that
        // exact text.
        QTRY_VERIFY2(!said.filter(word).isEmpty(), qPrintable(said.join('|')));
        QVERIFY2(!said.contains(XLanguage::Tr(175)), qPrintable(said.join('|')));
        QVERIFY(lines->GetIsChanged());
        QCOMPARE(db_.Scalar(stored).toInt(), 1);
        Shot(QStringLiteral("main_window_jxc_order_line_of_a_deleted_material.png"));

        // In the same tab: the line deleted, 确定, 保存.
        QVERIFY(DeleteRow(lines->GetTable(), line));
        QTRY_VERIFY(!lines->GetTable()->GetTableWidget()->GetRowByEntityId(line));
        QVERIFY(lines->GetIsChanged());
        qav::test::WaitPastCommandBuffer();
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QTRY_VERIFY(!lines->GetIsChanged());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toInt(), 0);
        CloseCurrent();
    }
};

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, because Qt reads it while loading the xcb
    // platform plugin; "none" turns off that plugin's OpenGL integration.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // Declared after the application object and therefore destroyed before it, as widgets may
    // exist only while a QApplication does.
    TestJxcMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_jxc_main_window.moc"
