// The approval inbox of the signed-in user.
#include "ui/view/jxc/x_examine_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_examine_repository.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::basics::XUsersEntity;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XExamineEntity;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XOutStorageEntity;
using qav::entity::jxc::XTaskFlowEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Privileges that show a kind's tab (812 shows them all).
const QList<qav::core::XPT_TYPE> KIND_PRIVILEGES[XExamineView::KindCount] = {
    {812, 809, 810, 811}, {812, 823}, {812, 824}, {812, 826}, {812, 828}};
// Indexed by kind, like the tables around it, in the order ApplyCost, InStorage, OutStorage,
// WriteOff, JxcOrder that SourceType spells out. A new kind needs an entry at the same position in
// each of these tables. The tab caption joins this text with texts 360 and 1195.
const int KIND_TITLE[XExamineView::KindCount] = {1066, 1070, 1072, 1065, 1451};
// Load keys of the records (the first loads their documents) and of the documents alone.
const QStringList RECORD_KEYS[XExamineView::KindCount] = {{"eac", "aci", "p", "e", "u"},
                                                          {"eis", "isi", "u"},
                                                          {"eos", "u"},
                                                          {"eac", "aci", "p", "e", "u", "pc"},
                                                          {"ejo", "joi", "p", "e", "u", "c"}};
// Used where the documents come from their own services and not through a record, so the leading
// record-level key is absent: ApplyCost has "eac" first in RECORD_KEYS and starts with "aci" here.
const QStringList DOCUMENT_KEYS[XExamineView::KindCount] = {
    {"aci", "p", "e", "u"}, {"isi", "u"}, {"u", "osi"}, {"aci", "pc", "p", "e", "u"}, {"joi", "p", "e", "u", "c"}};

// An unset time, whether the application's null value or an invalid QDateTime, gives an empty cell
// instead of a placeholder date.
QString TimeText(const QDateTime& time)
{
    return time == qav::core::NULL_DATETIME || !time.isValid() ? QString()
                                                               : time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Takes whole hundredths and scales them before formatting, so 12345 reaches the formatter as
// 123.45 with two decimals.
QString Money2(qint64 hundredths) { return qav::core::XFormatTool::FormatMoney(hundredths * 0.01, 2); }

// Turns one caption and colour into the caption-to-colour map that a status cell is built from;
// QColor::name() yields the colour as "#rrggbb".
QMap<QString, QString> Block(const QPair<QString, QColor>& status)
{
    return {{status.first, status.second.name()}};
}

// Returns true only when the yes button was clicked. Closing the box or pressing Esc counts as no,
// while Enter agrees because yes is the default button. The parent may be null, as in the question
// Decide hands to the workflow.
bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    return box.clickedButton() == yes;
}

// The documents of `ids` that still wait for review, with their sub-records; false when a read failed.
template <typename S, typename D>
bool LoadWaiting(S& service, const QList<QVariant>& ids, int waitingStatus, const QStringList& keys, QList<D*>& documents,
                 XInfo& info)
{
    // Both conditions must hold, so a document that was decided elsewhere after its flow was
    // created is missing from the result although its id was asked for. AppendTaskFlow relies on
    // that gap to find outdated flows.
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, ids, true));
    query.AppendParam(XQueryParam(QStringLiteral("process_status"), qav::core::XQPO_EQUAL, waitingStatus, true));
    documents = service.GetAll(query, info);
    // After a failed read a partial list would look like "the others no longer wait", so whatever
    // arrived is freed and the caller gets an empty list together with false.
    if (!info.GetIsFunResult()) {
        qDeleteAll(documents);
        documents.clear();
        return false;
    }
    // An empty result is still a success: none of the ids waits any more, and there are no
    // sub-records to load.
    if (!documents.isEmpty())
        service.QueryParam(documents, qav::core::XBeanTool::InitLoadMap(keys));
    return true;
}

} // namespace

XExamineView::XExamineView(QWidget* parent) : XJxcDocumentView(803, parent)
{
    SetHelpType(135);
    SetSavePrivilegesTypeList({802});
}

// The view owns its records, and a record sits either in a pending list or in a reviewed cache,
// because Decide takes it out of the first when it puts it into the second. That keeps each from
// being deleted twice. The task flows are not deleted here, since they are borrowed from the
// dispatcher.
XExamineView::~XExamineView()
{
    for (int kind = 0; kind < KindCount; ++kind) {
        qDeleteAll(pendingLists[kind]);
        pendingLists[kind].clear();
        qDeleteAll(reviewedCaches[kind]);
        reviewedCaches[kind].clear();
    }
    qDeleteAll(examiners);
    qDeleteAll(handlers);
}

// Maps a tab index to the source type stored in the approval records; an index outside the range
// gives -1 instead of reading past the table.
int XExamineView::SourceType(int kind)
{
    static const int TYPES[KindCount] = {qav::core::XEE_ApplyCost, qav::core::XEE_InStorage, qav::core::XEE_OutStorage,
                                         qav::core::XEE_WriteOff, qav::core::XEE_JxcOrder};
    return kind >= 0 && kind < KindCount ? TYPES[kind] : -1;
}

// The flow type is derived from the source type by the workflow class, so the flows this view
// accepts and those the workflow handles follow one mapping.
int XExamineView::TaskType(int kind) { return XApprovalWorkflow::ReviewTaskType(SourceType(kind)); }

// The captions double as the commands: OperationOn compares the clicked text with these same
// language ids, so a button changed here must be changed there too. Reject (956) is offered for
// applications and both storage kinds, return for modification (1184) for applications, write-offs
// and orders.
QList<QString> XExamineView::PendingButtons(int kind) const
{
    switch (kind) {
    case ApplyCost:
        return {XLanguage::Tr(1091), XLanguage::Tr(1131), XLanguage::Tr(955), XLanguage::Tr(1184), XLanguage::Tr(956)};
    case InStorage:
    case OutStorage:
        return {XLanguage::Tr(1091), XLanguage::Tr(1131), XLanguage::Tr(955), XLanguage::Tr(956)};
    default:
        return {XLanguage::Tr(1091), XLanguage::Tr(1131), XLanguage::Tr(955), XLanguage::Tr(1184)};
    }
}

// Defines the columns in the exact order in which FillCells appends its cells. Nothing ties the
// two together but position, so a column added, moved or made conditional here needs the same
// change there, or the later cells slide under wrong captions.
QList<XTableColumn> XExamineView::Columns(int kind, bool reviewed) const
{
    QList<XTableColumn> columns;
    // A user who sees only his own approvals needs no examiner column. With the view-all privilege
    // it is still left out of the pending tables of ApplyCost and InStorage. FillCells repeats
    // this condition and must stay equal to it.
    const bool examinerColumn = isViewAll && (reviewed || (kind != ApplyCost && kind != InStorage));
    if (examinerColumn)
        columns << XTableColumn(XLanguage::Tr(1140));
    switch (kind) {
    // Thirteen columns while pending, sixteen when reviewed. The names "wo_users_id" and "remark"
    // mark the two editable columns and are the property names PropertyChange deals with.
    case ApplyCost:
        columns << XTableColumn(XLanguage::Tr(1078)) << XTableColumn(XLanguage::Tr(45), 2.0)
                << XTableColumn(XLanguage::Tr(827)) << XTableColumn(XLanguage::Tr(1082), 3.0)
                << XTableColumn(XLanguage::Tr(897)) << XTableColumn(XLanguage::Tr(83))
                << XTableColumn(XLanguage::Tr(1144), QStringLiteral("wo_users_id"))
                << XTableColumn(XLanguage::Tr({360, 1136}), QStringLiteral("remark"), 0, 200)
                << XTableColumn(XLanguage::Tr({3, 5}), 1.0, true) << XTableColumn(XLanguage::Tr({1066, 46}), 1.0, true)
                << XTableColumn(XLanguage::Tr(42), 1.0, true) << XTableColumn(XLanguage::Tr(1079), 1.0, true)
                << XTableColumn(XLanguage::Tr(1080), 1.0, true);
        // Filled by the last three cells of the reviewed branch in FillCells: the print count,
        // then the submit time and the remark of the write-off.
        if (reviewed)
            columns << XTableColumn(XLanguage::Tr({1134, 81, 1171}), 1.0, true)
                    << XTableColumn(XLanguage::Tr({1065, 1079}), 1.0, true)
                    << XTableColumn(XLanguage::Tr({1065, 46}), 1.0, true);
        break;
    case InStorage:
        columns << XTableColumn(XLanguage::Tr(1144), 1.5) << XTableColumn(XLanguage::Tr(46), 2.0)
                << XTableColumn(XLanguage::Tr(1079), 1.5) << XTableColumn(XLanguage::Tr({1195, 73}))
                << XTableColumn(XLanguage::Tr({360, 1136}), QStringLiteral("remark"), 2.0, 0, 200);
        // The decision is shown for reviewed records only, as the last cell of the row.
        if (reviewed)
            columns << XTableColumn(XLanguage::Tr(83));
        break;
    case OutStorage:
        columns << XTableColumn(XLanguage::Tr(1078)) << XTableColumn(XLanguage::Tr(1152))
                << XTableColumn(XLanguage::Tr(83)) << XTableColumn(XLanguage::Tr(1079))
                << XTableColumn(XLanguage::Tr({1174, 46})) << XTableColumn(XLanguage::Tr({1181, 46}))
                << XTableColumn(XLanguage::Tr({360, 1136}), QStringLiteral("remark"), 0, 200);
        // Filled with the storage manager, or with an empty cell when the document has none.
        if (reviewed)
            columns << XTableColumn(XLanguage::Tr(1145));
        break;
    // The same fifteen columns serve the pending and the reviewed table; only the source of the
    // status and the editability of the remark differ between them.
    case WriteOff:
        columns << XTableColumn(XLanguage::Tr(1078)) << XTableColumn(XLanguage::Tr(45), 2.0)
                << XTableColumn(XLanguage::Tr(827)) << XTableColumn(XLanguage::Tr({1195, 73}))
                << XTableColumn(XLanguage::Tr(897)) << XTableColumn(XLanguage::Tr({1065, 924}))
                << XTableColumn(XLanguage::Tr(83), 2.0)
                << XTableColumn(XLanguage::Tr({360, 46}), QStringLiteral("remark"), 0, 200)
                << XTableColumn(XLanguage::Tr({1066, 1082}), 1.0, true)
                << XTableColumn(XLanguage::Tr({1066, 46}), 1.0, true)
                << XTableColumn(XLanguage::Tr({1066, 1079}), 1.0, true)
                << XTableColumn(XLanguage::Tr({1066, 1080}), 1.0, true) << XTableColumn(XLanguage::Tr({3, 5}), 1.0, true)
                << XTableColumn(XLanguage::Tr({1065, 1079}), 1.0, true)
                << XTableColumn(XLanguage::Tr({1065, 46}), 1.0, true);
        break;
    default:
        // The last four carry the order view's captions of the cells they show.
        columns << XTableColumn(XLanguage::Tr(1144)) << XTableColumn(XLanguage::Tr(45), 2.0)
                << XTableColumn(XLanguage::Tr(827)) << XTableColumn(XLanguage::Tr(1188))
                << XTableColumn(XLanguage::Tr({1195, 73})) << XTableColumn(XLanguage::Tr(897))
                << XTableColumn(QStringLiteral("预付款")) << XTableColumn(XLanguage::Tr(83), 2.0)
                << XTableColumn(XLanguage::Tr({360, 46}), QStringLiteral("remark"), 0, 200)
                << XTableColumn(XLanguage::Tr(46), 1.0, true) << XTableColumn(XLanguage::Tr(1079), 1.0, true)
                << XTableColumn(QStringLiteral("交货时间"), 1.0, true) << XTableColumn(QStringLiteral("收货信息"), 1.0, true);
        break;
    }
    return columns;
}

// Builds the tabs and reads the reviewed records first, then the users those records name, and
// fills the tables last, because the rows need the examiner and handler lists. The pending tables
// start empty and get their rows when AppendTaskFlow delivers flows.
bool XExamineView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(360));
    BeginProgress(20);
    XUsersEntity* user = qav::X_APPLICATION.users;
    // Must be known before the tables are built: it decides both the examiner column in Columns
    // and whether the query below is narrowed to the user's own records. Without a signed-in user
    // it is false.
    isViewAll = user && user->GetIsPrivilegesByPrivileges(812);
    const int loadCount = Setting(500, 100);
    layout = new QVBoxLayout(this);
    tabWidget = new qav::ui::custom::XTabWidget(this);
    layout->addWidget(tabWidget);
    auto& examineService = qav::service::jxc::XExamineService::GetService();
    for (int kind = 0; kind < KindCount; ++kind) {
        // A kind the user has no privilege for gets no tab and no tables; FillPending and
        // FillReviewed return early for it.
        if (user && user->GetIsPrivilegesOneByPrivileges(KIND_PRIVILEGES[kind])) {
            auto* page = new QWidget(tabWidget);
            auto* pageLayout = new QVBoxLayout(page);
            auto* pending = new XEnhanceTableWidget(page, XLanguage::Tr(1110), Columns(kind, false), true, false, false,
                                                    PendingButtons(kind), {}, true);
            pending->setMinimumHeight(300);
            // Several ticked rows are decided at once.
            pending->SetIsShowCheckBox(true);
            pageLayout->addWidget(pending);
            auto* reviewed = CreatePagedTable(XLanguage::Tr(1107), Columns(kind, true), false, false,
                                              {XLanguage::Tr(1091), XLanguage::Tr(1131)}, {});
            reviewed->setMinimumHeight(500);
            if (kind == ApplyCost)
                reviewed->SetDynamicColWidth(true);
            pageLayout->addWidget(reviewed, 1);
            tabWidget->addTab(page, XLanguage::Tr({KIND_TITLE[kind], 360, 1195}));
            // From here on the kind index alone leads from a list of records to the table that
            // shows it.
            pendingTables[kind] = pending;
            reviewedTables[kind] = reviewed;
            using Change = void (XEnhanceTableWidget::*)(const QString&, const QString&, const QVariant&);
            // Both tables share the change slot, which finds the record by its id. The cast picks
            // the three-argument overload of SendChange.
            for (XEnhanceTableWidget* table : {pending, reviewed}) {
                connect(table, static_cast<Change>(&XEnhanceTableWidget::SendChange), this, &XExamineView::PropertyChange);
                // Kind and table are captured by value for the button handler, so OperationOn
                // knows which list the ids belong to and need not search for them as Operation
                // does.
                const bool isPending = table == pending;
                connect(table, &XEnhanceTableWidget::OperationBtnClicked, this,
                        [this, kind, isPending](const QString& name, const QList<QVariant>& ids) {
                            OperationOn(kind, isPending, name, ids);
                        });
            }
            connect(reviewed, &XEnhanceTableWidget::SendPaging, this, [this, kind]() { FillReviewed(kind); });

            // A reference to the table's own query, so the conditions added here also govern later
            // paging. The limit of the first load goes onto the copy below and leaves the paging
            // query untouched.
            XQueryObject& query = reviewed->GetQueryObject();
            query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, GetEnterpriseId(), true));
            query.AppendParam(XQueryParam(QStringLiteral("source_type"), qav::core::XQPO_EQUAL, SourceType(kind), true));
            // Without the view-all privilege the user sees the decisions he made himself.
            if (!isViewAll)
                query.AppendParam(XQueryParam(QStringLiteral("users_id"), qav::core::XQPO_EQUAL, GetUsersId(), true));
            // Newest first; Decide depends on this order when it puts a fresh decision at the
            // front of the cache.
            query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
            // The newest records are loaded at once; paging reads only the records the cache lacks.
            XQueryObject first = query;
            first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(loadCount);
            reviewedCaches[kind] = examineService.GetAll(first);
            if (!reviewedCaches[kind].isEmpty())
                examineService.QueryParam(reviewedCaches[kind], qav::core::XBeanTool::InitLoadMap(RECORD_KEYS[kind]));
        }
        // Advances 30, 40, 50, 60, 70 over the five kinds, also for kinds that were skipped, and
        // leaves 90 and 100 to the steps after the loop.
        ReportProgress(30 + 10 * kind);
    }

    // The examiners named by the loaded records, and the current user. The phone is read too: the
    // examiner column shows name and phone, which a user read without it would show wrongly.
    if (isViewAll) {
        // Collects each foreign examiner once over all kinds so that one query reads them. The
        // user's own id is left out because he is added separately below; null ids name nobody.
        QList<QVariant> ids;
        QSet<QString> seen;
        for (int kind = 0; kind < KindCount; ++kind)
            for (const XExamineEntity* record : reviewedCaches[kind]) {
                const QString id = record->GetUsersId();
                if (id != qav::core::NULL_STRING && id != GetUsersId() && !seen.contains(id)) {
                    seen.insert(id);
                    ids << id;
                }
            }
        // With no foreign examiner there is nothing to ask for, and the list then holds the
        // current user alone.
        if (!ids.isEmpty())
            examiners = qav::service::basics::XUsersService::GetService().GetAllByProperty(
                QStringLiteral("id"), ids,
                {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("enterprise_id")});
    }
    // The current user as a member of the view's enterprise with his phone: made from id and name
    // alone he would read as having left it ("(离职)") in his own records.
    auto* self = new XUsersEntity(GetUsersId(), user ? user->GetName() : QString());
    self->SetEnterpriseId(GetEnterpriseId());
    if (user)
        self->SetPhone(user->GetPhone());
    // Must follow the read above, which assigns the whole list and would drop an entry made
    // earlier. From here on the object is owned and freed with the other examiners.
    examiners << self;

    const QDate today = QDate::currentDate();
    // The span runs from midnight on the first of this month to the same moment a month later: on
    // 17 May it covers 1 May 00:00 to 1 June 00:00.
    const QDateTime from(QDate(today.year(), today.month(), 1), QTime(0, 0));
    // The starting value for this month comes from the database in hundredths and is kept in whole
    // units. Decide then adds each application approved on the user's own authority, so the sum
    // follows the session without another query.
    monthOwnAuthoritySum = examineService.GetApprovedSumMoneyByTimeFrameInt64(
                               GetEnterpriseId(), GetUsersId(), qav::core::XEE_ApplyCost, from, from.addMonths(1), true)
        * 0.01;
    // These users are the choices for the handler cell of a pending application, so they have to
    // be loaded before FillPending builds its first row.
    handlers = qav::service::basics::XUsersService::GetService().GetAllUsersByPrivilegesType(GetEnterpriseId(), {814});

    ReportProgress(90);
    // Runs after the examiners and handlers are known; rows built earlier would lack the examiner
    // names.
    for (int kind = 0; kind < KindCount; ++kind) {
        FillReviewed(kind);
        FillPending(kind);
    }
    ReportProgress(100);
    return true;
}

// Turns newly delivered flows into pending rows: sorts them by kind, reads the documents that
// still wait, wraps each in a new approval record and finally deletes the flows that became
// outdated. Flows are remembered by pointer, so handing over the same list again adds no second
// row.
void XExamineView::AppendTaskFlow(const QList<XTaskFlowEntity*>& flows)
{
    QList<XTaskFlowEntity*> byKind[KindCount];
    bool any = false;
    for (XTaskFlowEntity* flow : flows) {
        if (!flow || taskFlows.contains(flow))
            continue;
        any = true;
        taskFlows << flow;
        bool known = false;
        for (int kind = 0; kind < KindCount; ++kind) {
            if (flow->GetTaskType() == TaskType(kind)) {
                byKind[kind] << flow;
                known = true;
            }
        }
        // An unknown type is only logged. The flow stays in taskFlows, so it is not reported again
        // on the next call, and it yields neither a row nor a deletion.
        if (!known)
            qInfo().noquote() << QStringLiteral("未知任务类型！") << flow->GetTaskType();
    }
    if (!any)
        return;
    QList<XTaskFlowEntity*> outdated;
    for (int kind = 0; kind < KindCount; ++kind) {
        if (byKind[kind].isEmpty())
            continue;
        // The params of a flow hold the id of its document. Two flows for one document give a
        // single id here, and flows without params are left out of the query.
        QList<QVariant> ids;
        for (const XTaskFlowEntity* flow : byKind[kind])
            if (flow->GetParams() != qav::core::NULL_STRING && !ids.contains(QVariant(flow->GetParams())))
                ids << flow->GetParams();
        // Collected as base entities, so that the steps after the branches need just the id and
        // the pointer and work alike for all kinds.
        QList<qav::core::XBaseEntity*> documents;
        XInfo info;
        bool read = true;
        // An application passes through this view twice, first for its approval and later for its
        // write-off, with the same entity class both times. The process status tells the stages
        // apart: 2 for the first, 50 for the second. Storage documents and orders wait with status
        // 1.
        const int waiting = kind == ApplyCost ? 2 : kind == WriteOff ? 50 : 1;
        if (kind == ApplyCost || kind == WriteOff) {
            QList<XApplyCostEntity*> found;
            read = LoadWaiting(qav::service::jxc::XApplyCostService::GetService(), ids, waiting, DOCUMENT_KEYS[kind], found, info);
            for (auto* document : found)
                documents << document;
        } else if (kind == InStorage) {
            QList<XInStorageEntity*> found;
            read = LoadWaiting(qav::service::jxc::XInStorageService::GetService(), ids, waiting, DOCUMENT_KEYS[kind], found, info);
            for (auto* document : found)
                documents << document;
        } else if (kind == OutStorage) {
            QList<XOutStorageEntity*> found;
            read = LoadWaiting(qav::service::jxc::XOutStorageService::GetService(), ids, waiting, DOCUMENT_KEYS[kind], found,
                               info);
            for (auto* document : found)
                documents << document;
        } else {
            QList<XJxcOrderEntity*> found;
            read = LoadWaiting(qav::service::jxc::XJxcOrderService::GetService(), ids, waiting, DOCUMENT_KEYS[kind], found, info);
            for (auto* document : found)
                documents << document;
        }
        if (!read) {
            // Nothing is known of these documents: their flows are neither shown nor deleted.
            info.SetError();
            SendCommandMsg(info);
            continue;
        }
        // Ids of the documents that really wait; it is what the flows are compared with to find
        // the outdated ones.
        QList<QVariant> loaded;
        for (qav::core::XBaseEntity* document : documents) {
            loaded << document->GetId();
            // The record names the current user as examiner and refers to the loaded document. It
            // stays in the pending list, owned by the view, until Decide moves it to the reviewed
            // cache or deletes it.
            pendingLists[kind] << new XExamineEntity(GetEnterpriseId(), GetUsersId(), SourceType(kind), document->GetId(),
                                                     document);
        }
        FillPending(kind);
        // Reached only after a successful read, even one that found no document. After a failed
        // read the empty list would make flows that still matter look outdated.
        outdated << XTaskFlowEntity::GetOutmodedTfIdList(byKind[kind], loaded);
    }
    if (outdated.isEmpty())
        return;
    QList<QVariant> ids;
    for (const XTaskFlowEntity* flow : outdated)
        ids << flow->GetId();
    // One delete covers the outdated flows of all kinds collected above.
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, ids, true));
    XInfo info;
    // When the delete fails, the error is shown and the flows keep their state, so memory does not
    // claim a removal the database did not make.
    if (!qav::service::jxc::XTaskFlowService::GetService().Remove(query, false, info)) {
        info.SetError();
        SendCommandMsg(info);
        return;
    }
    // Deleted flows are no to-dos any more: the dispatcher's cache no longer hands them out.
    for (XTaskFlowEntity* flow : outdated)
        flow->SetEntityState(4);
}

// Guards the static casts in FillCells, which trust the class of the document. A null record or a
// missing document also gives false. ApplyCost and WriteOff share one class, so this check cannot
// tell those two apart.
bool XExamineView::GetIsKindDocument(int kind, const XExamineEntity* record) const
{
    const QObject* document = record ? record->GetSourceEntity() : nullptr;
    switch (kind) {
    case ApplyCost:
    case WriteOff:
        return qobject_cast<const XApplyCostEntity*>(document) != nullptr;
    case InStorage:
        return qobject_cast<const XInStorageEntity*>(document) != nullptr;
    case OutStorage:
        return qobject_cast<const XOutStorageEntity*>(document) != nullptr;
    default:
        return qobject_cast<const XJxcOrderEntity*>(document) != nullptr;
    }
}

// A missing user gives an empty text. The enterprise id is passed because the text depends on
// whether the user still belongs to it. The const_cast is there to call the getter through a const
// pointer.
QString XExamineView::UsersText(const XUsersEntity* user) const
{
    return user ? const_cast<XUsersEntity*>(user)->GetNameAndPhone(GetEnterpriseId()) : QString();
}

// Empty when the examiner is not among the loaded users; FillCells then appends an empty cell so
// that the column is still filled.
QString XExamineView::ExaminerText(const XExamineEntity* record) const
{
    for (XUsersEntity* user : examiners)
        if (user->GetId() == record->GetUsersId())
            return UsersText(user);
    return QString();
}

// Appends the cells of one row in the order of Columns. Call it only after GetIsKindDocument
// returned true for the same kind and record, since the document is cast without another check.
void XExamineView::FillCells(int kind, bool reviewed, XExamineEntity* record, XTableRow* row)
{
    // The second argument decides whether a cell can be edited, so everything added through this
    // helper is read-only.
    auto text = [row](const QVariant& value) { row->AppendUnit(new XTableUnit(value, false)); };
    // The same condition as in Columns; if the two differ, each following cell moves by one
    // column.
    if (isViewAll && (reviewed || (kind != ApplyCost && kind != InStorage))) {
        const QString examiner = ExaminerText(record);
        if (examiner.isEmpty())
            row->AppendUnit(new XTableUnit());
        else
            text(examiner);
    }
    // The examiner's remark can be typed while the record is pending and is fixed afterwards. An
    // edit comes back through PropertyChange and is set on the record before the decision.
    auto remark = [&]() { row->AppendUnit(new XTableUnit(record->GetRemark(), !reviewed)); };
    const double scale = 0.01;
    switch (kind) {
    case ApplyCost: {
        auto* application = static_cast<XApplyCostEntity*>(record->GetSourceEntity());
        text(UsersText(application->GetApplyUsersEntity()));
        text(application->GetName());
        text(application->GetNumber());
        text(application->GetReason());
        text(application->GetMoneyInt64() * 0.01);
        const QPair<QString, QString> petty = application->GetPettyCashTitleAndColor(scale);
        // Petty cash and status share one cell. The map is keyed by caption, so the blocks appear
        // in caption order, and equal captions would merge into one.
        QMap<QString, QString> blocks{{petty.first, petty.second}};
        // A reviewed row shows what this examiner decided, a pending row where the application
        // itself stands.
        const QPair<QString, QColor> status =
            reviewed ? record->GetExamineStatusTitleAndColor() : application->GetProcessStatusTitleAndColor();
        blocks.insert(status.first, status.second.name());
        row->AppendUnit(new XTableUnit(blocks));
        // The handler cell has three forms: plain text once reviewed, plain text when the pending
        // application already has a handler, and otherwise a choice the examiner can make.
        if (reviewed) {
            text(application->GetWoUsersNameAndPhone(GetEnterpriseId()));
        } else if (application->GetWoUsersEntity()) {
            text(UsersText(application->GetWoUsersEntity()));
        } else {
            // Keyed by user id, so an applicant who is also one of the handlers appears once. The
            // entry for the null id gives an application without a handler a matching option.
            QMap<QVariant, QString> options;
            for (XUsersEntity* handler : handlers)
                options.insert(handler->GetId(), UsersText(handler));
            if (application->GetApplyUsersEntity())
                options.insert(application->GetApplyUsersId(), UsersText(application->GetApplyUsersEntity()));
            options.insert(qav::core::NULL_STRING, XLanguage::Tr(173));
            row->AppendUnit(new XTableUnit(application->GetWoUsersId(), options, true, false));
        }
        remark();
        // "[project->job]", "[project]" or nothing.
        QString project;
        // Reviewed rows go by the loaded entities, pending rows by the stored ids. A pending
        // application whose project id is set but whose project was not loaded therefore still
        // gets a bracket, with the substitute text as its name.
        const bool hasProject = reviewed ? application->GetProjectEntity() != nullptr
                                         : application->GetProjectId() != qav::core::NULL_STRING;
        const bool hasJob = reviewed ? application->GetEngineeringEntity() != nullptr
                                     : application->GetEngineeringId() != qav::core::NULL_STRING;
        const QString projectName = application->GetProjectEntity() ? application->GetProjectEntity()->GetName()
                                                                    : XLanguage::Tr({3, 560});
        const QString jobName = application->GetEngineeringEntity() ? application->GetEngineeringEntity()->GetName() : QString();
        if (hasProject)
            project += QStringLiteral("[") + projectName;
        // With project P and job J the text grows from "[P" to "[P->J]"; with P alone the bracket
        // is closed to "[P]". A job without a project opens the bracket itself and puts the
        // substitute text where the project name would be.
        if (hasJob)
            project += project.isEmpty() ? QStringLiteral("[") + projectName + QStringLiteral("->") + jobName + QStringLiteral("]")
                                         : QStringLiteral("->") + jobName + QStringLiteral("]");
        else if (!project.isEmpty())
            project += QStringLiteral("]");
        text(project);
        text(application->GetRemark());
        text(TimeText(application->GetCreatetime()));
        text(TimeText(application->GetSubmitTime()));
        text(TimeText(application->GetUseTime()));
        // Matches the three columns that Columns adds for reviewed applications.
        if (reviewed) {
            text(application->GetPurchasePrintCount());
            text(TimeText(application->GetWoSubmitTime()));
            text(application->GetWoRemark());
        }
        break;
    }
    case InStorage: {
        auto* document = static_cast<XInStorageEntity*>(record->GetSourceEntity());
        text(UsersText(document->GetHandledByUsersEntity()));
        text(document->GetRemark());
        text(TimeText(document->GetSubmitTime()));
        text(document->GetItemSize());
        remark();
        if (reviewed)
            row->AppendUnit(new XTableUnit(Block(record->GetExamineStatusTitleAndColor())));
        break;
    }
    case OutStorage: {
        auto* document = static_cast<XOutStorageEntity*>(record->GetSourceEntity());
        text(UsersText(document->GetApplyUsersEntity()));
        text(document->GetConsumingUsersName());
        // A reviewed row shows the decision; a pending one gets a fixed white block with text
        // 1110, which is also the title of the pending table, and the document's own status is not
        // consulted.
        if (reviewed)
            row->AppendUnit(new XTableUnit(Block(record->GetExamineStatusTitleAndColor())));
        else
            row->AppendUnit(new XTableUnit(QMap<QString, QString>{{XLanguage::Tr(1110), QStringLiteral("#ffffff")}}));
        text(TimeText(document->GetSubmitTime()));
        text(document->GetRemark());
        text(document->GetReceiveRemark());
        remark();
        if (reviewed) {
            // The empty unit keeps the row at its full number of cells when no storage manager is
            // known.
            if (document->GetStorageManagerUsersEntity())
                text(UsersText(document->GetStorageManagerUsersEntity()));
            else
                row->AppendUnit(new XTableUnit());
        }
        break;
    }
    case WriteOff: {
        auto* application = static_cast<XApplyCostEntity*>(record->GetSourceEntity());
        text(UsersText(application->GetApplyUsersEntity()));
        text(application->GetName());
        text(application->GetNumber());
        text(QString::number(application->GetItemList().size()));
        text(Money2(application->GetMoneyInt64()));
        text(Money2(application->GetWriteOffMoneyInt64()));
        // Chosen as for ApplyCost: the decision once reviewed, the status of the application
        // before that.
        const QPair<QString, QColor> status =
            reviewed ? record->GetExamineStatusTitleAndColor() : application->GetProcessStatusTitleAndColor();
        QMap<QString, QString> blocks{{status.first, status.second.name()}};
        const QPair<QString, QString> petty = application->GetPettyCashTitleAndColor(scale);
        blocks.insert(petty.first, petty.second);
        row->AppendUnit(new XTableUnit(blocks));
        remark();
        text(application->GetReason());
        text(application->GetRemark());
        text(TimeText(application->GetSubmitTime()));
        text(TimeText(application->GetUseTime()));
        // "[project]" and then "[project:job]".
        QString bracket;
        // With project P and job J the text is "[P][P:J]", with P alone "[P]". Without a project
        // it stays empty, even if a job is set.
        if (application->GetProjectEntity()) {
            bracket += QStringLiteral("[") + application->GetProjectEntity()->GetName() + QStringLiteral("]");
            if (application->GetEngineeringEntity())
                bracket += QStringLiteral("[") + application->GetProjectEntity()->GetName() + QStringLiteral(":")
                    + application->GetEngineeringEntity()->GetName() + QStringLiteral("]");
        }
        text(bracket);
        text(TimeText(application->GetWoSubmitTime()));
        text(application->GetWoRemark());
        break;
    }
    default: {
        auto* order = static_cast<XJxcOrderEntity*>(record->GetSourceEntity());
        text(UsersText(order->GetWoUsersEntity()));
        text(order->GetName());
        text(order->GetNumber());
        QString customer;
        // The title is handed back through an XInfo used as a plain text carrier; it is not sent
        // as a message. An order without a customer gets an empty cell.
        if (order->GetCustomerEntity()) {
            XInfo title;
            order->GetCustomerEntity()->ToTitle(title);
            customer = title.GetInfo();
        }
        text(customer);
        text(QString::number(order->GetItemSize()));
        text(Money2(order->GetMoneyInt64(true)));
        text(Money2(order->GetAdvanceMoneyInt64()));
        // Taken from the approval record in both tables, unlike the kinds that show the document's
        // status while pending.
        row->AppendUnit(new XTableUnit(Block(record->GetExamineStatusTitleAndColor())));
        remark();
        text(order->GetRemark());
        text(TimeText(order->GetSubmitTime()));
        text(TimeText(order->GetDeliveryTime()));
        text(order->GetShippingInfo());
        break;
    }
    }
}

// Rebuilds the whole pending table from its list and never reads the database, so it can be called
// after each change to a record.
void XExamineView::FillPending(int kind)
{
    XEnhanceTableWidget* table = pendingTables[kind];
    if (!table)
        return;
    const QList<XExamineEntity*>& pending = pendingLists[kind];
    // An empty pending table is hidden, which leaves the page to the reviewed one. It returns
    // before Refresh, so the old rows stay in the hidden table until the next record arrives.
    if (pending.isEmpty()) {
        table->hide();
        return;
    }
    table->show();
    QList<XTableRow*> rows;
    for (int i = 0; i < pending.size(); ++i) {
        XExamineEntity* record = pending.at(i);
        // A record without a usable document still gets a numbered row with text 560, so it is
        // visible and the numbering has no gap.
        if (!GetIsKindDocument(kind, record)) {
            rows << new XTableRow(record->GetId(), XLanguage::Tr(560), i + 1);
            continue;
        }
        auto* row = new XTableRow(record->GetId(), i + 1);
        FillCells(kind, false, record, row);
        rows << row;
    }
    table->Refresh(rows);
}

// Shows the current page of reviewed records. PageEntities takes what the cache holds, reads the
// rest with the same load keys and returns the page in shown; when it reports failure the table
// keeps its rows.
void XExamineView::FillReviewed(int kind)
{
    XEnhanceTableWidget* table = reviewedTables[kind];
    if (!table)
        return;
    QList<XExamineEntity*> shown;
    if (!PageEntities(qav::service::jxc::XExamineService::GetService(),
                      qav::repository::jxc::XExamineRepository::GetRepository(), table, reviewedCaches[kind],
                      qav::core::XBeanTool::InitLoadMap(RECORD_KEYS[kind]), shown))
        return;
    // Rows numbered from the page's first row; a record whose document is missing shows text 560.
    QList<XTableRow*> rows;
    // Numbering continues over the pages: when this is 20, the first row is 21. A record skipped
    // as deleted leaves its number out, so rows may run 21, 22, 24.
    const int first = table->GetPage().GetFirstResultNum();
    for (int i = 0; i < shown.size(); ++i) {
        XExamineEntity* record = shown.at(i);
        if (!record || record->GetIsDelEntityState())
            continue;
        if (!GetIsKindDocument(kind, record)) {
            rows << new XTableRow(record->GetId(), XLanguage::Tr(560), first + i + 1);
            continue;
        }
        auto* row = new XTableRow(record->GetId(), first + i + 1);
        FillCells(kind, true, record, row);
        rows << row;
    }
    table->Refresh(rows);
}

// Fixed-kind entries to the two fill methods: the names with "New" redraw the pending table, the
// others the current page of the reviewed one.
void XExamineView::PagingApplyCost() { FillReviewed(ApplyCost); }
void XExamineView::PagingNewApplyCost() { FillPending(ApplyCost); }
void XExamineView::PagingInStorage() { FillReviewed(InStorage); }
void XExamineView::PagingNewInStorage() { FillPending(InStorage); }
void XExamineView::PagingOutStorage() { FillReviewed(OutStorage); }
void XExamineView::PagingNewOutStorage() { FillPending(OutStorage); }
void XExamineView::PagingWriteOffApplyCost() { FillReviewed(WriteOff); }
void XExamineView::PagingNewWriteOffApplyCost() { FillPending(WriteOff); }
void XExamineView::PagingJxcOrder() { FillReviewed(JxcOrder); }
void XExamineView::PagingNewJxcOrder() { FillPending(JxcOrder); }

// Entry for callers that know neither kind nor table. The first id decides both, with the pending
// lists searched before the reviewed caches, and the whole list is passed on, so the ids should
// come from one table. An id found nowhere does nothing.
void XExamineView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    const QString id = strEntityIdList.first().toString();
    for (int kind = 0; kind < KindCount; ++kind)
        if (FindIn(pendingLists[kind], id))
            return OperationOn(kind, true, btnName, strEntityIdList);
    for (int kind = 0; kind < KindCount; ++kind)
        if (FindIn(reviewedCaches[kind], id))
            return OperationOn(kind, false, btnName, strEntityIdList);
}

// Dispatches by button caption. Details and vouchers use the first id alone, while the decisions
// take all ticked rows. The pending flag keeps a decision from being made on records that are
// already reviewed.
void XExamineView::OperationOn(int kind, bool pending, const QString& btnName, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    if (btnName == XLanguage::Tr(1091)) {
        Details(kind, pending, ids.first().toString());
    } else if (btnName == XLanguage::Tr(1131)) {
        Voucher(ids.first().toString());
    } else if (pending && btnName == XLanguage::Tr(955)) {
        Decide(kind, qav::core::XEE_Pass, btnName, ids);
    } else if (pending && btnName == XLanguage::Tr(956)) {
        Decide(kind, qav::core::XEE_Reject, btnName, ids);
    } else if (pending && btnName == XLanguage::Tr(1184)) {
        Decide(kind, qav::core::XEE_Modify, btnName, ids);
    }
}

// Asks once for the whole selection, then decides record by record, so one record that cannot be
// decided does not stop the others. The tables are redrawn once at the end.
void XExamineView::Decide(int kind, int decision, const QString& decisionText, const QList<QVariant>& ids)
{
    if (!AskYes(this, XLanguage::Tr(10325) + QStringLiteral(":") + decisionText))
        return;
    // A separate list is needed because the loop below removes records from the pending list. Ids
    // that are no longer pending drop out here.
    QList<XExamineEntity*> selected;
    for (XExamineEntity* record : pendingLists[kind])
        if (ids.contains(QVariant(record->GetId())))
            selected << record;
    if (selected.isEmpty())
        return;
    const QString creator = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetUsersId() : QString();
    XApprovalWorkflow workflow(GetEnterpriseId(), qav::X_APPLICATION.users, GetClientType(), creator);
    // Passed to the workflow as a callback, so the question about using one's own authority is put
    // from inside the decision and its answer flows straight back into it.
    auto ask = []() {
        return AskYes(nullptr, QStringLiteral("是否使用自己的审核权限直接通过当前费用申请？"));
    };
    for (XExamineEntity* record : selected) {
        QList<XInfo> messages;
        // Only applications count towards the monthly sum, so the other kinds give 0. A stored
        // 12345 becomes 123.45, the unit monthOwnAuthoritySum is kept in.
        const double amount = kind == ApplyCost && GetIsKindDocument(kind, record)
            ? static_cast<XApplyCostEntity*>(record->GetSourceEntity())->GetMoneyInt64() * 0.01
            : 0;
        // Three outcomes matter: Decided moves the record, Gone discards it, and with anything
        // else it stays pending and can be tried again. The messages are shown in each case.
        const XApprovalWorkflow::DecideResult result = workflow.Decide(record, decision, taskFlows, ask, messages);
        for (XInfo& message : messages)
            SendCommandMsg(message);
        // Ownership passes from one list to the other. The record goes to the front because the
        // cache is ordered newest first.
        if (result == XApprovalWorkflow::DecideResult::Decided) {
            pendingLists[kind].removeOne(record);
            reviewedCaches[kind].prepend(record);
            if (record->GetIsUseAuth())
                monthOwnAuthoritySum += amount;
        } else if (result == XApprovalWorkflow::DecideResult::Gone) {
            // The document no longer exists for this approval, so its open flows go too. The
            // source id has to be read before the record is deleted, and the record must leave the
            // list before it is freed.
            RemoveFlowsOf(kind, record->GetSourceId());
            pendingLists[kind].removeOne(record);
            delete record;
        }
    }
    FillReviewed(kind);
    FillPending(kind);
}

// Removes the open flows of one document. The task type is compared as well as the id, because an
// application's approval and its write-off can carry the same document id.
void XExamineView::RemoveFlowsOf(int kind, const QString& documentId)
{
    QList<XTaskFlowEntity*> gone;
    QList<QVariant> ids;
    for (XTaskFlowEntity* flow : taskFlows)
        if (flow && !flow->GetIsComplete() && !flow->GetIsDelEntityState() && flow->GetTaskType() == TaskType(kind)
            && flow->GetParams() == documentId) {
            gone << flow;
            ids << flow->GetId();
        }
    if (ids.isEmpty())
        return;
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, ids, true));
    XInfo info;
    // The flows are marked only after the database removed them; on failure they remain open in
    // memory as they are there.
    if (!qav::service::jxc::XTaskFlowService::GetService().Remove(query, false, info)) {
        info.SetError();
        SendCommandMsg(info);
        return;
    }
    for (XTaskFlowEntity* flow : gone)
        flow->SetEntityState(4);
}

// Opens the detail view of the document behind a record. For OutStorage and JxcOrder both lists
// are searched, reviewed first; for the other kinds the list of the clicked table decides.
void XExamineView::Details(int kind, bool pending, const QString& id)
{
    XExamineEntity* record = nullptr;
    if (kind == OutStorage || kind == JxcOrder) {
        record = FindIn(reviewedCaches[kind], id);
        if (!record)
            record = FindIn(pendingLists[kind], id);
    } else {
        record = FindIn(pending ? pendingLists[kind] : reviewedCaches[kind], id);
    }
    if (!record)
        return;
    // Indexed by kind: the command id sent for each kind's document, in the same order as TYPES in
    // SourceType.
    static const int COMMANDS[KindCount] = {802, 810, 816, 817, 837};
    // The id passed is that of the document, not of the approval record. The class name tells the
    // opened view which view it was called from.
    QMap<QString, QVariant> params{{QStringLiteral("curEntityId"), record->GetSourceId()},
                                   {QStringLiteral("parentViewClassName"), ClassNameOf(*metaObject())}};
    // Granted under the same condition under which the pending row offers a choice of handler: a
    // pending application that has none yet.
    if (kind == ApplyCost && pending) {
        auto* application = qobject_cast<XApplyCostEntity*>(record->GetSourceEntity());
        if (application && !application->GetWoUsersEntity())
            params.insert(QStringLiteral("isExamineEdit"), true);
    }
    emit SendCommand(6, COMMANDS[kind], params);
}

// Shows the files of an approval together with those of its document. The record is searched in
// both lists of each kind, because the button exists in both tables.
void XExamineView::Voucher(const QString& id)
{
    XExamineEntity* record = nullptr;
    for (int kind = 0; kind < KindCount && !record; ++kind) {
        record = FindIn(reviewedCaches[kind], id);
        if (!record)
            record = FindIn(pendingLists[kind], id);
    }
    if (!record)
        return;
    // Two parallel lists: the type at a position belongs to the id at the same position. The first
    // pair stands for the approval record itself, and the cases below must append to both lists
    // equally.
    QList<int> types{1};
    QList<QString> ids{record->GetId()};
    switch (record->GetSourceTypeToEnum()) {
    case qav::core::XEE_ApplyCost:
        types << 0;
        ids << record->GetSourceId();
        break;
    case qav::core::XEE_JxcOrder:
        types << 9;
        ids << record->GetSourceId();
        break;
    case qav::core::XEE_InStorage:
        types << 3;
        ids << record->GetSourceId();
        break;
    case qav::core::XEE_OutStorage:
        types << 7;
        ids << record->GetSourceId();
        break;
    // A write-off adds two types for one application, giving types 1, 6, 0 and ids record, source,
    // source; the source id is therefore appended twice.
    case qav::core::XEE_WriteOff:
        types << 6 << 0;
        ids << record->GetSourceId() << record->GetSourceId();
        break;
    default:
        break;
    }
    qav::ui::dialog::XJxcFileDialog::Exec(this, record->GetEnterpriseId(), types, ids, false);
}

// Takes edits from either table but looks for the record among the pending ones only, so a change
// to a reviewed record is ignored.
void XExamineView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XExamineEntity* record = nullptr;
    for (int kind = 0; kind < KindCount && !record; ++kind)
        record = FindIn(pendingLists[kind], entityId);
    if (!record)
        return;
    // The handler belongs to the application, not to the approval record, and is written to the
    // database at once instead of waiting for the decision.
    if (propertyName == QStringLiteral("wo_users_id")) {
        auto* application = qobject_cast<XApplyCostEntity*>(record->GetSourceEntity());
        if (!application)
            return;
        // Kept so that the value set on the next line can be taken back when the update fails.
        const QString before = application->GetWoUsersId();
        application->SetWoUsersId(value.toString());
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, application->GetId(), true));
        XInfo info;
        if (!qav::service::jxc::XApplyCostService::GetService().Update({QStringLiteral("wo_users_id")}, {value}, query,
                                                                        false, info)) {
            // Not stored: the cell and the handler show what the database holds.
            application->SetWoUsersId(before);
            info.SetError();
            SendCommandMsg(info);
            FillPending(ApplyCost);
            return;
        }
        XInfo hint(QStringLiteral("如果需要给经办人提供备用金，请在费用明细视图中勾选备用金选项。"), 0);
        SendCommandMsg(hint);
        return;
    }
    // Other properties, such as the remark, are set on the record in memory without a database
    // call here. A message appears only when the value is refused.
    XInfo info;
    if (!record->SetPropertyVal(propertyName, value, info))
        SendCommandMsg(info);
}

// Called with the id of an application under "applyCostId"; parameters without that key are
// ignored. Only the pending applications are refreshed.
void XExamineView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (!params.contains(QStringLiteral("applyCostId")))
        return;
    // The applications of the pending approvals still in the list, each found by its own id.
    QList<XApplyCostEntity*> applications;
    // Records that are deleted, or whose document is, are passed over so that neither can be
    // matched by id.
    for (XExamineEntity* record : pendingLists[ApplyCost]) {
        if (record->GetIsDelEntityState() || record->GetIsSourceEntityDel())
            continue;
        if (auto* application = qobject_cast<XApplyCostEntity*>(record->GetSourceEntity()))
            applications << application;
    }
    XApplyCostEntity* application = FindLiveRecord(applications, params.value(QStringLiteral("applyCostId")).toString());
    if (!application)
        return;
    // Reloads the sub-records into the existing object, so the approval record keeps pointing to
    // it and only the table has to be redrawn.
    qav::service::jxc::XApplyCostService::GetService().QueryParam(
        {application}, qav::core::XBeanTool::InitLoadMap(DOCUMENT_KEYS[ApplyCost]));
    FillPending(ApplyCost);
}

} // namespace qav::ui::view
