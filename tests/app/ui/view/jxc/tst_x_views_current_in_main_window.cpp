// Open views stay current in the real main window on a fresh SQLite data root (personal edition,
// purchase-sale-inventory module on): a table of views, each opened as a user opens it, changed
// through another view, and raised again by a click on its tab without 刷新; the view in front then
// shows the new figure. A view with unsaved edits keeps them when raised, and is opened afresh on a
// later raise once saved. A view refreshed with F5 or 刷新 first is watched as the one it replaced
// was. Screenshots views_current_*.png are kept.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/ui/widget/x_ex_spline_series.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "ui/view/jxc/x_petty_cash_view.h"
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "ui/view/material/x_material_view.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_fresh_root_main_window_test.h"
#include "x_jxc_test_world.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "x_app_test_view.h"
#include "x_test_seed.h"
#include "x_test_table.h"
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabBar>
#include <QTimer>
#include <QUuid>
#include <functional>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using qav::test::XAppTestView;
using qav::ui::view::XBaseView;
using namespace qav::test;

namespace {

// One view of the table: how a user opens it, the figure it shows, the change made in another view.
struct XRaiseCase
{
    std::function<bool()> open;
    std::function<QString()> figure;
    std::function<void()> change;
    QString before;
    QString after;
    // An edit left unsaved in the view before the change: the raise keeps the view and the edit.
    std::function<void()> editUnsaved;
    std::function<bool()> editKept;
    // Scrolls the figure into sight for the screenshot, where it lies past the visible width.
    std::function<void()> reveal;
};

// Scrolls the grid of `table` to its first row's cell of column `column` (extended columns live in
// the row's extension frame; the grid's own columns, such as the operation buttons, come first).
void Reveal(qav::ui::custom::XEnhanceTableWidget* table, int column)
{
    qav::ui::custom::XTableWidget* grid = table->GetTableWidget();
    int shownColumns = 0;
    for (const auto& one : table->GetColumnList())
        shownColumns += one.GetIsExtendWin() ? 0 : 1;
    if (grid->rowCount() > 0)
        grid->scrollTo(grid->model()->index(0, grid->columnCount() - shownColumns + column));
    QTest::qWait(200);
}

} // namespace

class TstViewsCurrentInMainWindow : public XFreshRootMainWindowTest
{
    Q_OBJECT

    QString material_;
    QString storageName_;
    QString firstReceipt_;
    QString otherStorage_; // a second warehouse, empty until the places row moves the batch there
    QString otherStorageName_;
    QString batch_;
    QString order_;
    QString orderLine_;
    QString receipt_; // the receipt added by the 入库 row
    QString remarked_; // the receipt whose remark the unsaved row types

    template <class View>
    View* CurrentAs() const
    {
        return qobject_cast<View*>(Current());
    }
    qav::ui::custom::XTabWidget* Tabs() const { return window_->GetViewDockwidget()->GetTabWidget(); }

    // Clicks the tab of `view` as a user does.
    void ClickTab(XBaseView* view)
    {
        const int index = window_->GetViewDockwidget()->GetViewIndex(view);
        QVERIFY(index >= 0);
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(Tabs()->currentIndex(), index);
    }

    // An issue of `amount` from the batch: handed over by 825, made on the ribbon's "出库" and submitted there.
    void Issue(double amount)
    {
        auto* out = new qav::entity::jxc::XOutStorageItemEntity(qav::core::NULL_STRING, batch_, amount);
        QCOMPARE(Run(825, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(out))}}), QString());
        QVERIFY(ClickRibbon(813));
        auto* issues = CurrentAs<qav::ui::view::XOutStorageView>();
        QVERIFY(issues);
        // The issue made of the hand-over: the one not submitted yet.
        QString issueId;
        for (const auto* document : issues->GetDocuments())
            if (document->GetProcessStatus() == 0)
                issueId = document->GetId();
        QVERIFY(!issueId.isEmpty());
        Submit(issues->GetTable(), issueId);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage"), "id = '" + issueId + "' AND process_status = 3"), 1);
    }

    // A new issue on "出库" whose line draws 3 from the batch for the order's line, saved in the
    // lines view and submitted on the list.
    void ShipThreeOfTheOrder()
    {
        XOrderIssue made;
        IssueForOrderLine(3, orderLine_, made);
        if (QTest::currentTestFailed())
            return;
        auto* issues = made.issues;
        const QString issueId = made.issueId;
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY(CloseCurrent());
        QTRY_COMPARE(Current(), static_cast<XBaseView*>(issues));
        Submit(issues->GetTable(), issueId);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage"), "id = '" + issueId + "' AND process_status = 3"), 1);
    }

    // "明细" of the receipt on the open receipt list, then the lines view's add: a new line, saved at once.
    void AddReceiptLine()
    {
        auto* receipts = CurrentAs<qav::ui::view::XInStorageView>();
        QVERIFY(receipts);
        WaitPastCommandBuffer();
        emit receipts->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {receipt_});
        QTRY_VERIFY(CurrentAs<qav::ui::view::XInStorageItemView>());
        auto* lines = CurrentAs<qav::ui::view::XInStorageItemView>();
        const int before = lines->GetEntity()->GetItemList().size();
        emit lines->GetTable()->AddBtnClick();
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage_item"), "in_storage_id = '" + receipt_ + "'"),
                 before + 1);
    }

    // The first value of `sql` on the program's own connection.
    static QString Scalar(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
        return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
    }
    // A stored record that the view of command `type` shows, made once: a project with a job, an
    // instance of an empty window type and its drawing in a batch (their sheet plans of the shipped
    // material too), a bar optimisation record, a
    // procurement inquiry; the shipped material, material type and role, the signed-in user, the
    // set-up's cost application, warehouse and order.
    QString ExistingRecord(int type)
    {
        const QString e = X_APPLICATION.enterprise->GetId();
        QString why;
        if (existing_.isEmpty()) {
            existing_["project"] = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("现有项目")), {}, &why);
            const QString job = Put(new qav::entity::customer::XEngineeringEntity(e, existing_["project"],
                                                                                  QStringLiteral("现有工程")),
                                    {}, &why);
            auto* series = new qav::entity::doorwindow::XSeriesEntity(e, QString(), QStringLiteral("S60"));
            X_APPLICATION.enterprise->GetSeriesList() << series;
            XInfo stored;
            if (!series->Save(stored))
                why = stored.GetInfo();
            existing_["windowType"] = Put(new qav::entity::doorwindow::XWindowTypeEntity(e, series->GetId(),
                                                                                         QStringLiteral("现有窗型"),
                                                                                         QStringLiteral("T1")),
                                          {{"area_formula", QStringLiteral("1.5")}}, &why);
            existing_["instance"] = Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                                        {{"enterprise_id", e}, {"engineering_id", job},
                                         {"window_type_id", existing_["windowType"]}, {"name", QStringLiteral("C1")},
                                         {"code", QStringLiteral("C1")}, {"amound", 1}},
                                        &why);
            Put(new qav::entity::doorwindow::XDoorWindowImgEntity(existing_["instance"], QStringLiteral("图"), 0, 0, 0),
                {}, &why);
            existing_["job"] = job;
            const QString batch = Put(new qav::entity::produce::XBatchEntity(e, existing_["project"], QStringLiteral("B1")),
                                      {}, &why);
            existing_["batch"] = batch;
            existing_["drawing"] = Put(new qav::entity::produce::XProcessDrawEntity(e, batch, existing_["instance"],
                                                                                    QStringLiteral("图1")),
                                       {{"amound", 1}}, &why);
            existing_["optimize"] = Put(new qav::entity::produce::XOptimizeEntity(), {{"enterprise_id", e},
                                        {"name", QStringLiteral("现有优化单")}, {"source_material_length", 6000}},
                                        &why);
            existing_["inquiry"] = Put(new qav::entity::jxc::XProcurementInquiryEntity(e, X_APPLICATION.users->GetId(),
                                                                                        QStringLiteral("现有询价")),
                                       {}, &why);
            const QString me = X_APPLICATION.users->GetId();
            existing_["issue"] = Put(new qav::entity::jxc::XOutStorageEntity(e, me), {}, &why);
            existing_["payment"] = Put(new qav::entity::jxc::XPaymentEntity(e), {}, &why);
            existing_["returns"] = Put(new qav::entity::jxc::XReturnsExchangesEntity(e, me, QString()), {}, &why);
            // A template of the enterprise's list, which the designer opens.
            auto* printTemplate = new qav::entity::print::XPrintTemplateEntity(e, QStringLiteral("现有模板"));
            X_APPLICATION.enterprise->GetPrintTemplateList() << printTemplate;
            if (!printTemplate->Save(stored))
                why = stored.GetInfo();
            existing_["template"] = printTemplate->GetId();
            if (!why.isEmpty())
                qWarning() << why;
        }
        switch (type) {
        case 205:
            return existing_["batch"];
        case 216:
            return existing_["job"];
        case 5: case 6: case 7: case 8: case 9:
            return existing_["project"];
        case 11: case 117:
            return existing_["instance"];
        case 208:
            return existing_["drawing"];
        case 214: case 10028:
            return existing_["optimize"];
        case 306:
            return existing_["windowType"];
        case 404:
            return Scalar(QStringLiteral("SELECT type_id FROM tb_material WHERE enterprise_id='%1'").arg(e));
        case 405: case 421: case 423:
            return Scalar(QStringLiteral("SELECT id FROM tb_material WHERE enterprise_id='%1'").arg(e));
        case 703: case 704:
            return Scalar(QStringLiteral("SELECT id FROM tb_role"));
        case 705: case 706: case 707: case 820:
            return X_APPLICATION.users->GetId();
        case 810:
            return firstReceipt_;
        case 816:
            return existing_["issue"];
        case 817:
            return Scalar(QStringLiteral("SELECT id FROM tb_apply_cost"));
        case 818:
            return existing_["payment"];
        case 835:
            return existing_["returns"];
        case 840:
            return material_;
        case 612:
            return existing_["template"];
        case 802:
            return Scalar(QStringLiteral("SELECT id FROM tb_apply_cost"));
        case 808:
            return otherStorage_;
        case 829:
            return existing_["inquiry"];
        case 837:
            return order_;
        default:
            return QString();
        }
    }
    QMap<QString, QString> existing_;

    // The commands of views of one record that the dock opens again by the record's id alone.
    static QList<int> ReopenedById()
    {
        return {5, 6, 7, 8, 9, 11, 117, 208, 214, 306, 404, 405, 421, 423, 703, 704, 705, 706, 707, 802,
                808, 829, 837, 10028};
    }

    QString ReceiptLines() const
    {
        auto* view = CurrentAs<qav::ui::view::XInStorageView>();
        return view ? TableText(view->GetTable()->GetTableWidget(), receipt_, 3) : QStringLiteral("<no receipts>");
    }

    // The rows of the table, by name.
    XRaiseCase Case(const QString& name)
    {
        if (name == QLatin1String("warehouse management"))
            return {[this]() {
                        if (!ClickRibbon(807))
                            return false;
                        auto* list = CurrentAs<qav::ui::view::XStorageView>();
                        return list && OpenFromList(list, storageName_);
                    },
                    [this]() {
                        auto* view = CurrentAs<qav::ui::view::XStorageManageView>();
                        return view ? StockCell(view) : QStringLiteral("<no management>");
                    },
                    [this]() { Issue(5); }, QStringLiteral("20(个)"), QStringLiteral("15(个)"), {}, {}};
        if (name == QLatin1String("replenishment"))
            return {[this]() {
                        // The warehouse list's "补货明细".
                        if (!ClickRibbon(807) || !CurrentAs<qav::ui::view::XStorageView>())
                            return false;
                        WaitPastCommandBuffer();
                        QPushButton* replenish = DockButton(QStringLiteral("补货明细"));
                        if (!replenish)
                            return false;
                        QTest::mouseClick(replenish, Qt::LeftButton);
                        return QTest::qWaitFor(
                            [this]() { return CurrentAs<qav::ui::view::XStorageReplenishView>() != nullptr; });
                    },
                    [this]() {
                        auto* view = CurrentAs<qav::ui::view::XStorageReplenishView>();
                        if (!view)
                            return QStringLiteral("<no replenishment>");
                        auto* grid = view->GetTable()->GetTableWidget();
                        return TableText(grid, material_, 4) + QStringLiteral("/") + TableText(grid, material_, 5);
                    },
                    [this]() { Issue(2); }, QStringLiteral("15/-15"), QStringLiteral("13/-13"), {}, {}};
        if (name == QLatin1String("storage analysis"))
            return {[this]() { return ClickRibbon(839) && CurrentAs<qav::ui::view::XStorageAnalysisView>(); },
                    [this]() {
                        // This year's turnover ratio: the value gone out over the average stock value.
                        auto* view = CurrentAs<qav::ui::view::XStorageAnalysisView>();
                        if (!view)
                            return QStringLiteral("<no analysis>");
                        QList<qreal> ratios;
                        for (auto* series : view->GetSeriesList())
                            if (series->isVisible())
                                for (const QPointF& point : series->points())
                                    ratios << point.y();
                        return ratios.size() == 3 ? QString::number(ratios.at(1), 'f', 4) : QStringLiteral("<no ratios>");
                    },
                    // 7 out of 20 (average stock 6.5), then 8 out (average stock 6).
                    [this]() { Issue(1); }, QString::number(7.0 / 6.5, 'f', 4), QString::number(8.0 / 6.0, 'f', 4),
                    {}, {}};
        if (name == QLatin1String("order"))
            return {[this]() {
                        if (!ClickRibbon(838) || !CurrentAs<qav::ui::view::XJxcOrderView>())
                            return false;
                        auto* orders = CurrentAs<qav::ui::view::XJxcOrderView>();
                        Submit(orders->GetTable(), order_);
                        return XAppTestRoot::Count(QStringLiteral("tb_jxc_order"),
                                                   "id = '" + order_ + "' AND process_status = 3")
                               == 1;
                    },
                    [this]() {
                        auto* view = CurrentAs<qav::ui::view::XJxcOrderView>();
                        auto* row = view ? view->GetTable()->GetTableWidget()->GetRowByEntityId(order_) : nullptr;
                        if (!row)
                            return QStringLiteral("<no order>");
                        for (auto* unit : row->GetUnitList())
                            if (unit->GetStyle() == qav::ui::custom::XTUS_Progress)
                                return QString::number(unit->GetValue().toInt()) + QStringLiteral("%");
                        return QStringLiteral("<no progress>");
                    },
                    [this]() { ShipThreeOfTheOrder(); }, QStringLiteral("0%"), QStringLiteral("75%"), {}, {}};
        if (name == QLatin1String("receipts with their lines open"))
            return {[this]() {
                        if (!ClickRibbon(809) || !CurrentAs<qav::ui::view::XInStorageView>())
                            return false;
                        // A new receipt added on the list: no lines yet.
                        auto* receipts = CurrentAs<qav::ui::view::XInStorageView>();
                        emit receipts->GetTable()->AddBtnClick();
                        receipt_ = receipts->GetDocuments().first()->GetId();
                        return XAppTestRoot::Count(QStringLiteral("tb_in_storage"), "id = '" + receipt_ + "'") == 1;
                    },
                    [this]() { return ReceiptLines(); }, [this]() { AddReceiptLine(); }, QStringLiteral("0"),
                    QStringLiteral("1"), {}, {}};
        if (name == QLatin1String("petty cash with an account open"))
            return {[this]() { return ClickRibbon(811) && CurrentAs<qav::ui::view::XPettyCashView>(); },
                    [this]() {
                        auto* view = CurrentAs<qav::ui::view::XPettyCashView>();
                        if (!view)
                            return QStringLiteral("<no petty cash>");
                        auto* grid = view->GetTable()->GetTableWidget();
                        const QString me = X_APPLICATION.users->GetId();
                        return TableText(grid, me, 2) + QStringLiteral("/") + TableText(grid, me, 4);
                    },
                    [this]() {
                        // The user's account ("明细"): its free lines merged into one open record.
                        auto* summary = CurrentAs<qav::ui::view::XPettyCashView>();
                        WaitPastCommandBuffer();
                        emit summary->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {X_APPLICATION.users->GetId()});
                        QTRY_VERIFY(CurrentAs<qav::ui::view::XPettyCashItemView>());
                        auto* account = CurrentAs<qav::ui::view::XPettyCashItemView>();
                        QCOMPARE(account->GetFreeLines().size(), 2);
                        QList<QVariant> free;
                        for (const auto* line : account->GetFreeLines())
                            free << line->GetId();
                        emit account->GetFreeTable()->SendExtendBtn(XLanguage::Tr({1159, 1199, 1149}), free);
                        QCOMPARE(account->GetRecords().size(), 1);
                    },
                    QStringLiteral("0/0"), QStringLiteral("25/25"), {}, {}};
        if (name == QLatin1String("receipts with an unsaved remark"))
            return {[this]() {
                        // Another new receipt, whose remark is then typed and left unsaved ("明细" of
                        // a receipt asks for its own save first).
                        if (!ClickRibbon(809) || !CurrentAs<qav::ui::view::XInStorageView>())
                            return false;
                        auto* receipts = CurrentAs<qav::ui::view::XInStorageView>();
                        emit receipts->GetTable()->AddBtnClick();
                        remarked_ = receipts->GetDocuments().first()->GetId();
                        return remarked_ != receipt_;
                    },
                    [this]() { return ReceiptLines(); }, [this]() { AddReceiptLine(); }, QStringLiteral("1"),
                    QStringLiteral("2"),
                    [this]() {
                        auto* receipts = CurrentAs<qav::ui::view::XInStorageView>();
                        emit receipts->GetTable()->SendChange(remarked_, QStringLiteral("remark"),
                                                              QVariant(QStringLiteral("先放门口")));
                        QVERIFY(receipts->GetIsChanged());
                    },
                    [this]() {
                        auto* receipts = CurrentAs<qav::ui::view::XInStorageView>();
                        if (!receipts || !receipts->GetIsChanged() || !CurrentTabText().endsWith(QLatin1Char('*')))
                            return false;
                        for (const auto* document : receipts->GetDocuments())
                            if (document->GetId() == remarked_)
                                return document->GetRemark() == QStringLiteral("先放门口");
                        return false;
                    }};
        if (name == QLatin1String("receipt lines with their places open"))
            return {[this]() {
                        if (!ClickRibbon(809) || !CurrentAs<qav::ui::view::XInStorageView>())
                            return false;
                        WaitPastCommandBuffer();
                        emit CurrentAs<qav::ui::view::XInStorageView>()->GetTable()->OperationBtnClicked(
                            XLanguage::Tr(1091), {firstReceipt_});
                        return QTest::qWaitFor(
                            [this]() { return CurrentAs<qav::ui::view::XInStorageItemView>() != nullptr; });
                    },
                    [this]() {
                        auto* view = CurrentAs<qav::ui::view::XInStorageItemView>();
                        return view ? TableText(view->GetTable()->GetTableWidget(), batch_, 12) : QStringLiteral("<no lines>");
                    },
                    [this]() {
                        // "仓储配置" of the batch: its place moved to the other warehouse and saved.
                        WaitPastCommandBuffer();
                        emit CurrentAs<qav::ui::view::XInStorageItemView>()->GetTable()->OperationBtnClicked(
                            XLanguage::Tr(1475) + XLanguage::Tr(334), {batch_});
                        QTRY_VERIFY(CurrentAs<qav::ui::view::XWarehouseLocationView>());
                        auto* places = CurrentAs<qav::ui::view::XWarehouseLocationView>();
                        auto* line = qobject_cast<qav::entity::jxc::XInStorageItemEntity*>(places->GetEntity());
                        QVERIFY(line && line->GetWlList().size() == 1);
                        emit places->GetTable()->SendChange(line->GetWlList().first()->GetId(), QStringLiteral("storage_id"),
                                                            QVariant(otherStorage_));
                        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
                        QVERIFY(!places->GetIsChanged());
                        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_warehouse_location"),
                                                     "in_storage_item_id = '" + batch_ + "' AND storage_id = '"
                                                         + otherStorage_ + "'"),
                                 1);
                    },
                    storageName_ + QStringLiteral("-20"), otherStorageName_ + QStringLiteral("-20"), {}, {},
                    [this]() { Reveal(CurrentAs<qav::ui::view::XInStorageItemView>()->GetTable(), 12); }};
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartOnFreshRoot());
        auto* enterprise = X_APPLICATION.enterprise;
        QVERIFY(OpenWindow());
        material_ = AddGoods(QStringLiteral("螺栓"), QStringLiteral("690142"));

        // A warehouse added on the ribbon's "仓库"; a receipt of 20 bolts at 10 handed over by 824,
        // made on "入库", submitted (passed at once) and placed in the warehouse.
        QVERIFY(ClickRibbon(807));
        auto* warehouses = CurrentAs<qav::ui::view::XStorageView>();
        QVERIFY(warehouses);
        QTest::mouseClick(warehouses->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
        QCOMPARE(warehouses->GetStorageList().size(), 1);
        const QString storageId = warehouses->GetStorageList().first()->GetId();
        storageName_ = warehouses->GetStorageList().first()->GetName();
        QTest::mouseClick(warehouses->GetImageListWidget()->GetAddButton(), Qt::LeftButton);
        QCOMPARE(warehouses->GetStorageList().size(), 2);
        XInfo stored;
        for (auto* storage : warehouses->GetStorageList())
            if (storage->GetId() != storageId) {
                // Named apart from the first (set-up data): the list then opens each by its label.
                storage->SetName(QStringLiteral("二号仓库"));
                QVERIFY2(storage->Save(stored), qPrintable(stored.GetInfo()));
                otherStorage_ = storage->GetId();
                otherStorageName_ = storage->GetName();
            }
        QVERIFY(!otherStorage_.isEmpty());
        auto* line = new qav::entity::jxc::XInStorageItemEntity(qav::core::NULL_STRING);
        line->SetType(qav::core::XISIE_Other);
        line->SetMaterialId(material_);
        line->SetAmound(20);
        line->SetPurchaseUnitPriceInt64(1000);
        QCOMPARE(Run(824, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(line))}}), QString());
        QVERIFY(ClickRibbon(809));
        auto* receipts = CurrentAs<qav::ui::view::XInStorageView>();
        QVERIFY(receipts);
        QCOMPARE(receipts->GetDocuments().size(), 1);
        const auto* receipt = receipts->GetDocuments().first();
        Submit(receipts->GetTable(), receipt->GetId());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage"), "id = '" + receipt->GetId() + "' AND process_status = 3"), 1);
        firstReceipt_ = receipt->GetId();
        batch_ = receipt->GetItemList().first()->GetId();
        qav::entity::jxc::XWarehouseLocationEntity place(batch_, storageId);
        place.SetAmound(20);
        QVERIFY2(place.Save(stored), qPrintable(stored.GetInfo()));

        // A sales order of 4 bolts, and an approved cost application of the user with two lines
        // (20 and 5) that are not in any petty-cash record yet.
        auto* customer = new qav::entity::customer::XCustomerEntity(enterprise->GetId(), QStringLiteral("张客户"));
        QVERIFY2(customer->Save(stored), qPrintable(stored.GetInfo()));
        enterprise->AppendCustomer(customer);
        qav::entity::jxc::XJxcOrderEntity order(enterprise->GetId(), customer->GetId(),
                                                X_APPLICATION.users->GetId(), QStringLiteral("新订单"), QString());
        order.SetNumber(QStringLiteral("DD2026130"));
        auto* wanted = new qav::entity::jxc::XJxcOrderItemEntity(enterprise->GetId(), order.GetId(), material_);
        wanted->SetAmound(4);
        wanted->SetNumber(QStringLiteral("1"));
        order.AppendItem(wanted);
        QVERIFY2(order.Save(stored), qPrintable(stored.GetInfo()));
        order_ = order.GetId();
        orderLine_ = wanted->GetId();
        qav::entity::jxc::XApplyCostEntity application(enterprise->GetId(), X_APPLICATION.users->GetId(),
                                                       QStringLiteral("五金采购"), QStringLiteral("门窗五金"), QString());
        application.SetNumber(QStringLiteral("FY2026130"));
        application.SetProcessStatus(18);
        application.SetWoUsersId(X_APPLICATION.users->GetId());
        for (const qint64 money : {qint64(2000), qint64(500)}) {
            auto* cost = new qav::entity::jxc::XApplyCostItemEntity(enterprise->GetId(), application.GetId());
            cost->SetAmound(1).SetMoneyInt64(money).SetNumber(QString::number(money));
            cost->SetMaterialId(qav::core::NULL_STRING);
            cost->SetUnitId(qav::core::NULL_STRING);
            cost->SetCustomerId(qav::core::NULL_STRING);
            application.AppendItem(cost);
        }
        QVERIFY2(application.Save(stored), qPrintable(stored.GetInfo()));
        cleanup();
    }
    void cleanupTestCase()
    {
        window_.reset();
        X_APPLICATION.Shutdown();
    }
    // Every row starts with no view open.
    void cleanup()
    {
        auto* dock = window_->GetViewDockwidget();
        // A view a failed row left unsaved is closed without its edits.
        XModalHook::Scope discard(qav::test::ClickBoxButton(XLanguage::Tr(782)));
        while (Tabs()->count() > 0 && dock->TabClose(Tabs()->count() - 1))
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aRaisedViewShowsWhatAnotherViewChanged_data()
    {
        QTest::addColumn<QString>("name");
        // In this order: each row's change leaves the stock the next one starts from.
        for (const char* name : {"warehouse management", "replenishment", "storage analysis", "order",
                                 "receipts with their lines open", "petty cash with an account open",
                                 "receipts with an unsaved remark", "receipt lines with their places open"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void aRaisedViewShowsWhatAnotherViewChanged()
    {
        QFETCH(QString, name);
        const XRaiseCase row = Case(name);
        QVERIFY(row.open);
        QVERIFY(row.before != row.after); // else the stale view would pass for a current one
        QVERIFY(row.open());
        QTRY_COMPARE(row.figure(), row.before);
        const QPointer<XBaseView> opened = Current();
        const QString title = CurrentTabText();
        if (row.editUnsaved) {
            row.editUnsaved();
            if (QTest::currentTestFailed())
                return;
        }
        row.change();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(opened && Current() != opened);

        ClickTab(opened);
        if (row.editUnsaved) {
            // Raised with its edit unsaved: the same view, the edit and the old figure kept, once the
            // dock has marked its tab out of date.
            QTRY_COMPARE(Tabs()->tabToolTip(Tabs()->currentIndex()), XLanguage::Tr(30051).arg(opened->GetTitle()));
            QCOMPARE(Current(), opened.data());
            QVERIFY2(row.editKept(), qPrintable(CurrentTabText()));
            QCOMPARE(row.figure(), row.before);
            // The tab says that the view is out of date.
            QCOMPARE(Tabs()->tabToolTip(Tabs()->currentIndex()), XLanguage::Tr(30051).arg(opened->GetTitle()));
            QVERIFY(!Tabs()->tabIcon(Tabs()->currentIndex()).isNull());
            // Saved on the dock, left for the tab beside it and raised again: opened afresh.
            QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
            QVERIFY(!opened->GetIsChanged());
            QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage"),
                                         "id = '" + remarked_ + "' AND remark = '" + QStringLiteral("先放门口") + "'"),
                     1);
            Tabs()->setCurrentIndex((Tabs()->currentIndex() + 1) % Tabs()->count());
            QVERIFY(Current() != opened);
            ClickTab(opened);
        }
        QTRY_COMPARE(row.figure(), row.after);
        QVERIFY2(!opened, "the raised view was not opened again");
        QCOMPARE(CurrentTabText(), QString(title).remove(QLatin1Char('*')));
        if (row.reveal)
            row.reveal();
        QVERIFY(!Shot(QStringLiteral("views_current_%1.png").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))))
                     .isNull());
    }

    // A sale at the till while 仓库管理 is the view in front, then F12: every stock view, raised by
    // its tab, shows the sale, the one in front as well (the till's writes are no edits of its own).
    void stockViewsAreCurrentAfterATillSale()
    {
        XModalHook::Scope answers([](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<QMessageBox*>(request.object))
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("结算(回车)") || button->text() == QStringLiteral("继续(回车)"))
                        button->click();
            return QVariant();
        });
        // The four views, opened as a user opens them, each one's figure read while it is in front.
        // The warehouse that holds the batch (the second one after the places row).
        XRaiseCase management = Case(QStringLiteral("warehouse management"));
        const bool moved = XAppTestRoot::Count(QStringLiteral("tb_warehouse_location"),
                                               "in_storage_item_id = '" + batch_ + "' AND storage_id = '"
                                                   + otherStorage_ + "'")
                           > 0;
        management.open = [this, moved]() {
            auto* list = ClickRibbon(807) ? CurrentAs<qav::ui::view::XStorageView>() : nullptr;
            return list && OpenFromList(list, moved ? otherStorageName_ : storageName_);
        };
        const XRaiseCase replenishment = Case(QStringLiteral("replenishment"));
        QVERIFY(replenishment.open());
        QTRY_VERIFY(replenishment.figure().contains(QLatin1Char('/')));
        const QString replenishBefore = replenishment.figure();
        QVERIFY(ClickRibbon(839) && CurrentAs<qav::ui::view::XStorageAnalysisView>());
        const QPointer<XBaseView> analysis = Current();
        QVERIFY(ClickRibbon(838) && CurrentAs<qav::ui::view::XJxcOrderView>());
        const int ordersBefore = CurrentAs<qav::ui::view::XJxcOrderView>()->GetTable()->GetTableWidget()->rowCount();
        QVERIFY(ordersBefore > 0);
        QVERIFY(management.open());
        QTRY_VERIFY(!management.figure().isEmpty());
        const QString stockBefore = management.figure();
        QCOMPARE(stockBefore.right(3), QStringLiteral("(个)"));
        const QPointer<XBaseView> front = Current();

        // One bolt sold at the till, its price typed, with the keys a cashier presses.
        QVERIFY(ClickRibbon(841));
        qav::ui::view::XCashierView* till = window_->GetCashierView();
        QVERIFY(till && QTest::qWaitForWindowExposed(till));
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        const auto press = [](int key) {
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key), Qt::NoModifier);
            QTest::qWait(20);
        };
        for (const int key : {Qt::Key_6, Qt::Key_9, Qt::Key_0, Qt::Key_1, Qt::Key_4, Qt::Key_2})
            press(key);
        QTRY_VERIFY(till->GetItemEditor()->isVisible());
        for (const int key : {Qt::Key_Tab, Qt::Key_1, Qt::Key_2, Qt::Key_Control})
            press(key);
        QTRY_VERIFY(till->GetCurrentOrder());
        const QString sale = till->GetCurrentOrder()->GetId();
        press(Qt::Key_Control);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order"), "id = '" + sale + "' AND process_status = 3"), 1);
        QVERIFY(till->grab().save(ScreenshotPath(QStringLiteral("views_current_till_sale.png"))));
        press(Qt::Key_F12);
        QVERIFY(!till->isVisible());

        // Each raised by its tab; the one in front at the sale last, after the others took the front.
        const auto raise = [this](const QMetaObject& kind) {
            for (XBaseView* view : window_->GetViewDockwidget()->GetViewList())
                if (view->metaObject() == &kind) {
                    ClickTab(view);
                    return;
                }
            QFAIL(kind.className());
        };
        raise(qav::ui::view::XStorageReplenishView::staticMetaObject);
        const int sold = stockBefore.chopped(3).toInt() - 1;
        QTRY_COMPARE(replenishment.figure(), QString::number(sold) + QStringLiteral("/-") + QString::number(sold));
        QVERIFY(replenishment.figure() != replenishBefore);
        raise(qav::ui::view::XStorageAnalysisView::staticMetaObject);
        QTRY_VERIFY2(!analysis, "the analysis was not opened again");
        raise(qav::ui::view::XJxcOrderView::staticMetaObject);
        QTRY_VERIFY(CurrentAs<qav::ui::view::XJxcOrderView>()
                    && CurrentAs<qav::ui::view::XJxcOrderView>()->GetTable()->GetTableWidget()->GetRowByEntityId(sale));
        QCOMPARE(CurrentAs<qav::ui::view::XJxcOrderView>()->GetTable()->GetTableWidget()->rowCount(), ordersBefore + 1);
        raise(qav::ui::view::XStorageManageView::staticMetaObject);
        QTRY_COMPARE(management.figure(), QString::number(sold) + QStringLiteral("(个)"));
        QVERIFY(!front);
        QVERIFY(!Shot(QStringLiteral("views_current_after_till_sale.png")).isNull());
    }

    // As a user makes an order: 订单's 添加, the new order's "明细", 添加 there with 螺栓 picked
    // (the line is stored at once); the lines then refreshed with F5 over the view dock and, for the
    // second time, with the ribbon's 刷新, as the row says (each a fresh view of the order in the
    // same tab); in 物品管理 the material renamed (its name and "Q") and saved; the 订单明细 tab
    // clicked: opened afresh, it names the material by its new name.
    void orderLinesRefreshedShowARenameMadeInTheCatalogue_data()
    {
        QTest::addColumn<int>("refreshes");
        // Whether the lines are opened again from the order list once the line is stored: the view
        // then shows the stored line's goods from the catalogue in memory, its picker unused.
        QTest::addColumn<bool>("reopened");
        QTest::newRow("not refreshed") << 0 << false;
        QTest::newRow("after F5") << 1 << false;
        QTest::newRow("after F5 and 刷新") << 2 << false;
        QTest::newRow("opened on the stored line") << 0 << true;
        QTest::newRow("opened on the stored line, after F5") << 1 << true;
    }
    void orderLinesRefreshedShowARenameMadeInTheCatalogue()
    {
        QFETCH(int, refreshes);
        QFETCH(bool, reopened);
        QString line;
        const auto shown = [this, &line]() {
            auto* view = CurrentAs<qav::ui::view::XJxcOrderItemView>();
            return view ? TableText(view->GetTable()->GetTableWidget(), line, 1) : QStringLiteral("<no lines>");
        };
        const QString before = Scalar(QStringLiteral("SELECT name FROM tb_material WHERE id = '%1'").arg(material_));
        QVERIFY(before.startsWith(QStringLiteral("螺栓")));
        const QString after = before + QStringLiteral("Q");
        QVERIFY(ClickRibbon(838) && CurrentAs<qav::ui::view::XJxcOrderView>());
        auto* orders = CurrentAs<qav::ui::view::XJxcOrderView>();
        QStringList stored;
        for (const auto* order : orders->GetOrders())
            stored << order->GetId();
        emit orders->GetTable()->AddBtnClick();
        QString order;
        for (const auto* made : orders->GetOrders())
            if (!stored.contains(made->GetId()))
                order = made->GetId();
        QVERIFY(!order.isEmpty());
        WaitPastCommandBuffer();
        emit orders->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {order});
        QTRY_VERIFY(CurrentAs<qav::ui::view::XJxcOrderItemView>());
        {
            XModalHook::Scope pick([this](const XModalHook::Request& request) {
                return qav::test::PickMaterial(request.object, material_);
            });
            emit CurrentAs<qav::ui::view::XJxcOrderItemView>()->GetTable()->AddBtnClick();
        }
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order_item"), "jxc_order_id = '" + order + "'"), 1);
        line = CurrentAs<qav::ui::view::XJxcOrderItemView>()->GetOrder()->GetItemList().first()->GetId();
        if (reopened) {
            auto* dock = window_->GetViewDockwidget();
            QVERIFY(dock->TabClose(Tabs()->currentIndex()));
            QVERIFY(ClickRibbon(838) && CurrentAs<qav::ui::view::XJxcOrderView>());
            WaitPastCommandBuffer();
            emit CurrentAs<qav::ui::view::XJxcOrderView>()->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {order});
            QTRY_VERIFY(CurrentAs<qav::ui::view::XJxcOrderItemView>());
            QCOMPARE(CurrentAs<qav::ui::view::XJxcOrderItemView>()->GetOrder()->GetId(), order);
        }
        QTRY_VERIFY2(shown().startsWith(before) && !shown().startsWith(after), qPrintable(shown()));
        QPointer<XBaseView> lines = Current();
        const QString title = CurrentTabText();
        QVERIFY2(title.startsWith(QStringLiteral("订单明细")), qPrintable(title));

        // F5 with the pointer over the view dock, as a user presses it; the program takes one F5 a
        // few seconds after the last (and after the window's start), so it is pressed until taken.
        auto* dock = window_->GetViewDockwidget();
        for (int k = 0; k < refreshes; ++k) {
            if (k == 0) {
                // The window hears the keys of the whole program, as it does once started.
                qApp->installEventFilter(window_.get());
                const auto keysHeard = qScopeGuard([this]() { qApp->removeEventFilter(window_.get()); });
                QTest::mouseMove(dock, dock->rect().center());
                QTRY_VERIFY(dock->underMouse());
                const auto pressF5 = [this, &lines]() {
                    if (lines)
                        QTest::keyClick(Current(), Qt::Key_F5);
                    return !lines;
                };
                QTRY_VERIFY2_WITH_TIMEOUT(pressF5(), "F5 did not open the view again", 15000);
            } else {
                QVERIFY(ClickRibbon(10032));
                QTRY_VERIFY2(!lines, "刷新 did not open the view again");
            }
            lines = Current();
            QVERIFY(CurrentAs<qav::ui::view::XJxcOrderItemView>());
            QCOMPARE(CurrentAs<qav::ui::view::XJxcOrderItemView>()->GetOrder()->GetId(), order);
            QCOMPARE(CurrentTabText(), title);
            QVERIFY(shown().startsWith(before));
        }

        // 物品管理: the name typed over in the material's row, then 保存.
        QVERIFY(ClickRibbon(401));
        auto* catalogue = CurrentAs<qav::ui::view::XMaterialView>();
        QVERIFY(catalogue);
        auto* unit = catalogue->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(material_, QStringLiteral("name"));
        auto* name = unit ? qobject_cast<QLineEdit*>(unit->GetWidget()) : nullptr;
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        QInputMethodEvent typed; // Chinese text arrives from the input method
        typed.setCommitString(after);
        QCoreApplication::sendEvent(name, &typed);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(catalogue->GetIsChanged());
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QTRY_VERIFY(!catalogue->GetIsChanged());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_material"), "id = '" + material_ + "' AND name = '" + after + "'"),
                 1);

        WaitPastCommandBuffer();
        ClickTab(lines);
        QTRY_VERIFY2(shown().startsWith(after), qPrintable(shown()));
        QVERIFY2(!lines, "the order lines were not opened again");
        QCOMPARE(CurrentTabText(), title);
        QVERIFY(!Shot(QStringLiteral("views_current_order_lines_refreshed_%1.png").arg(refreshes)).isNull());
    }

    // A view of a stored record, of every kind the dock opens again by its id, opened by its
    // command; raised after a write to the tables it read, the dock sends the view's command with
    // the id the view reports and a fresh view of the same record takes the tab, with no sign.
    // (612 shows a template of the enterprise's list in memory; it reads no table: current as it
    // is, it stays, without the sign. 405 shows the material's parameter values from the catalogue
    // in memory, which counts as a read of tb_material.)
    // The sheet plans of a batch (205) and of a job (216), keyed by their id and the material's,
    // are opened by the plan's row with the two ids apart.
    // Each view (612 too) also refreshed first with the ribbon's 刷新, once and twice, each
    // time a fresh view of the same record in the same tab: a table the first view read in front
    // is still watched, and a write to it alone brings the view back fresh.
    void aViewOfAnExistingRecordComesBackFresh_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("refreshes");
        QList<int> types = ReopenedById();
        // The sheet plans of a batch and of a job; the lines of one purchase-sale-inventory record or
        // of one user, opened from their lists.
        types << 205 << 216 << 810 << 816 << 817 << 818 << 820 << 835 << 840 << 612;
        for (int refreshes : {0, 1, 2})
            for (int type : qAsConst(types))
                QTest::newRow(qPrintable(refreshes == 0 ? QString::number(type)
                                                        : QStringLiteral("%1 after %2 刷新").arg(type).arg(refreshes)))
                    << type << refreshes;
    }
    void aViewOfAnExistingRecordComesBackFresh()
    {
        QFETCH(int, type);
        QFETCH(int, refreshes);
        const bool readsNoTable = refreshes == 0 && type == 612;
        const QString id = ExistingRecord(type);
        QVERIFY(!id.isEmpty());
        QVariantMap params{{QStringLiteral("curEntityId"), id}};
        if (type == 205 || type == 216)
            params.insert(QStringLiteral("materialId"), ExistingRecord(421));
        auto* dock = window_->GetViewDockwidget();
        auto* messages = window_->GetCommandDockwidget();
        messages->ClearMsg();
        Run(type, params);
        QTRY_VERIFY2(Current(), qPrintable(messages->GetMsgText()));
        QPointer<XBaseView> opened = Current();
        const QString kind = QString::fromLatin1(opened->metaObject()->className());
        const QString key = opened->GetEntityId();
        const QString title = opened->GetTitle();
        // Refreshed: in front, the view reads the catalogue as a user's use of it does (its material
        // picker, a save's checks), which opening it need not read; after 刷新 it is still watched.
        if (refreshes > 0)
            qav::core::XTableChanges::NoteStatement(QStringLiteral("SELECT id FROM tb_material"));
        for (int k = 0; k < refreshes; ++k) {
            // 刷新 on the ribbon: a fresh view of the same record in the same tab.
            QVERIFY(ClickRibbon(10032));
            QTRY_VERIFY2(!opened, qPrintable(messages->GetMsgText()));
            opened = Current();
            QVERIFY(opened);
            QCOMPARE(QString::fromLatin1(opened->metaObject()->className()), kind);
            QCOMPARE(opened->GetEntityId(), key);
            QCOMPARE(CurrentTabText(), title);
        }
        QVERIFY(ClickRibbon(807));
        QVERIFY(Current() != opened);
        // A write to every table, as the data source notes one: whatever the view read was written;
        // once refreshed, a write to the catalogue alone.
        QStringList written{QStringLiteral("tb_material")};
        QSqlQuery tables(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
        QVERIFY(tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")));
        while (refreshes == 0 && tables.next())
            written << tables.value(0).toString();
        for (const QString& table : qAsConst(written))
            qav::core::XTableChanges::NoteStatement(QStringLiteral("UPDATE ") + table
                                                    + QStringLiteral(" SET id = id WHERE 1 = 0"));
        messages->ClearMsg();
        qav::test::WaitPastCommandBuffer();
        ClickTab(opened);
        if (readsNoTable)
            QTest::qWait(300);
        else
            QTRY_VERIFY2(!opened, qPrintable(messages->GetMsgText()));
        QCOMPARE(bool(opened), readsNoTable);
        // A fresh view of the same kind and record in the tab clicked, which carries the command
        // that opened it.
        XBaseView* fresh = Current();
        QVERIFY(fresh);
        QCOMPARE(QString::fromLatin1(fresh->metaObject()->className()), kind);
        QCOMPARE(fresh->GetEntityId(), key);
        QCOMPARE(CurrentTabText(), title);
        QCOMPARE(fresh->GetOpenViewCommandType(), type);
        QCOMPARE(Tabs()->tabToolTip(Tabs()->currentIndex()), QString());
        QVERIFY(Tabs()->tabIcon(Tabs()->currentIndex()).isNull());
        QVERIFY2(!messages->GetMsgText().contains(XLanguage::Tr(30050).arg(title)), qPrintable(messages->GetMsgText()));
        QVERIFY(dock->GetViewList().contains(fresh));
    }

    // A view of one record whose record is gone, of every kind the dock opens again by its id:
    // raised after a write to what it read, the real dispatcher finds no record. The view is asked
    // for once, kept and said once, and the window goes on answering.
    void aViewOfADeletedRecordIsAskedForOnce_data()
    {
        QTest::addColumn<int>("type");
        for (int type : ReopenedById())
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void aViewOfADeletedRecordIsAskedForOnce()
    {
        QFETCH(int, type);
        auto* dock = window_->GetViewDockwidget();
        auto* gone = new XAppTestView(type, QUuid::createUuid().toString(QUuid::WithoutBraces), dock);
        gone->readsTable = QStringLiteral("tb_gone_record");
        QVERIFY(dock->AddView(gone));
        QVERIFY(ClickRibbon(807));
        QVERIFY(Current() != gone);
        qav::core::XTableChanges::NoteStatement(QStringLiteral("DELETE FROM tb_gone_record WHERE id = '")
                                                + gone->GetEntityId() + QStringLiteral("'"));
        auto* messages = window_->GetCommandDockwidget();
        messages->ClearMsg();
        QSignalSpy commands(dock, &qav::ui::dockwidget::XViewDockwidget::SendCommand);
        const QPointer<XBaseView> watch(gone);
        qav::test::WaitPastCommandBuffer();
        ClickTab(gone);
        for (int k = 0; k < 10; ++k) {
            bool fired = false;
            QTimer::singleShot(0, this, [&fired] { fired = true; });
            QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
            QTest::qWait(30);
        }
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first().at(1).toInt(), type);
        QVERIFY(watch);
        QCOMPARE(Current(), gone);
        QCOMPARE(messages->GetMsgText().count(XLanguage::Tr(30050).arg(gone->GetTitle())), 1);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstViewsCurrentInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_views_current_in_main_window.moc"
