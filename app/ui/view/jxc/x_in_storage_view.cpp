// The goods receipts of the enterprise.
#include "ui/view/jxc/x_in_storage_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_in_storage_repository.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// This text is both the caption of the extension button made in InitUiAndData and the value
// OnExtendBtn compares the clicked name with, so both uses have to share this constant.
const QString WAITING_PLACES = QStringLiteral("查询未完成仓储配置记录");
const QString CONFIRMED_COLOR = QStringLiteral("#20ff20");

// One source for the column title, the button caption, the coloured block and the entry in the
// hidden-button list. Buttons are matched by their text, so a caption built differently in one
// place would no longer be recognised in Operation or hidden in FillRow.
QString ConfirmCaption() { return XLanguage::Tr({1070, 1182}); }

// Asks the "提示" question with "确定" and "取消"; true only for the first.
bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    // Closing the box without pressing the first button counts as a refusal, because the clicked
    // button is then not yes.
    return box.clickedButton() == yes;
}

// An invalid QDateTime gives an empty string, so a time that was never set shows as a blank cell.
QString DateTimeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Without a signed-in user the answer is false, so callers need no null check of their own.
bool UserHolds(qav::core::XPT_TYPE privilege)
{
    return qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetIsPrivilegesByPrivileges(privilege);
}
} // namespace

XInStorageView::XInStorageView(QWidget* parent) : XJxcDocumentView(809, parent)
{
    SetHelpType(141);
    SetSavePrivilegesTypeList({805});
}

// The view owns the receipts in documents; lists such as shown in Paging merely borrow the
// pointers.
XInStorageView::~XInStorageView() { qDeleteAll(documents); }

bool XInStorageView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1070));
    BeginProgress(20);
    // Both flags have to be set before the table is created, because Columns() reads mayConfirm,
    // and the query below and FillRow depend on them too.
    mayViewAll = UserHolds(816);
    mayConfirm = UserHolds(833);
    // The lines' warehouse places too: the placed count and the confirmation are made of them.
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("u"), QStringLiteral("isiwl")});

    auto* layout = new QVBoxLayout(this);
    // The four captions become the row buttons. FillRow hides them and Operation dispatches them
    // by the same texts, so a changed language entry has to be changed in all three places.
    table = CreatePagedTable(XLanguage::Tr(1071), Columns(), true, true,
                             {XLanguage::Tr(1091), XLanguage::Tr(655), XLanguage::Tr(1131), ConfirmCaption()}, {},
                             {new qav::ui::custom::XTableExtfun(WAITING_PLACES)});
    layout->addWidget(table);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    connect(table, &Table::SendPaging, this, &XInStorageView::Paging);
    connect(table, &Table::AddBtnClick, this, &XInStorageView::Add);
    connect(table, &Table::DelBtnClick, this, &XInStorageView::Del);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XInStorageView::PropertyChange);
    connect(table, &Table::OperationBtnClicked, this, &XInStorageView::Operation);
    connect(table, qOverload<const QString&>(&Table::SendExtendBtn), this, &XInStorageView::OnExtendBtn);

    qav::core::XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    // A user with neither privilege sees just the receipts they handle. Since query is a
    // reference, the condition stays in the table's own query object and is also part of first,
    // which is initialised from it below.
    if (!mayViewAll && !mayConfirm)
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("handled_by_users_id"), qav::core::XQPO_EQUAL,
                                                 QVariant(GetUsersId()), true));
    // The first records are read at once; the pages take what this cache holds.
    qav::core::XQueryObject first = query;
    // The limit is set on first rather than on query, so the table's own query object keeps no
    // limit from this initial read.
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    auto& service = qav::service::jxc::XInStorageService::GetService();
    // The relations named in loadMap are read before Paging builds the rows, since FillRow needs
    // the handler, the lines and their places.
    documents = service.GetAll(first);
    service.QueryParam(documents, loadMap);
    ReportProgress(80);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

QList<XTableColumn> XInStorageView::Columns() const
{
    // Without the confirmation privilege the storekeeper's columns sit in the rows' expand panel.
    const bool panel = !mayConfirm;
    // The order here must match the order of AppendUnit calls in FillRow: both of its branches
    // append eight cells for these eight columns. A new column needs a cell in each branch at the
    // same position.
    return {XTableColumn(XLanguage::Tr(83)),
            XTableColumn(XLanguage::Tr(1144), 2.0),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 3, 0, 200),
            XTableColumn(XLanguage::Tr({1195, 73}), 1.0),
            XTableColumn(ConfirmCaption(), 1.0, panel),
            XTableColumn(QStringLiteral("入库备注"), QStringLiteral("receive_remark"), 2, 0, 200, panel),
            XTableColumn(XLanguage::Tr(42), QStringLiteral("createtime"), 1.5),
            XTableColumn(XLanguage::Tr(1079), QStringLiteral("submit_time"), 1.5)};
}

bool XInStorageView::GetIsRowEditable(const XInStorageEntity* document) const
{
    // The handler needs a receipt that is still in an editable state, while the enterprise's
    // creator passes whatever the status or handler is. FillRow and Del share this test, so what a
    // row offers and what deletion accepts stay in step.
    return (document->GetIsEdit() && document->GetHandledByUsersId() == GetUsersId())
        || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
}

void XInStorageView::FillRow(XInStorageEntity* document, XTableRow* row)
{
    // Being allowed to edit and being the handler are kept apart: the enterprise's creator may
    // edit another user's receipt, yet gets no submit button for it.
    const bool own = document->GetHandledByUsersId() == GetUsersId();
    const bool editable = GetIsRowEditable(document);
    // The status first, then the confirmation.
    QList<QPair<QString, QString>> blocks{{document->GetProcessStatusTitle(), document->GetProcessStatusColor()}};
    if (document->GetIsConfirm())
        blocks.append({ConfirmCaption(), CONFIRMED_COLOR});
    row->AppendUnit(XTableUnit::GetBlocks(blocks));
    qav::entity::basics::XUsersEntity* handler = document->GetHandledByUsersEntity();
    row->AppendUnit(new XTableUnit(handler ? handler->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    row->AppendUnit(new XTableUnit(document->GetRemark(), editable));
    row->AppendUnit(new XTableUnit(QString::number(document->GetItemSize()), false));
    // The four cells above are common to both cases. An editable receipt leaves the two
    // storekeeper cells blank but still appends them, so that the times stay under their own
    // columns, and it shows a fixed text in place of a submission time.
    if (editable) {
        row->AppendUnit(new XTableUnit(QString(), false));
        row->AppendUnit(new XTableUnit(QString(), false));
        row->AppendUnit(new XTableUnit(DateTimeText(document->GetCreatetime()), false));
        row->AppendUnit(new XTableUnit(XLanguage::Tr(1083), false));
        QList<QString> hidden{ConfirmCaption()};
        if (!own)
            hidden << XLanguage::Tr(655);
        row->SetIgnoreBtnNameList(hidden);
        return;
    }
    // A storekeeper on record means the receipt was confirmed: their name is shown and the
    // receiving remark is locked. Until then the cell shows the confirmation count and the remark
    // can be typed, although the rest of the row is read-only.
    if (qav::entity::basics::XUsersEntity* manager = document->GetStorageManagerUsersEntity()) {
        row->AppendUnit(new XTableUnit(manager->GetNameAndPhone(GetEnterpriseId()), false));
        row->AppendUnit(new XTableUnit(document->GetReceiveRemark(), false));
    } else {
        row->AppendUnit(new XTableUnit(QString::number(document->GetConfirmNum()), false));
        row->AppendUnit(new XTableUnit(document->GetReceiveRemark(), true));
    }
    row->AppendUnit(new XTableUnit(DateTimeText(document->GetCreatetime()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(document->GetSubmitTime()), false));
    QList<QString> hidden{XLanguage::Tr(655)};
    // The confirm button remains just for a holder of the privilege on a receipt not yet
    // confirmed; the submit button is hidden for this whole branch.
    if (!mayConfirm || document->GetIsConfirm())
        hidden << ConfirmCaption();
    row->SetIgnoreBtnNameList(hidden);
    row->SetIsIgnoreDelBtn(true);
}

void XInStorageView::Paging()
{
    // Collects the page's receipts, then puts unstored ones in front. They are walked from the
    // back and prepended, so with A and B unstored and C on the page the result is A, B, C, in
    // cache order. If PageEntities fails, the table keeps its present rows.
    QList<XInStorageEntity*> shown;
    if (!PageEntities(qav::service::jxc::XInStorageService::GetService(),
                      qav::repository::jxc::XInStorageRepository::GetRepository(), table, documents, loadMap, shown))
        return;
    // A receipt that could not be stored yet heads the first page, so that its lines stay in sight
    // until a save keeps them.
    if (table->GetPage().GetFirstResultNum() == 0)
        for (int i = documents.size() - 1; i >= 0; --i)
            if (documents.at(i)->GetEntityState() == 0 && !shown.contains(documents.at(i)))
                shown.prepend(documents.at(i));
    QList<XTableRow*> rows = BuildRows<XInStorageEntity>(
        table->GetPage(), shown, [this](XInStorageEntity* document, XTableRow* row) { FillRow(document, row); });
    table->Refresh(rows);
}

XInStorageEntity* XInStorageView::NewDocument() const
{
    // The caller still has to attach the handler's entity and put the receipt into documents.
    return new XInStorageEntity(GetEnterpriseId(), GetUsersId());
}

void XInStorageView::Add()
{
    XInStorageEntity* document = NewDocument();
    // The receipt gets its own clone of the user, not the application's shared object, so that the
    // handler cell can be filled without reading the relation first.
    if (qav::X_APPLICATION.users)
        document->SetHandledByUsersEntity(qav::X_APPLICATION.users->Clone());
    if (AddAndStore(documents, document, true))
        qav::service::jxc::XInStorageService::GetService().QueryParam({document}, loadMap);
    // Runs whether or not storing worked, so a receipt that failed to store becomes visible too.
    Paging();
}

void XInStorageView::CreateInStorage(const QList<XInStorageItemEntity*>& lines)
{
    // An empty list creates no receipt at all.
    if (lines.isEmpty())
        return;
    XInStorageEntity* document = NewDocument();
    if (qav::X_APPLICATION.users)
        document->SetHandledByUsersEntity(qav::X_APPLICATION.users->Clone());
    for (XInStorageItemEntity* line : lines) {
        if (!line)
            continue;
        // A line is tied to the new receipt by its id before it is appended; null entries in the
        // list are skipped.
        line->SetInStorageId(document->GetId());
        document->AppendItem(line);
    }
    // Comes after the loop, so that the receipt already carries its lines when it is listed and
    // stored.
    ListAndStore(documents, document);
    Paging();
}

void XInStorageView::Del(const QList<QVariant>& entityIdList)
{
    // Only receipts whose rows offer the delete button: a submitted one holds stock batches.
    for (XInStorageEntity* document : documents)
        if (entityIdList.contains(QVariant(document->GetId())) && GetIsRowEditable(document))
            document->SetEntityDel();
    // The receipts are just marked as deleted at this point. They stay in documents until Save has
    // stored the deletion, and only then are the objects freed.
    Changed();
    Paging();
}

void XInStorageView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    ApplyPropertyChange(FindIn(documents, entityId), propertyName, value);
}

void XInStorageView::Save()
{
    // On failure the method stops here: the cache keeps its receipts, including those marked as
    // deleted, and the base class's Save is not reached.
    if (!SaveEachLogged(*this, documents, usersLogService))
        return;
    // Stored deletions leave the cache.
    for (int i = documents.size() - 1; i >= 0; --i)
        if (documents.at(i)->GetEntityState() == 4)
            delete documents.takeAt(i);
    // The rows are rebuilt after the freed receipts have left documents and before the base class
    // finishes the save.
    Paging();
    XBaseView::Save();
}

void XInStorageView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    // The sub-view names the receipt by "inStorageId". If no matching record is found, nothing is
    // read again, but the table is still redrawn.
    if (XInStorageEntity* document = FindLiveRecord(documents, params.value(QStringLiteral("inStorageId")).toString())) {
        // Reading the relations again leaves an unsaved remark edit marked for the next save.
        qav::service::jxc::XInStorageService::GetService().QueryParam({document}, loadMap);
    }
    Paging();
}

void XInStorageView::OnExtendBtn(const QString& btnName)
{
    if (btnName != WAITING_PLACES)
        return;
    // The button is created for every user, so the privilege is tested at the click: either of the
    // two flags opens the view, otherwise a refusal is shown.
    if (mayViewAll || mayConfirm) {
        emit SendCommand(6, 843, {});
        return;
    }
    XInfo refused(406);
    ShowInfo(refused, true);
}

void XInStorageView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // Acts on the first id alone, even when several rows are selected.
    if (strEntityIdList.isEmpty())
        return;
    XInStorageEntity* document = FindIn(documents, strEntityIdList.first().toString());
    // An unknown id or a refused unsaved receipt ends here, before any of the four actions, since
    // each of them works with the receipt's id or its stored state.
    if (!document || RefuseUnsaved(document))
        return;
    if (btnName == XLanguage::Tr(1091)) {
        emit SendCommand(6, 810, {{QStringLiteral("curEntityId"), document->GetId()}});
    } else if (btnName == XLanguage::Tr(655)) {
        Submit(document);
    } else if (btnName == XLanguage::Tr(1131)) {
        const int status = document->GetProcessStatus();
        // Files can be changed in any status except submitted and passed. This looks at the status
        // alone, not at GetIsRowEditable, so the enterprise's creator gets no exception here.
        const bool editable = status != qav::core::XISIE_Submit && status != qav::core::XISIE_Pass;
        qav::ui::dialog::XJxcFileDialog::Exec(this, document->GetEnterpriseId(), {3}, {document->GetId()}, editable);
    } else if (btnName == ConfirmCaption()) {
        Confirm(document);
    }
}

void XInStorageView::Submit(XInStorageEntity* document)
{
    if (!document)
        return;
    XInfo openInfo;
    // The signal's receiver reports back through this variable, which is read right after the
    // emit. The receiver therefore has to run synchronously; with none connected it stays false
    // and the submission goes on.
    bool open = false;
    emit SendIsOpenAndActivate(XInStorageItemView::staticMetaObject, openInfo, document->GetId(), true, open);
    if (open) {
        XInfo warning(10322);
        warning.Append(QStringLiteral(":"));
        warning.Append(1071);
        ShowInfo(warning, true);
        return;
    }
    XInfo check;
    // The receipt is checked before the question is asked, so the user is not asked to agree to a
    // submission that would be turned down. The reason is left in check.
    if (!document->GetIsSubmit(check)) {
        ShowInfo(check, true);
        return;
    }
    if (!AskYes(this, XLanguage::Tr(10325)))
        return;
    // Stays empty when no enterprise is loaded.
    const QString creator = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetUsersId() : QString();
    XApprovalWorkflow workflow(GetEnterpriseId(), qav::X_APPLICATION.users, GetClientType(), creator);
    // The workflow puts the submission's columns back when it fails; the receipt is then as stored,
    // so it may be submitted again without a save in between.
    const qav::core::XEntityState state = document->GetEntityState();
    XInfo outcome;
    if (!workflow.SubmitInStorage(document, outcome))
        document->SetEntityState(state);
    // Shows the outcome of success and failure alike; the redraw that follows picks up the new
    // status, and with it the changed buttons and locked cells.
    ShowInfo(outcome);
    Paging();
}

void XInStorageView::Confirm(XInStorageEntity* document)
{
    if (!document)
        return;
    // Tested again although FillRow hides the button from users without the privilege, so that the
    // rule does not depend on the row's state.
    if (!mayConfirm) {
        XInfo refused(406);
        ShowInfo(refused, true);
        return;
    }
    // The places may have been saved in a lines or places view since this list read the receipt:
    // its lines and places are read again, so that the check sees what is stored.
    qav::service::jxc::XInStorageService::GetService().QueryParam({document}, loadMap);
    XInfo check;
    // The verdict is taken from check, which also carries the message to show, and not from a
    // return value.
    document->GetIsSetConfirm(check);
    if (!check.GetIsFunResult()) {
        ShowInfo(check, true);
        return;
    }
    // Both the id and the entity are set: FillRow decides by the entity whether a storekeeper is
    // on record, and the relations are not read again before the redraw.
    document->SetStorageManagerUsersId(GetUsersId());
    document->SetStorageManagerUsersEntity(qav::X_APPLICATION.users ? qav::X_APPLICATION.users->Clone() : nullptr);
    // Announces a pending change as Del does; the confirmation then goes through Save like other
    // edits, whereas Submit hands its receipt to the workflow.
    Changed();
    Paging();
}

} // namespace qav::ui::view
