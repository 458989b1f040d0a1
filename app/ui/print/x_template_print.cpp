// The renderer of user-designed print templates.
#include "ui/print/x_template_print.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/print/x_base_widget.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::ui::custom::XPieChart;

namespace {

// Lengths beyond ten metres are no page's; bounding them keeps every pixel value inside int.
constexpr double MAX_MM = 10000.0;
// Font sizes beyond this many points would only make the text engine work for nothing.
constexpr int MAX_POINT_SIZE = 1000;
// Upper bound for the numbers an item can ask for: Count applies it to table rows and image grid
// sizes, and DrawPieChart stops taking slices at it. Without it one huge number in the JSON would
// set how long the drawing loops run.
constexpr int MAX_LINES = XBaseWidget::MAX_SHOWN_LINES;

// A property is an object holding its payload under "value", as in {"x": {"value": 12.5}}. A
// missing key or a property that is no object ends as an undefined value, which reads as 0, false
// or an empty string, so callers need no presence check.
QJsonValue Value(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key)).toObject().value(QStringLiteral("value"));
}

// Non-finite numbers become 0 and the rest are clamped, so 25000 gives 10000. Negative lengths
// survive, because a position may be negative; callers that need a size apply qMax(0, ...)
// themselves.
double Mm(const QJsonValue& value)
{
    const double mm = value.toDouble();
    return qIsFinite(mm) ? qBound(-MAX_MM, mm, MAX_MM) : 0.0;
}

// The clamp comes before the cast because converting a double outside the range of int is
// undefined. The fraction is dropped: 3.9 gives 3, and -2 gives 0.
int Count(const QJsonValue& value)
{
    return int(qBound(0.0, value.toDouble(), double(MAX_LINES)));
}

// Qt pen style numbers 0 (no line) to 5, missing as 0; any other number draws solid.
Qt::PenStyle Style(const QJsonObject& json, const char* key)
{
    // toInt falls back to 0 for a string or a fraction such as 2.5, so those draw no line, while a
    // whole number out of range such as 7 draws solid.
    const int style = Value(json, key).toInt(0);
    return style >= Qt::NoPen && style <= Qt::DashDotDotLine ? Qt::PenStyle(style) : Qt::SolidLine;
}

// An empty or unknown colour name gives an invalid QColor, and callers rely on that: Fill then
// paints nothing, LinePen stays black and text falls back to black.
QColor Colour(const QJsonObject& json, const char* key)
{
    return QColor(Value(json, key).toString());
}

// A missing or unparsable colour fills nothing (an invalid colour would fill black).
void Fill(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (colour.isValid())
        painter.fillRect(rect, colour);
}

// The cap follows the join, so round joins end round and the others end square. Qt draws a pen of
// width 0 as a one pixel line, so a zero width does not hide anything here; only style 0 does.
// Callers that want width 0 to mean "nothing" must test it before they draw.
QPen LinePen(int width, Qt::PenStyle style, const QColor& colour, Qt::PenJoinStyle join)
{
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), width, style, join == Qt::RoundJoin ? Qt::RoundCap : Qt::SquareCap,
             join);
    // An invalid colour must not reach the pen; the black it was built with stays.
    if (colour.isValid())
        pen.setColor(colour);
    return pen;
}

// Turns a property value or print content into a pixmap. A value that holds no picture gives a
// null pixmap, not an error.
QPixmap ToPixmap(const QVariant& content)
{
    if (content.userType() == QMetaType::QPixmap)
        return content.value<QPixmap>();
    if (content.userType() == QMetaType::QImage)
        return QPixmap::fromImage(content.value<QImage>());
    // Tried last, for types that are neither of the two above but that Qt can convert to a pixmap.
    if (content.canConvert<QPixmap>())
        return content.value<QPixmap>();
    return QPixmap();
}

// The sort key stays in millimetres, so two items less than a pixel apart still sort by their true
// position. An item without a y counts as 0 and comes first.
double ItemY(const XPrintWidgetEntity* item)
{
    return Mm(Value(item->GetJsonObject(), "y"));
}

} // namespace

// A null template is accepted and leads to zero pages. The enterprise, the money factor and the
// preview flag have to be set before InitData, which hands them to the fill; the first two are
// read again while table cells are drawn.
XTemplatePrint::XTemplatePrint(XPrintTemplateEntity* printTemplate) : printTemplate_(printTemplate) {}

// Defined here, where the template entity is a complete type; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
XTemplatePrint::~XTemplatePrint() = default;

// Looks the template up by id, falls back to a fresh default layout, and binds the result to the
// entity in either case.
XPrintTemplateEntity* XTemplatePrint::CreateBoundTemplate(qav::entity::customer::XEnterpriseEntity* enterprise,
                                                          const QString& templateId, int type, XBaseEntity* baseEntity)
{
    XPrintTemplateEntity* stored = nullptr;
    if (enterprise && !templateId.isEmpty()) {
        for (XPrintTemplateEntity* candidate : enterprise->GetPrintTemplateList()) {
            // A template marked as deleted does not match even when its id does, so the caller
            // gets the default layout instead.
            if (candidate && candidate->GetId() == templateId && !candidate->GetIsDelEntityState()) {
                stored = candidate;
                break;
            }
        }
    }
    XPrintTemplateEntity* copy = nullptr;
    if (stored) {
        // Binding and filling change a template, so they are done on a clone and the enterprise's
        // stored one stays as it is.
        copy = stored->Clone();
    } else {
        // `type` matters only on this path; a cloned template keeps its own. Without an enterprise
        // the new template gets an empty enterprise id, and without an entity it stays without a
        // layout.
        copy = new XPrintTemplateEntity(enterprise ? enterprise->GetId() : QString(), QString());
        copy->SetType(type);
        if (baseEntity)
            baseEntity->GetDefPrintPropertyList(copy, 0);
    }
    copy->SetBaseEntity(baseEntity);
    return copy;
}

// The parameters have to be in `info` before the template is filled, and the page count can only
// be read after the fill, since the fill creates the pages. Draw depends on that count.
bool XTemplatePrint::InitData(XInfo& info)
{
    info.AppendParam(QStringLiteral("jxcDecimal"), moneyFactor_);
    info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(enterprise_));
    info.AppendParam(QStringLiteral("isPreview"), isPreview_);
    if (printTemplate_) {
        printTemplate_->InitData(info);
        SetSumPage(printTemplate_->GetTotalPages());
    } else {
        // Zero pages make Draw return at once, so a missing template prints nothing.
        SetSumPage(0);
    }
    return true;
}

void XTemplatePrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    Q_UNUSED(printer);
    const int total = GetSumPage();
    // The size check covers a page list that holds fewer pages than were counted. Past this point
    // every page number from 1 to `total` is a valid position in the list.
    if (total < 1 || !printTemplate_ || printTemplate_->GetPrintPageList().size() < total)
        return;
    // The item methods set pen, font and brush without putting them back, so the painter's own are
    // kept here and restored after the last item.
    const QPen pen = painter.pen();
    const QFont font = painter.font();
    const QBrush brush = painter.brush();

    XPageState state;
    // With 3 pages, page 0 draws page 1 and page 9 draws page 3.
    state.page = qBound(1, page, total);
    // A reference to the page's own list, so the sort below reorders the template itself; later
    // draws find it already in order.
    QList<XPrintWidgetEntity*>& items = printTemplate_->GetPrintPageList().at(state.page - 1)->GetItemList();
    // A preview leaves the page unfilled, its items' JSON not yet read from their text.
    for (XPrintWidgetEntity* item : items) {
        if (item->GetJsonObject().isEmpty())
            item->InitJson();
    }
    // Stable, so items of equal y keep their list order and every print of a page looks the same.
    std::stable_sort(items.begin(), items.end(),
                     [](const XPrintWidgetEntity* a, const XPrintWidgetEntity* b) { return ItemY(a) < ItemY(b); });
    // The order by y is what makes the growth work: DrawTable alone changes state.growth, and
    // every item drawn later adds it to its y. If a table grows by 60 pixels, an item at y 500 is
    // drawn at 560, while items drawn before the table stay put.
    for (XPrintWidgetEntity* item : items) {
        const QJsonObject& json = item->GetJsonObject();
        switch (item->GetType()) {
        case 0: DrawLine(painter, json, state); break;
        case 1: DrawTextBox(painter, item, state); break;
        case 2: DrawTable(painter, item, state); break;
        case 3: DrawImageTable(painter, item, state); break;
        case 4: DrawRect(painter, json, state); break;
        case 5: DrawPieChart(painter, json, state); break;
        case 6: DrawImage(painter, item, state); break;
        // An unknown item type is logged and skipped, and the rest of the page still prints.
        default: X_LOG_INFO << "Draw" << "未处理的打印控件"; break;
        }
    }

    painter.setPen(pen);
    painter.setFont(font);
    painter.setBrush(brush);
}

// --- item JSON readers ------------------------------------------------------------------------------

int XTemplatePrint::Pixels(const QJsonObject& json, const char* key) const
{
    return ToPixel(Mm(Value(json, key)));
}

// Drops the fraction of the millimetres before converting, so 7.9 mm is drawn as 7 mm. Header and
// row heights and the pie's offsets are read this way; positions, sizes and column widths go
// through Pixels or Mm and keep their fraction.
int XTemplatePrint::WholeMmPixels(const QJsonObject& json, const char* key) const
{
    return ToPixel(int(Mm(Value(json, key))));
}

QFont XTemplatePrint::PixelFont(const QJsonObject& json, const char* key)
{
    QFont font;
    qav::core::XDataTypeTool::JsonObjectToFont(font, Value(json, key).toObject());
    // pointSize() is -1 for a font that was sized in pixels, so anything not positive is taken as
    // 9 points before the upper bound is applied.
    const int points = qBound(1, font.pointSize() > 0 ? font.pointSize() : 9, MAX_POINT_SIZE);
    // The size goes through the print's own scale, so text keeps its proportion to the millimetre
    // geometry around it. Qt refuses a pixel size below 1.
    font.setPixelSize(qMax(1, ToPixelByPt(points)));
    return font;
}

// Each query uses a new XInfo, so no result of an earlier property can be taken for this one. `ok`
// tells a property the entity could not deliver from one that is merely empty. `entity` must not
// be null.
QVariant XTemplatePrint::PropertyValue(XBaseEntity* entity, const QString& key, bool& ok) const
{
    XInfo info;
    info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(enterprise_));
    entity->GetProperty(key, info);
    ok = info.GetIsFunResult();
    return ok ? info.GetParamsMap().value(QStringLiteral("value")) : QVariant();
}

// The key is tested before the type: dates and money are recognised by the property's name,
// whatever type the value has. Money is read as a whole number and formatted with moneyFactor_.
QString XTemplatePrint::CellText(const QVariant& value, const QString& key) const
{
    if (key == QLatin1String("createtime"))
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    if (XPrintWidgetEntity::GetIsMoney(key))
        return XPrintWidgetEntity::GetMoneyText(value.toLongLong(), moneyFactor_);
    // Only real doubles are cut to two decimals; whole numbers and strings print as they are.
    if (value.userType() == QMetaType::Double)
        return qav::core::XFormatTool::FormatDouble(value.toDouble(), 2);
    return value.toString();
}

void XTemplatePrint::DrawCell(QPainter& painter, const QFont& font, const QColor& colour, const QRect& cell,
                              XBaseEntity* entity, const QString& key)
{
    // A picture (a row's cutting plan, a material's image) fills the cell inside a 1 mm margin;
    // any other value is its text.
    bool ok = false;
    const QVariant value = PropertyValue(entity, key, ok);
    // A property the entity does not deliver leaves the cell blank; the caller still moves on by
    // the column's width.
    if (!ok)
        return;
    const int type = value.userType();
    if (type == QMetaType::QPixmap || type == QMetaType::QImage) {
        const int margin = ToPixel(1.0);
        DrawPixmapByRect(painter, QRectF(cell.adjusted(margin, margin, -margin, -margin)), ToPixmap(value));
        return;
    }
    // Set again for every cell, because DrawTableRows switches the painter to the grid pen between
    // cells.
    painter.setFont(font);
    painter.setPen(colour);
    DrawTextByRect(painter, cell, CellText(value, key));
}

// --- items ------------------------------------------------------------------------------------------

void XTemplatePrint::DrawLine(QPainter& painter, const QJsonObject& json, const XPageState& state)
{
    // Both ends move by the same amount, so a line below a grown table keeps its length and slope.
    const int growth = int(state.growth);
    painter.setPen(LinePen(qMax(0, Pixels(json, "lineSize")), Style(json, "lineStyle"), Colour(json, "lineColor"),
                           Qt::RoundJoin));
    painter.drawLine(QPoint(Pixels(json, "x"), Pixels(json, "y") + growth),
                     QPoint(Pixels(json, "endX"), Pixels(json, "endY") + growth));
}

void XTemplatePrint::DrawRect(QPainter& painter, const QJsonObject& json, const XPageState& state)
{
    painter.setPen(LinePen(qMax(0, Pixels(json, "lineSize")), Style(json, "lineStyle"), Colour(json, "lineColor"),
                           Qt::RoundJoin));
    // Only the outline is wanted; a brush left by an earlier item would fill the rectangle.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(Pixels(json, "x"), Pixels(json, "y") + int(state.growth), qMax(0, Pixels(json, "width")),
                           qMax(0, Pixels(json, "height"))));
}

void XTemplatePrint::DrawBorder(QPainter& painter, const QJsonObject& json, const QRect& box)
{
    const int width = qMax(0, Pixels(json, "borderWidth"));
    const Qt::PenStyle style = Style(json, "borderStyle");
    if (width <= 0 || style == Qt::NoPen)
        return;
    // A stroke is centred on its path, so the path is pulled in by half the width to keep the
    // border inside the box. A width of 4 insets each side by 2; an odd width of 5 also gives 2.
    const int half = width / 2;
    painter.setPen(LinePen(width, style, Colour(json, "borderColor"), Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(half, half, -half, -half));
}

void XTemplatePrint::DrawTextBox(QPainter& painter, XPrintWidgetEntity* item, const XPageState& state)
{
    const QJsonObject& json = item->GetJsonObject();
    const QRect box(Pixels(json, "x"), Pixels(json, "y") + int(state.growth), qMax(0, Pixels(json, "width")),
                    qMax(0, Pixels(json, "height")));
    // A filled box prints its value, also an empty one: a bound signatory left blank must not print
    // its design-time caption ("设计") beside the caption box. Only a box the fill never reached (a
    // preview) shows the design text.
    const QVariant content = item->GetPrintContent();
    QString text = content.toString();
    // The caption also appears when the content is empty and the box is bound to no property,
    // since there is then no value whose blankness means something.
    if (!content.isValid() || (text.isEmpty() && item->GetEntityPropertyName().isEmpty()))
        text = item->GetContent();
    // A page number box ignores its content. The total is passed first, so the translated text has
    // the page count at its lower placeholder and the current page at the next one.
    if (Value(json, "pageNumber").toBool())
        text = qav::core::XLanguage::Tr(597).arg(GetSumPage()).arg(state.page);
    // Background, text, border, in this order: the fill would cover anything drawn before it.
    Fill(painter, box, Colour(json, "backgroundColor"));
    painter.setFont(PixelFont(json, "font"));
    painter.setPen(Colour(json, "fontColor").isValid() ? Colour(json, "fontColor") : QColor(Qt::black));
    const int margin = ToPixel(1.0);
    DrawTextByRect(painter, box.adjusted(margin, margin, -margin, -margin), text,
                   Qt::Alignment(Value(json, "fontAlignment").toInt(0)));
    DrawBorder(painter, json, box);
}

// Places the table, settles its number of rows, then draws background, border, header and rows
// from one XTableLayout, so that header and rows share the same columns. It is the one item method
// that may write to `state`.
void XTemplatePrint::DrawTable(QPainter& painter, XPrintWidgetEntity* item, XPageState& state)
{
    const QJsonObject& json = item->GetJsonObject();
    const QList<XBaseEntity*>& entities = item->GetTableItemList();
    XTableLayout table;
    table.rect = QRect(Pixels(json, "x"), Pixels(json, "y") + int(state.growth), qMax(0, Pixels(json, "width")),
                       qMax(0, Pixels(json, "height")));
    table.headerHeight = qMax(0, WholeMmPixels(json, "headerHeight"));
    table.rowHeight = qMax(0, WholeMmPixels(json, "rowHeight"));
    table.autoRow = Value(json, "autoRow").toBool();
    table.rows = Count(Value(json, "rows"));
    // Automatic rows: the table takes this page's entities, and what stands below moves with it.
    if (table.autoRow && entities.size() != table.rows) {
        // With a header of 30, rows of 20 and 5 entities the table becomes 130 high; if it was
        // designed 90 high, growth rises by 40. Fewer entities shrink it: one entity gives 50 and
        // lowers growth by 40, pulling later items up. The table's own top was computed before and
        // does not move.
        table.rows = entities.size();
        const int grown = table.headerHeight + table.rowHeight * table.rows;
        state.growth += grown - table.rect.height();
        table.rect.setHeight(grown);
    }
    table.columns = Value(json, "columns").toObject();
    // This list fixes the order of the columns. Header and rows both walk it, so titles stand over
    // their values.
    table.keys = qav::core::XJsonTool::GetJsonObjectSortList(table.columns);
    table.fontColour = Colour(json, "fontColor").isValid() ? Colour(json, "fontColor") : QColor(Qt::black);

    Fill(painter, table.rect, Colour(json, "backgroundColor"));
    const int borderWidth = qMax(0, Pixels(json, "borderWidth"));
    if (borderWidth != 0) {
        painter.setPen(LinePen(borderWidth, Style(json, "borderStyle"), Colour(json, "borderColor"), Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(table.rect);
    }
    DrawTableHeader(painter, PixelFont(json, "font"), table);
    DrawTableRows(painter, json, entities, table);
}

// The -1 keeps hidden columns apart from shown ones of width 0: callers skip the first kind, while
// the second still gets its column rule.
int XTemplatePrint::ColumnWidth(const XTableLayout& table, const QString& key) const
{
    const QJsonObject column = table.columns.value(key).toObject();
    if (column.value(QStringLiteral("hidden")).toBool())
        return -1;
    return qMax(0, ToPixel(Mm(column.value(QStringLiteral("width")))));
}

void XTemplatePrint::DrawTableHeader(QPainter& painter, const QFont& font, const XTableLayout& table)
{
    // Every shown column's title, side by side from the left edge; hidden columns take no room.
    painter.setFont(font);
    painter.setPen(table.fontColour);
    int cellLeft = table.rect.left();
    for (const QString& key : table.keys) {
        const int cellWidth = ColumnWidth(table, key);
        if (cellWidth < 0)
            continue;
        DrawTextByRect(painter, QRect(cellLeft, table.rect.top(), cellWidth, table.headerHeight),
                       table.columns.value(key).toObject().value(QStringLiteral("title")).toString());
        cellLeft += cellWidth;
    }
}

void XTemplatePrint::DrawTableRows(QPainter& painter, const QJsonObject& json, const QList<XBaseEntity*>& entities,
                                   const XTableLayout& table)
{
    // This page's entities, then (without auto rows) empty ruled rows up to the row count.
    const int gridWidth = qMax(0, Pixels(json, "gridlineWidth"));
    const QPen gridPen = LinePen(gridWidth, Style(json, "gridlineStyle"), Colour(json, "gridlineColor"), Qt::MiterJoin);
    const QFont unitFont = PixelFont(json, "unitFont");
    const QRect& rect = table.rect;
    for (int r = 0; r < table.rows; ++r) {
        // Null means either a row past the last entity or an empty entry in the list; both have
        // nothing to fill the cells with.
        XBaseEntity* entity = r < entities.size() ? entities.at(r) : nullptr;
        if (table.autoRow && !entity)
            break;
        // With the table's top at 100, a header of 30 and rows of 20, row 2 starts at 170.
        const int rowTop = rect.top() + table.headerHeight + table.rowHeight * r;
        if (gridWidth != 0) {
            painter.setPen(gridPen);
            // The rule runs along the top of each row, so the one of row 0 parts the header from
            // the body. The bottom edge is left to the border.
            painter.drawLine(QPoint(rect.left(), rowTop), QPoint(rect.left() + rect.width(), rowTop));
        }
        int cellLeft = rect.left();
        for (const QString& key : table.keys) {
            const int cellWidth = ColumnWidth(table, key);
            if (cellWidth < 0)
                continue;
            // A row without an entity still walks the columns, because row 0 must draw the column
            // rules even when the table is empty.
            if (entity)
                DrawCell(painter, unitFont, table.fontColour, QRect(cellLeft, rowTop, cellWidth, table.rowHeight),
                         entity, key);
            // Column rules once, over the whole table: at every shown column but the first key's.
            if (r == 0 && gridWidth != 0 && key != table.keys.first()) {
                painter.setPen(gridPen);
                painter.drawLine(QPoint(cellLeft, rect.top()), QPoint(cellLeft, rect.top() + rect.height()));
            }
            cellLeft += cellWidth;
        }
    }
}

// Divides the item's box into a fixed grid and fills it row by row with one entity per cell.
// Entities beyond the last cell are not drawn.
void XTemplatePrint::DrawImageTable(QPainter& painter, XPrintWidgetEntity* item, const XPageState& state)
{
    const QJsonObject& json = item->GetJsonObject();
    const int rowCount = Count(Value(json, "rowCount"));
    const int colCount = Count(Value(json, "colCount"));
    if (rowCount <= 0 || colCount <= 0)
        return;
    const QRect rect(Pixels(json, "x"), Pixels(json, "y") + int(state.growth), qMax(0, Pixels(json, "width")),
                     qMax(0, Pixels(json, "height")));
    // Kept as doubles so that rounding does not add up over the columns: 100 pixels in 3 columns
    // put the third at 66.67, not at 66.
    const double cellWidth = double(rect.width()) / colCount;
    const double cellHeight = double(rect.height()) / rowCount;
    const int lineHeight = ToPixel(5.29);
    const QJsonObject lines = Value(json, "rows").toObject();
    const QList<QString> keys = qav::core::XJsonTool::GetJsonObjectSortList(lines);
    const QList<XBaseEntity*>& entities = item->GetTableItemList();

    // Cells: one entity each, its lines stacked from the cell's top; images take the room left.
    const int cells = qMin(entities.size(), rowCount * colCount);
    for (int index = 0; index < cells; ++index) {
        XBaseEntity* entity = entities.at(index);
        if (!entity)
            continue;
        // Remainder and quotient turn the index into a place: with 3 columns, entity 4 goes to
        // column 1 of row 1, both counted from 0.
        const double cellLeft = rect.left() + (index % colCount) * cellWidth;
        double lineTop = rect.top() + (index / colCount) * cellHeight;
        for (const QString& key : keys) {
            bool ok = false;
            const QVariant value = PropertyValue(entity, key, ok);
            if (XPrintWidgetEntity::GetIsImg(key)) {
                // The picture gets what the other keys leave over: a cell 100 high with 3 keys and
                // text lines of 20 leaves 60. When the text lines alone need more than the cell,
                // the height is 0.
                const double height = qMax(0.0, cellHeight - (keys.size() - 1) * lineHeight);
                const QPixmap pixmap = ok ? ToPixmap(value) : QPixmap();
                DrawPixmapFitted(painter, QRect(int(cellLeft), int(lineTop), int(cellWidth), int(height)), pixmap);
                lineTop += height;
            } else {
                QFont font;
                qav::core::XDataTypeTool::JsonObjectToFont(
                    font, lines.value(key).toObject().value(QStringLiteral("font")).toObject());
                font.setPointSize(qBound(1, font.pointSize() > 0 ? font.pointSize() : 9, MAX_POINT_SIZE));
                painter.setFont(font);
                if (ok)
                    painter.drawText(QRectF(cellLeft, lineTop, cellWidth, lineHeight), Qt::AlignCenter, value.toString());
                // The line is used up even when the property was not delivered, so the lines below
                // keep the same place in every cell.
                lineTop += lineHeight;
            }
        }
    }
    // Grid inside the border, then the border.
    const int borderWidth = qMax(0, Pixels(json, "borderWidth"));
    const int gridWidth = qMax(0, Pixels(json, "gridlineWidth"));
    const Qt::PenStyle gridStyle = Style(json, "gridlineStyle");
    if (gridWidth > 0 && gridStyle != Qt::NoPen) {
        const QRect inner = rect.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
        painter.setPen(LinePen(gridWidth, gridStyle, Colour(json, "gridlineColor"), Qt::MiterJoin));
        // Only inner lines are drawn, so 3 columns give 2 of them; the outer edges belong to the
        // border.
        for (int k = 1; k < colCount; ++k) {
            const int x = int(inner.left() + k * cellWidth);
            painter.drawLine(QPoint(x, inner.top()), QPoint(x, inner.top() + inner.height()));
        }
        for (int k = 1; k < rowCount; ++k) {
            const int y = int(inner.top() + k * cellHeight);
            painter.drawLine(QPoint(inner.left(), y), QPoint(inner.left() + inner.width(), y));
        }
    }
    DrawBorder(painter, json, rect);
}

// Reads the slices, turns their values into shares and leaves the painting to XPieChart, between
// the item's own background and border.
void XTemplatePrint::DrawPieChart(QPainter& painter, const QJsonObject& json, const XPageState& state)
{
    const QRect rect(Pixels(json, "x"), int(Pixels(json, "y") + state.growth), qMax(0, Pixels(json, "width")),
                     qMax(0, Pixels(json, "height")));
    const QFont font = PixelFont(json, "font");
    const QColor fontColour = Colour(json, "fontColor").isValid() ? Colour(json, "fontColor") : QColor(Qt::black);

    const QJsonObject entries = Value(json, "pieChartData").toObject();
    QList<XPieChart::XPieChartData> slices;
    double sum = 0.0;
    for (const QString& key : qav::core::XJsonTool::GetJsonObjectSortList(entries)) {
        if (slices.size() >= MAX_LINES)
            break;
        const QJsonObject entry = entries.value(key).toObject();
        XPieChart::XPieChartData slice;
        slice.title = key;
        slice.value = entry.value(QStringLiteral("value")).toDouble();
        slice.ratio = entry.value(QStringLiteral("scale")).toDouble();
        const QColor colour(entry.value(QStringLiteral("color")).toString());
        // An unreadable colour leaves the slice with the default of its type.
        if (colour.isValid())
            slice.color = colour;
        // One NaN or infinite value in the sum would spoil the share of every slice, so such an
        // entry is dropped whole.
        if (!qIsFinite(slice.value) || !qIsFinite(slice.ratio))
            continue;
        sum += slice.value;
        slices.append(slice);
    }
    // Shares follow the values; with (nearly) nothing to share, the stored shares stand.
    if (qAbs(sum) >= 0.01) {
        // Values of 30 and 10 become shares of 0.75 and 0.25, whatever "scale" said. The threshold
        // above also keeps this division away from zero.
        for (XPieChart::XPieChartData& slice : slices)
            slice.ratio = slice.value / sum;
    }
    Fill(painter, rect, Colour(json, "backgroundColor"));
    XPieChart::Draw(painter, rect, QString(), slices, QList<QColor>(), Value(json, "isDrawPercentage").toBool(),
                    Value(json, "isScalePosition").toBool(), WholeMmPixels(json, "textDev"),
                    WholeMmPixels(json, "percentageDev"), WholeMmPixels(json, "rectDev"), font, fontColour, font,
                    fontColour);
    DrawBorder(painter, json, rect);
}

// The picture is the content the fill stored in the item; content that holds no picture is passed
// on as a null pixmap. No background or border is drawn for this type.
void XTemplatePrint::DrawImage(QPainter& painter, XPrintWidgetEntity* item, const XPageState& state)
{
    const QJsonObject& json = item->GetJsonObject();
    DrawPixmapFitted(painter,
                     QRect(Pixels(json, "x"), Pixels(json, "y") + int(state.growth), qMax(0, Pixels(json, "width")),
                           qMax(0, Pixels(json, "height"))),
                     ToPixmap(item->GetPrintContent()));
}

} // namespace qav::ui::print
