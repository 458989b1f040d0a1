// The lines and supplier replies of one procurement inquiry.
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "x_application.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XProcurementInquiryEntity;
using qav::entity::jxc::XProcurementInquiryItemEntity;
using qav::entity::jxc::XProcurementInquiryReplyEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// A quoted amount for a whole line stays within ±99,999,999,999.99: sums of many stay in 64 bits.
constexpr double REPLY_LIMIT = 99999999999.99;

// Gives the application's current enterprise only if it is the one asked for, otherwise null.
// Material and Type rely on this so that an inquiry is never matched against the materials of
// another enterprise.
qav::entity::customer::XEnterpriseEntity* Enterprise(const QString& id)
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise && enterprise->GetId() == id ? enterprise : nullptr;
}
} // namespace

// The view takes over the inquiry and deletes it at the end. A null inquiry is allowed here and
// gives an empty key; InitUiAndData then refuses to open. NULL_STRING as the current line means
// that none has been chosen yet.
XProcurementInquiryItemView::XProcurementInquiryItemView(XProcurementInquiryEntity* inquiry, QWidget* parent)
    : XJxcDocumentView(829, inquiry ? inquiry->GetId() : QString(), parent), inquiry_(inquiry),
      currentLineId_(qav::core::NULL_STRING)
{
    SetHelpType(134);
    SetSavePrivilegesTypeList({801});
    setAcceptDrops(true);
}

// The parent view is told which inquiry to refresh before the inquiry is deleted, because its id
// is read from the object.
XProcurementInquiryItemView::~XProcurementInquiryItemView()
{
    if (inquiry_)
        emit SendRefreshParentView(GetParentViewClassName(), QString(),
                                   {{QStringLiteral("procurementInquiryId"), inquiry_->GetId()}});
    delete inquiry_;
}

// Takes a copy of the info, so setting the type does not alter the caller's object.
void XProcurementInquiryItemView::Message(XInfo info, qav::core::XInfoType type)
{
    info.SetType(type);
    emit SendCommandMsg(info);
}

// Null when the view's enterprise is not the current one or the material is not found. Callers
// must test it; the tables then show empty cells, and Add creates no line.
XMaterialEntity* XProcurementInquiryItemView::Material(const QString& id) const
{
    return Enterprise(GetEnterpriseId()) ? FindMaterial(id) : nullptr;
}

XMaterialTypeEntity* XProcurementInquiryItemView::Type(const XMaterialEntity* material) const
{
    return Enterprise(GetEnterpriseId()) ? FindMaterialType(material) : nullptr;
}

bool XProcurementInquiryItemView::InitUiAndData(XInfo& info)
{
    // Nothing has been built at this point, so the destructor and this check are the places that
    // must cope with a missing inquiry.
    if (!inquiry_) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1338, 1091}));
    auto* enterprise = Enterprise(GetEnterpriseId());
    customers_ = XNameLookup::Customers(GetEnterpriseId());
    // A new reply starts with NULL_STRING as its customer; this entry gives that value a name in
    // the supplier selection.
    customers_.Insert(qav::core::NULL_STRING, XLanguage::Tr(173));
    // An inquiry can be edited until it has a submit time, and both an invalid time and
    // NULL_DATETIME count as none. The value is fixed here for the life of the tables: it decides
    // their add and delete buttons, and the editing slots test it again.
    editable_ = !inquiry_->GetSubmitTime().isValid() || inquiry_->GetSubmitTime() == qav::core::NULL_DATETIME;
    // Lines and replies have to be loaded before the sort and the first Paging, which both work on
    // them.
    qav::service::jxc::XProcurementInquiryService::GetService().QueryParam(
        {inquiry_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("pii"), QStringLiteral("pir")}));
    if (enterprise)
        inquiry_->SortItemByMaterial(enterprise->GetMaterialTypeList(), enterprise->GetMaterialList());

    BeginProgress(20);
    auto* layout = new QVBoxLayout(this);
    // The order of these ten columns must match the order in which Paging appends its units. The
    // property names are the ones that come back to PropertyChange when a cell is edited.
    const QList<XTableColumn> lineColumns{
        XTableColumn(XLanguage::Tr(381), 2.0),
        XTableColumn(XLanguage::Tr(9), QStringLiteral("material_param"), 5.0),
        XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), 0.5, 1, XFormatTool::LINE_AMOUNT_TOP),
        XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id")),
        XTableColumn(QStringLiteral("报价数量"), 0.6),
        XTableColumn(QStringLiteral("确认价"), 0.5),
        XTableColumn(QStringLiteral("确认客户")),
        XTableColumn(QStringLiteral("均价"), 0.5),
        XTableColumn(QStringLiteral("最低价"), 0.5),
        XTableColumn(QStringLiteral("最高价"), 0.5)};
    lineTable_ = new XEnhanceTableWidget(this, GetTitle(), lineColumns, true, editable_, editable_,
                                         QList<QString>{QStringLiteral("询价明细"), XLanguage::Tr(1066)}, {}, true);
    lineTable_->setFixedHeight(350);
    layout->addWidget(lineTable_);
    connect(lineTable_, &XEnhanceTableWidget::AddBtnClick, this, &XProcurementInquiryItemView::Add);
    connect(lineTable_, &XEnhanceTableWidget::DelBtnClick, this, &XProcurementInquiryItemView::Del);
    connect(lineTable_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
            this, &XProcurementInquiryItemView::PropertyChange);
    connect(lineTable_, &XEnhanceTableWidget::OperationBtnClicked, this, &XProcurementInquiryItemView::Operation);
    connect(lineTable_, &XEnhanceTableWidget::SendSelectBtnClicked, this, &XProcurementInquiryItemView::SelectBtn);

    // The order must match ReplyPaging. The bounds of the amount are in the unit the user types,
    // not in stored hundredths, and PropertyChange checks the same limit again.
    const QList<XTableColumn> replyColumns{
        XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{44, 45}), QStringLiteral("customer_id"), 2.0),
        XTableColumn(XLanguage::Tr(1340), QStringLiteral("money_int64"), QVariant(-REPLY_LIMIT), QVariant(REPLY_LIMIT)),
        XTableColumn(XLanguage::Tr(1341), QStringLiteral("quotation_time"), 2.0),
        XTableColumn(XLanguage::Tr(1283), QStringLiteral("is_select")),
        XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"))};
    replyTable_ = new XEnhanceTableWidget(this, XLanguage::Tr(1342), replyColumns, true, editable_, editable_,
                                          QList<QString>(), {}, true);
    layout->addWidget(replyTable_, 2);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    connect(replyTable_, &XEnhanceTableWidget::AddBtnClick, this, &XProcurementInquiryItemView::AddReply);
    connect(replyTable_, &XEnhanceTableWidget::DelBtnClick, this, &XProcurementInquiryItemView::replyTableDel);
    // Both tables report edits to the same slot, which tells a line from a reply by looking up the
    // id.
    connect(replyTable_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
            this, &XProcurementInquiryItemView::PropertyChange);
    // Only the lines are shown at first; the reply table stays empty until a line is chosen.
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// Collects the customer ids of all replies, those of deleted ones included, so that the names are
// known before rows are built. Both paging methods call it first. A failure is reported and the
// rows are still drawn.
void XProcurementInquiryItemView::LearnSuppliers()
{
    QList<QVariant> ids;
    for (const XProcurementInquiryItemEntity* line : inquiry_->GetItemList())
        for (const XProcurementInquiryReplyEntity* reply : line->GetItemList())
            ids << reply->GetCustomerId();
    XInfo info;
    if (!customers_.Learn(ids, info))
        emit SendCommandMsg(info);
}

// Rebuilds the line table from the inquiry in memory. Reply count, confirmed price and the
// average, lowest and highest price are derived from the replies, so a change to a reply needs
// this call as well as ReplyPaging.
void XProcurementInquiryItemView::Paging()
{
    LearnSuppliers();
    QList<XTableRow*> rows;
    const QList<XProcurementInquiryItemEntity*>& lines = inquiry_->GetItemList();
    for (int j = 0; j < lines.size(); ++j) {
        XProcurementInquiryItemEntity* line = lines.at(j);
        // A deleted line stays in the list and is only left out of the table. Numbers come from
        // the position in the list, so with the second of three lines deleted the rows are
        // numbered 1 and 3.
        if (line->GetIsDelEntityState())
            continue;
        XMaterialEntity* material = Material(line->GetMaterialId());
        XMaterialTypeEntity* type = Type(material);
        auto* row = new XTableRow(line->GetId(), j + 1);
        row->AppendUnit(new XTableUnit(material ? material->GetName() : QString(), false));
        auto* group = new XTableUnit(material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString(),
                                     false);
        // The button for choosing parameters appears only while editing and only for a material
        // type whose parameters are not fixed; SelectBtn answers it.
        group->SetIsSelectBtn(editable_ && type && type->GetIsUnfixedParam());
        row->AppendUnit(group);
        row->AppendUnit(new XTableUnit(line->GetAmound(), editable_));
        row->AppendUnit(new XTableUnit(line->GetUnitId(),
                                       material ? material->GetMaterialExtendUnitSelectMap(type) : QMap<QVariant, QString>(),
                                       editable_, false));
        const QList<XProcurementInquiryReplyEntity*> replies = line->GetLiveReplyList();
        row->AppendUnit(new XTableUnit(QString::number(replies.size()), false));
        // Without a selected reply the confirmed price and the confirmed customer stay empty
        // instead of showing a zero.
        XProcurementInquiryReplyEntity* chosen = line->GetReplyBySelect();
        row->AppendUnit(new XTableUnit(chosen ? XFormatTool::FormatMoneyInt64(chosen->GetMoneyInt64()) : QString(), false));
        row->AppendUnit(new XTableUnit(chosen ? customers_.Name(chosen->GetCustomerId()) : QString(), false));
        XInfo summary;
        // The three figures come back as parameters of the info under the names used in the loop,
        // whose order is that of the last three columns. When there is nothing to summarise, all
        // three cells are empty.
        const bool any = line->GetSummaryPrice(summary);
        for (const char* name : {"average", "lowest", "highest"})
            row->AppendUnit(new XTableUnit(
                any ? XFormatTool::FormatMoneyInt64(summary.GetParam(QLatin1String(name)).toLongLong()) : QString(), false));
        rows << row;
    }
    lineTable_->Refresh(rows);
}

// Shows the replies of the line in currentLineId_, so callers set that id first. If the line is
// missing or deleted, the user is asked to choose one and the reply table keeps its content.
void XProcurementInquiryItemView::ReplyPaging()
{
    XProcurementInquiryItemEntity* line = inquiry_->GetItem(currentLineId_);
    if (!line || line->GetIsDelEntityState()) {
        Message(XInfo(QStringLiteral("请选择询价明细")), 3);
        return;
    }
    XMaterialEntity* material = Material(line->GetMaterialId());
    replyTable_->SetTableName(XLanguage::Tr(1342) + QStringLiteral(":") + (material ? material->GetName() : QString())
                              + QStringLiteral("(")
                              + (material ? material->GetUnitName(Type(material), line->GetUnitId()) : QString())
                              + QStringLiteral(")"));
    LearnSuppliers();
    QList<XTableRow*> rows;
    const QList<XProcurementInquiryReplyEntity*>& replies = line->GetItemList();
    for (int j = 0; j < replies.size(); ++j) {
        XProcurementInquiryReplyEntity* reply = replies.at(j);
        if (reply->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(reply->GetId(), j + 1);
        row->AppendUnit(new XTableUnit(reply->GetCustomerId(), customers_.GetNames(), editable_, false));
        // Amounts are stored in hundredths and edited as decimals: 12345 is shown as 123.45, and
        // PropertyChange multiplies the typed value by 100 again.
        auto* amount = new XTableUnit(double(reply->GetMoneyInt64()) / 100.0, editable_);
        row->AppendUnit(amount);
        row->AppendUnit(new XTableUnit(reply->GetQuotationTime(), editable_));
        row->AppendUnit(new XTableUnit(reply->GetIsSelect(), editable_));
        row->AppendUnit(new XTableUnit(reply->GetRemark(), editable_));
        rows << row;
    }
    replyTable_->Refresh(rows);
}

// Prepares a line with the material's default parameters and no unit yet. The material must not be
// null, and the caller has to append the line to the inquiry, which this method does not do.
XProcurementInquiryItemEntity* XProcurementInquiryItemView::NewLine(const XMaterialEntity* material) const
{
    auto* line = new XProcurementInquiryItemEntity(inquiry_->GetId(), material->GetId());
    line->SetMaterialParam(material->GetDefaultParamGroup(Type(material)));
    line->SetUnitId(qav::core::NULL_STRING);
    return line;
}

void XProcurementInquiryItemView::Add()
{
    if (!editable_)
        return;
    qav::ui::dialog::XSelectMaterialDialog dialog(Enterprise(GetEnterpriseId()), true, GetClientType() == 2, {});
    connect(&dialog, &qav::ui::dialog::XSelectMaterialDialog::SendCommandInfo, this, [this](XInfo& info) { emit SendCommandMsg(info); });
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    QList<XProcurementInquiryItemEntity*> added;
    // An id that no longer leads to a material is skipped. Each new line joins the inquiry before
    // anything is stored, which is why a refused save has to take them out again.
    for (const QVariant& id : dialog.GetSelectedMaterialIdList())
        if (XMaterialEntity* material = Material(id.toString())) {
            added << NewLine(material);
            inquiry_->AppendItem(added.last());
        }
    // With nothing chosen there is no first line to pass to StoreAdded, and taking the first
    // element of an empty list is not allowed.
    if (added.isEmpty())
        return;
    // The lines are stored in one unit: all of them or none.
    if (StoreAdded(*added.first())) {
        Paging();
        return;
    }
    // Refused: the new lines leave the inquiry again.
    QList<XProcurementInquiryItemEntity*> kept = inquiry_->GetItemList();
    // Works on a copy of the list and removes exactly the lines added above; lines that were there
    // before keep their order and their unsaved edits.
    for (XProcurementInquiryItemEntity* line : added)
        kept.removeOne(line);
    inquiry_->SetItemList(kept);
    Paging();
}

void XProcurementInquiryItemView::AddReply()
{
    XProcurementInquiryItemEntity* line = inquiry_->GetItem(currentLineId_);
    if (!editable_ || !line) {
        Message(XInfo(QStringLiteral("请选择询价明细")), 3);
        return;
    }
    // Unlike the lines from Add, a reply is not stored at once. It starts without a supplier and
    // with the current time, and the view is marked as changed so that Save writes it with its
    // line.
    auto* reply = new XProcurementInquiryReplyEntity(line->GetId(), qav::core::NULL_STRING);
    reply->SetQuotationTime(QDateTime::currentDateTime());
    line->AppendItem(reply);
    ReplyPaging();
    Paging();
    Changed();
}

void XProcurementInquiryItemView::Del(const QList<QVariant>& ids)
{
    if (!editable_)
        return;
    // The lines are only marked as deleted. They must stay in the list because Save goes through
    // it and calls each line, marked ones included.
    for (const QVariant& id : ids)
        if (XProcurementInquiryItemEntity* line = inquiry_->GetItem(id))
            line->SetEntityDel();
    Changed();
    // The replies on show may belong to a line just deleted, so the table is emptied whichever
    // lines were ticked; the user picks a line again to see its replies.
    QList<XTableRow*> none;
    replyTable_->Refresh(none);
    Paging();
}

void XProcurementInquiryItemView::replyTableDel(const QList<QVariant>& ids)
{
    if (!editable_)
        return;
    XInfo info;
    inquiry_->RemoveReplyById(ids, info);
    // The removal reports the lines it touched through this parameter. An empty list means that no
    // reply was removed, so the view is not marked as changed. If several lines were touched, the
    // first one is shown.
    const QStringList lines = info.GetParam(QStringLiteral("itemIdList")).toStringList();
    if (lines.isEmpty())
        return;
    Changed();
    currentLineId_ = lines.first();
    ReplyPaging();
    Paging();
}

void XProcurementInquiryItemView::Operation(const QString& caption, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    // The captions must equal the two button texts given to the line table. This one chooses the
    // line that ReplyPaging and AddReply work on, and only the first id counts.
    if (caption == QStringLiteral("询价明细")) {
        currentLineId_ = ids.first().toString();
        ReplyPaging();
        return;
    }
    if (caption != XLanguage::Tr(1066))
        return;
    // Cost lines are made only from a submitted inquiry. While it can still be edited, the user
    // gets a message that names it and nothing is sent.
    if (editable_) {
        XInfo info(1345);
        info.Append(QStringLiteral("[") + inquiry_->GetName() + QStringLiteral("]"));
        info.Append(1083);
        Message(info, 3);
        return;
    }
    for (const QVariant& id : ids) {
        XProcurementInquiryItemEntity* line = inquiry_->GetItem(id);
        if (!line)
            continue;
        // Each line found is sent as its own command with a new cost line, held in the variant as
        // a QObject pointer. Three ticked lines therefore give three commands.
        emit SendCommand(0, 823, {{QStringLiteral("pEntity"), QVariant::fromValue<QObject*>(
                                                                   XProcurementInquiryView::NewCostLine(GetEnterpriseId(), line))}});
        PlusOneAtButton(lineTable_, line->GetId(), XLanguage::Tr(1066));
    }
}

void XProcurementInquiryItemView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    if (!editable_)
        return;
    XInfo info;
    // The id is tried among the lines first and then among the replies; one that fits neither is
    // ignored. A refused value shows its message and does not mark the view as changed.
    if (XProcurementInquiryItemEntity* line = inquiry_->GetItem(id)) {
        if (line->SetPropertyVal(property, value, info))
            Changed();
        else
            Message(info, 1);
        return;
    }
    XProcurementInquiryReplyEntity* reply = inquiry_->GetReply(id);
    if (!reply)
        return;
    XProcurementInquiryItemEntity* line = inquiry_->GetItem(reply->GetProcurementInquiryItemId());
    QVariant stored = value;
    // At most one reply of a line may be selected. Ticking one therefore clears the others first;
    // unticking leaves them alone, so a line may end up with none selected.
    if (property == QLatin1String("is_select") && value.toBool() && line)
        for (XProcurementInquiryReplyEntity* other : line->GetItemList())
            if (other != reply && other->GetIsSelect())
                other->SetIsSelect(false);
    if (property == QLatin1String("money_int64")) {
        // The typed amount × 100, rounded; beyond the column's bounds nothing is stored.
        bool ok = false;
        // Text that is not a number leaves ok false and is refused like an amount out of range. A
        // typed 12.346 passes and is stored as 1235.
        const double amount = value.toDouble(&ok);
        if (!ok || qAbs(amount) > REPLY_LIMIT) {
            Message(XInfo(XLanguage::Tr(785) + QStringLiteral("->") + XFormatTool::FormatDouble(-REPLY_LIMIT, 2)
                          + QStringLiteral("~") + XFormatTool::FormatDouble(REPLY_LIMIT, 2)),
                    1);
            return;
        }
        // Rounded to the nearest hundredth (a quotation's third decimal is not cut off); within the
        // bounds the product stays far below 2^53, so the double holds it exactly.
        stored = qint64(qRound64(amount * 100.0));
    }
    if (!reply->SetPropertyVal(property, stored, info)) {
        Message(info, 1);
        return;
    }
    Changed();
    // Selecting a reply may have cleared the tick of another one, so the reply table is redrawn.
    // For other properties the edited cell already shows the value, and only the line table is
    // refreshed.
    if (property == QLatin1String("is_select") && line) {
        currentLineId_ = line->GetId();
        ReplyPaging();
    }
    Paging();
}

// Answers the table through its last two arguments. Refusal is set first, so each early return, a
// cancelled dialog included, leaves the cell as it was.
void XProcurementInquiryItemView::SelectBtn(const QString& id, const QString& property, bool& accepted, QString& text)
{
    Q_UNUSED(property);
    accepted = false;
    XProcurementInquiryItemEntity* line = inquiry_->GetItem(id);
    XMaterialEntity* material = line ? Material(line->GetMaterialId()) : nullptr;
    XMaterialTypeEntity* type = Type(material);
    if (!editable_ || !material || !type)
        return;
    QString group;
    if (!AskMaterialParam(material, type, line->GetMaterialParam(), group))
        return;
    line->SetMaterialParam(group);
    XInfo info;
    if (!line->SetPropertyVal(QStringLiteral("material_param"), group, info))
        Message(info, 1);
    Changed();
    accepted = true;
    // The line keeps the parameter group itself, while the cell gets its readable form, made by
    // the same call as in Paging.
    text = material->TransformParamGroup(type, group);
}

void XProcurementInquiryItemView::Save()
{
    if (usersLogService) {
        // The log takes base entity pointers, and a QList of derived pointers does not convert to
        // a QList of base pointers, so the lines are copied over one by one.
        QList<qav::core::XBaseEntity*> logged;
        for (XProcurementInquiryItemEntity* line : inquiry_->GetItemList())
            logged << line;
        usersLogService->Info(logged);
    }
    // The lines and their replies are written as one unit.
    XInfo info;
    // The first line that fails ends the loop, and false goes back to Run. Its message is then
    // shown and the method returns early, so the base class's Save runs only after all lines were
    // written.
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(info, [this](XInfo& writeInfo) {
        for (XProcurementInquiryItemEntity* line : inquiry_->GetItemList())
            if (!line->Save(writeInfo))
                return false;
        return true;
    });
    if (!ok) {
        Message(info, 1);
        return;
    }
    // The list is drawn again before the base class finishes, so the table shows the lines as they
    // stand after writing.
    Paging();
    XBaseView::Save();
}

// A drag that starts inside this view, such as from one of its own tables, is turned away. One
// without a source widget comes from another application and is let in here; dropEvent then
// decides whether it carries a material.
void XProcurementInquiryItemView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() && XBaseView::FindView(qobject_cast<QWidget*>(event->source())) == this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

// Only an editable inquiry of the current enterprise accepts a material; otherwise the dropped
// data is not even looked at. The new line goes to the end of the list wherever it was dropped. In
// contrast to Add, it is not stored at once but waits for Save.
void XProcurementInquiryItemView::dropEvent(QDropEvent* event)
{
    XMaterialEntity* material = editable_ && Enterprise(GetEnterpriseId()) ? DroppedMaterial(event) : nullptr;
    if (!material) {
        event->ignore();
        return;
    }
    inquiry_->AppendItem(NewLine(material));
    Paging();
    Changed();
    event->acceptProposedAction();
}

} // namespace qav::ui::view
