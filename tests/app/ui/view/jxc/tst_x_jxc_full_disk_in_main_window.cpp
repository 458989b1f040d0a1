// The list views whose 添加 stores a new record at once (the purchase-sale-inventory lists, the
// lines of a document, the customers, series, brands, types, parameters, units, warehouses, shelves
// and the other lists) on a full disk, in the real main window on a fresh data root that lies on a
// 20 MB tmpfs of the test's own (mounted as root): each list's 添加 is refused with the reason in
// words, the list stays as it was and its tab unmarked, the next 保存 never says 保存成功 for
// nothing; once space is freed the same 添加 stores. Screenshot jxc_full_disk_order.png kept.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "ui/dialog/x_select_currency_cost_type_dialog.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_collection_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "ui/view/jxc/x_settlement_view.h"
#include "ui/view/jxc/x_storage_manage_view.h"
#include "ui/view/jxc/x_storage_view.h"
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

// One list: how a user opens it (false when the command or button was refused), its list in the
// view in front (a table or an image list; null while another view is in front; read each time,
// since the dock may open the view again), the table its 添加 stores into, and the 添加 itself.
struct XAddCase
{
    std::function<bool()> open;
    std::function<QWidget*()> list;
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
    // Stored records whose views hold a list: a series (its window types), a material type (its
    // parameters), goods (their extension units; the goods an order line names), a warehouse (its
    // shelves), a receipt and an order not submitted yet (their lines).
    QString series_, materialType_, material_, storage_, receipt_, order_;

    // The table `get` of the view in front when it is a View.
    template <class View>
    std::function<QWidget*()> Table(XEnhanceTableWidget* (View::*get)() const) const
    {
        return [this, get]() -> QWidget* {
            auto* view = qobject_cast<View*>(Current());
            return view ? (view->*get)() : nullptr;
        };
    }
    // The one list of the view in front that shows 添加: its table or its image list.
    std::function<QWidget*()> AddableList() const
    {
        return [this]() -> QWidget* {
            QWidget* view = Current();
            if (!view)
                return nullptr;
            for (auto* table : view->findChildren<XEnhanceTableWidget*>())
                if (ButtonIn(table, XLanguage::Tr(76)))
                    return table;
            for (auto* icons : view->findChildren<qav::ui::custom::XEnhanceImageListWidget*>())
                if (icons->GetAddButton() && icons->GetAddButton()->isVisible())
                    return icons;
            return nullptr;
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
    // The view of one stored record, as its list's row button opens it.
    std::function<bool()> CommandFor(int type, const QString& id)
    {
        return Command(type, [id]() { return QVariantMap{{QStringLiteral("curEntityId"), id}}; });
    }
    // 添加 of the list in front.
    static std::function<void()> ClickAdd(const std::function<QWidget*()>& list)
    {
        return [list]() {
            QWidget* shown = list();
            QPushButton* add = nullptr;
            if (auto* icons = qobject_cast<qav::ui::custom::XEnhanceImageListWidget*>(shown))
                add = icons->GetAddButton();
            else if (shown)
                add = ButtonIn(shown, XLanguage::Tr(76));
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
    // A list view with one list that shows 添加.
    XAddCase Plain(const std::function<bool()>& open, const QString& stored)
    {
        const auto list = AddableList();
        return {open, list, stored, ClickAdd(list)};
    }
    // `click` with the modal dialogs it opens answered by `answer`.
    static std::function<void()> AnsweredClick(const std::function<void()>& click, const qav::ui::custom::XModalHook::Answerer& answer)
    {
        return [click, answer]() {
            qav::ui::custom::XModalHook::Scope hook(answer);
            click();
        };
    }

    // Lists whose 添加 stores at once, outside the purchase-sale-inventory documents: by name, the
    // command that opens it and the table it stores into.
    XAddCase OtherCase(const QString& name)
    {
        struct XListRow
        {
            const char* name;
            int type;
            const char* stored;
        };
        static const XListRow lists[] = {
            {"往来客户", 601, "tb_customer"},
            {"实例系列", 301, "tb_series"},
            {"门窗品牌", 302, "tb_door_window_brand"},
            {"区域类型", 327, "tb_polyline_region_type"},
            {"角色", 702, "tb_role"},
            {"通用参数", 602, "tb_currency_param"},
            {"半成品类型", 501, "tb_semi_finished_type"},
            {"物品品牌", 402, "tb_material_brand"},
            {"打印模板", 611, "tb_print_template"},
            {"型材优化", 10020, "tb_optimize"},
            {"板材优化", 10029, "tb_optimize_slab"},
            {"仓库", 807, "tb_storage"},
        };
        for (const XListRow& row : lists)
            if (name == QString::fromUtf8(row.name))
                return Plain(Command(row.type), QString::fromLatin1(row.stored));
        if (name == QStringLiteral("通用费用"))
            // 添加 asks for the kind of cost first.
            return Answered(Plain(Command(603), QStringLiteral("tb_currency_cost")),
                            [](const qav::ui::custom::XModalHook::Request& request) {
                                if (auto* kinds = qobject_cast<qav::ui::dialog::XSelectCurrencyCostTypeDialog*>(request.object))
                                    emit kinds->SendSelectedType(qav::core::XCCE_AREA);
                                return QVariant(0);
                            });
        if (name == QStringLiteral("门窗模型"))
            return Plain(CommandFor(305, series_), QStringLiteral("tb_window_type"));
        if (name == QStringLiteral("物品参数"))
            return Plain(CommandFor(404, materialType_), QStringLiteral("tb_material_param"));
        if (name == QStringLiteral("拓展单位"))
            return Plain(CommandFor(421, material_), QStringLiteral("tb_material_extend_unit"));
        if (name == QStringLiteral("入库明细"))
            return Plain(CommandFor(810, receipt_), QStringLiteral("tb_in_storage_item"));
        if (name == QStringLiteral("订单明细"))
            // 添加 asks for the goods in the picker; "选择" of the goods' row.
            return Answered(Plain(CommandFor(837, order_), QStringLiteral("tb_jxc_order_item")),
                            [this](const qav::ui::custom::XModalHook::Request& request) {
                                auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object);
                                if (!picker)
                                    return QVariant();
                                emit picker->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {material_});
                                return QVariant(picker->result());
                            });
        if (name == QStringLiteral("货架")) {
            // The shelves are the warehouse view's page of that name.
            const std::function<bool()> open = CommandFor(808, storage_);
            const std::function<QWidget*()> list = [this]() -> QWidget* {
                auto* view = qobject_cast<qav::ui::view::XStorageManageView*>(Current());
                return view ? view->GetShelfListWidget() : nullptr;
            };
            return {[this, open, list]() {
                        if (!open())
                            return false;
                        auto* view = qobject_cast<qav::ui::view::XStorageManageView*>(Current());
                        auto* tabs = view ? view->GetTabWidget() : nullptr;
                        for (int i = 0; tabs && i < tabs->count(); ++i)
                            if (tabs->widget(i)->isAncestorOf(view->GetShelfListWidget()))
                                tabs->setCurrentIndex(i);
                        return true;
                    },
                    list, QStringLiteral("tb_shelf"), ClickAdd(list)};
        }
        return {};
    }
    static XAddCase Answered(XAddCase row, const qav::ui::custom::XModalHook::Answerer& answer)
    {
        row.add = AnsweredClick(row.add, answer);
        return row;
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
        return OtherCase(name);
    }

    // The rows the list's table shows (the icons of an image list), -1 when the list is not in front.
    static int Rows(const XAddCase& row)
    {
        QWidget* list = row.list();
        if (auto* table = qobject_cast<XEnhanceTableWidget*>(list))
            return table->GetTableWidget()->GetRowList().size();
        if (auto* icons = qobject_cast<qav::ui::custom::XEnhanceImageListWidget*>(list))
            return icons->GetImageListView()->model()->rowCount();
        return -1;
    }
    QString Said() const { return window_->GetCommandDockwidget()->GetMsgText(); }
    bool Marked() const { return CurrentTabText().endsWith(QLatin1Char('*')); }
    bool Fill() { return disk_.Fill(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase()); }

    // Stores the records that own the lists of the views opened for one record.
    void StoreListOwners()
    {
        auto* enterprise = X_APPLICATION.enterprise;
        qav::core::XInfo stored;
        qav::entity::doorwindow::XSeriesEntity series(enterprise->GetId(), qav::core::NULL_STRING, QStringLiteral("断桥60"));
        QVERIFY2(series.Save(stored), qPrintable(stored.GetInfo()));
        series_ = series.GetId();
        auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise->GetId(), QStringLiteral("五金"),
                                                                    QStringLiteral("五金"), QString(),
                                                                    qav::entity::material::XMT_LINE, Qt::gray);
        type->SetBaseUnit(QStringLiteral("个"));
        QVERIFY2(type->Save(stored), qPrintable(stored.GetInfo()));
        enterprise->AppendMaterialType(type);
        materialType_ = type->GetId();
        auto* goods = new qav::entity::material::XMaterialEntity(enterprise->GetId(), type->GetId());
        goods->SetName(QStringLiteral("合页"));
        QVERIFY2(goods->Save(stored), qPrintable(stored.GetInfo()));
        enterprise->AppendMaterial(goods);
        material_ = goods->GetId();
        qav::entity::jxc::XStorageEntity storage(enterprise->GetId(), QStringLiteral("一号库"), QString());
        QVERIFY2(storage.Save(stored), qPrintable(stored.GetInfo()));
        storage_ = storage.GetId();
        qav::entity::jxc::XInStorageEntity receipt(enterprise->GetId(), X_APPLICATION.users->GetId());
        QVERIFY2(receipt.Save(stored), qPrintable(stored.GetInfo()));
        receipt_ = receipt.GetId();
        qav::entity::jxc::XJxcOrderEntity order(enterprise->GetId(), enterprise->GetCustomerList().first()->GetId(),
                                                X_APPLICATION.users->GetId(), QStringLiteral("铝窗订单"), QString());
        QVERIFY2(order.Save(stored), qPrintable(stored.GetInfo()));
        order_ = order.GetId();
    }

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
        // Charged to a stored petty-cash record of the user: a line never names one that is not.
        qav::entity::jxc::XPettyCashEntity record(enterprise->GetId(), X_APPLICATION.users->GetId(), QString());
        qav::core::XInfo recordStored;
        QVERIFY2(record.Save(recordStored), qPrintable(recordStored.GetInfo()));
        line->SetIsPettyCash(true).SetPettyCashId(record.GetId());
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
        StoreListOwners();
        if (QTest::currentTestFailed())
            return;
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
             {"订单", "入库", "出库", "费用申请", "采购询价", "备用金", "收款", "退换货", "结算", "费用申请明细", "询价明细",
              "往来客户", "实例系列", "门窗品牌", "区域类型", "角色", "通用参数", "通用费用", "半成品类型", "物品品牌",
              "打印模板", "型材优化", "板材优化", "仓库", "货架", "门窗模型", "物品参数", "拓展单位", "入库明细", "订单明细"})
            QTest::newRow(list) << QString::fromUtf8(list);
    }
    void refusedAddLeavesTheListAsItWas()
    {
        QFETCH(QString, list);
        const XAddCase row = Case(list);
        QVERIFY(row.open);
        QVERIFY2(row.open(), qPrintable(Said().right(300)));
        QTRY_VERIFY2(row.list(), qPrintable(Said().right(300)));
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
