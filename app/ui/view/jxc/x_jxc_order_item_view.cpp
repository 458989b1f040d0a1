// The lines of one sales order.
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <cfloat>
#include <cmath>
#include <memory>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Gives the application's current enterprise only when its id matches. Null stands both for no
// enterprise and for another one, and Material and Type turn it into null in turn, so the rows of
// such an order show blank material cells instead of names taken from the wrong enterprise.
qav::entity::customer::XEnterpriseEntity* Enterprise(const QString& id)
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise && enterprise->GetId() == id ? enterprise : nullptr;
}

// amount × unit price, in hundredths rounded to the nearest one; 0 beyond 64 bits.
qint64 Subtotal(const XJxcOrderItemEntity* line)
{
    // MultiplyMoney is asked only whether the product fits. The question has to come before
    // llround, whose result is unspecified once the rounded value does not fit its return type.
    qint64 checked = 0;
    if (!XFormatTool::MultiplyMoney(line->GetAmound(), line->GetMoneyInt64(), checked))
        return 0;
    // Works on hundredths throughout: an amount of 2.5 at 199 hundredths is 497.5, which llround
    // takes away from zero to 498, shown as 4.98.
    return qint64(std::llround(line->GetAmound() * double(line->GetMoneyInt64())));
}
} // namespace

// A null order is accepted here: the base class gets an empty id and InitUiAndData refuses the
// view later. The constructor loads nothing; the lines are read and the table is built in
// InitUiAndData.
XJxcOrderItemView::XJxcOrderItemView(XJxcOrderEntity* order, QWidget* parent)
    : XJxcDocumentView(837, order ? order->GetId() : QString(), parent)
    , order_(order)
    , orderService_(&qav::service::jxc::XJxcOrderService::GetService())
{
    SetHelpType(152);
    SetSavePrivilegesTypeList({831});
    // The destructor sends this name with its refresh request. It is a plain string that the
    // compiler does not check against the class, so renaming or moving XJxcOrderView means
    // changing it here too.
    SetParentViewClassName(QStringLiteral("qav::ui::view::XJxcOrderView"));
    // One dialog serves both Add and the material button of a row, so it lives as long as the view
    // and is deleted in the destructor.
    materialDialog_ = new qav::ui::dialog::XSelectMaterialDialog(
        qav::X_APPLICATION.enterprise, false, qav::X_APPLICATION.GetClientType() == 2, QList<QVariant>());
    // Qt delivers drag and drop events only to widgets that accept them. A drop before
    // InitUiAndData is harmless: dropEvent tests editable_, still false then, before it reads
    // order_, which may be null.
    setAcceptDrops(true);
}

// The refresh request carries the order's id, so it is sent before order_ is deleted. The signal
// still reaches its receivers here, because Qt cuts the connections in the QObject destructor,
// which runs after this body.
XJxcOrderItemView::~XJxcOrderItemView()
{
    if (order_ && GetIsModified())
        emit SendRefreshParentView(GetParentViewClassName(), QString(),
                                   {{QStringLiteral("jxcOrderId"), order_->GetId()}});
    delete order_;
    delete materialDialog_;
}

// Takes the info by value, so that setting the type leaves the caller's object as it was.
void XJxcOrderItemView::Message(XInfo info, qav::core::XInfoType type)
{
    info.SetType(type);
    emit SendCommandMsg(info);
}

bool XJxcOrderItemView::InitUiAndData(XInfo& info)
{
    // Material, Type, Paging and the slots read order_ without testing it. They rely on this
    // refusal, which leaves no table and so no table signals behind it.
    if (!order_) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1451, 1091}));
    BeginProgress(20);
    // Fixed once for the life of the view. The table's buttons, the cells built by Paging and the
    // guards in the slots all follow this one flag, so a status that changes while the view is
    // open does not unlock or lock it. XJxcOrderView tests the same two statuses before it
    // submits.
    editable_ = order_->GetProcessStatus() == 0 || order_->GetProcessStatus() == 2;
    // Has to run before Paging, which reads the lines and their issued quantities from the order
    // in memory and queries neither.
    orderService_->QueryParam({order_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("joi"), QStringLiteral("joiosi")}));
    auto* layout = new QHBoxLayout(this);
    // The order of these ten columns is the order in which Paging appends its ten cells; a column
    // added, moved or removed here needs the same change in both branches there. The property
    // names come back in PropertyChange and address the cells that SetUnitValue rewrites, which is
    // why the computed subtotal has one as well.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(827), QStringLiteral("number"), 1.0),
        XTableColumn(XLanguage::Tr(104), QStringLiteral("material"), 2.0),
        XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{9, 611}), QStringLiteral("material_param"), 5.0),
        XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), 0.5, QVariant(0.0), QVariant(XFormatTool::LINE_AMOUNT_TOP)),
        XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id"), 0.5, QVariant(double(-FLT_MAX)), QVariant(double(FLT_MAX))),
        XTableColumn(XLanguage::Tr(867), QStringLiteral("money_int64"), 0.5, QVariant(0.0), QVariant()).SetIsMoney(true),
        XTableColumn(XLanguage::Tr(632), QStringLiteral("subtotal"), 0.5),
        XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200),
        XTableColumn(QStringLiteral("出库数量"), 1.0),
        XTableColumn(QStringLiteral("退换货"), 1.0)};
    ReportProgress(40);
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(QList<qav::core::XLanguageContentType>{1451, 1091}), columns,
                                     true, editable_, editable_, QList<QString>(), {}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XJxcOrderItemView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XJxcOrderItemView::Del);
    // SendChange is overloaded, so the signature has to be picked explicitly for the connection to
    // compile.
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XJxcOrderItemView::PropertyChange);
    // The slot answers through its two reference parameters, so it must run directly inside the
    // emit; a queued call could not hand the answer back to the table.
    connect(table_, &XEnhanceTableWidget::SendSelectBtnClicked, this, &XJxcOrderItemView::OnMaterialSelectedBtnClicked);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// The enterprise is compared first, so a material is looked up only for an order that belongs to
// the current enterprise.
XMaterialEntity* XJxcOrderItemView::Material(const QString& id) const
{
    return Enterprise(order_->GetEnterpriseId()) ? FindMaterial(id) : nullptr;
}

XMaterialTypeEntity* XJxcOrderItemView::Type(const XMaterialEntity* material) const
{
    return Enterprise(order_->GetEnterpriseId()) ? FindMaterialType(material) : nullptr;
}

// Rebuilds every row from the lines in memory. Row numbers come from the position in the full
// list, so a line marked deleted leaves a gap: with the second of three lines deleted, the rows
// are numbered 1 and 3. Save counts in the same way when it names a refused line.
void XJxcOrderItemView::Paging()
{
    QList<XTableRow*> rows;
    const QList<XJxcOrderItemEntity*>& lines = order_->GetItemList();
    for (int j = 0; j < lines.size(); ++j) {
        XJxcOrderItemEntity* line = lines.at(j);
        if (line->GetIsDelEntityState())
            continue;
        XMaterialEntity* material = Material(line->GetMaterialId());
        XMaterialTypeEntity* type = Type(material);
        QString title;
        if (material) {
            XInfo info;
            material->ToTitle(info);
            title = info.GetInfo();
        }
        // TransformParamGroup turns the stored parameter value into the text shown. A line whose
        // material is not found gets an empty cell, so that the row still has all its columns.
        const QString group = material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString();
        auto* row = new XTableRow(line->GetId(), j + 1);
        row->AppendUnit(new XTableUnit(line->GetNumber(), editable_));
        if (editable_) {
            auto* materialUnit = new XTableUnit(title, false);
            materialUnit->SetIsSelectBtn(true);
            row->AppendUnit(materialUnit);
            auto* groupUnit = new XTableUnit(group, false);
            // The button appears only where the parameters may be chosen.
            // OnMaterialSelectedBtnClicked likewise needs both the material and its type before it
            // opens the dialog.
            groupUnit->SetIsSelectBtn(material && type && type->GetIsUnfixedParam());
            row->AppendUnit(groupUnit);
            row->AppendUnit(new XTableUnit(line->GetAmound(), true));
            // The choice of units comes from the material. Without one there is nothing to choose
            // from, and a blank read-only cell holds the column's place.
            if (material)
                row->AppendUnit(new XTableUnit(line->GetUnitId(), material->GetMaterialExtendUnitSelectMap(type), true, false));
            else
                row->AppendUnit(new XTableUnit(QString(), false));
        } else {
            row->AppendUnit(new XTableUnit(title, false));
            row->AppendUnit(new XTableUnit(group, false));
            row->AppendUnit(new XTableUnit(line->GetAmound(), false));
            row->AppendUnit(new XTableUnit(material ? material->GetUnitName(type, line->GetUnitId()) : QString(), false));
        }
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(line->GetMoneyInt64()), editable_));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(Subtotal(line)), false));
        row->AppendUnit(new XTableUnit(line->GetRemark(), editable_));
        const int issued = int(line->GetAmoundByOutStorage(order_));
        // Sets the issued quantity against the ordered one: with 10 ordered and 4 issued the cell
        // stands at 4 of 10 and carries the text "4". It is made read-only even in an editable
        // order, since issuing goods does not happen in this view.
        auto* progress = new XTableUnit(line->GetAmound(), double(issued), QString::number(issued));
        progress->SetIsEdit(false);
        row->AppendUnit(progress);
        row->AppendUnit(new XTableUnit(line->GetReturnsExchangesTitle(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

// The latest batch is the one of the approved receipt submitted last, as the enterprise's stock
// figures pick it for the till; its goods may have come on a cost application or without one.
qint64 XJxcOrderItemView::StockPrice(XMaterialEntity* material, const QString& unitId, bool* inRange) const
{
    // Preset to true, so that false means one thing only: a price exists but does not fit in that
    // unit. The early returns with -1 leave it true, and PropertyChange depends on the difference,
    // refusing the unit in the first case and accepting it in the second.
    if (inRange)
        *inRange = true;
    if (!material)
        return -1;
    // The query fills the batch list of a copy, so the material shared with the rest of the
    // program keeps its own list. The unique_ptr frees the copy on every return path.
    std::unique_ptr<XMaterialEntity> stocked(material->Clone());
    stocked->SetInStorageItemList({});
    // The material's approved batches of every warehouse.
    QMap<QString, QVariant> keys = qav::core::XBeanTool::InitLoadMap({QStringLiteral("isi")});
    keys.insert(QStringLiteral("strStorageId"), qav::core::NULL_STRING);
    qav::service::material::XMaterialService::GetService().QueryParam({stocked.get()}, keys);
    QList<qav::entity::jxc::XInStorageItemEntity*> batches = stocked->GetInStorageItemList();
    // A second query loads the receipt of each batch, whose status and submit time decide the
    // choice below.
    qav::service::jxc::XInStorageItemService::GetService().QueryParam(
        batches, qav::core::XBeanTool::InitLoadMap({QStringLiteral("is")}));
    const qav::entity::jxc::XInStorageItemEntity* latest = nullptr;
    QDateTime latestTime;
    for (const auto* batch : batches) {
        const auto* receipt = batch->GetInStorageEntity();
        if (!receipt || receipt->GetProcessStatus() != 3)
            continue;
        // The comparison is strict, so of two receipts submitted at the same moment the first in
        // the list stays. With submit times of 9:00, 11:00 and 10:00 the batch of 11:00 is taken.
        if (!latest || latestTime < receipt->GetSubmitTime()) {
            latest = batch;
            latestTime = receipt->GetSubmitTime();
        }
    }
    // Only the latest batch is consulted. If it carries a negative price the answer is "no price";
    // an older batch that has one is not used instead. A price of 0 is valid.
    if (!latest || latest->GetSuggestedRetailPriceInt64() < 0)
        return -1;
    const qint64 base = latest->GetSuggestedRetailPriceInt64();
    // An id that is no extension unit of the material stands for the base unit, whose price needs
    // no conversion. Callers pass NULL_STRING to ask for it.
    const auto* unit = material->GetMaterialExtendUnit(unitId);
    if (!unit)
        return base;
    // The rate says how many base units one such unit holds: a base price of 250 hundredths and a
    // rate of 12 give 3000, shown as 30.00.
    qint64 price = -1;
    if (!XFormatTool::MultiplyMoney(unit->GetConversionRate(), base, price) && inRange)
        *inRange = false;
    return price;
}

// Builds the line without adding it to the order; the caller has to append it, and until then
// nothing else holds the pointer. The parameter group is left to the caller too, as it needs the
// material and its type.
XJxcOrderItemEntity* XJxcOrderItemView::NewLine(const QString& materialId) const
{
    auto* line = new XJxcOrderItemEntity();
    line->SetEnterpriseId(order_->GetEnterpriseId());
    line->SetJxcOrderId(order_->GetId());
    line->SetMaterialId(materialId);
    line->SetUnitId(qav::core::NULL_STRING);
    line->SetNumber(order_->GetNewItemNumber());
    // The goods are priced as the stock sells them; the user may type another price.
    const qint64 price = StockPrice(Material(materialId), qav::core::NULL_STRING);
    // A negative result means that there is no stock price, and the line then keeps the price it
    // was created with. Zero is taken over like any other price.
    if (price >= 0)
        line->SetMoneyInt64(price);
    return line;
}

void XJxcOrderItemView::Add()
{
    if (!editable_)
        return;
    if (qav::ui::custom::XModalHook::Exec(materialDialog_) != QDialog::Accepted)
        return;
    const QList<QVariant> ids = materialDialog_->GetSelectedMaterialIdList();
    // The dialog can be accepted with nothing selected. Of several selected materials only the
    // first becomes a line.
    if (ids.isEmpty())
        return;
    XJxcOrderItemEntity* line = NewLine(ids.first().toString());
    if (XMaterialEntity* material = Material(line->GetMaterialId()))
        line->SetMaterialParam(material->GetDefaultParamGroup(Type(material)));
    order_->AppendItem(line);
    // StoreAdded gets the list that already holds the new line, together with a way to replace the
    // order's list, so the line must be appended before this call. Paging comes last and shows the
    // lines that the order has by then.
    StoreAdded(order_->GetItemList(), line, [this](const QList<XJxcOrderItemEntity*>& kept) { order_->SetItemList(kept); });
    Paging();
}

void XJxcOrderItemView::Del(const QList<QVariant>& ids)
{
    if (!editable_)
        return;
    order_->RemoveItemById(ids);
    Changed();
    Paging();
}

// The order's own total: "订单总金额" (the caption of cost applications did not belong here).
void XJxcOrderItemView::TotalMessage()
{
    XInfo info(1451);
    info.Append(1256);
    // Asks the order for its sum each time, so PropertyChange calls this after the new value has
    // been stored.
    info.Append(QStringLiteral(":") + XFormatTool::FormatMoneyInt64(order_->GetMoneyInt64(true)));
    Message(info, 2);
}

// Tests the proposed figures without storing them, the line's own subtotal first and then the
// order's total. The text names the first limit that is broken, so a line too large in itself is
// not reported as a fault of the total.
QString XJxcOrderItemView::MoneyRefusal(const XJxcOrderItemEntity* line, double amount, qint64 unitHundredths) const
{
    if (!XFormatTool::AcceptsLineMoney(amount, unitHundredths))
        return MoneyRangeRefusal(XLanguage::Tr(632));
    if (!order_->AcceptsLineMoney(line, amount, unitHundredths))
        return MoneyRangeRefusal(XLanguage::Tr({1451, 1256}));
    return QString();
}

// Takes an edit through conversion, range checks and storing, and then rewrites the dependent
// cells. Each range refusal returns before SetPropertyVal, so the line still holds the old value
// that is handed to RefuseMoneyOutOfRange.
void XJxcOrderItemView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    XJxcOrderItemEntity* line = order_->GetItem(id);
    if (!line || !editable_)
        return;
    QVariant stored = value;
    bool valid = true;
    if (property == QLatin1String("money_int64")) {
        qint64 hundredths = 0;
        valid = TypedMoney(value, hundredths);
        stored = QVariant(hundredths);
    }
    // A line still at the stock price of its unit follows the stock price into the new unit.
    const bool stockPriced = property == QLatin1String("unit_id") && line->GetMoneyInt64() >= 0
        && line->GetMoneyInt64() == StockPrice(Material(line->GetMaterialId()), line->GetUnitId());
    // A unit whose stock price would take the line's money or the order's sum beyond the money
    // range is refused as a price is: the line keeps its unit and price.
    qint64 unitPrice = -1;
    // Whether the line follows the stock price was settled above, while it still had its old unit.
    // With a base price of 250, a line at 250 goes to 3000 in a unit of rate 12, while one priced
    // by hand at 240 stays at 240.
    if (stockPriced) {
        bool inRange = true;
        unitPrice = StockPrice(Material(line->GetMaterialId()), value.toString(), &inRange);
        // Three outcomes: a price that does not fit is refused at once, a price that exists is
        // tested with the line's amount, and a missing price refuses nothing, so the unit changes
        // and the line keeps its price.
        const QString refusal = !inRange ? MoneyRangeRefusal(XLanguage::Tr(867))
            : unitPrice >= 0             ? MoneyRefusal(line, line->GetAmound(), unitPrice)
                                         : QString();
        if (!refusal.isEmpty()) {
            RefuseMoneyOutOfRange(table_, id, property, QVariant(line->GetUnitId()), refusal);
            return;
        }
    }
    // A keystroke that takes the line's money or the order's sum beyond the money range is refused.
    if (valid && (property == QLatin1String("amound") || property == QLatin1String("money_int64"))) {
        const bool amount = property == QLatin1String("amound");
        // An edit brings one factor and the line supplies the other. For a line of 3 at 500
        // hundredths, typing the amount 4 tests 4 × 500 = 2000.
        const double typedAmount = amount ? value.toDouble() : line->GetAmound();
        const qint64 typedMoney = amount ? line->GetMoneyInt64() : stored.toLongLong();
        const QString refusal = MoneyRefusal(line, typedAmount, typedMoney);
        if (!refusal.isEmpty()) {
            RefuseMoneyOutOfRange(table_, id, property,
                                  amount ? QVariant(line->GetAmound())
                                         : QVariant(XFormatTool::FormatMoneyInt64(line->GetMoneyInt64())),
                                  refusal);
            return;
        }
    }
    XInfo info;
    // Text that is no valid money never reaches the entity, so the line keeps its price and only
    // the message appears.
    if (!valid) {
        info.Append(10093);
        Message(info, 1);
    } else if (line->SetPropertyVal(property, stored, info)) {
        Changed();
        // The price found before the change is used again if the line took the unit id as given,
        // which saves repeating the stock queries. If the line now holds another id, the price is
        // looked up for that one; -1 leaves the line's price alone.
        const qint64 price = !stockPriced ? -1
            : line->GetUnitId() == value.toString() ? unitPrice
                                                    : StockPrice(Material(line->GetMaterialId()), line->GetUnitId());
        if (price >= 0) {
            line->SetMoneyInt64(price);
            table_->SetUnitValue(id, QStringLiteral("money_int64"), XFormatTool::FormatMoneyInt64(price));
        }
        // Rewritten after every accepted edit, because a new unit can change the price as well.
        // Only the affected cells are set; the rows are not rebuilt during typing.
        table_->SetUnitValue(id, QStringLiteral("subtotal"), XFormatTool::FormatMoneyInt64(Subtotal(line)));
    } else {
        Message(info, 1);
    }
    if (property == QLatin1String("money_int64") || property == QLatin1String("amound"))
        TotalMessage();
}

// Works on the line alone; the caller marks the change and repaints. If the new material has no
// stock price, the price already in the line stays.
void XJxcOrderItemView::ChangeMaterial(XJxcOrderItemEntity* line, XMaterialEntity* material)
{
    line->SetMaterialId(material->GetId());
    line->SetUnitId(qav::core::NULL_STRING);
    line->SetMaterialParam(material->GetDefaultParamGroup(Type(material)));
    const qint64 price = StockPrice(material, qav::core::NULL_STRING);
    if (price >= 0)
        line->SetMoneyInt64(price);
}

void XJxcOrderItemView::OnMaterialSelectedBtnClicked(const QString& id, const QString& property, bool& changed,
                                                     QString& text)
{
    // Set first, so that each early return tells the table to leave the cell as it is.
    changed = false;
    XJxcOrderItemEntity* line = order_->GetItem(id);
    if (!line || !editable_)
        return;
    if (property == QLatin1String("material")) {
        if (qav::ui::custom::XModalHook::Exec(materialDialog_) != QDialog::Accepted)
            return;
        const QList<QVariant> ids = materialDialog_->GetSelectedMaterialIdList();
        XMaterialEntity* material = ids.isEmpty() ? nullptr : Material(ids.first().toString());
        // Reached when the dialog was accepted without a selection or the chosen id is not found
        // in the order's enterprise. The line is left untouched.
        if (!material) {
            qInfo().noquote() << QStringLiteral("XJxcOrderItemView::OnMaterialSelectedBtnClicked中选择物品对话框返回空指针!");
            return;
        }
        ChangeMaterial(line, material);
        XInfo title;
        material->ToTitle(title);
        changed = true;
        text = title.GetInfo();
        Changed();
        // The returned text covers the material cell only, but unit, parameter group, price and
        // subtotal may have changed with it, so the rows are rebuilt.
        Paging();
        return;
    }
    if (property != QLatin1String("material_param"))
        return;
    XMaterialEntity* material = Material(line->GetMaterialId());
    XMaterialTypeEntity* type = Type(material);
    if (!material || !type)
        return;
    QString group;
    if (!AskMaterialParam(material, type, line->GetMaterialParam(), group))
        return;
    line->SetMaterialParam(group);
    XInfo info;
    if (!line->SetPropertyVal(QStringLiteral("material_param"), group, info))
        Message(info, 1);
    Changed();
    changed = true;
    // The line stores the group itself, while the cell shows its readable form, the same one that
    // Paging builds.
    text = material->TransformParamGroup(type, group);
}

void XJxcOrderItemView::Save()
{
    if (usersLogService) {
        QList<qav::core::XBaseEntity*> logged;
        for (XJxcOrderItemEntity* line : order_->GetItemList())
            logged << line;
        usersLogService->Info(logged);
    }
    // A refused line is named as its row shows it (open past the commit, where a network batch
    // refuses it).
    qav::core::XShownNames shown;
    const QList<XJxcOrderItemEntity*>& lines = order_->GetItemList();
    // The position plus one is the row number given by Paging, so the message and the table speak
    // of the same line.
    for (int j = 0; j < lines.size(); ++j)
        ShowLine(shown, lines.at(j), lines.at(j)->GetMaterialId(), j + 1);
    // The lines are written as one unit: a failing line leaves none of them changed.
    XInfo info;
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(info, [this](XInfo& writeInfo) {
        // The first line that fails ends the loop, and returning false makes the whole run fail.
        // XBaseView::Save is reached only after every line was written.
        for (XJxcOrderItemEntity* line : order_->GetItemList())
            if (!line->Save(writeInfo))
                return false;
        return true;
    });
    if (!ok) {
        Message(info, 1);
        return;
    }
    XBaseView::Save();
}

void XJxcOrderItemView::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that starts inside this view is turned away, so a row cannot be dropped back onto its
    // own table. Qt gives a null source for drags from other applications; these are let in here,
    // and dropEvent decides whether they bring a material.
    if (event->source() && XBaseView::FindView(qobject_cast<QWidget*>(event->source())) == this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void XJxcOrderItemView::dropEvent(QDropEvent* event)
{
    // The event is examined only for an editable order of the current enterprise. Anything else
    // gives null and the drop is ignored, just as when it carries no material.
    XMaterialEntity* material = editable_ && Enterprise(order_->GetEnterpriseId()) ? DroppedMaterial(event) : nullptr;
    if (!material) {
        event->ignore();
        return;
    }
    XJxcOrderItemEntity* line = NewLine(material->GetId());
    line->SetMaterialParam(material->GetDefaultParamGroup(Type(material)));
    order_->AppendItem(line);
    Paging();
    Changed();
    event->acceptProposedAction();
}

} // namespace qav::ui::view
