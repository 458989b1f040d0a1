// Builds the default print layouts of the purchase-sale-inventory documents item by item.
#include "api_cpp/entity/jxc/x_jxc_print_layout.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"

namespace qav::entity::jxc {

using qav::core::XLanguage;

// Places the text, picture and table items of an 80 x 150 layout on a print template, for the
// receipt of an order or the label of a single line. Heading, footer and QR code are common to
// both. The flag decides what fills the middle: a table of order lines, or four captioned fields
// of one line. The item keys are the property names that the entities answer at printing, so they
// must match those names.
void XJxcPrintLayout::AppendReceipt(qav::entity::print::XPrintTemplateEntity* printTemplate, bool withTable)
{
    const QFont large(QStringLiteral("黑体"), 11);
    const QFont small(QStringLiteral("黑体"), 9);
    const QString empty;
    const QString enterprise = XLanguage::Tr(141);
    const QString time = QStringLiteral("交易时间");
    // Works on the caller's template, which must not be null; CanFill checks this in both entity
    // callers.
    XJxcPrintLayout items(printTemplate);
    items.Text(QStringLiteral("enterpriseName"), enterprise, enterprise, QRectF(5, 0, 38, 8), large, 0, 130);
    items.Text(empty, empty, QStringLiteral("欢迎您"), QRectF(44, 0, 30, 8), large, 0, 129);
    items.Text(empty, empty, time, QRectF(3, 8, 20, 9), small, 0, 130);
    items.Text(QStringLiteral("createtime"), time, time, QRectF(26, 9, 59, 8), small, 0, 129);
    if (withTable) {
        QList<qav::entity::print::XPrintWidgetEntity*> columns;
        // 11 is the receipt type that the line's GetPrintPropertyList tests for; a type it does
        // not know would leave the table without columns.
        XJxcOrderItemEntity().GetPrintPropertyList(11, columns);
        // The table runs from y 18 to 109, exactly where the footer begins. A change to its height
        // means moving the footer rows as well.
        Properties table = TableHead(QRectF(1, 18, 84, 91), 0, 10, small);
        table += Properties{{QStringLiteral("rowHeight"), 8},
                            {QStringLiteral("headerHeight"), 8},
                            {QStringLiteral("autoZoom"), false},
                            {QStringLiteral("autoRow"), true}};
        // These eight of the twelve receipt columns are hidden, and the other four get widths
        // below. A column added to the receipt fields has neither setting until it is listed here.
        for (const char* hidden : {"order", "materialCode", "amound", "unit", "remark", "number", "strMaterialParam",
                                   "strReturnsExchanges"})
            table.append({QString::fromLatin1(hidden) + QStringLiteral("_hidden"), true});
        // The widths add up to 75, within the table's 84.
        table += Properties{{QStringLiteral("materialName_width"), 32},
                            {QStringLiteral("money_int64_width"), 9},
                            {QStringLiteral("amoundAndUnit_width"), 14},
                            {QStringLiteral("subtotal_int64_width"), 20}};
        items.Table(QStringLiteral("joiTable"), XLanguage::Tr(931), columns, table);
    }
    const QString handler = QStringLiteral("经办人");
    const QString settled = QStringLiteral("结算金额");
    const QString received = QStringLiteral("实收金额");
    const QString colon = QStringLiteral(":");
    // Footer rows pair a fixed caption at x 5 with a value at x 20, and step down by 5: 109, 114,
    // 119.
    items.Text(empty, handler + colon, handler + colon, QRectF(5, 109, 20, 10), small, 0, 130);
    items.Text(QStringLiteral("woUsersName"), handler, handler, QRectF(20, 109, 30, 10), small, 0);
    items.Text(empty, settled + colon, settled + colon, QRectF(5, 114, 20, 10), small, 0, 130);
    items.Text(QStringLiteral("money_int64"), settled, settled, QRectF(20, 114, 30, 10), small, 0);
    items.Text(empty, received, received, QRectF(5, 119, 20, 10), small, 0, 130);
    items.Text(QStringLiteral("advance_money_int64"), received, received, QRectF(20, 119, 30, 10), small, 0);
    items.Text(QStringLiteral("remark"), XLanguage::Tr(46), XLanguage::Tr(46), QRectF(5, 126, 71, 15), small, 0, 33);
    const QString qr = QStringLiteral("二维码");
    // Sits to the right of the footer values, which end at x 50.
    items.Image(QStringLiteral("qrCodeImg"), qr, qr, QRectF(54, 112, 15, 15));
    if (withTable)
        return;
    // The label's own goods, where the receipt has its table: name, code, amount with its unit and
    // the line's subtotal, each under a caption, after the receipt's items so those keep their
    // names. Without them a label showed no goods at all.
    const struct
    {
        const char* key;
        QString caption;
        double y;
        // A reference to one of the two local fonts, which outlive the array because both are
        // declared at the top of the method.
        const QFont& font;
    } goods[] = {{"materialName", XLanguage::Tr(381), 20, large},
                 {"materialCode", XLanguage::Tr({104, 120}), 30, small},
                 {"amoundAndUnit", XLanguage::Tr({73, 378}), 40, small},
                 {"subtotal_int64", XLanguage::Tr(632), 50, small}};
    for (const auto& field : goods) {
        // Only the printed caption gets the colon; the value item is registered under the plain
        // title.
        const QString caption = field.caption + colon;
        // The caption ends at x 23 and its value starts at x 26. The rows take y 20 to 59, well
        // above the footer at 109.
        items.Text(empty, caption, caption, QRectF(3, field.y, 20, 9), small, 0, 130);
        items.Text(QString::fromLatin1(field.key), field.caption, field.caption, QRectF(26, field.y, 50, 9), field.font, 0,
                   129);
    }
}

} // namespace qav::entity::jxc
