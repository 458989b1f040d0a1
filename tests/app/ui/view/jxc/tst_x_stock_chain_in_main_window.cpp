// The stock of a workshop followed through the real main window as a new user meets it, on a fresh
// SQLite data root (personal edition, purchase-sale-inventory module on): the ribbon's "仓库" adds a
// warehouse, two lines handed over by command 824 put the badge "2" on "入库", the receipt made of
// them is submitted and passed at once, its batches are placed in the new warehouse and the
// storekeeper confirms and saves; the warehouse's "物品" tab shows the stock, an issue of 3 handed
// over by command 825 is made on "出库" and submitted, and the warehouse then shows 3 less. The real
// window's screenshots are kept and the receipt's status colours read back from them.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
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
#include "ui/view/jxc/x_out_storage_view.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_main_window_test.h"
#include "x_test_table.h"
#include <QApplication>
#include <QMessageBox>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

class TstStockChainInMainWindow : public XMainWindowTest
{
    Q_OBJECT

    XAppTestRoot root_;
    QString material_;

    // Sends "提交" for document `id` of `table`, the question answered yes.
    static void Submit(qav::ui::custom::XEnhanceTableWidget* table, const QString& id)
    {
        XModalHook::Scope hook([](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<QMessageBox*>(request.object))
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == XLanguage::Tr(15))
                        button->click();
            return QVariant();
        });
        emit table->OperationBtnClicked(XLanguage::Tr(655), {id});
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
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.moduleFlags |= 0x10;
        QCOMPARE(X_APPLICATION.GetClientType(), 1);
        auto* enterprise = X_APPLICATION.enterprise;
        QVERIFY(enterprise);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The material is added once the window has read the enterprise's lists.
        auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise->GetId(), QStringLiteral("五金"),
                                                                    QStringLiteral("五金"), QString(),
                                                                    qav::entity::material::XMT_LINE, Qt::gray);
        type->SetBaseUnit(QStringLiteral("个"));
        enterprise->AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity(enterprise->GetId(), type->GetId());
        material->SetName(QStringLiteral("螺栓"));
        enterprise->AppendMaterial(material);
        material_ = material->GetId();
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

        // Two lines handed over: the badge of "入库" counts them, the ribbon's "入库" makes the receipt.
        for (double amount : {10.0, 5.0}) {
            auto* line = new qav::entity::jxc::XInStorageItemEntity(qav::core::NULL_STRING);
            line->SetType(qav::core::XISIE_Other);
            line->SetMaterialId(material_);
            line->SetAmound(amount);
            QCOMPARE(Run(824, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(line))}}), QString());
        }
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(809), QStringLiteral("2"));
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

        // The storekeeper places both batches in full in the new warehouse; "明细" shows where they lie.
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
        QCOMPARE(places, (QStringList{storageName + QStringLiteral("-10"), storageName + QStringLiteral("-5")}));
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

        // The warehouse's "物品" tab: both batches' 15 bolts.
        auto* manage = OpenWarehouse(storageName);
        QVERIFY(manage);
        QCOMPARE(manage->GetEntityId(), storageId);
        QCOMPARE(manage->GetTabWidget()->tabText(manage->GetTabWidget()->currentIndex()), XLanguage::Tr(104));
        QCOMPARE(StockCell(manage), QStringLiteral("15(个)"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_stock_before_issue.png")).isNull());
        QVERIFY2(StockCellShown(manage), "the stock cell is outside the visible grid");
        QVERIFY(CloseCurrent());

        // 3 bolts of the first batch handed over by 825, the issue made on "出库" and submitted.
        auto* out = new qav::entity::jxc::XOutStorageItemEntity(qav::core::NULL_STRING, batches.first(), 3);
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

        // The warehouse again: 3 less.
        manage = OpenWarehouse(storageName);
        QVERIFY(manage);
        QCOMPARE(manage->GetTabWidget()->tabText(manage->GetTabWidget()->currentIndex()), XLanguage::Tr(104));
        QCOMPARE(StockCell(manage), QStringLiteral("12(个)"));
        QVERIFY(!Shot(QStringLiteral("stock_chain_stock_after_issue.png")).isNull());
        QVERIFY2(StockCellShown(manage), "the stock cell is outside the visible grid");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstStockChainInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_stock_chain_in_main_window.moc"
