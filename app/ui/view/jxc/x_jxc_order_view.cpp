// The sales orders of the enterprise.
#include "ui/view/jxc/x_jxc_order_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XFormatTool;
using qav::entity::jxc::XJxcOrderEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

QString Tr2(qav::core::XLanguageContentType a, qav::core::XLanguageContentType b)
{
    return XLanguage::Tr(QList<qav::core::XLanguageContentType>{a, b});
}

// Returns the application's enterprise only if the id matches, otherwise null. Add then refuses to
// create an order, and the name lists below stay empty instead of showing the projects of another
// enterprise.
qav::entity::customer::XEnterpriseEntity* Enterprise(const QString& id)
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise && enterprise->GetId() == id ? enterprise : nullptr;
}

// A customer as the order list names it: its title text.
QString CustomerTitle(qav::entity::customer::XCustomerEntity* customer)
{
    XInfo title;
    customer->ToTitle(title);
    return title.GetInfo();
}

// The one rule for what may be changed: it governs the cells in Paging, the orders that Submit
// takes and the voucher dialog. SubmitOne moves an order to 1 or 3, and both lock it.
bool IsEditable(const XJxcOrderEntity* order)
{
    return order->GetProcessStatus() == 0 || order->GetProcessStatus() == 2;
}

// An order without a submit time may hold either an invalid QDateTime or the NULL_DATETIME marker,
// so both have to be tested.
bool IsNeverSubmitted(const XJxcOrderEntity* order)
{
    return !order->GetSubmitTime().isValid() || order->GetSubmitTime() == qav::core::NULL_DATETIME;
}
} // namespace

XJxcOrderView::XJxcOrderView(QWidget* parent)
    : XJxcDocumentView(838, parent)
    , orderService_(&qav::service::jxc::XJxcOrderService::GetService())
    , taskFlowService_(&qav::service::jxc::XTaskFlowService::GetService())
{
    SetHelpType(135);
    SetSavePrivilegesTypeList({831});
}

// The list owns its orders. Paging, Find and Submit only borrow pointers from it.
XJxcOrderView::~XJxcOrderView() { qDeleteAll(orders_); }

// Tests the lowest bit of the module flags. InitUiAndData uses the answer for two extra columns
// and Paging for two extra cells, so both must get the same answer or the cells would shift
// against their headings.
bool XJxcOrderView::GetIsDesignModule() const { return (qav::X_APPLICATION.moduleFlags & 0x1) != 0; }

void XJxcOrderView::Message(XInfo info, qav::core::XInfoType type)
{
    info.SetType(type);
    emit SendCommandMsg(info);
}

bool XJxcOrderView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1451));
    BeginProgress(20);
    // "joiosi" brings the issued lines of every order line: the outbound progress counts them.
    loadMap_ = qav::core::XBeanTool::InitLoadMap({QStringLiteral("c"), QStringLiteral("joi"), QStringLiteral("joiosi"),
                                                  QStringLiteral("fs"),
                                                  QStringLiteral("p"), QStringLiteral("e"), QStringLiteral("u"),
                                                  QStringLiteral("ex")});
    // The column list has to match the cells that Paging appends: twelve here, two more with the
    // design module, then four, which makes 16 or 18 in a row.
    auto* layout = new QVBoxLayout(this);
    QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(83), QString(), 1.0),
                                XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 2.0, 0, 50),
                                XTableColumn(XLanguage::Tr(827), QStringLiteral("number"), 1.0, 1, 20),
                                XTableColumn(XLanguage::Tr(1144), QStringLiteral("wo_users_id"), 1.0),
                                XTableColumn(XLanguage::Tr(1188), QStringLiteral("customer_id"), 2.0),
                                XTableColumn(QStringLiteral("交货时间"), QStringLiteral("delivery_time"), 2.0),
                                XTableColumn(Tr2(1091, 73), 0.8),
                                XTableColumn(Tr2(1131, 73), 0.8),
                                XTableColumn(Tr2(924, 636), 0.8),
                                XTableColumn(QStringLiteral("预付款"), QStringLiteral("advance_money_int64"), 1.0, QVariant(0.0), QVariant())
                                    .SetIsMoney(true),
                                XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200),
                                XTableColumn(QStringLiteral("收货信息"), QStringLiteral("shipping_info"), 2.0, 0, 200)};
    if (GetIsDesignModule()) {
        columns << XTableColumn(XLanguage::Tr(3), QStringLiteral("project_id"), 1.0)
                << XTableColumn(XLanguage::Tr(5), QStringLiteral("engineering_id"), 1.0);
    }
    columns << XTableColumn(XLanguage::Tr(1079), 1.0, true) << XTableColumn(XLanguage::Tr(42), 1.0, true)
            << XTableColumn(QStringLiteral("出库完成进度"), 1.0, true) << XTableColumn(XLanguage::Tr(1076), 1.0, true);
    const QList<XTableScreen> screens{XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true),
                                      XTableScreen(XLanguage::Tr(827), QStringLiteral("number"), QVariant::String, true),
                                      XTableScreen(XLanguage::Tr(46), QStringLiteral("remark"), QVariant::String, true),
                                      XTableScreen(QStringLiteral("收货信息"), QStringLiteral("shipping_info"),
                                                   QVariant::String, true)};
    // The three captions double as identifiers: Operation compares the clicked caption with the
    // same translations, and Paging hides the submit button by its caption. Another text id here
    // needs the same change in both places.
    table_ = CreatePagedTable(XLanguage::Tr(1451), columns, true, true,
                              QList<QString>{XLanguage::Tr(1091), XLanguage::Tr(655), XLanguage::Tr(1131)}, screens);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XJxcOrderView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XJxcOrderView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XJxcOrderView::Del);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XJxcOrderView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XJxcOrderView::Operation);

    // A reference to the table's own query object, so the conditions added here stay in force for
    // each later page.
    qav::core::XQueryObject& query = table_->GetQueryObject();
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(GetEnterpriseId()), true));
    qav::entity::basics::XUsersEntity* user = qav::X_APPLICATION.users;
    // Without the privilege the list is limited to the orders of the view's own user. A missing
    // user object counts as having no privilege, so the narrower list is the fallback.
    if (!user || !user->GetIsPrivilegesByPrivileges(832))
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("wo_users_id"), qav::core::XQPO_EQUAL,
                                                 QVariant(GetUsersId()), true));
    // The id breaks ties of equal creation times, so that pages never overlap.
    query.GetQueryProjections()
        .SetOrderList({QStringLiteral("createtime"), QStringLiteral("id")})
        .SetDescList({true, true});

    using qav::entity::customer::XProjectEntity;
    // Captured by value, because the lookups keep the lambdas and call them after this method has
    // returned. They hold the id and not the enterprise pointer, so the enterprise is resolved
    // afresh at each call and a change of enterprise cannot leave them with a stale object.
    const QString enterpriseId = GetEnterpriseId();
    projects_ = XNameLookup(XNameLookup::Of<XProjectEntity>(qav::service::customer::XProjectService::GetService(),
                                                            [](XProjectEntity* project) { return project->GetName(); }),
                            [enterpriseId] {
                                QMap<QVariant, QString> names;
                                if (auto* enterprise = Enterprise(enterpriseId))
                                    for (auto* project : enterprise->GetProjectList())
                                        names.insert(project->GetId(), project->GetName());
                                return names;
                            });
    // Gives orders without a project a name in the list. Paging puts a blank in its place for rows
    // that cannot be edited.
    projects_.Insert(qav::core::NULL_STRING, XLanguage::Tr(173));
    using qav::entity::customer::XEngineeringEntity;
    // Collects the jobs of all projects in one map, so that a job can be named by its id alone.
    // The narrower choice offered in a row is built in Paging.
    jobs_ = XNameLookup(XNameLookup::Of<XEngineeringEntity>(qav::service::customer::XEngineeringService::GetService(),
                                                            [](XEngineeringEntity* job) { return job->GetName(); }),
                        [enterpriseId] {
                            QMap<QVariant, QString> names;
                            if (auto* enterprise = Enterprise(enterpriseId))
                                for (auto* project : enterprise->GetProjectList())
                                    for (auto* job : project->GetEngineeringList())
                                        names.insert(job->GetId(), job->GetName());
                            return names;
                        });
    customers_ = XNameLookup::Customers(enterpriseId, CustomerTitle);
    AppendViewExtendBtn(41);
    ReportProgress(80);
    // Comes last because it needs the table, its query conditions, the load map and the name
    // lookups prepared above.
    Paging();
    ReportProgress(100);
    return true;
}

XJxcOrderEntity* XJxcOrderView::Find(const QString& id) const
{
    return FindIn(orders_, id);
}

// Reads one page through the service, with orders_ as the cache, and rebuilds the rows. The filter
// and order come from the table's query object, so the same call serves turning a page, filtering
// and repainting after an edit.
void XJxcOrderView::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    const QList<XJxcOrderEntity*> shown = orderService_->FindIdByCache(table_->GetQueryObject(), page, orders_, loadMap_);
    const bool design = GetIsDesignModule();
    auto* enterprise = Enterprise(GetEnterpriseId());
    // Must precede the loop, since the cells take their choice lists from the lookups and an id
    // not learned by then would have no name.
    LearnNames(shown);
    QList<XTableRow*> rows;
    for (int j = 0; j < shown.size(); ++j) {
        XJxcOrderEntity* order = shown.at(j);
        if (order->GetIsDelEntityState())
            continue;
        const bool editable = IsEditable(order);
        // Narrower than editable: an order in status 2 can be edited and submitted again but not
        // deleted.
        const bool deletable = order->GetProcessStatus() == 0;
        // Numbers run on across pages: with a first result of 20 the first row is 21. A record
        // marked deleted is skipped but still counted, which leaves a gap until the page is read
        // again.
        auto* row = new XTableRow(order->GetId(), page.GetFirstResultNum() + j + 1);
        const QPair<QString, QColor> status = order->GetProcessStatusTitleAndColor();
        QMap<QString, QString> blocks{{status.first, status.second.name().toUpper()}};
        if (order->GetIsReturnsExchanges())
            blocks.insert(XLanguage::Tr(1382), QStringLiteral("#ff0000"));
        row->AppendUnit(new XTableUnit(blocks));
        row->AppendUnit(new XTableUnit(order->GetName(), editable));
        row->AppendUnit(new XTableUnit(order->GetNumber(), editable));
        auto* user = order->GetWoUsersEntity();
        // The user may not have been loaded with the order; the cell is then blank but still takes
        // its column.
        row->AppendUnit(new XTableUnit(user ? user->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
        row->AppendUnit(new XTableUnit(order->GetCustomerId(), customers_.GetNames(), editable, false));
        row->AppendUnit(new XTableUnit(order->GetDeliveryTime(), editable));
        row->AppendUnit(new XTableUnit(QString::number(order->GetItemSize()), false));
        row->AppendUnit(new XTableUnit(QString::number(order->GetVouchersNum()), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(order->GetMoneyInt64(true)), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(order->GetAdvanceMoneyInt64()), editable));
        row->AppendUnit(new XTableUnit(order->GetRemark(), editable));
        row->AppendUnit(new XTableUnit(order->GetShippingInfo(), editable));
        if (design) {
            // A copy for each row, because the entry for "no project" differs: an editable row
            // offers it as a choice, a read-only row shows nothing.
            QMap<QVariant, QString> projects = projects_.GetNames();
            projects.insert(qav::core::NULL_STRING, editable ? XLanguage::Tr(173) : QString());
            // Starts with the same empty entry and then adds the jobs of the order's own project,
            // so a job of another project is not offered. For an order without a project the loop
            // finds no match and adds nothing.
            QMap<QVariant, QString> jobs{{qav::core::NULL_STRING, projects.value(qav::core::NULL_STRING)}};
            if (enterprise)
                for (auto* project : enterprise->GetProjectList())
                    if (project->GetId() == order->GetProjectId())
                        for (auto* job : project->GetEngineeringList())
                            jobs.insert(job->GetId(), job->GetName());
            row->AppendUnit(new XTableUnit(order->GetProjectId(), projects, editable, false));
            row->AppendUnit(new XTableUnit(order->GetEngineeringId(), jobs_.With(jobs, order->GetEngineeringId()), editable,
                                           false));
        }
        // In statuses 0 and 2 the cell stays blank, even if the order still holds the time of an
        // earlier submission.
        const bool submitted = order->GetProcessStatus() == 1 || order->GetProcessStatus() == 3;
        row->AppendUnit(submitted ? new XTableUnit(order->GetSubmitTime(), false) : new XTableUnit(QString(), false));
        row->AppendUnit(new XTableUnit(order->GetCreatetime(), false));
        // Sets the quantity ordered over all lines against the quantity issued. Both are sums in
        // memory, which is why the load map has to bring the lines and their issues.
        auto* progress = new XTableUnit(double(order->GetAmoundByItem()), double(order->GetAmoundByOutStorage()), QString());
        progress->SetIsEdit(false);
        row->AppendUnit(progress);
        row->AppendUnit(new XTableUnit(order->GetExamineInfo(), false));
        if (!editable)
            row->SetIgnoreBtnNameList({XLanguage::Tr(655)});
        // Hiding the button is a convenience for the user; Del tests each order again by itself.
        if (!deletable)
            row->SetIsIgnoreDelBtn(true);
        rows << row;
    }
    table_->Refresh(rows);
}

// The tests are chained, so the first lookup that fails skips the rest and one message is sent for
// it. Projects and jobs are asked for only where their columns exist. Paging goes on after a
// failure, so the rows still appear.
void XJxcOrderView::LearnNames(const QList<XJxcOrderEntity*>& shown)
{
    XInfo info;
    if (!customers_.Learn(shown, &XJxcOrderEntity::GetCustomerId, info)
        || (GetIsDesignModule() && (!projects_.Learn(shown, &XJxcOrderEntity::GetProjectId, info)
                                    || !jobs_.Learn(shown, &XJxcOrderEntity::GetEngineeringId, info))))
        emit SendCommandMsg(info);
}

// The number depends on the enterprise and the day. A false result means that the number could not
// be determined, and the caller must not use it.
bool XJxcOrderView::NextNumber(const QDate& date, int& number, XInfo& info) const
{
    return orderService_->GetNextNumber(GetEnterpriseId(), date, number, info);
}

void XJxcOrderView::Add()
{
    auto* enterprise = Enterprise(GetEnterpriseId());
    // A new order is created for a customer from the start: the first in the list, which the user
    // can change in the customer cell. Without any customer nothing is created.
    if (!enterprise || enterprise->GetCustomerList().isEmpty()) {
        Message(XInfo(QStringLiteral("未查询到往来客户信息")), 0);
        return;
    }
    auto* customer = enterprise->GetCustomerList().first();
    // Held by the unique_ptr until it has its number, so a failed number query frees it on return.
    // After release the pointer is handed to AddAndStore together with the list that owns the
    // orders.
    auto order = std::make_unique<XJxcOrderEntity>(GetEnterpriseId(), customer->GetId(), GetUsersId(),
                                                   QStringLiteral("新订单"), QString());
    int number = 0;
    XInfo info;
    // Uses the order's own creation time and does not read the clock again, so that day and number
    // belong together even around midnight.
    if (!NextNumber(order->GetCreatetime().date(), number, info)) {
        Message(info, 1);
        return;
    }
    order->SetNumber(number);
    // The order gets copies of the user and the customer, so its row can show their names without
    // another query and it shares no objects with the application. The user is attached only if it
    // is the one the order was created for.
    if (qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetId() == GetUsersId())
        order->SetWoUsersEntity(qav::X_APPLICATION.users->Clone());
    order->SetCustomerEntity(customer->Clone());
    AddAndStore(orders_, order.release());
    Paging();
}

void XJxcOrderView::Del(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        XJxcOrderEntity* order = Find(id.toString());
        // Both conditions count: an order that was ever submitted stays, whatever its status now.
        // Orders that do not qualify are passed over without a message, so a mixed selection
        // deletes only those that may go.
        if (order && IsNeverSubmitted(order) && order->GetProcessStatus() == 0)
            order->SetEntityDel();
    }
    Paging();
    Changed();
}

void XJxcOrderView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    // Most properties pass to ApplyRowEdit as typed. The advance payment is stored in hundredths,
    // so an entry of 12.50 has to become 1250 first; an entry that is no valid money is reported
    // and changes nothing.
    if (property != QLatin1String("advance_money_int64")) {
        ApplyRowEdit(*this, orders_, id, property, value);
        return;
    }
    qint64 hundredths = 0;
    if (!TypedMoney(value, hundredths)) {
        Message(XInfo(10093), 1);
        return;
    }
    ApplyRowEdit(*this, orders_, id, property, QVariant(hundredths));
}

void XJxcOrderView::Operation(const QString& caption, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    // Unsaved edits go first, under the save privilege; an operation goes on only after they were
    // really stored.
    if (GetIsChanged() && !BeginSave())
        return;
    if (caption == XLanguage::Tr(1091)) {
        // Opens the lines of the first selected order only. The number 837 is the one that
        // XJxcOrderItemView passes to its base class, so the two have to stay equal.
        emit SendCommand(6, 837, {{QStringLiteral("curEntityId"), ids.first()}});
    } else if (caption == XLanguage::Tr(655)) {
        // Submitting writes to the store directly and does not pass through this view's Save. With
        // no unsaved edits BeginSave was not called above, so the privilege has to be tested here.
        if (!GetIsSavePrivileges()) {
            Message(XInfo(507), 3);
            return;
        }
        QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10325), QMessageBox::NoButton, this);
        QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
        box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
        qav::ui::custom::XModalHook::Exec(&box);
        // Compares the button itself, so closing the box in any other way counts as a refusal.
        if (box.clickedButton() != yes)
            return;
        Submit(ids);
    } else if (caption == XLanguage::Tr(1131)) {
        // The order's vouchers, editable while it is not submitted; the count is read again after.
        XJxcOrderEntity* order = Find(ids.first().toString());
        if (!order)
            return;
        qav::ui::dialog::XJxcFileDialog::Exec(this, order->GetEnterpriseId(), {qav::core::XJFE_JxcOrder},
                                              {order->GetId()}, IsEditable(order));
        // The dialog may have added or removed vouchers, so the order is read again to refresh the
        // count in its row.
        SubViewAskRefresh({{QStringLiteral("jxcOrderId"), order->GetId()}});
    }
}

// Each order is submitted as a unit of its own. One that is locked or open in a detail view is
// passed over and the loop goes on; an order without lines or a failed submission ends it, and
// orders already submitted stay so.
void XJxcOrderView::Submit(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        XJxcOrderEntity* order = Find(id.toString());
        if (!order || !IsEditable(order))
            continue;
        XInfo openInfo;
        bool open = false;
        // The answer comes back through the reference parameter, so the receiver must be connected
        // directly; with no receiver the flag stays false. An open detail view works on its own
        // order object and may hold edits not yet saved, which the submission would miss.
        emit SendIsOpenAndActivate(XJxcOrderItemView::staticMetaObject, openInfo, order->GetId(), true, open);
        if (open) {
            XInfo warning(10322);
            warning.Append(QStringLiteral(":"));
            warning.Append(QStringLiteral("订单") + order->GetNumber() + QStringLiteral("明细"));
            Message(warning, 3);
            continue;
        }
        if (order->GetItemSize() == 0) {
            Message(XInfo(QStringLiteral("订单") + order->GetNumber() + QStringLiteral("没有明细")), 3);
            return;
        }
        if (!SubmitOne(order))
            return;
    }
    Paging();
}

bool XJxcOrderView::SubmitOne(XJxcOrderEntity* order)
{
    XInfo readInfo;
    // The returned user belongs to this method and is freed on each return. Null with a successful
    // read means that nobody has to approve.
    std::unique_ptr<qav::entity::basics::XUsersEntity> approver(
        orderService_->GetNextExamineUsers(qav::core::NULL_STRING, order, readInfo));
    // A failed read is no "nobody approves": the order is neither approved nor sent.
    if (!readInfo.GetIsFunResult()) {
        Message(readInfo, 1);
        return false;
    }
    // With an approver the order goes to status 1 and waits; without one, or for client type 1, it
    // goes straight to 3. A true value also guarantees that approver is not null in the code
    // below.
    const bool toApprover = approver && GetClientType() != 1;
    // Taken before the run, because the lambda changes the entity itself and a failure has to undo
    // that.
    const int oldStatus = order->GetProcessStatus();
    const QDateTime oldSubmitTime = order->GetSubmitTime();
    XInfo info;
    // The order and the approval task are written as one unit. If the task cannot be created the
    // order's new status is rolled back too, so no order waits for an approval that nobody was
    // asked for.
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(info, [&](XInfo& writeInfo) {
        // Status and time are set before Save, which writes the entity as it stands at that
        // moment.
        order->SetProcessStatus(toApprover ? 1 : 3);
        order->SetSubmitTime(QDateTime::currentDateTime());
        if (!order->Save(writeInfo))
            return false;
        return !toApprover
            || taskFlowService_->Create(GetEnterpriseId(), approver->GetId(), qav::core::XTT_JxcOrderExamine,
                                        order->GetId(), writeInfo);
    });
    if (!ok) {
        // The rollback restores the entity states; the values are put back here.
        order->SetProcessStatus(oldStatus);
        order->SetSubmitTime(oldSubmitTime);
        Message(info, 1);
        // Repaints here because Submit returns at once on a failure and does not reach its own
        // Paging.
        Paging();
        return false;
    }
    if (toApprover) {
        XInfo sent(XLanguage::Tr(10417).replace(QStringLiteral("%1"), approver->GetNameAndPhone(GetEnterpriseId())));
        Message(sent, 0);
    } else {
        XInfo approved(10326);
        approved.Append(10416);
        Message(approved, 0);
    }
    return true;
}

// Reads one order again with the full load map and repaints the page. The key must be the one that
// the detail view's destructor sends. An id that is not in the list skips the query, and only the
// repaint remains.
void XJxcOrderView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (XJxcOrderEntity* order = FindLiveRecord(orders_, params.value(QStringLiteral("jxcOrderId")).toString()))
        orderService_->QueryParam({order}, loadMap_);
    Paging();
}

void XJxcOrderView::Save()
{
    // On a failure neither the repaint nor the base class's Save follows, so the rows stay as the
    // user left them.
    if (!SaveEachLogged(*this, orders_, usersLogService))
        return;
    Paging();
    XBaseView::Save();
}

} // namespace qav::ui::view
