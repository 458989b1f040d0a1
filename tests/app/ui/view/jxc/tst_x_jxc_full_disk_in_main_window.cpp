// The purchase-sale-inventory lists (and the line lists of a cost application and an inquiry) on
// a full disk, in the real main window on a fresh data root that lies on a 20 MB tmpfs of the
// test's own (mounted as root): each list's 添加 is refused with the reason in words, the list
// stays as it was and its tab unmarked, the next 保存 never says 保存成功 for nothing; once space
// is freed the same 添加 stores. Screenshot jxc_full_disk_order.png kept.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_collection_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "ui/view/jxc/x_settlement_view.h"
#include "x_fresh_root_main_window_test.h"
#include "x_full_disk.h"
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <functional>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::ui::custom::XEnhanceTableWidget;
using namespace qav::test;

namespace {

// One list: how a user opens it (false when the command or button was refused), its table in the
// view in front (null while another view is in front; read each time, since the dock may open
// the view again), the table its 添加 stores into, and the 添加 itself.
struct XAddCase
{
    std::function<bool()> open;
    std::function<XEnhanceTableWidget*()> table;
    QString stored;
    std::function<void()> add;
};

// Frees the disk again when it goes, however the row ends.
struct XFreeAtEnd
{
    XFullDisk& disk;
    ~XFreeAtEnd() { disk.Free(); }
};

} // namespace

class TstJxcFullDiskInMainWindow : public XFreshRootMainWindowTest
{
    Q_OBJECT

    XFullDisk disk_;
    QString writtenOffLine_; // the line of a written-off application, for the payment that 结算 merges
    QString application_;    // an application not submitted yet, whose lines view adds lines
    QString inquiry_;        // an inquiry not submitted yet, whose lines view adds lines

    // The table `get` of the view in front when it is a View.
    template <class View>
    std::function<XEnhanceTableWidget*()> Table(XEnhanceTableWidget* (View::*get)() const) const
    {
        return [this, get]() {
            auto* view = qobject_cast<View*>(Current());
            return view ? (view->*get)() : nullptr;
        };
    }
    std::function<bool()> Ribbon(int type)
    {
        return [this, type]() { return ClickRibbon(type); };
    }
    std::function<bool()> Command(int type, const std::function<QVariantMap()>& params = {})
    {
        return [this, type, params]() { return Run(type, params ? params() : QVariantMap()).isEmpty(); };
    }
    // 添加 of the table in front.
    std::function<void()> ClickAdd(const std::function<XEnhanceTableWidget*()>& table)
    {
        return [table]() {
            QPushButton* add = table() ? ButtonIn(table(), XLanguage::Tr(76)) : nullptr;
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton);
        };
    }
    // A list whose own table's button 添加 adds.
    template <class View>
    XAddCase List(const std::function<bool()>& open, XEnhanceTableWidget* (View::*get)() const, const QString& stored)
    {
        const auto table = Table<View>(get);
        return {open, table, stored, ClickAdd(table)};
    }

    XAddCase Case(const QString& name)
    {
        using namespace qav::ui::view;
        if (name == QStringLiteral("订单"))
            return List<XJxcOrderView>(Ribbon(838), &XJxcOrderView::GetTable, QStringLiteral("tb_jxc_order"));
        if (name == QStringLiteral("入库"))
            return List<XInStorageView>(Ribbon(809), &XInStorageView::GetTable, QStringLiteral("tb_in_storage"));
        if (name == QStringLiteral("出库"))
            return List<XOutStorageView>(Ribbon(813), &XOutStorageView::GetTable, QStringLiteral("tb_out_storage"));
        if (name == QStringLiteral("费用申请"))
            return List<XApplyCostView>(Ribbon(800), &XApplyCostView::GetTable, QStringLiteral("tb_apply_cost"));
        if (name == QStringLiteral("收款"))
            return List<XCollectionView>(Ribbon(812), &XCollectionView::GetTable, QStringLiteral("tb_collection"));
        if (name == QStringLiteral("退换货"))
            return List<XReturnsExchangesView>(Ribbon(834), &XReturnsExchangesView::GetTable,
                                               QStringLiteral("tb_returns_exchanges"));
        if (name == QStringLiteral("采购询价"))
            return List<XProcurementInquiryView>(Command(828), &XProcurementInquiryView::GetTable,
                                                 QStringLiteral("tb_procurement_inquiry"));
        if (name == QStringLiteral("备用金"))
            // The user's account, as "明细" of the 备用金 list opens it.
            return List<XPettyCashItemView>(Command(820,
                                                    []() {
                                                        return QVariantMap{
                                                            {QStringLiteral("curEntityId"), X_APPLICATION.users->GetId()},
                                                            {QStringLiteral("usersName"), X_APPLICATION.users->GetName()}};
                                                    }),
                                            &XPettyCashItemView::GetRecordTable, QStringLiteral("tb_petty_cash"));
        if (name == QStringLiteral("费用申请明细"))
            return List<XApplyCostItemView>(Command(802, [this]() { return QVariantMap{{"curEntityId", application_}}; }),
                                            &XApplyCostItemView::GetTable, QStringLiteral("tb_apply_cost_item"));
        if (name == QStringLiteral("询价明细")) {
            // 添加 asks for the materials in the picker; the goods are chosen there.
            XAddCase row = List<XProcurementInquiryItemView>(
                Command(829, [this]() { return QVariantMap{{"curEntityId", inquiry_}}; }),
                &XProcurementInquiryItemView::GetTable, QStringLiteral("tb_procurement_inquiry_item"));
            const std::function<void()> click = row.add;
            row.add = [click]() {
                // Goods the enterprise lists when the add runs.
                const auto& materials = X_APPLICATION.enterprise->GetMaterialList();
                const QString goods = materials.isEmpty() ? AddGoods(QStringLiteral("螺栓")) : materials.first()->GetId();
                qav::ui::custom::XModalHook::Scope hook([goods](const qav::ui::custom::XModalHook::Request& request) {
                    auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object);
                    if (!picker)
                        return QVariant();
                    // Ticked in the list, then "确定".
                    emit picker->GetTable()->SendMultChanged(Qt::Checked, {goods});
                    if (QPushButton* yes = ButtonIn(picker, XLanguage::Tr(15)))
                        yes->click();
                    return QVariant(picker->result());
                });
                click();
            };
            return row;
        }
        if (name == QStringLiteral("结算"))
            // A payment added by merging the written-off line with the lines table's own button.
            return {Ribbon(815), Table<XSettlementView>(&XSettlementView::GetTable), QStringLiteral("tb_payment"),
                    [this]() {
                        auto* view = qobject_cast<XSettlementView*>(Current());
                        QVERIFY(view);
                        QPushButton* merge = ButtonIn(view->GetItemTable(), QStringLiteral("合并创建付款记录"));
                        QVERIFY(merge);
                        emit view->GetItemTable()->SendExtendBtn(merge->text(), {writtenOffLine_});
                    }};
        return {};
    }

    // The rows the list's table shows, -1 when the list is not in front.
    static int Rows(const XAddCase& row)
    {
        XEnhanceTableWidget* table = row.table();
        return table ? table->GetTableWidget()->GetRowList().size() : -1;
    }
    QString Said() const { return window_->GetCommandDockwidget()->GetMsgText(); }
    bool Marked() const { return CurrentTabText().endsWith(QLatin1Char('*')); }
    bool Fill() { return disk_.Fill(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase()); }

private slots:
    void initTestCase()
    {
        QString why;
        if (!disk_.Mount(QStringLiteral("20m"), &why))
            QSKIP(qPrintable(why));
        QVERIFY(StartOnFreshRoot(disk_.GetPath()));
        auto* enterprise = X_APPLICATION.enterprise;
        // The order and the collection lists need a customer.
        if (enterprise->GetCustomerList().isEmpty()) {
            auto* customer = new qav::entity::customer::XCustomerEntity(enterprise->GetId(), QStringLiteral("华美建材"));
            qav::core::XInfo stored;
            QVERIFY2(customer->Save(stored), qPrintable(stored.GetInfo()));
            enterprise->AppendCustomer(customer);
        }
        // A written-off application of the user whose one line waits for its payment.
        qav::entity::jxc::XApplyCostEntity application(enterprise->GetId(), X_APPLICATION.users->GetId(),
                                                       QStringLiteral("五金采购"), QStringLiteral("备料"), QString());
        application.SetProcessStatus(178);
        application.SetWoUsersId(X_APPLICATION.users->GetId());
        auto* line = new qav::entity::jxc::XApplyCostItemEntity(enterprise->GetId(), application.GetId());
        line->SetAmound(1).SetMoneyInt64(2000).SetWriteOffMoneyInt64(2000);
        line->SetIsPettyCash(true).SetPettyCashId(qav::core::XBaseEntity::GetNewId());
        line->SetNumber(QStringLiteral("1"));
        application.AppendItem(line);
        writtenOffLine_ = line->GetId();
        qav::core::XInfo stored;
        QVERIFY2(application.Save(stored), qPrintable(stored.GetInfo()));
        qav::entity::jxc::XApplyCostEntity open(enterprise->GetId(), X_APPLICATION.users->GetId(),
                                                QStringLiteral("五金采购"), QStringLiteral("备料"), QString());
        QVERIFY2(open.Save(stored), qPrintable(stored.GetInfo()));
        application_ = open.GetId();
        qav::entity::jxc::XProcurementInquiryEntity inquiry(enterprise->GetId(), X_APPLICATION.users->GetId(),
                                                            QStringLiteral("螺栓询价"));
        QVERIFY2(inquiry.Save(stored), qPrintable(stored.GetInfo()));
        inquiry_ = inquiry.GetId();
        QVERIFY(OpenWindow());
    }
    void cleanupTestCase()
    {
        // The database on the disk is closed before the disk goes.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void refusedAddLeavesTheListAsItWas_data()
    {
        QTest::addColumn<QString>("list");
        for (const char* list :
             {"订单", "入库", "出库", "费用申请", "采购询价", "备用金", "收款", "退换货", "结算", "费用申请明细", "询价明细"})
            QTest::newRow(list) << QString::fromUtf8(list);
    }
    void refusedAddLeavesTheListAsItWas()
    {
        QFETCH(QString, list);
        const XAddCase row = Case(list);
        QVERIFY(row.open);
        QVERIFY2(row.open(), qPrintable(Said().right(300)));
        QTRY_VERIFY2(row.table(), qPrintable(Said().right(300)));
        WaitPastCommandBuffer();
        QVERIFY(!Marked());
        const int shown = Rows(row);
        QVERIFY(shown >= 0);
        const int stored = XAppTestRoot::Count(row.stored);
        QVERIFY(stored >= 0);

        {
            QVERIFY(Fill());
            XFreeAtEnd freed{disk_};
            const int before = Said().size();
            row.add();
            if (QTest::currentTestFailed())
                return;
            const QString refused = Said().mid(before);
            QVERIFY2(refused.contains(XLanguage::Tr(30002)), qPrintable(refused));
            // The commit's own words and the reason are two sentences, joined by a colon.
            QVERIFY2(!refused.contains(QStringLiteral("失败") + XLanguage::Tr(30002)), qPrintable(refused));
            QVERIFY2(!refused.contains(XLanguage::Tr(175)), qPrintable(refused));
            QCOMPARE(Rows(row), shown);
            QVERIFY2(!Marked(), qPrintable(CurrentTabText()));
            QVERIFY(!Current()->GetIsChanged());
            QCOMPARE(XAppTestRoot::Count(row.stored), stored);
            if (list == QStringLiteral("订单")) {
                QVERIFY2(refused.contains(QStringLiteral("事务提交失败：") + XLanguage::Tr(30002)), qPrintable(refused));
                QVERIFY(!Shot(QStringLiteral("jxc_full_disk_order.png")).isNull());
            }

            // 保存 with nothing to store, still on the full disk: nothing is said to be saved.
            const int beforeSave = Said().size();
            QPushButton* save = DockButton(XLanguage::Tr(41));
            QVERIFY(save);
            QTest::mouseClick(save, Qt::LeftButton);
            const QString saved = Said().mid(beforeSave);
            QVERIFY2(!saved.contains(XLanguage::Tr(175)), qPrintable(saved));
            QVERIFY(!Marked());
            QCOMPARE(Rows(row), shown);
            QCOMPARE(XAppTestRoot::Count(row.stored), stored);
        }

        // With room again the same 添加 stores, and the list shows it.
        WaitPastCommandBuffer();
        row.add();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(XAppTestRoot::Count(row.stored), stored + 1);
        QCOMPARE(Rows(row), shown + 1);
        QVERIFY2(!Marked(), qPrintable(CurrentTabText()));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstJxcFullDiskInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_jxc_full_disk_in_main_window.moc"
