// Builds the default print layouts of the purchase-sale-inventory documents item by item.
#pragma once
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_img_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include <QColor>
#include <QFont>
#include <QRectF>

namespace qav::entity::jxc {

// One layout under construction: each item gets the template's id, its columns (tables), its
// properties through a designer item of its kind (the shared default-item routine), its index in
// the layout as its name, and is appended to the template.
class QAV_CORE_API XJxcPrintLayout
{
public:
    typedef qav::ui::print::XDefaultPrintProperties Properties;

    explicit XJxcPrintLayout(qav::entity::print::XPrintTemplateEntity* printTemplate) : template_(printTemplate) {}

    // A text box: "rect", "font", "fontAlignment" (when not 0), "borderWidth", "backgroundColor"
    // transparent, then "pageNumber" when asked.
    void Text(const QString& key, const QString& title, const QString& content, const QRectF& rect, const QFont& font,
              double border, int alignment = 0, bool pageNumber = false)
    {
        Properties properties{{QStringLiteral("rect"), rect}, {QStringLiteral("font"), font}};
        if (alignment != 0)
            properties.append({QStringLiteral("fontAlignment"), alignment});
        properties.append({QStringLiteral("borderWidth"), border});
        properties.append({QStringLiteral("backgroundColor"), QColor(Qt::transparent)});
        if (pageNumber)
            properties.append({QStringLiteral("pageNumber"), true});
        qav::ui::print::AppendDefaultPrintItem<qav::ui::print::XLineEditItem>(template_, Item(key, title, content, 1),
                                                                              properties);
    }

    // A table over `columns` (taken over by the item) with the given properties in order.
    void Table(const QString& key, const QString& title, const QList<qav::entity::print::XPrintWidgetEntity*>& columns,
               const Properties& properties)
    {
        qav::entity::print::XPrintWidgetEntity* table = Item(key, title, QString(), 2);
        table->SetTableColumnsList(columns);
        qav::ui::print::AppendDefaultPrintItem<qav::ui::print::XTableItem>(template_, table, properties);
    }

    // An image with only its rectangle.
    void Image(const QString& key, const QString& title, const QString& content, const QRectF& rect)
    {
        qav::ui::print::AppendDefaultPrintItem<qav::ui::print::XImgItem>(template_, Item(key, title, content, 6),
                                                                         {{QStringLiteral("rect"), rect}});
    }

    // The cashier's 80 x 150 mm receipt on a template: enterprise and time, the order lines when
    // `withTable`, the handling user, amounts, remark and QR code. The label is the receipt
    // without its table.
    static void AppendReceipt(qav::entity::print::XPrintTemplateEntity* printTemplate, bool withTable);

    // The properties every stock table starts with: rectangle, transparent background, border and
    // gridline width, rows per page, and the header and cell font.
    static Properties TableHead(const QRectF& rect, double lineWidth, int rows, const QFont& font)
    {
        return {{QStringLiteral("rect"), rect},
                {QStringLiteral("backgroundColor"), QColor(Qt::transparent)},
                {QStringLiteral("borderWidth"), lineWidth},
                {QStringLiteral("gridlineWidth"), lineWidth},
                {QStringLiteral("rows"), rows},
                {QStringLiteral("font"), font},
                {QStringLiteral("unitFont"), font}};
    }

private:
    qav::entity::print::XPrintWidgetEntity* Item(const QString& key, const QString& title, const QString& content,
                                                 int type)
    {
        return frame_.Widget(key, title, content, type);
    }

    qav::entity::print::XPrintTemplateEntity* template_;
    // Names the items by their place; the document layouts give absolute rectangles.
    qav::ui::print::XDefaultLayoutFrame frame_{QRectF()};
};

} // namespace qav::entity::jxc
