// The purchase to-dos of the signed-in user.
#include "ui/view/jxc/x_purchase_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "x_application.h"
#include <QSet>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XTaskFlowEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Shows one user's purchase to-dos in two tables that share columns and row building: a waiting
// table fed by arriving task flows and a paged table over the stored applications. InitUiAndData
// builds both and reads the first records into `applications`, which Paging then uses as its
// cache. AppendTaskFlow fills `waitApplications`, and Print takes an application out of that list
// again. One application can exist as a separate object in each list, so the code matches by id
// and StorePrintCount keeps the copies equal. Both lists own their objects, while `taskFlows`
// merely points at flows held elsewhere.
constexpr int PRINT_TEMPLATE_SETTING = 252;
constexpr int PURCHASE_TEMPLATE_TYPE = 2;
constexpr int PURCHASE_TASK_TYPE = 6;
constexpr int APPROVED_FLAG = 16;

// An invalid QDateTime turns into an empty string here, so an application without a use or submit
// time gets a blank cell.
QString DateTimeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
} // namespace

XPurchaseView::XPurchaseView(QWidget* parent)
    : XJxcDocumentView(805, parent), applyCostService(&qav::service::jxc::XApplyCostService::GetService()),
      taskFlowService(&qav::service::jxc::XTaskFlowService::GetService())
{
    SetHelpType(138);
}

XPurchaseView::~XPurchaseView()
{
    // The flows in `taskFlows` are left alone, because this view does not own them. An application
    // is never the same object in both lists, so the two calls cannot delete one twice.
    qDeleteAll(applications);
    qDeleteAll(waitApplications);
}

bool XPurchaseView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1443));
    // The same map goes into the first read, into Paging and into AppendTaskFlow, so records
    // arriving by any of the three ways have had the same links requested before FillRow reads
    // applicant, project and engineering.
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("aci"), QStringLiteral("pc"), QStringLiteral("p"),
                                                 QStringLiteral("e"), QStringLiteral("u"), QStringLiteral("ex")});
    QMap<QString, QVariant> templates{{XLanguage::Tr(818), QString()}};
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    // Templates are offered only if the application's current enterprise is the one this view
    // belongs to. Deleted templates and those of another type are left out; otherwise the list
    // stays at its first entry.
    if (enterprise && enterprise->GetId() == GetEnterpriseId())
        for (auto* printTemplate : enterprise->GetPrintTemplateList())
            if (printTemplate && printTemplate->GetType() == PURCHASE_TEMPLATE_TYPE && !printTemplate->GetIsDelEntityState())
                templates.insert(printTemplate->GetName(), printTemplate->GetId());
    // The stored choice has to be read before the paged table is built, since its template box
    // receives `printTemplateId` as the initial selection.
    if (uiConfigService)
        printTemplateId = uiConfigService->GetStrVal(PRINT_TEMPLATE_SETTING);
    // These captions double as the identifiers of the buttons: Operation compares the clicked
    // caption with the same translated texts. A caption changed here must change there too, or the
    // click does nothing.
    const QList<QString> operations{XLanguage::Tr(1091), XLanguage::Tr(81), XLanguage::Tr(1131)};

    auto* layout = new QVBoxLayout(this);
    waitTable = new XEnhanceTableWidget(this, XLanguage::Tr(1134), Columns(), true, false, false, operations,
                                        QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(waitTable);
    connect(waitTable, &XEnhanceTableWidget::OperationBtnClicked, this, &XPurchaseView::Operation);

    const QList<qav::ui::custom::XTableScreen> screens{
        qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true),
        qav::ui::custom::XTableScreen(XLanguage::Tr(1082), QStringLiteral("reason"), QVariant::String, true)};
    BeginProgress(20);
    table = CreatePagedTable(XLanguage::Tr(1134), Columns(), false, false, operations, screens,
                             {new qav::ui::custom::XTableExtfun(XLanguage::Tr(1385), templates, printTemplateId)});
    layout->addWidget(table, 1);
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XPurchaseView::Paging);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XPurchaseView::Operation);
    connect(table, &XEnhanceTableWidget::SendExtendCBox, this, &XPurchaseView::SendPrintTemplateSelected);

    // Every application the user handles from its approval on: flag 16 stays set in every later
    // state; a null print count marks a record that never became a to-do.
    qav::core::XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("wo_users_id"), qav::core::XQPO_EQUAL, QVariant(GetUsersId()), true));
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("purchase_print_count"), qav::core::XQPO_GREATER_EQUAL, QVariant(0), true));
    // The bit test keeps later states as well: a status of 48 (32 + 16) passes and 15 (8 + 4 + 2 +
    // 1) does not, whereas a test for equality would keep 16 alone.
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("process_status"), qav::core::XQPO_BIT_SET, QVariant(APPROVED_FLAG), true));
    // The first records are read ahead; pages read only what the cache misses.
    qav::core::XQueryObject first(query);
    // The limit is set on a copy, so that the read-ahead does not cap what the table itself can
    // page through.
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    XInfo read;
    // The flag is raised before the call so that a false value afterwards can be taken as a failed
    // read; an empty list alone would not tell a failure from a user without to-dos.
    read.SetIsFunResult(true);
    applications = applyCostService->GetAll(first, read);
    if (read.GetIsFunResult()) {
        applyCostService->QueryParam(applications, loadMap);
    } else {
        // After a failure whatever was read is dropped, so Paging starts from an empty cache. The
        // view still opens, with the message shown, and InitUiAndData returns true.
        qDeleteAll(applications);
        applications.clear();
        read.SetError();
        ShowInfo(read);
    }
    ReportProgress(80);
    Paging();
    // At opening no flow has been taken over yet in the normal course, so this call hides the
    // waiting table until AppendTaskFlow brings something.
    WaitForPaging();
    ReportProgress(100);
    return true;
}

QList<XTableColumn> XPurchaseView::Columns() const
{
    // The order is a contract with FillRow, which appends its fifteen cells by position. A column
    // inserted or moved here needs the same change there, or the values land under the wrong
    // titles in both tables.
    return {XTableColumn(XLanguage::Tr(827)),
            XTableColumn(XLanguage::Tr(45), 2.0),
            XTableColumn(XLanguage::Tr(1082), 2.0),
            XTableColumn(XLanguage::Tr(924)),
            XTableColumn(LineCountTitle(), 0.8),
            XTableColumn(XLanguage::Tr(1080), 2.0),
            XTableColumn(XLanguage::Tr(1078)),
            XTableColumn(XLanguage::Tr(83)),
            XTableColumn(XLanguage::Tr(1079), 1.0, true),
            XTableColumn(XLanguage::Tr(42), 1.0, true),
            XTableColumn(XLanguage::Tr({1174, 46}), 1.0, true),
            XTableColumn(XLanguage::Tr(3), 1.0, true),
            XTableColumn(XLanguage::Tr(5), 1.0, true),
            XTableColumn(XLanguage::Tr({81, 1171}), 1.0, true),
            XTableColumn(XLanguage::Tr(360), 1.0, true)};
}

void XPurchaseView::FillRow(XApplyCostEntity* application, XTableRow* row) const
{
    row->AppendUnit(new XTableUnit(application->GetNumber(), false));
    row->AppendUnit(new XTableUnit(application->GetName(), false));
    row->AppendUnit(new XTableUnit(application->GetReason(), false));
    row->AppendUnit(new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(application->GetMoneyInt64()), false));
    row->AppendUnit(new XTableUnit(QString::number(application->GetItemList().size()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetUseTime()), false));
    // Applicant, project and engineering may each be null; their cells then stay empty, but are
    // still appended so that the cells after them keep their columns.
    qav::entity::basics::XUsersEntity* applicant = application->GetApplyUsersEntity();
    row->AppendUnit(new XTableUnit(applicant ? applicant->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    const QPair<QString, QString> petty = application->GetPettyCashTitleAndColor(qav::X_APPLICATION.moneyScale);
    row->AppendUnit(new XTableUnit(QMap<QString, QString>{{petty.first, petty.second}}));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetSubmitTime()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(application->GetCreatetime()), false));
    row->AppendUnit(new XTableUnit(application->GetRemark(), false));
    row->AppendUnit(new XTableUnit(application->GetProjectEntity() ? application->GetProjectEntity()->GetName() : QString(),
                                   false));
    row->AppendUnit(new XTableUnit(
        application->GetEngineeringEntity() ? application->GetEngineeringEntity()->GetName() : QString(), false));
    row->AppendUnit(new XTableUnit(QString::number(application->GetPurchasePrintCount()), false));
    row->AppendUnit(new XTableUnit(application->GetExamineInfo(), false));
}

void XPurchaseView::Paging()
{
    QList<XApplyCostEntity*> shown;
    // `applications` serves as the cache and `shown` receives the records of the current page. On
    // false the method leaves before Refresh, so the table keeps the rows it had.
    if (!PageEntities(*applyCostService, qav::repository::jxc::XApplyCostRepository::GetRepository(), table,
                      applications, loadMap, shown))
        return;
    QList<XTableRow*> rows = BuildRows<XApplyCostEntity>(
        table->GetPage(), shown, [this](XApplyCostEntity* application, XTableRow* row) { FillRow(application, row); });
    table->Refresh(rows);
}

void XPurchaseView::WaitForPaging()
{
    // An empty list hides the whole table instead of showing it without rows. The rows need no
    // refresh then, because the next non-empty call rebuilds them from the start.
    if (waitApplications.isEmpty()) {
        waitTable->hide();
        return;
    }
    waitTable->show();
    QList<XTableRow*> rows;
    for (int i = 0; i < waitApplications.size(); ++i) {
        auto* row = new XTableRow(waitApplications.at(i)->GetId(), i + 1);
        FillRow(waitApplications.at(i), row);
        rows << row;
    }
    waitTable->Refresh(rows);
}

bool XPurchaseView::StorePrintCount(XApplyCostEntity* application, int count)
{
    qav::core::XQueryObject query;
    query.AppendParam(
        qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, QVariant(application->GetId()), true));
    XInfo info;
    // The database is written first and the memory afterwards, so a failed update leaves the
    // displayed counts as they were. Just the count column is named, which keeps other fields of a
    // possibly older copy out of the update.
    if (!applyCostService->Update({QStringLiteral("purchase_print_count")}, {QVariant(count)}, query, false, info)) {
        ShowInfo(info);
        return false;
    }
    // Both tables may hold their own copy of the application: they show the same count.
    for (QList<XApplyCostEntity*>* list : {&applications, &waitApplications})
        for (XApplyCostEntity* each : *list)
            if (each->GetId() == application->GetId())
                each->SetPurchasePrintCount(count);
    return true;
}

void XPurchaseView::AppendTaskFlow(const QList<XTaskFlowEntity*>& flows)
{
    if (flows.isEmpty())
        return;
    // The set starts with the flows of earlier calls and grows inside the loop, so a flow that
    // comes twice in one call is also taken once.
    QSet<QString> handed;
    for (const XTaskFlowEntity* flow : qAsConst(taskFlows))
        handed.insert(flow->GetId());
    QList<XTaskFlowEntity*> taken;
    QList<QVariant> ids;
    for (XTaskFlowEntity* flow : flows) {
        if (!flow || flow->GetTaskType() != PURCHASE_TASK_TYPE || handed.contains(flow->GetId()))
            continue;
        handed.insert(flow->GetId());
        taken << flow;
        // Two different flows may name the same application. Its id is then queried once, yet both
        // flows stay in `taken` and are completed together.
        if (!ids.contains(QVariant(flow->GetParams())))
            ids << flow->GetParams();
    }
    if (taken.isEmpty())
        return;

    // A failed read takes nothing over: the flows stay open, are neither completed nor deleted,
    // and the next handing over tries them again.
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, ids, true));
    XInfo read;
    read.SetIsFunResult(true);
    QList<XApplyCostEntity*> loaded = applyCostService->GetAll(query, read);
    if (!read.GetIsFunResult()) {
        qDeleteAll(loaded);
        read.SetError();
        ShowInfo(read);
        return;
    }
    // The flows are remembered only after a successful read. Remembered earlier, they would be in
    // `handed` at the next call and be skipped instead of tried again.
    taskFlows.append(taken);
    applyCostService->QueryParam(loaded, loadMap);

    QList<QVariant> found;
    for (XApplyCostEntity* application : loaded) {
        found << application->GetId();
        // A to-do that arrives again resets the count of the application already waiting.
        XApplyCostEntity* waiting = FindIn(waitApplications, application->GetId());
        // The object already waiting is kept and the newly read one deleted, so the waiting table
        // never lists an application twice.
        if (waiting) {
            delete application;
            application = waiting;
        } else {
            // The application has to join the list before StorePrintCount runs, as that method
            // updates the objects it finds in the lists.
            waitApplications << application;
        }
        StorePrintCount(application, 0);
    }
    WaitForPaging();
    Paging();

    XInfo completed;
    // A failure is shown but does not end the method: the applications are already waiting, and
    // the flows without an application still have to be removed.
    if (!taskFlowService->Complete(taken, completed)) {
        completed.SetError();
        ShowInfo(completed);
    }
    // Flows of applications that are gone: deleted in the database and marked so in memory, so
    // that the dispatcher no longer hands them out.
    const QList<XTaskFlowEntity*> outmoded = XTaskFlowEntity::GetOutmodedTfIdList(taken, found);
    if (outmoded.isEmpty())
        return;
    QList<QVariant> outmodedIds;
    for (const XTaskFlowEntity* flow : outmoded)
        outmodedIds << flow->GetId();
    qav::core::XQueryObject remove;
    remove.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, outmodedIds, true));
    XInfo removed;
    // If the deletion fails, the flows are not marked as deleted either, so memory does not claim
    // more than the database did.
    if (!taskFlowService->Remove(remove, false, removed)) {
        removed.SetError();
        ShowInfo(removed);
        return;
    }
    for (XTaskFlowEntity* flow : outmoded)
        flow->SetEntityDel();
}

void XPurchaseView::Print(XApplyCostEntity* application)
{
    // The count is stored before anything is printed, for example 0 becomes 1. If that fails, no
    // print command is sent and the application stays in the waiting table.
    if (!StorePrintCount(application, application->GetPurchasePrintCount() + 1))
        return;
    // The printed record lives until the print command returned, also when only the waiting
    // list held it.
    std::unique_ptr<XApplyCostEntity> taken;
    // Running backwards keeps the remaining indexes valid, since takeAt moves the later entries
    // forward.
    for (int i = waitApplications.size() - 1; i >= 0; --i) {
        if (waitApplications.at(i)->GetId() != application->GetId())
            continue;
        XApplyCostEntity* waiting = waitApplications.takeAt(i);
        // If the clicked object is the waiting one, deleting it here would leave `application`
        // dangling for the Clone below, so `taken` holds it to the end of the method. A separate
        // waiting copy can go at once.
        if (waiting == application)
            taken.reset(waiting);
        else
            delete waiting;
    }
    WaitForPaging();
    Paging();
    // A copy is printed: its lines point at it, so that each prints its number in 序号 (the lines
    // of a loaded application have no parent link, and the column printed empty).
    const std::unique_ptr<XApplyCostEntity> printed(application->Clone());
    // The command carries a raw pointer to an object that dies when this method ends, so a
    // receiver must finish with it during the emit and must not keep it.
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(printed.get())},
                      {QStringLiteral("curEntityId"), printTemplateId},
                      {QStringLiteral("XPrintTemplateType"), PURCHASE_TEMPLATE_TYPE}});
}

void XPurchaseView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    // Of several selected rows the first one counts. The loaded list is searched before the
    // waiting one, so when both hold the application, Print works on the loaded copy and discards
    // the waiting one.
    const QString id = strEntityIdList.first().toString();
    XApplyCostEntity* application = FindIn(applications, id);
    if (!application)
        application = FindIn(waitApplications, id);
    if (!application)
        return;
    if (btnName == XLanguage::Tr(81)) {
        Print(application);
    } else if (btnName == XLanguage::Tr(1131)) {
        qav::ui::dialog::XJxcFileDialog::Exec(this, application->GetEnterpriseId(), {0}, {id}, false);
    } else if (btnName == XLanguage::Tr(1091)) {
        emit SendCommand(6, 802, {{QStringLiteral("curEntityId"), id}});
    }
}

void XPurchaseView::SendPrintTemplateSelected(const QString& title, const QVariant& value)
{
    Q_UNUSED(title);
    // Print reads this field at the time of printing, so a new choice applies to the next print.
    // It is also stored under the setting that InitUiAndData reads when the view is opened again.
    printTemplateId = value.toString();
    if (uiConfigService)
        uiConfigService->SetVal(PRINT_TEMPLATE_SETTING, printTemplateId);
}

} // namespace qav::ui::view
