// The goods issues of the enterprise.
#include "ui/view/jxc/x_out_storage_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_out_storage_repository.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XOutStorageEntity;
using qav::entity::jxc::XOutStorageItemEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// An invalid time gives an empty string, as QDateTime::toString does, so the cell then stays
// blank.
QString DateTimeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// False when no user is signed in, so nothing that depends on a privilege is offered then.
bool HasPrivilege(int type)
{
    return qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetIsPrivilegesByPrivileges(type);
}
} // namespace

// InitUiAndData must run before the other methods, as it creates the table and the load map they
// use. From then on every change works on the entities in documents, and Paging redraws the table
// from them.
XOutStorageView::XOutStorageView(QWidget* parent) : XJxcDocumentView(813, parent)
{
    SetHelpType(144);
    SetSavePrivilegesTypeList({806, 825});
}

XOutStorageView::~XOutStorageView()
{
    qDeleteAll(documents);
}

// Operation recognises a button by its text, so the table's button list, the hidden lists in
// FillRow and the comparison there must all take the caption from here.
QString XOutStorageView::ConfirmCaption()
{
    return XLanguage::Tr({1181, 1182});
}

bool XOutStorageView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1072));
    BeginProgress(20);
    // Both flags are needed before the query below is built and before Paging fills the rows, and
    // they are not read again while the view lives.
    mayViewAll = HasPrivilege(820);
    mayConfirm = HasPrivilege(825);
    // The same map serves the first read, each page and the reload in SubViewAskRefresh, so an
    // issue carries the same related data whichever way it was loaded.
    loadMap = qav::core::XBeanTool::InitLoadMap({QStringLiteral("u"), QStringLiteral("osi"), QStringLiteral("isi")});
    auto* layout = new QVBoxLayout(this);
    // The captions given here are the ones Operation compares with. A caption changed in one place
    // only would leave its button without effect.
    table = CreatePagedTable(XLanguage::Tr(1073), Columns(), true, true,
                             {XLanguage::Tr(1091), XLanguage::Tr(655), XLanguage::Tr(1131), ConfirmCaption()}, {});
    layout->addWidget(table);
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XOutStorageView::Paging);
    connect(table, &XEnhanceTableWidget::AddBtnClick, this, &XOutStorageView::Add);
    connect(table, &XEnhanceTableWidget::DelBtnClick, this, &XOutStorageView::Del);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XOutStorageView::PropertyChange);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XOutStorageView::Operation);

    // This is a reference to the table's own query, so the conditions added here also hold for
    // every later page.
    qav::core::XQueryObject& query = table->GetQueryObject();
    EnterpriseQuery(query);
    // A holder of 825 alone also sees all issues, because the ones to hand over were applied for
    // by other users. A user with neither 820 nor 825 gets only rows whose apply_users_id is their
    // own.
    if (!mayViewAll && !mayConfirm)
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("apply_users_id"), qav::core::XQPO_EQUAL,
                                                 QVariant(GetUsersId()), true));
    // The first records are read ahead; later pages read only what this read left out.
    qav::core::XQueryObject first(query);
    // The limit goes on a copy. Set on the table's query it would stay there and cut the later
    // pages as well.
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    auto& service = qav::service::jxc::XOutStorageService::GetService();
    documents = service.GetAll(first);
    service.QueryParam(documents, loadMap);
    ReportProgress(80);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// FillRow appends one unit per column in exactly this order, so a column added, removed or moved
// here needs the same change in both of its branches. A column with a property name is one whose
// cell can be edited, and that name is what PropertyChange receives.
QList<XTableColumn> XOutStorageView::Columns() const
{
    return {XTableColumn(XLanguage::Tr(1078), 1.0),
            XTableColumn(XLanguage::Tr(1152), QStringLiteral("consuming_users_name"), 1.0, 0, 20),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 1.0, 0, 200),
            XTableColumn(XLanguage::Tr(83), 1.0),
            XTableColumn(LineCountTitle(), 1.0),
            XTableColumn(XLanguage::Tr(1180), 1.0),
            XTableColumn(QStringLiteral("领取备注"), QStringLiteral("receive_remark"), 1.0, 0, 200),
            XTableColumn(XLanguage::Tr(42), 1.0),
            XTableColumn(XLanguage::Tr(1079), 1.0)};
}

// The two sides differ in reach: the applicant loses the right once GetIsEdit turns false, while
// the enterprise's creator keeps it at any status and for any applicant. FillRow, Del and Confirm
// all rely on this one answer.
bool XOutStorageView::IsEditableRow(const XOutStorageEntity* document) const
{
    return (document->GetApplyUsersId() == GetUsersId() && document->GetIsEdit())
        || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
}

void XOutStorageView::FillRow(XOutStorageEntity* document, XTableRow* row) const
{
    const bool own = document->GetApplyUsersId() == GetUsersId();
    const bool editable = IsEditableRow(document);
    qav::entity::basics::XUsersEntity* applicant = document->GetApplyUsersEntity();
    row->AppendUnit(new XTableUnit(applicant ? applicant->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    row->AppendUnit(new XTableUnit(document->GetConsumingUsersName(), editable));
    row->AppendUnit(new XTableUnit(document->GetRemark(), editable));
    const QPair<QString, QColor> status = document->GetProcessStatusTitleAndColor();
    // The unit takes the title with its colour as upper-case hex text, for example "#FF0000" for
    // pure red, since QColor::name gives "#ff0000".
    row->AppendUnit(new XTableUnit(QMap<QString, QString>{{status.first, status.second.name().toUpper()}}));
    row->AppendUnit(new XTableUnit(QString::number(document->GetItemSize()), false));
    // The manager, receive remark and submit time cells are left blank here but still appended,
    // because the row must have all nine units for the creation time to fall under its own
    // heading.
    if (editable) {
        row->AppendUnit(new XTableUnit(QString(), false));
        row->AppendUnit(new XTableUnit(QString(), false));
        row->AppendUnit(new XTableUnit(DateTimeText(document->GetCreatetime()), false));
        row->AppendUnit(new XTableUnit(QString(), false));
        QList<QString> hidden{ConfirmCaption()};
        // The creator may edit another user's issue but is not offered to submit it, so that
        // button stays with the applicant.
        if (!own)
            hidden.prepend(XLanguage::Tr(655));
        row->SetIgnoreBtnNameList(hidden);
        return;
    }
    qav::entity::basics::XUsersEntity* manager = document->GetStorageManagerUsersEntity();
    row->AppendUnit(new XTableUnit(manager ? manager->GetNameAndPhone(GetEnterpriseId()) : QString(), false));
    // Until someone confirms the hand-over, its remark can still be written.
    row->AppendUnit(new XTableUnit(document->GetReceiveRemark(), manager == nullptr));
    row->AppendUnit(new XTableUnit(DateTimeText(document->GetCreatetime()), false));
    row->AppendUnit(new XTableUnit(DateTimeText(document->GetSubmitTime()), false));
    // A row that can't be edited can't be submitted or deleted either. What may remain is the
    // confirm button, for a user with 825 and as long as nobody has confirmed.
    QList<QString> hidden{XLanguage::Tr(655)};
    if (!mayConfirm || document->GetIsConfirm())
        hidden << ConfirmCaption();
    row->SetIgnoreBtnNameList(hidden);
    row->SetIsIgnoreDelBtn(true);
}

// When PageEntities fails the table keeps the rows it had. The loop over unstored issues runs
// backwards because each one is prepended: with new issues A and C around a stored B, C goes in
// first and then A, so they show as A, C in list order.
void XOutStorageView::Paging()
{
    QList<XOutStorageEntity*> shown;
    if (!PageEntities(qav::service::jxc::XOutStorageService::GetService(),
                      qav::repository::jxc::XOutStorageRepository::GetRepository(), table, documents, loadMap, shown))
        return;
    // Issues made here and not stored yet are not in the database's pages: they lead the first page.
    if (table->GetPage().GetPageNum() <= 1)
        for (int i = documents.size() - 1; i >= 0; --i)
            if (documents.at(i)->GetEntityState() == 0 && !shown.contains(documents.at(i)))
                shown.prepend(documents.at(i));
    QList<XTableRow*> rows = BuildRows<XOutStorageEntity>(
        table->GetPage(), shown, [this](XOutStorageEntity* document, XTableRow* row) { FillRow(document, row); });
    table->Refresh(rows);
}

// The issue gets its own clone of the user, so that it never shares the application's object. With
// no user signed in the applicant stays unset and FillRow shows an empty name.
XOutStorageEntity* XOutStorageView::NewDocument() const
{
    auto* document = new XOutStorageEntity(GetEnterpriseId(), GetUsersId());
    if (qav::X_APPLICATION.users)
        document->SetApplyUsersEntity(qav::X_APPLICATION.users->Clone());
    return document;
}

void XOutStorageView::Add()
{
    AddAndStore(documents, NewDocument(), true);
    Paging();
}

// The id of the new issue exists before anything is stored, which lets the lines refer to it and
// be stored together with it.
void XOutStorageView::CreateOutStorage(const QList<XOutStorageItemEntity*>& lines)
{
    // Nulls and repeated pointers are dropped, so a, null, b, a becomes a, b. A line appended
    // twice would appear twice in the issue.
    QList<XOutStorageItemEntity*> taken;
    for (XOutStorageItemEntity* line : lines)
        if (line && !taken.contains(line))
            taken << line;
    // Nothing usable was handed over, so no empty issue is created.
    if (taken.isEmpty())
        return;
    XOutStorageEntity* document = NewDocument();
    // The current user's name is only a starting value, and the cell stays editable.
    if (qav::X_APPLICATION.users)
        document->SetConsumingUsersName(qav::X_APPLICATION.users->GetName());
    for (XOutStorageItemEntity* line : taken) {
        line->SetOutStorageId(document->GetId());
        document->AppendItem(line);
    }
    // The lines keep their own state through the load, so that new lines are inserted with the
    // document.
    qav::service::jxc::XOutStorageItemService::GetService().QueryParam(
        taken, qav::core::XBeanTool::InitLoadMap({QStringLiteral("isi")}));
    // This comes after the lines are attached, as they have to be in the item list when the issue
    // is stored.
    ListAndStore(documents, document);
    Paging();
}

// Only marks the issues; the marks are written when Save passes the list on. An id whose row can't
// be edited is skipped without a message.
void XOutStorageView::Del(const QList<QVariant>& entityIdList)
{
    for (XOutStorageEntity* document : documents)
        if (entityIdList.contains(QVariant(document->GetId())) && IsEditableRow(document))
            document->SetEntityDel();
    Changed();
    Paging();
}

void XOutStorageView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    ApplyPropertyChange(FindIn(documents, entityId), propertyName, value);
}

// When a record can't be stored the method ends before the base class's Save, and the table is not
// redrawn.
void XOutStorageView::Save()
{
    if (!SaveEachLogged(*this, documents, usersLogService))
        return;
    Paging();
    XBaseView::Save();
}

// The lines view changes its own copy of an issue, so the one listed here is read again to bring
// its line count and status up to date. The table is redrawn even if no listed issue has the id.
void XOutStorageView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (XOutStorageEntity* document = FindLiveRecord(documents, params.value(QStringLiteral("outStorageId")).toString()))
        qav::service::jxc::XOutStorageService::GetService().QueryParam({document}, loadMap);
    Paging();
}

// Acts on the first id only. RefuseUnsaved comes before all four actions because they refer to the
// issue by its id or change its stored state.
void XOutStorageView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    XOutStorageEntity* document = FindIn(documents, strEntityIdList.first().toString());
    if (!document || RefuseUnsaved(document))
        return;
    if (btnName == XLanguage::Tr(1091)) {
        emit SendCommand(6, 816, {{QStringLiteral("curEntityId"), document->GetId()}});
    } else if (btnName == XLanguage::Tr(655)) {
        Submit(document);
    } else if (btnName == XLanguage::Tr(1131)) {
        qav::ui::dialog::XJxcFileDialog::Exec(this, document->GetEnterpriseId(), {7}, {document->GetId()},
                                              document->GetSubmitTime() == qav::core::NULL_DATETIME);
    } else if (btnName == ConfirmCaption()) {
        Confirm(document);
    }
}

// The checks run from cheap to costly, and the user is asked only after all of them pass, so a
// question is never followed by a refusal from this method.
void XOutStorageView::Submit(XOutStorageEntity* document)
{
    XInfo openInfo;
    bool open = false;
    // The answer comes back through the reference argument, so the receiver must be connected
    // directly. With no receiver open stays false and the submission goes on.
    emit SendIsOpenAndActivate(XOutStorageItemView::staticMetaObject, openInfo, document->GetId(), true, open);
    if (open) {
        XInfo warning(10322);
        warning.Append(QStringLiteral(":"));
        warning.Append(1073);
        ShowInfo(warning, true);
        return;
    }
    XInfo check;
    // The stock check reads the database, so it runs only after the record's own check has passed.
    // Whichever fails leaves its reason in check.
    if (!document->GetIsSubmit(check) || !IsWithinStock(document, check)) {
        ShowInfo(check, true);
        return;
    }
    if (!AskConfirm(XLanguage::Tr(10325)))
        return;
    const QString creator = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetUsersId() : QString();
    XApprovalWorkflow workflow(GetEnterpriseId(), qav::X_APPLICATION.users, GetClientType(), creator);
    XInfo outcome;
    // The outcome is shown whether the workflow succeeded or not, and the redraw picks up the new
    // status.
    workflow.SubmitOutStorage(document, outcome);
    ShowInfo(outcome);
    Paging();
}

// The batches as they stand now, with everything that left or came back to them since the list was
// read, against what the issue asks of them.
bool XOutStorageView::IsWithinStock(XOutStorageEntity* document, XInfo& info) const
{
    // A reference is needed: the batches loaded below must land on the issue's own lines, where
    // GetIsWithinStock looks for them.
    QList<XOutStorageItemEntity*>& lines = document->GetItemList();
    qav::service::jxc::XOutStorageItemService::GetService().QueryParam(
        lines, qav::core::XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("is"), QStringLiteral("pd"),
                                                  QStringLiteral("sf"), QStringLiteral("aci")}));
    QList<qav::entity::jxc::XInStorageItemEntity*> batches;
    for (XOutStorageItemEntity* line : lines)
        batches << line->GetInStorageItemEntity();
    // The batches have to be loaded on the lines first, since the movements are read for those
    // very objects.
    qav::service::jxc::XInStorageItemService::GetService().LoadMovements(batches);
    // Stand in when no enterprise is loaded, so that the check still runs, with empty lists.
    static const QList<qav::entity::material::XMaterialEntity*> noMaterials;
    static const QList<qav::entity::material::XMaterialTypeEntity*> noTypes;
    auto* enterprise = qav::X_APPLICATION.enterprise;
    return document->GetIsWithinStock(enterprise ? enterprise->GetMaterialList() : noMaterials,
                                      enterprise ? enterprise->GetMaterialTypeList() : noTypes, info);
}

// Refuses a user without the privilege with a message, but passes silently over an issue that is
// still editable or already confirmed.
void XOutStorageView::Confirm(XOutStorageEntity* document)
{
    // The button is offered only to holders of 825; a confirmation is never recorded without it.
    if (!mayConfirm) {
        XInfo refused(507);
        ShowInfo(refused, true);
        return;
    }
    // Rows still being edited by their applicant do not offer it: the goods are not asked for yet.
    if (IsEditableRow(document) || document->GetIsConfirm())
        return;
    // The id is what gets stored, while the cloned user lets FillRow show the name at once and
    // close the receive remark without a reload. Save writes both changes later.
    document->SetStorageManagerUsersId(GetUsersId());
    document->SetStorageManagerUsersEntity(qav::X_APPLICATION.users ? qav::X_APPLICATION.users->Clone() : nullptr);
    Changed();
    Paging();
}

} // namespace qav::ui::view
