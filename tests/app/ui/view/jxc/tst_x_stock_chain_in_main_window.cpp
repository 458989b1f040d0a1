// The stock of a workshop followed through the real main window as a new user meets it, on a fresh
// SQLite data root (personal edition, purchase-sale-inventory module on): the ribbon's "仓库" adds a
// warehouse, a line of 20 handed over by command 824 puts the badge "1" on "入库", the receipt made
// of it is submitted and passed at once, its batch is placed in the new warehouse and the
// storekeeper confirms and saves; the warehouse's "物品" tab shows the stock, an issue of 5 handed
// over by command 825 is made on "出库" and submitted, and the till sells 2 over the counter. Every
// stock figure on screen then tells the same: the warehouse management's 13 with 7 gone out, the
// issue's lines (20/7/13), the batch picker's remaining 13, the storage analysis's near-expiry row
// (20 in, 7 out) and a turnover ratio above 0, and the till's movement history (20 in, 5 out, 2
// sold). The real window's screenshots are kept and the receipt's status colours read back from them.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include "api_cpp/ui/widget/x_ex_spline_series.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_fresh_root_main_window_test.h"
#include "x_test_table.h"
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QTabWidget>
#include <QWindow>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

class TstStockChainInMainWindow : public XFreshRootMainWindowTest
{
    Q_OBJECT

    QString material_;

    // A real key press on the window that has the keyboard focus (the till or its line editor).
    static void Press(int key)
    {
        QWindow* focused = QGuiApplication::focusWindow();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key(key), Qt::NoModifier);
        QTest::qWait(20);
    }
    // The till's movement history of the goods in its line editor, shown by F2.
    static QString TillHistory(qav::ui::view::XCashierView* till)
    {
        if (!till->GetItemEditor()->isVisible())
            return QStringLiteral("<no line editor>");
        // The label keeps its text until F2 shows it again.
        if (till->GetStorageLabel()->isVisible())
            Press(Qt::Key_F2);
        Press(Qt::Key_F2);
        return till->GetStorageLabel()->isVisible() ? till->GetStorageLabel()->text() : QStringLiteral("<hidden>");
    }
    // The record cell of the first row of the management view's "物品" tab.
    static QString RecordCell(qav::ui::view::XStorageManageView* view)
    {
        const auto& rows = view->GetStockTable()->GetTableWidget()->GetRowList();
        return rows.isEmpty() ? QString() : rows.first()->GetUnitList().at(7)->GetValue().toString();
    }
    // The ribbon's "仓库" (the open list comes to the front), then the warehouse `name` opened from it.
    qav::ui::view::XStorageManageView* OpenWarehouse(const QString& name)
    {
        if (!ClickRibbon(807))
            return nullptr;
        auto* list = qobject_cast<qav::ui::view::XStorageView*>(Current());
        return list ? OpenFromList(list, name) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartOnFreshRoot());
        QVERIFY(OpenWindow());
        qApp->installEventFilter(window_.get()); // the till's F12 and keys pass through the window
        // The material is added once the window has read the enterprise's lists.
        material_ = AddGoods(QStringLiteral("螺栓"), QStringLiteral("68"));
    }
    void cleanupTestCase()
    {
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void warehouseReceiptStockIssueStock()
    {
        // The ribbon's "仓库" and the list's own add button: a new warehouse under its default name.
        QVERIFY(ClickRibbon(807));
        auto* warehouses = qobject_cast<qav::ui::view::XStorageView*>(Current());
        QVERIFY(warehouses);
        QTest::mouseClick(warehouses->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
        QCOMPARE(warehouses->GetStorageList().size(), 1);
        const QString storageId = warehouses->GetStorageList().first()->GetId();
        const QString storageName = warehouses->GetStorageList().first()->GetName();
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_storage"), "id = '" + storageId + "'"), 1);
        QVERIFY(!Shot(QStringLiteral("stock_chain_warehouse_added.png")).isNull());

        // One line of 20 handed over: the badge of "入库" counts it, the ribbon's "入库" makes the receipt.
        {
            auto* line = new qav::entity::jxc::XInStorageItemEntity(qav::core::NULL_STRING);
            line->SetType(qav::core::XISIE_Other);
            line->SetMaterialId(material_);
            line->SetAmound(20);
            line->SetPurchaseUnitPriceInt64(1000);
            line->SetSuggestedRetailPriceInt64(250);
            // Ten days' shelf life, nine days old: near expiry (goods without a shelf life never are).
            line->SetShelfLifeDays(10);
            line->SetProductionDate(QDateTime::currentDateTime().addDays(-9));
            QCOMPARE(Run(824, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(line))}}), QString());
        }
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(809), QStringLiteral("1"));
        QVERIFY(ClickRibbon(809));
        auto* receipts = qobject_cast<qav::ui::view::XInStorageView*>(Current());
        QVERIFY(receipts);
        QCOMPARE(CurrentTabText(), QStringLiteral("入库"));
        QVERIFY(window_->GetMainMenuTab()->GetLabelMap().value(809).isEmpty());
        QCOMPARE(receipts->GetDocuments().size(), 1);
        const QString receiptId = receipts->GetDocuments().first()->GetId();
        auto* receiptGrid = receipts->GetTable()->GetTableWidget();

        // Submitted: passed at once in the personal edition.
        Submit(receipts->GetTable(), receiptId);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage"), "id = '" + receiptId + "' AND process_status = 3"), 1);

        // The storekeeper places the batch in full in the new warehouse; "明细" shows where they lie.
        QStringList batches;
        for (const auto* line : receipts->GetDocuments().first()->GetItemList()) {
            qav::entity::jxc::XWarehouseLocationEntity place(line->GetId(), storageId);
            place.SetAmound(line->GetAmound());
            XInfo stored;
            QVERIFY2(place.Save(stored), qPrintable(stored.GetInfo()));
            batches << line->GetId();
        }
        WaitPastCommandBuffer();
        emit receipts->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {receiptId});
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XInStorageItemView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* lineGrid = qobject_cast<qav::ui::view::XInStorageItemView*>(Current())->GetTable()->GetTableWidget();
        QStringList places;
        for (auto* row : lineGrid->GetRowList())
            places << row->GetUnitList().at(12)->GetValue().toString();
        places.sort();
        QCOMPARE(places, (QStringList{storageName + QStringLiteral("-20")}));
        QVERIFY(CloseCurrent());
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(receipts));

        // "入库确认", then the dock's "保存".
        emit receipts->GetTable()->OperationBtnClicked(XLanguage::Tr(1070) + XLanguage::Tr(1182), {receiptId});
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!receipts->GetIsChanged());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage"), "id = '" + receiptId
                                         + "' AND storage_manager_users_id = '" + X_APPLICATION.users->GetId() + "'"),
                 1);

        // The real window: the "入库" tab with both blocks of the status cell in their colours.
        auto* row = receiptGrid->GetRowByEntityId(receiptId);
        QVERIFY(row);
        const QMap<QString, QString> blocks = row->GetUnitList().at(0)->GetBlockTitleColorMap();
        QVERIFY(blocks.contains(QStringLiteral("审核通过")));
        QVERIFY(blocks.contains(QStringLiteral("入库确认")));
        QCOMPARE(CurrentTabText(), QStringLiteral("入库"));
        const QImage receiptShot = Shot(QStringLiteral("stock_chain_receipt_confirmed.png"));
        QVERIFY(!receiptShot.isNull());
        auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(0)->GetWidget());
        QVERIFY(block && block->isVisible());
        QVERIFY2(Shows(receiptShot, block, QColor(QStringLiteral("#00C957"))), "no #00C957 in the status cell");
        QVERIFY2(Shows(receiptShot, block, QColor(QStringLiteral("#20ff20"))), "no #20ff20 in the status cell");

        // The warehouse's "物品" tab: the batch's 20 bolts.
        auto* manage = OpenWarehouse(storageName);
        QVERIFY(manage);
        QCOMPARE(manage->GetEntityId(), storageId);
        QCOMPARE(manage->GetTabWidget()->tabText(manage->GetTabWidget()->currentIndex()), XLanguage::Tr(104));
        QCOMPARE(StockCell(manage), QStringLiteral("20(个)"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_stock_before_issue.png")).isNull());
        QVERIFY2(StockCellShown(manage), "the stock cell is outside the visible grid");
        QVERIFY(CloseCurrent());

        // 5 bolts of the batch handed over by 825, the issue made on "出库" and submitted.
        auto* out = new qav::entity::jxc::XOutStorageItemEntity(qav::core::NULL_STRING, batches.first(), 5);
        QCOMPARE(Run(825, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(out))}}), QString());
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(813), QStringLiteral("1"));
        QVERIFY(ClickRibbon(813));
        auto* issues = qobject_cast<qav::ui::view::XOutStorageView*>(Current());
        QVERIFY(issues);
        QCOMPARE(CurrentTabText(), QStringLiteral("出库"));
        QCOMPARE(issues->GetDocuments().size(), 1);
        const QString issueId = issues->GetDocuments().first()->GetId();
        Submit(issues->GetTable(), issueId);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage"), "id = '" + issueId + "' AND process_status = 3"), 1);

        // The warehouse again: 5 less.
        manage = OpenWarehouse(storageName);
        QVERIFY(manage);
        QCOMPARE(manage->GetTabWidget()->tabText(manage->GetTabWidget()->currentIndex()), XLanguage::Tr(104));
        QCOMPARE(StockCell(manage), QStringLiteral("15(个)"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_stock_after_issue.png")).isNull());
        QVERIFY2(StockCellShown(manage), "the stock cell is outside the visible grid");
        QVERIFY(CloseCurrent());

        // The till sells 2 of the only goods: its line editor opens at once, 2 typed, Ctrl adds the
        // line and Ctrl settles after the question. The receipt goes to a file.
        SellTwoAtTheTill(batches.first());
        if (QTest::currentTestFailed())
            return;

        // The warehouse management: 13 left, 7 gone out (5 issued, 2 sold).
        manage = OpenWarehouse(storageName);
        QVERIFY(manage);
        QCOMPARE(StockCell(manage), QStringLiteral("13(个)"));
        QCOMPARE(RecordCell(manage), XLanguage::Tr(1070) + QStringLiteral("20/") + XLanguage::Tr(1072)
                                         + QStringLiteral("7/") + XLanguage::Tr(1383) + QStringLiteral("0/")
                                         + XLanguage::Tr(1384) + QStringLiteral("0"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_stock_after_sale.png")).isNull());
        QVERIFY2(StockCellShown(manage), "the stock cell is outside the visible grid");
        // The row's expand panel, opened here, goes when the next view comes to the front.
        auto* stockRow = manage->GetStockTable()->GetTableWidget()->GetRowList().first();
        QVERIFY(stockRow->GetExtendBtn() && stockRow->GetExtendFrame());
        QTest::mouseClick(stockRow->GetExtendBtn(), Qt::LeftButton);
        QTRY_VERIFY(stockRow->GetExtendFrame()->isVisible());
        QPointer<QWidget> panel = stockRow->GetExtendFrame();

        // The issue's lines: received / gone out / remaining of the batch.
        QCOMPARE(Run(816, {{QStringLiteral("curEntityId"), issueId}}), QString());
        QTRY_VERIFY(qobject_cast<qav::ui::view::XOutStorageItemView*>(Current()));
        QTRY_VERIFY(!panel || !panel->isVisible());
        auto* issueLines = qobject_cast<qav::ui::view::XOutStorageItemView*>(Current())->GetTable()->GetTableWidget();
        QCOMPARE(issueLines->GetRowList().size(), 1);
        QCOMPARE(issueLines->GetRowList().first()->GetUnitList().at(2)->GetValue().toString(), QStringLiteral("20/7/13(个)"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_issue_lines_after_sale.png")).isNull());
        QVERIFY(CloseCurrent());
        QVERIFY(CloseCurrent()); // the warehouse management under it

        // The batch picker of an issue ("选择入库记录"): 13 remaining, its date range running forward.
        {
            qav::ui::dialog::XSelectInStorageItemDialog picker(X_APPLICATION.enterprise->GetId(), {0, 1, 2}, true, false,
                                                              nullptr);
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            QTRY_COMPARE(picker.GetBatches().size(), 1);
            auto* grid = picker.GetTable()->GetTableWidget();
            QCOMPARE(grid->GetRowList().size(), 1);
            QStringList cells;
            for (auto* unit : grid->GetRowList().first()->GetUnitList())
                cells << unit->GetValue().toString();
            QVERIFY2(cells.contains(QStringLiteral("13(个)")) && cells.contains(QStringLiteral("7(个)")),
                     qPrintable(cells.join(QStringLiteral(" | "))));
            const auto editors = picker.findChildren<qav::ui::custom::XDateOrDatetimeEditWidget*>();
            QCOMPARE(editors.size(), 2);
            QVERIFY(editors.at(0)->GetCurrentDateTime() < editors.at(1)->GetCurrentDateTime());
            QVERIFY(picker.grab().save(ScreenshotPath(QStringLiteral("stock_chain_batch_picker.png"))));
        }

        // The storage analysis (839): the near-expiry row tells 20 in and 7 out, and this year's
        // turnover ratio is above 0 (5 issued and 2 sold at 10 over an average stock of 6.5 × 10).
        QCOMPARE(Run(839), QString());
        QTRY_VERIFY(qobject_cast<qav::ui::view::XStorageAnalysisView*>(Current()));
        auto* analysis = qobject_cast<qav::ui::view::XStorageAnalysisView*>(Current());
        QList<qreal> ratios;
        for (auto* series : analysis->GetSeriesList())
            if (series->isVisible())
                for (const QPointF& point : series->points())
                    ratios << point.y();
        QCOMPARE(ratios.size(), 3);
        QVERIFY2(qAbs(ratios.at(1) - 7000.0 / 6500.0) < 1e-9, qPrintable(QString::number(ratios.at(1))));
        QVERIFY(!Shot(QStringLiteral("stock_chain_turnover.png")).isNull());
        analysis->GetTabs()->setCurrentIndex(1);
        auto* expiring = analysis->GetNearExpiryTable()->GetTableWidget();
        QTRY_COMPARE(expiring->GetRowList().size(), 1);
        const auto& analysed = expiring->GetRowList().first()->GetUnitList();
        QCOMPARE(analysed.at(4)->GetValue().toDouble(), 20.0);
        QCOMPARE(analysed.at(5)->GetValue().toDouble(), 7.0);
        QVERIFY(!Shot(QStringLiteral("stock_chain_near_expiry.png")).isNull());
    }

    // A sales order ships the way the stock-out views issue an order's lines: its approved line of
    // 4 bolts is named in the "订单明细" cell of an issue line drawing 3 from the batch; once the
    // issue is submitted the order's lines show 3 in "出库数量" (75 %) and the list 75 % issued.
    void anOrderShipsThroughAnIssue()
    {
        auto* enterprise = X_APPLICATION.enterprise;
        QVERIFY(!enterprise->GetCustomerList().isEmpty()); // the till's retail customer at least
        qav::entity::jxc::XJxcOrderEntity order(enterprise->GetId(), enterprise->GetCustomerList().first()->GetId(),
                                                X_APPLICATION.users->GetId(), QStringLiteral("新订单"), QString());
        order.SetNumber(QStringLiteral("DD2026129"));
        auto* wanted = new qav::entity::jxc::XJxcOrderItemEntity(enterprise->GetId(), order.GetId(), material_);
        wanted->SetAmound(4);
        wanted->SetNumber(QStringLiteral("1"));
        order.AppendItem(wanted);
        XInfo stored;
        QVERIFY2(order.Save(stored), qPrintable(stored.GetInfo()));
        const QString orderLine = wanted->GetId();

        // Submitted on the ribbon's "订单": passed at once in the personal edition.
        QVERIFY(ClickRibbon(838));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XJxcOrderView*>(Current()));
        auto* orders = qobject_cast<qav::ui::view::XJxcOrderView*>(Current());
        QTRY_VERIFY(orders->GetTable()->GetTableWidget()->GetRowByEntityId(order.GetId()));
        Submit(orders->GetTable(), order.GetId());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order"), "id = '" + order.GetId() + "' AND process_status = 3"), 1);

        // A new issue on "出库", its lines opened; the batch picked, 3 typed, the order line named.
        XOrderIssue made;
        IssueForOrderLine(3, orderLine, made);
        if (QTest::currentTestFailed())
            return;
        auto* issues = made.issues;
        const QString issueId = made.issueId;
        const QString lineId = made.lineId;
        QCOMPARE(made.orderTitle, QStringLiteral("DD2026129-1"));
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"),
                                     "id = '" + lineId + "' AND amound = 3 AND jxc_order_item_id = '" + orderLine + "'"),
                 1);
        QVERIFY(!Shot(QStringLiteral("stock_chain_order_issue_lines.png")).isNull());
        QVERIFY(CloseCurrent());
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(issues));
        Submit(issues->GetTable(), issueId);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage"), "id = '" + issueId + "' AND process_status = 3"), 1);

        // The order's lines: "出库数量" 3 of 4.
        WaitPastCommandBuffer();
        QCOMPARE(Run(837, {{QStringLiteral("curEntityId"), order.GetId()}}), QString());
        QTRY_VERIFY(qobject_cast<qav::ui::view::XJxcOrderItemView*>(Current()));
        auto* orderLines = qobject_cast<qav::ui::view::XJxcOrderItemView*>(Current())->GetTable()->GetTableWidget();
        auto* row = orderLines->GetRowByEntityId(orderLine);
        QVERIFY(row);
        QCOMPARE(row->GetUnitList().at(8)->GetValue().toInt(), 75);
        QCOMPARE(row->GetUnitList().at(8)->GetParamMap().value(QStringLiteral("title")).toString(), QStringLiteral("3"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_order_shipped.png")).isNull());
        QVERIFY(CloseCurrent());
        // The order list, reopened, shows the outbound progress.
        QVERIFY(ClickRibbon(838));
        orders = qobject_cast<qav::ui::view::XJxcOrderView*>(Current());
        QVERIFY(orders);
        orders->SubViewAskRefresh({{QStringLiteral("jxcOrderId"), order.GetId()}});
        auto* listed = orders->GetTable()->GetTableWidget()->GetRowByEntityId(order.GetId());
        QVERIFY(listed);
        bool progressShown = false;
        for (auto* unit : listed->GetUnitList())
            progressShown |= unit->GetStyle() == qav::ui::custom::XTUS_Progress && unit->GetValue().toInt() == 75;
        QVERIFY(progressShown);
    }

private:
    void SellTwoAtTheTill(const QString& batchId)
    {
        qav::ui::view::XCashierPrinterFactory::Scope printers(
            {[] { return QStringList{QStringLiteral("Till")}; }, [] { return QStringLiteral("Till"); },
             [this](const QString&) {
                 auto* printer = new QPrinter(QPrinter::ScreenResolution);
                 printer->setOutputFormat(QPrinter::PdfFormat);
                 printer->setOutputFileName(root_.FilePath(QStringLiteral("stock_chain_receipt.pdf")));
                 return printer;
             }});
        QStringList questions;
        XModalHook::Scope hook([&questions](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
                questions << box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("结算(回车)"))
                        button->click();
            }
            return QVariant();
        });
        QVERIFY(ClickRibbon(841));
        qav::ui::view::XCashierView* till = window_->GetCashierView();
        QVERIFY(till);
        QVERIFY(QTest::qWaitForWindowExposed(till));
        // The till opens with no line (its only goods wait to be scanned); their barcode typed opens
        // the line editor. Keys reach the till wherever the focus is.
        QTest::qWait(200);
        QVERIFY(!till->GetItemEditor()->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        for (int key : {int(Qt::Key_6), int(Qt::Key_8)})
            Press(key);
        QTRY_VERIFY2(till->GetItemEditor()->isVisible(), qPrintable(till->GetFilterEdit()->GetValue()));
        QTest::qWait(100);
        // Before the sale the till knows the receipt and the issue.
        const QString before = TillHistory(till);
        QVERIFY2(before.contains(XLanguage::Tr(1070) + QStringLiteral("20个"))
                     && before.contains(XLanguage::Tr(1072) + QStringLiteral("5个")),
                 qPrintable(before));
        Press(Qt::Key_2);
        QCOMPARE(till->GetPendingLine()->GetAmound(), 2.0);
        QCOMPARE(till->GetPendingLine()->GetInStorageItemId(), batchId);
        QCOMPARE(till->GetPendingLine()->GetMoneyInt64(), qint64(250));
        Press(Qt::Key_Control);
        QTRY_VERIFY(!till->GetItemEditor()->isVisible());
        QVERIFY(till->GetCurrentOrder());
        QCOMPARE(till->GetCurrentOrder()->GetItemSize(), 1);
        const QString orderId = till->GetCurrentOrder()->GetId();
        Press(Qt::Key_Control);
        QCOMPARE(questions, QStringList{QStringLiteral("是否结算订单?")});
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order"), "id = '" + orderId + "' AND process_status = 3"), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order_item"),
                                     "jxc_order_id = '" + orderId + "' AND amound = 2 AND in_storage_item_id = '" + batchId + "'"),
                 1);
        // Shown again, the till works its figures out anew: the sale is part of the history.
        Press(Qt::Key_F12);
        QTRY_VERIFY(!till->isVisible());
        QVERIFY(ClickRibbon(841));
        QVERIFY(QTest::qWaitForWindowExposed(till));
        QTest::qWait(200);
        for (int key : {int(Qt::Key_6), int(Qt::Key_8)})
            Press(key);
        QTRY_VERIFY(till->GetItemEditor()->isVisible());
        QTest::qWait(100);
        const QString after = TillHistory(till);
        QVERIFY2(after.contains(XLanguage::Tr(1070) + QStringLiteral("20个")) && after.contains(XLanguage::Tr(1072) + QStringLiteral("5个"))
                     && after.contains(XLanguage::Tr(1451) + QStringLiteral("2个")),
                 qPrintable(after));
        const QImage tillShot = till->screen()->grabWindow(0).toImage();
        QVERIFY(tillShot.save(ScreenshotPath(QStringLiteral("stock_chain_till_after_sale.png"))));
        Press(Qt::Key_Escape);
        Press(Qt::Key_F12);
        QTRY_VERIFY(!till->isVisible());
        QTest::qWait(100);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstStockChainInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_stock_chain_in_main_window.moc"
