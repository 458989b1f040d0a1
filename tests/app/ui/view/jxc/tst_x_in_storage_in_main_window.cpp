// Goods receipts as a new user meets them: the main window on a fresh SQLite data root (personal
// edition, purchase-sale-inventory module on), two lines handed over by command 824 (the badge of
// "入库"), the ribbon's "入库" making the receipt, its submission approved at once, the lines view
// showing the seeded warehouse places and refreshing the list when it closes, the storekeeper's
// confirmation saved; the real window's screenshot is kept and its status colours checked.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_fresh_root_main_window_test.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

class TstInStorageInMainWindow : public XFreshRootMainWindowTest
{
    Q_OBJECT

    QString material_;

private slots:
    void initTestCase()
    {
        QVERIFY(StartOnFreshRoot());
        material_ = AddGoods(QStringLiteral("螺栓"));
        QVERIFY(OpenWindow());
    }
    void cleanupTestCase()
    {
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void handOverSubmitPlaceAndConfirm()
    {
        // Two lines handed over: the badge of "入库" counts them.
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
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("入库"));
        QVERIFY(window_->GetMainMenuTab()->GetLabelMap().value(809).isEmpty());
        QCOMPARE(receipts->GetDocuments().size(), 1);
        const QString id = receipts->GetDocuments().first()->GetId();
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage_item"), "in_storage_id = '" + id + "'"), 2);
        auto* grid = receipts->GetTable()->GetTableWidget();
        QCOMPARE(TableText(grid, id, 3), QStringLiteral("2"));

        // "提交", answered yes: passed at once in the personal edition.
        {
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            emit receipts->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage"), "id = '" + id + "' AND process_status = 3"), 1);
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("0"));

        // The storekeeper has placed both batches in full.
        qav::entity::jxc::XStorageEntity storage(X_APPLICATION.enterprise->GetId(), QStringLiteral("主仓"), QString());
        XInfo stored;
        QVERIFY(storage.Save(stored));
        for (const auto* line : receipts->GetDocuments().first()->GetItemList()) {
            qav::entity::jxc::XWarehouseLocationEntity place(line->GetId(), storage.GetId());
            place.SetAmound(line->GetAmound());
            QVERIFY(place.Save(stored));
        }
        // "明细" shows where the batches lie; closing it has the list read the receipt again.
        WaitPastCommandBuffer();
        emit receipts->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XInStorageItemView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* lines = qobject_cast<qav::ui::view::XInStorageItemView*>(Current());
        auto* lineGrid = lines->GetTable()->GetTableWidget();
        QStringList places;
        for (auto* row : lineGrid->GetRowList())
            places << row->GetUnitList().at(12)->GetValue().toString();
        QCOMPARE(places, (QStringList{QStringLiteral("主仓-10"), QStringLiteral("主仓-5")}));
        QVERIFY(window_->GetViewDockwidget()->TabClose(tabs->currentIndex()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(receipts));
        QCOMPARE(TableText(grid, id, 4), QStringLiteral("2"));

        // "入库确认", then the dock's "保存".
        emit receipts->GetTable()->OperationBtnClicked(XLanguage::Tr(1070) + XLanguage::Tr(1182), {id});
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!receipts->GetIsChanged());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage"),
                                     "id = '" + id + "' AND storage_manager_users_id = '" + X_APPLICATION.users->GetId() + "'"),
                 1);
        auto* row = grid->GetRowByEntityId(id);
        QVERIFY(row);
        const QMap<QString, QString> blocks = row->GetUnitList().at(0)->GetBlockTitleColorMap();
        QVERIFY(blocks.contains(QStringLiteral("审核通过")));
        QVERIFY(blocks.contains(QStringLiteral("入库确认")));

        // The real window: the "进销存" tab, the "入库" tab current, both blocks in their colours.
        QCOMPARE(RibbonTabOf(809), QStringLiteral("进销存"));
        const QImage shot = Shot(QStringLiteral("in_storage_in_main_window.png"));
        QVERIFY(!shot.isNull());
        auto* block = qobject_cast<QWidget*>(row->GetUnitList().at(0)->GetWidget());
        QVERIFY(block && block->isVisible());
        QVERIFY2(Shows(shot, block, QColor(QStringLiteral("#00C957"))), "no #00C957 in the status cell");
        QVERIFY2(Shows(shot, block, QColor(QStringLiteral("#20ff20"))), "no #20ff20 in the status cell");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstInStorageInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_in_storage_in_main_window.moc"
