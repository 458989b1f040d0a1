// The procurement inquiries of the enterprise.
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XProcurementInquiryEntity;
using qav::entity::jxc::XProcurementInquiryItemEntity;
using qav::entity::jxc::XProcurementInquiryReplyEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Key under which the chosen print template id is kept in the UI config. InitUiAndData reads it
// and SendPrintTemplateSelected writes it, so both must go on using the same key.
constexpr int PRINT_TEMPLATE_SETTING = 251;

// Gives the application's current enterprise, but only when its id is the one asked for; with no
// enterprise loaded or another one current the result is null. Every caller tests for null and
// then does without the cached materials, templates or customers.
qav::entity::customer::XEnterpriseEntity* Enterprise(const QString& id)
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise && enterprise->GetId() == id ? enterprise : nullptr;
}

// An unset submit time can appear as an invalid QDateTime or as the NULL_DATETIME marker, so both
// are tested. The answer decides whether the name can be edited, which button a row hides and
// whether the inquiry can be handed over.
bool IsSubmitted(const XProcurementInquiryEntity* inquiry)
{
    return inquiry->GetSubmitTime().isValid() && inquiry->GetSubmitTime() != qav::core::NULL_DATETIME;
}
} // namespace

XProcurementInquiryView::XProcurementInquiryView(QWidget* parent)
    : XJxcDocumentView(828, parent), inquiryService_(&qav::service::jxc::XProcurementInquiryService::GetService())
{
    SetHelpType(134);
    SetSavePrivilegesTypeList({801});
}

// The entities in inquiries_ belong to this view. A pointer passed out with a command, such as
// baseEntity in Operation, is therefore valid at most as long as the view exists.
XProcurementInquiryView::~XProcurementInquiryView() { qDeleteAll(inquiries_); }

// `info` is taken by value, so setting the type here leaves the caller's object as it was.
void XProcurementInquiryView::Message(XInfo info, qav::core::XInfoType type)
{
    info.SetType(type);
    emit SendCommandMsg(info);
}

// Describes the related data to load with an inquiry. Preload, paging and the refresh of a single
// inquiry all use this same map, so an entity gets the same related data whichever way it was
// read. The material list is added only when the view's enterprise is the current one.
QMap<QString, QVariant> XProcurementInquiryView::LoadMap() const
{
    QMap<QString, QVariant> map = qav::core::XBeanTool::InitLoadMap({QStringLiteral("pii"), QStringLiteral("pir")});
    if (auto* enterprise = Enterprise(GetEnterpriseId()))
        map.insert(QStringLiteral("piim"), QVariant::fromValue(enterprise->GetMaterialList()));
    return map;
}

// The order matters: the stored template id is read before the selection box that shows it is
// built, the user names are collected before the first Paging needs them, and the query is
// restricted before it is copied for the preload.
bool XProcurementInquiryView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(QStringLiteral("询价"));
    if (uiConfigService)
        printTemplateId_ = uiConfigService->GetStrVal(PRINT_TEMPLATE_SETTING);
    // Paging appends one unit per column in exactly this order, so a column added or moved here
    // must be changed there too. Only the first column is bound to a property, matching the name
    // as the only unit that can be editable.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 2.0, 0, 50), XTableColumn(XLanguage::Tr(1339)),
        XTableColumn(XLanguage::Tr(42), 2.0), XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1357, 951}), 2.0),
        XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{104, 73}))};
    // Maps the caption shown to the template id stored. Only templates of type 0 are offered
    // besides the fixed first entry, and without a matching enterprise that entry is the only
    // choice.
    QMap<QString, QVariant> templates{{XLanguage::Tr(818), QString()}};
    if (auto* enterprise = Enterprise(GetEnterpriseId()))
        for (auto* printTemplate : enterprise->GetPrintTemplateList())
            if (printTemplate->GetType() == 0)
                templates.insert(printTemplate->GetName(), printTemplate->GetId());
    QList<qav::ui::custom::XTableExtfun*> extfuns{
        new qav::ui::custom::XTableExtfun(XLanguage::Tr(1346)),
        new qav::ui::custom::XTableExtfun(XLanguage::Tr(1385), templates, printTemplateId_)};
    // Operation recognises a button by its translated caption, so the text numbers here and in
    // Operation must stay the same.
    const QList<QString> operations{XLanguage::Tr(1091), XLanguage::Tr(81), XLanguage::Tr(1357), XLanguage::Tr(1066)};
    QMap<QVariant, QString> userChoices{{QString(), XLanguage::Tr(173)}};
    const QList<qav::entity::basics::XUsersEntity*> users = qav::service::basics::XUsersService::GetService().GetAllByProperty(
        QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()), {QStringLiteral("id"), QStringLiteral("name")});
    // One read of the users serves two purposes: the names shown in the rows and the choices of
    // the table filter. Only id and name are fetched, and both are copied out before the entities
    // are deleted.
    for (auto* user : users) {
        userNames_.Insert(user->GetId(), user->GetName());
        userChoices.insert(user->GetId(), user->GetName());
    }
    qDeleteAll(users);
    const QList<qav::ui::custom::XTableScreen> screens{
        qav::ui::custom::XTableScreen(XLanguage::Tr(1339), QStringLiteral("tabulator_id"), QVariant::String, userChoices, true)};
    BeginProgress(20);
    auto* layout = new QVBoxLayout(this);
    table_ = CreatePagedTable(XLanguage::Tr(1338), columns, true, true, operations, screens, extfuns);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XProcurementInquiryView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XProcurementInquiryView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XProcurementInquiryView::Del);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XProcurementInquiryView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XProcurementInquiryView::Operation);
    connect(table_, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), this,
            &XProcurementInquiryView::PriceBookBtnClicked);
    connect(table_, &XEnhanceTableWidget::SendExtendCBox, this, &XProcurementInquiryView::SendPrintTemplateSelected);
    AppendViewExtendBtn(41);

    // This is the table's own query object, which Paging passes to the service, so the restriction
    // to the enterprise holds for every page. The id as second sort key gives inquiries with the
    // same creation time a fixed order, so they do not move between pages.
    qav::core::XQueryObject& query = table_->GetQueryObject();
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(GetEnterpriseId()), true));
    query.GetQueryProjections().SetOrderList({QStringLiteral("createtime"), QStringLiteral("id")}).SetDescList({true, true});
    const int preload = Setting(500, 60);
    if (preload > 0) {
        // The limit is put on a separate query object because `query` goes on serving the table's
        // paging. With a setting of zero or less nothing is read ahead and the first Paging starts
        // with an empty list.
        qav::core::XQueryObject first(query);
        first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(preload);
        inquiries_ = inquiryService_->GetAll(first);
        inquiryService_->QueryParam(inquiries_, LoadMap());
    }
    ReportProgress(80);
    Paging();
    ReportProgress(100);
    return true;
}

// Can return null for an id that is not in the list, so callers check the result before using it.
XProcurementInquiryEntity* XProcurementInquiryView::Find(const QString& id) const
{
    return FindIn(inquiries_, id);
}

// Rebuilds all rows of the current page from the entities. It is called after each change that
// must become visible, such as adding, deleting, submitting or saving.
void XProcurementInquiryView::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    const QList<XProcurementInquiryEntity*> shown =
        inquiryService_->FindIdByCache(table_->GetQueryObject(), page, inquiries_, LoadMap());
    XInfo info;
    // Looks up creators whose names were not collected at start. A failure is only reported; the
    // rows are still built.
    if (!userNames_.Learn(shown, &XProcurementInquiryEntity::GetTabulatorId, info))
        emit SendCommandMsg(info);
    QList<XTableRow*> rows;
    for (int j = 0; j < shown.size(); ++j) {
        XProcurementInquiryEntity* inquiry = shown.at(j);
        // Inquiries marked as deleted get no row but still count in the numbering. With a first
        // result number of 20, the entries at j = 0 and j = 2 are numbered 21 and 23 when the one
        // between them is deleted.
        if (inquiry->GetIsDelEntityState())
            continue;
        const bool submitted = IsSubmitted(inquiry);
        auto* row = new XTableRow(inquiry->GetId(), page.GetFirstResultNum() + j + 1);
        row->AppendUnit(new XTableUnit(inquiry->GetName(), !submitted));
        row->AppendUnit(new XTableUnit(userNames_.Name(inquiry->GetTabulatorId()), false));
        row->AppendUnit(new XTableUnit(inquiry->GetCreatetime(), false));
        row->AppendUnit(submitted ? new XTableUnit(inquiry->GetSubmitTime(), false)
                                  : new XTableUnit(XLanguage::Tr(1083), false));
        row->AppendUnit(new XTableUnit(QString::number(inquiry->GetItemSize()), false));
        // A submitted inquiry loses the button that leads to Finish, so it cannot be submitted a
        // second time from its row.
        if (submitted)
            row->SetIgnoreBtnNameList({XLanguage::Tr(1357)});
        rows << row;
    }
    table_->Refresh(rows);
}

void XProcurementInquiryView::Add()
{
    AddAndStore(inquiries_, new XProcurementInquiryEntity(GetEnterpriseId(), GetUsersId(), XLanguage::Tr(10440)),
                true);
    Paging();
}

// Only marks the inquiries; they stay in inquiries_ and disappear from the table because Paging
// skips marked ones. Ids that are not found are ignored.
void XProcurementInquiryView::Del(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids)
        if (XProcurementInquiryEntity* inquiry = Find(id.toString()))
            inquiry->SetEntityDel();
    Changed();
    Paging();
}

void XProcurementInquiryView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    ApplyRowEdit(*this, inquiries_, id, property, value);
}

// Works on the first id, whose state is also the only one checked here; just HandOver receives the
// whole list.
void XProcurementInquiryView::Operation(const QString& caption, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    XProcurementInquiryEntity* inquiry = Find(ids.first().toString());
    if (!inquiry)
        return;
    if (inquiry->GetEntityState() != 2) {
        Message(XInfo(10310), 3);
        return;
    }
    if (caption == XLanguage::Tr(1091)) {
        // The class name is passed as text, so the compiler will not notice if the class or its
        // namespace is renamed; this string must then be changed by hand.
        emit SendCommand(6, 829, {{QStringLiteral("curEntityId"), inquiry->GetId()},
                                  {QStringLiteral("parentViewClassName"),
                                   QStringLiteral("qav::ui::view::XProcurementInquiryView")}});
    } else if (caption == XLanguage::Tr(81)) {
        emit SendCommand(6, 836, {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(inquiry)},
                                  {QStringLiteral("curEntityId"), printTemplateId_},
                                  {QStringLiteral("XPrintTemplateType"), 0}});
    } else if (caption == XLanguage::Tr(1357)) {
        Finish(inquiry);
    } else if (caption == XLanguage::Tr(1066)) {
        HandOver(ids);
    }
}

// Closes the inquiry as submitted: only with the save privilege, with no detail view open, after
// its checks and the question; the stamp is put back when the save fails.
void XProcurementInquiryView::Finish(XProcurementInquiryEntity* inquiry)
{
    if (!GetIsSavePrivileges()) {
        Message(XInfo(507), 3);
        return;
    }
    XInfo openInfo;
    // The receiver of the signal answers by writing into `open`, which works only if it runs
    // before emit returns. If nothing is connected, `open` stays false and the submission goes on.
    bool open = false;
    emit SendIsOpenAndActivate(XProcurementInquiryItemView::staticMetaObject, openInfo, inquiry->GetId(), true, open);
    if (open) {
        XInfo warning(10322);
        warning.Append(QStringLiteral(":"));
        warning.Append(1338);
        Message(warning, 3);
        return;
    }
    auto* enterprise = Enterprise(GetEnterpriseId());
    XInfo check;
    if (!inquiry->GetIsBeginSubmit(check, enterprise ? enterprise->GetMaterialList()
                                                     : QList<qav::entity::material::XMaterialEntity*>())) {
        Message(check, 3);
        return;
    }
    // Nothing has been changed up to this point, so closing the box or choosing the other button
    // simply leaves the inquiry open.
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10325), QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    qav::ui::custom::XModalHook::Exec(&box);
    if (box.clickedButton() != yes)
        return;
    // IsSubmitted looks only at this time. If it stayed set after a failed save, the following
    // Paging would show the inquiry as submitted and lock its name.
    const QDateTime before = inquiry->GetSubmitTime();
    inquiry->SetSubmitTime(QDateTime::currentDateTime());
    XInfo info;
    if (!inquiry->Save(info)) {
        inquiry->SetSubmitTime(before);
        Message(info, 1);
        Paging();
        return;
    }
    Paging();
}

// Builds a cost line from an inquiry line, using the chosen reply, otherwise the first live one.
// Without any reply, only material, parameter, unit and amount are filled. The object is new, and
// HandOver passes it on without keeping it.
XApplyCostItemEntity* XProcurementInquiryView::NewCostLine(const QString& enterpriseId,
                                                           const XProcurementInquiryItemEntity* line)
{
    const QList<XProcurementInquiryReplyEntity*> replies = line->GetLiveReplyList();
    XProcurementInquiryReplyEntity* reply = line->GetReplyBySelect();
    if (!reply && !replies.isEmpty())
        reply = replies.first();
    auto* cost = new XApplyCostItemEntity(enterpriseId, qav::core::NULL_STRING);
    cost->SetMaterialId(line->GetMaterialId());
    cost->SetMaterialParam(line->GetMaterialParam());
    cost->SetUnitId(line->GetUnitId());
    cost->SetAmound(line->GetAmound());
    if (!reply)
        return cost;
    // The reply's money is for the whole line, while the cost line gets the price of one unit:
    // 1200 for an amount of 4 becomes 300. An amount of zero or less takes the money undivided,
    // which also avoids dividing by zero.
    cost->SetMoneyInt64(line->GetAmound() > 0 ? reply->GetMoneyInt64() / line->GetAmound() : reply->GetMoneyInt64());
    cost->SetCustomerId(reply->GetCustomerId());
    // The supplier id is set in any case; the remark with the supplier's name is added only if the
    // current enterprise's customer list contains that id.
    if (auto* enterprise = Enterprise(enterpriseId))
        for (auto* customer : enterprise->GetCustomerList())
            if (customer->GetId() == reply->GetCustomerId())
                cost->SetRemark(QStringLiteral("报价人：") + customer->GetName());
    return cost;
}

// Goes through the inquiries in order and stops at the first one not submitted. With three ids of
// which the second is still open, the lines of the first have already been sent and the third is
// not touched.
void XProcurementInquiryView::HandOver(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        XProcurementInquiryEntity* inquiry = Find(id.toString());
        if (!inquiry)
            continue;
        if (!IsSubmitted(inquiry)) {
            Message(XInfo(1083), 3);
            return;
        }
        for (const XProcurementInquiryItemEntity* line : inquiry->GetItemList()) {
            if (line->GetIsDelEntityState())
                continue;
            emit SendCommand(0, 823, {{QStringLiteral("pEntity"),
                                       QVariant::fromValue<QObject*>(NewCostLine(GetEnterpriseId(), line))}});
        }
        // Runs once per inquiry, after its lines, not once for each line.
        PlusOneAtButton(table_, inquiry->GetId(), XLanguage::Tr(1066));
    }
}

void XProcurementInquiryView::PriceBookBtnClicked(const QString& caption)
{
    if (caption == XLanguage::Tr(1346))
        emit SendCommand(6, 831, {});
}

// The caption can be ignored because InitUiAndData creates just one extension with choices; a
// second one would have to be told apart here.
void XProcurementInquiryView::SendPrintTemplateSelected(const QString& caption, const QVariant& value)
{
    Q_UNUSED(caption);
    // The id is kept in the member first, so the next print command uses it even when there is no
    // config service to store it.
    printTemplateId_ = value.toString();
    if (uiConfigService)
        uiConfigService->SetVal(PRINT_TEMPLATE_SETTING, printTemplateId_);
}

// Called with the id of an inquiry whose data should be read again. Only that inquiry is reloaded,
// in place, and the table is redrawn even if it is no longer found; without the parameter the call
// is logged and nothing else happens.
void XProcurementInquiryView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (!params.contains(QStringLiteral("procurementInquiryId"))) {
        qInfo().noquote() << QStringLiteral("XProcurementInquiryView::SubViewAskRefresh缺少参数procurementInquiryId");
        return;
    }
    if (XProcurementInquiryEntity* inquiry = FindLiveRecord(inquiries_, params.value(QStringLiteral("procurementInquiryId")).toString()))
        inquiryService_->QueryParam({inquiry}, LoadMap());
    Paging();
}

void XProcurementInquiryView::Save()
{
    // When this fails, neither the base class's save nor the redraw runs, so the table keeps its
    // present rows.
    if (!SaveEachLogged(*this, inquiries_, usersLogService))
        return;
    XBaseView::Save();
    Paging();
}

} // namespace qav::ui::view
