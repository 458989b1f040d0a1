// Issued amounts of orders and order lines, and their print fields and cashier layouts.
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_print_layout.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::jxc {

using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Works out how much of an order has been issued from stock, and lists the fields that an order
// and its lines offer for printing. The order adds up its lines, and each line adds up its
// stock-out lines unless the order is a till sale. The order's field list embeds the line's
// receipt fields as the columns of a table. Both default layouts must first pass CanFill and then
// share XJxcPrintLayout::AppendReceipt, which builds the receipt with a table or the label without
// one.
const qav::core::XPrintTemplateType RECEIPT_TEMPLATE = 11;
const qav::core::XPrintTemplateType LABEL_TEMPLATE = 13;

// Text fields whose title is also their content.
void AppendFields(QList<XPrintWidgetEntity*>& list, const QList<QPair<const char*, QString>>& fields)
{
    for (const auto& field : fields)
        list.append(new XPrintWidgetEntity(QString::fromLatin1(field.first), field.second, field.second, 1));
}

// The line fields shared by the receipt table and the label, after "order" / "enterpriseName".
QList<QPair<const char*, QString>> LineFields()
{
    // Each key is either a name handled in XJxcOrderItemEntity::GetProperty or one of the line's
    // Q_PROPERTY names, so a key renamed here must be renamed there too.
    return {{"materialName", XLanguage::Tr(381)},      {"materialCode", XLanguage::Tr({104, 120})},
            {"money_int64", XLanguage::Tr(867)},       {"amound", XLanguage::Tr(73)},
            {"unit", XLanguage::Tr(378)},              {"amoundAndUnit", XLanguage::Tr({73, 378})},
            {"subtotal_int64", XLanguage::Tr(632)},    {"remark", XLanguage::Tr(46)},
            {"number", XLanguage::Tr(827)},            {"strMaterialParam", XLanguage::Tr(9)}};
}

bool CanFill(XPrintTemplateEntity* printTemplate, qav::core::XPrintTemplateType type)
{
    // The null test comes first because GetType is called on the pointer; a missing template and
    // one of another type end in the same log entry.
    if (!printTemplate || printTemplate->GetType() != type) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return false;
    }
    // Checked before the callers touch the template, so a refused call leaves it as it was.
    if (!qav::ui::print::GetCanBuildPrintItems()) {
        X_LOG_WARNING << "默认打印布局只能在界面线程中创建";
        return false;
    }
    return true;
}
} // namespace

// ---- issued amounts

void XJxcOrderItemEntity::SetOsiList(const QList<XOutStorageItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(osiList_, items);
}

// Uses the order held by the line. A line without one falls through to the sum of its stock-out
// lines.
double XJxcOrderItemEntity::GetAmoundByOutStorage() const { return GetAmoundByOutStorage(order_); }

double XJxcOrderItemEntity::GetAmoundByOutStorage(const XJxcOrderEntity* order) const
{
    // Only the argument decides here, not the held order: with null, the stock-out lines are
    // summed even if order_ is a till sale.
    if (order && order->GetIsTillSale())
        return amound_;
    // Amounts are added without conversion, so 2 boxes and 5 pieces give 7. No stock-out lines
    // give 0.
    double total = 0.0;
    for (const XOutStorageItemEntity* item : osiList_)
        total += item->GetAmound();
    return total;
}

double XJxcOrderItemEntity::GetOutStorageAmound(
    const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const
{
    // A till sale has its full amount converted: 3 of a unit with rate 12 count as 36.
    if (order_ && order_->GetIsTillSale())
        return GetAmoundByUnit(units);
    double total = 0.0;
    for (const XOutStorageItemEntity* item : osiList_) {
        // Stays null when no entry of the list has the stock-out line's unit id, and is then
        // passed on as null. The unit is looked up for each stock-out line, since these may differ
        // in unit from each other and from the order line.
        const qav::entity::material::XMaterialExtendUnitEntity* unit = nullptr;
        for (const auto* candidate : units) {
            if (candidate && candidate->GetId() == item->GetUnitId()) {
                unit = candidate;
                break;
            }
        }
        total += item->GetUnitOutStorageAmound(unit);
    }
    return total;
}

int XJxcOrderEntity::GetAmoundByOutStorage() const
{
    int total = 0;
    // Passes this order along, so the till-sale rule also works for lines that hold no order
    // object. The running total is cut to a whole number after each line: 1.5 and 1.5 give 1, then
    // 2.
    for (const XJxcOrderItemEntity* item : GetItemList())
        total = int(double(total) + item->GetAmoundByOutStorage(this));
    return total;
}

// ---- print fields

void XJxcOrderItemEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    // The receipt gets 12 columns and the label 11 fields; any other type leaves the list
    // unchanged.
    if (type == RECEIPT_TEMPLATE) {
        AppendFields(list, {{"order", XLanguage::Tr(72)}});
        AppendFields(list, LineFields());
        AppendFields(list, {{"strReturnsExchanges", XLanguage::Tr(1382)}});
    } else if (type == LABEL_TEMPLATE) {
        AppendFields(list, {{"enterpriseName", XLanguage::Tr(141)}});
        AppendFields(list, LineFields());
    } else {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
    }
}

void XJxcOrderEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    // Runs before the type test, so the base class can add its fields for other template types
    // too.
    XBaseEntity::GetPrintPropertyList(type, list);
    if (type != RECEIPT_TEMPLATE)
        return;
    AppendFields(list, {{"enterpriseName", XLanguage::Tr(141)},
                        {"customerPhoneAbbreviation", QStringLiteral("客户手机缩略号")},
                        {"woUsersName", XLanguage::Tr(1144)},
                        {"number", XLanguage::Tr(827)},
                        {"delivery_time", QStringLiteral("交货时间")},
                        {"shipping_info", QStringLiteral("收货信息")},
                        {"submit_time", XLanguage::Tr(1079)},
                        {"remark", XLanguage::Tr(46)},
                        {"advance_money_int64", QStringLiteral("预付(实收)金额")},
                        {"money_int64", XLanguage::Tr({1451, 1256})}});
    const QString qr = QStringLiteral("二维码");
    list.append(new XPrintWidgetEntity(QStringLiteral("qrCodeImg"), qr, qr, 6));
    auto* table = new XPrintWidgetEntity(QStringLiteral("joiTable"), XLanguage::Tr({1452, 931}), QString(), 2);
    QList<XPrintWidgetEntity*> columns;
    // A temporary line is enough, because the field list depends on the type and not on the line's
    // data.
    XJxcOrderItemEntity().GetPrintPropertyList(RECEIPT_TEMPLATE, columns);
    table->SetTableColumnsList(columns);
    list.append(table);
}

// ---- cashier layouts

void XJxcOrderEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    Q_UNUSED(layout);
    // Nothing on the template is changed unless this check passes.
    if (!CanFill(printTemplate, RECEIPT_TEMPLATE))
        return;
    printTemplate->SetCustomPaperSize(80, 150);
    XJxcPrintLayout::AppendReceipt(printTemplate, true);
}

void XJxcOrderItemEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    Q_UNUSED(layout);
    if (!CanFill(printTemplate, LABEL_TEMPLATE))
        return;
    printTemplate->SetCustomPaperSize(80, 150);
    // Passing false leaves out the goods table and adds the line's own goods fields in its place.
    XJxcPrintLayout::AppendReceipt(printTemplate, false);
}

} // namespace qav::entity::jxc
