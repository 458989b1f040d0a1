// The print fields of a procurement inquiry and its A4 default layout.
#include "api_cpp/entity/jxc/x_jxc_print_layout.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::jxc {

using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

// Describes an inquiry to the print system: which fields and table columns can be printed, and
// where they stand on a default page. The line supplies the column widgets, and both the inquiry's
// field list and its default layout get them from a temporary line, so the columns are defined in
// one place. The default layout places a row of heading boxes, the line table below it and a text
// box at the foot. Its measurements depend on one another, so a changed margin or height usually
// needs matching changes elsewhere.
void XProcurementInquiryItemEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                                         QList<XPrintWidgetEntity*>& list)
{
    Q_UNUSED(type);
    // The first value is the column's key, the second its title text. The default layout builds
    // its width settings from these keys, as in "material" and "material_width", so a key must be
    // renamed in both places.
    const QList<QPair<const char*, qav::core::XLanguageContentType>> fields{
        {"order", 72}, {"material", 381}, {"materialProperty", 1408}, {"amound", 73}, {"money", 924}};
    for (const auto& field : fields) {
        const QString title = XLanguage::Tr(field.second);
        list.append(new XPrintWidgetEntity(QString::fromLatin1(field.first), title, title, 1));
    }
}

void XProcurementInquiryEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                                     QList<XPrintWidgetEntity*>& list)
{
    XBaseEntity::GetPrintPropertyList(type, list);
    // An inquiry not yet submitted prints the same text that GetProperty gives for it.
    const QString submitted =
        GetSubmitTime() == qav::core::NULL_DATETIME ? XLanguage::Tr(1083) : GetSubmitTime().toString();
    list.append(new XPrintWidgetEntity(QStringLiteral("submit_time"), XLanguage::Tr(1079), submitted, 1));
    auto* table = new XPrintWidgetEntity(QStringLiteral("table"), XLanguage::Tr(931), QString(), 2);
    QList<XPrintWidgetEntity*> columns;
    // The temporary line is gone after this statement, but the widgets it appended were allocated
    // with new and stay valid.
    XProcurementInquiryItemEntity().GetPrintPropertyList(type, columns);
    table->SetTableColumnsList(columns);
    list.append(table);
}

void XProcurementInquiryEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    if (!printTemplate)
        return;
    // The check comes before the base layout, so a call from the wrong thread leaves the template
    // untouched.
    if (!qav::ui::print::GetCanBuildPrintItems()) {
        X_LOG_WARNING << "默认打印布局只能在界面线程中创建";
        return;
    }
    XBaseEntity::GetDefPrintPropertyList(printTemplate, layout);
    const QRectF paper = printTemplate->GetRectByPaper();
    // Leaves 20 free on the left, 25 at the top and 5 on the right and bottom. On a 210 by 297
    // page starting at zero, this gives an area from 20 to 205 across and 25 to 292 down, 185 wide
    // and 267 high.
    const QRectF r = paper.adjusted(20, 25, -5, -5);
    const QFont font(QStringLiteral("宋体"), 10);
    const QString empty;
    XJxcPrintLayout items(printTemplate);
    // The six heading boxes join without gaps: 20 to 40, 90, 110, 150, 178 and 205. From the third
    // box on the positions are fixed numbers, so they meet the first two only while the left
    // margin is 20.
    items.Text(empty, empty, XLanguage::Tr(45), QRectF(r.left(), 25, 20, 12), font, 0.5);
    items.Text(QStringLiteral("name"), XLanguage::Tr(45), XLanguage::Tr(10440), QRectF(r.left() + 20, 25, 50, 12), font,
               0.5);
    items.Text(empty, empty, XLanguage::Tr(363), QRectF(90, 25, 20, 12), font, 0.5);
    // The date box shows when the inquiry was submitted, "未提交" before.
    items.Text(QStringLiteral("submit_time"), XLanguage::Tr(951), empty, QRectF(110, 25, 40, 12), font, 0.5);
    items.Text(empty, empty, XLanguage::Tr(1360), QRectF(150, 25, 28, 12), font, 0.5);
    items.Text(empty, empty, empty, QRectF(178, 25, 27, 12), font, 0.5);

    // 20 rows of 11 mm; the header takes what is left of the table's height.
    const QRectF tableRect(r.left(), r.top() + 12, r.width(), r.height() - 24);
    // Three columns of 20 take 60, and the material column gets 40 percent of the rest. At a width
    // of 185 that is 125 * 0.4 = 50, which leaves 75 for the property column. That column takes
    // the remainder, so rounding down here loses no width.
    const int material = int((tableRect.width() - 60) * 0.4);
    QList<XPrintWidgetEntity*> columns;
    XProcurementInquiryItemEntity().GetPrintPropertyList(printTemplate->GetType(), columns);
    // On the 297 high page the table is 267 - 24 = 243 high; 20 rows of 11 use 220, which leaves
    // 23 for the header. A change to the row count or row height must also change the 220 below.
    XJxcPrintLayout::Properties table = XJxcPrintLayout::TableHead(tableRect, 0.5, 20, font);
    table += XJxcPrintLayout::Properties{{QStringLiteral("order_width"), 20},
                                         {QStringLiteral("material_width"), material},
                                         {QStringLiteral("materialProperty_width"), tableRect.width() - 60 - material},
                                         {QStringLiteral("amound_width"), 20},
                                         {QStringLiteral("money_width"), 20},
                                         {QStringLiteral("rowHeight"), 11},
                                         {QStringLiteral("headerHeight"), tableRect.height() - 220},
                                         {QStringLiteral("autoZoom"), false}};
    items.Table(QStringLiteral("table"), XLanguage::Tr(931), columns, table);
    // The foot box starts at 297 - 17 = 280, exactly where the table ends (37 + 243), and its
    // height of 12 reaches the bottom margin at 292.
    items.Text(empty, empty, empty, QRectF(r.left() + 5, paper.height() - 17, r.width() - 10, 12), font, 0, 130, true);
}

} // namespace qav::entity::jxc
