// The table item of the print designer.
#include "api_cpp/ui/print/x_table_item.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include <QHeaderView>
#include <QTableWidget>
#include <QtMath>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XDataTypeTool;
using qav::core::XEntityProperty;
using qav::core::XLanguage;

namespace {
// Shows a QTableWidget on the designer's canvas as a preview of a printed table and keeps its
// layout, style and column data in step with the item's properties. Each header item carries its
// column's key, order number, width and hidden flag in data roles, and these, not the widget's
// geometry, are what is saved and shown in the property sheet. m_ratioMap holds each column's
// share of the width by key; with m_autoZoom on, a resize turns the shares into pixels and divides
// the height among header and rows. Appearance changes arrive as base class signals and end in the
// style sheet.
const QString TABLE = QStringLiteral("QTableWidget");
const QString HEADER = QStringLiteral("QHeaderView");
const QString SECTION = QStringLiteral("QHeaderView::section");
const QString CELL = QStringLiteral("QTableWidget::item");

// A width as style text: rounded to the nearest pixel, halves upwards.
QString PixelText(double width) { return QString::number(qFloor(width + 0.5)) + QStringLiteral("px"); }

// Returns "none" and not an empty text, so that taking strike-out and underline away again
// overwrites the decoration set before. With both flags on, the two words are joined by a space.
QString TextDecoration(const QFont& font)
{
    QString text;
    if (font.strikeOut())
        text += QStringLiteral("line-through ");
    if (font.underline())
        text += QStringLiteral("underline ");
    return text.isEmpty() ? QStringLiteral("none") : text;
}
} // namespace

// Builds one column for each entry of the entity's column list, 20 pixels wide and with an equal
// share of the width; without an entity the table has no columns. The appearance is applied by
// hand, then the signals are connected, and the stored properties come last so that they override
// these defaults.
XTableItem::XTableItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_table(new QTableWidget), m_unitFont(QStringLiteral("宋体"))
{
    if (entity)
        m_pagingPtId = entity->GetPrintTemplateId();
    const QList<qav::entity::print::XPrintWidgetEntity*> columns =
        entity ? entity->GetTableColumnsList() : QList<qav::entity::print::XPrintWidgetEntity*>();
    const int n = columns.size();

    m_table->setRowCount(m_rows);
    m_table->setColumnCount(n);
    m_table->setAutoFillBackground(false);
    // The item's rectangle, not the widget's size hints, decides the size.
    m_table->setMinimumSize(1, 1);
    m_table->resize(20 * n, 100);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    // The grid lines are drawn as borders of the header sections and cells through the style
    // sheet, which gives them their own colour, width and style; the widget's built-in grid would
    // be drawn in addition.
    m_table->setShowGrid(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionsClickable(false);
    // Without this the headers would enforce the style's minimum section size, and narrow columns
    // or rows of 1 pixel would come out larger than calculated.
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->verticalHeader()->setMinimumSectionSize(0);
    SetHeaderHeight(20);
    for (int i = 0; i < n; ++i) {
        auto* header = new QTableWidgetItem(columns.at(i)->GetEntityPropertyTitle());
        header->setData(KEY_ROLE, columns.at(i)->GetEntityPropertyName());
        header->setData(INDEX_ROLE, i);
        header->setData(WIDTH_ROLE, 20);
        header->setData(HIDDEN_ROLE, false);
        m_table->setHorizontalHeaderItem(i, header);
        m_table->setColumnWidth(i, 20);
        // The shares of the visible columns are meant to add up to 1: four columns get 0.25 each.
        // With no columns the loop does not run, so there is no division by zero.
        m_ratioMap.insert(columns.at(i)->GetEntityPropertyName(), 1.0 / n);
    }
    // The columns and their shares are set up before this call, because a resize of the item runs
    // resizeEvent, which lays the columns out from m_ratioMap.
    setWidget(m_table);

    // OnFontChanged reads the pixel size, which is -1 for a font sized in points, so the size is
    // converted first. QFont accepts only pixel sizes above zero, hence the check.
    QFont headerFont = m_font;
    const int pixels = GetPixelSizeByGraphicsViewPointSize(m_font.pointSizeF());
    if (pixels > 0)
        headerFont.setPixelSize(pixels);
    OnFontChanged(headerFont);
    // m_unitFont already holds this font; going through SetProperty is what writes it into the
    // cells' style.
    SetProperty(QStringLiteral("unitFont"), QFont(QStringLiteral("宋体")));
    OnBackgroundColorChanged(m_backgroundColor);
    OnBorderColorChanged(m_borderColor);
    OnBorderWidthChanged(m_borderWidth);
    OnBorderStyleChanged(Qt::PenStyle(m_borderStyle));
    OnGridlineColorChanged(m_gridlineColor);
    OnGridlineWidthChanged(m_gridlineWidth);
    OnGridlineStyleChanged(Qt::PenStyle(m_gridlineStyle));

    connect(this, &XBaseWidget::SendBackgroundColorChanged, this, &XTableItem::OnBackgroundColorChanged);
    connect(this, &XBaseWidget::SendBorderColorChanged, this, &XTableItem::OnBorderColorChanged);
    connect(this, &XBaseWidget::SendBorderWidthChanged, this, &XTableItem::OnBorderWidthChanged);
    connect(this, &XBaseWidget::SendBorderStyleChanged, this, &XTableItem::OnBorderStyleChanged);
    connect(this, &XBaseWidget::SendGridlineColorChanged, this, &XTableItem::OnGridlineColorChanged);
    connect(this, &XBaseWidget::SendGridlineWidthChanged, this, &XTableItem::OnGridlineWidthChanged);
    connect(this, &XBaseWidget::SendGridlineStyleChanged, this, &XTableItem::OnGridlineStyleChanged);
    connect(this, &XBaseWidget::SendFontChanged, this, &XTableItem::OnFontChanged);
    UpdatePropertyByJson();
}

XTableItem::~XTableItem() = default;

// Keeps m_headerHeight and the widget's header equal, so other methods can calculate with the
// member. Negative heights become 0.
void XTableItem::SetHeaderHeight(int height)
{
    m_headerHeight = qMax(0, height);
    m_table->horizontalHeader()->setFixedHeight(m_headerHeight);
}

// Adds up the rows that the widget really holds, which can be fewer than m_rows.
int XTableItem::GetTableHeight() const
{
    int height = m_headerHeight;
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    return height;
}

int XTableItem::GetTableWidth() const
{
    int width = 0;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        if (!m_table->isColumnHidden(column))
            width += m_table->columnWidth(column);
    }
    return width;
}

// Gives all rows the same whole number of pixels, then sets the item's height to what the rows and
// header really take. With a header of 20 and 4 rows, a height of 105 gives rows of 21 and an item
// height of 104.
void XTableItem::SetTableHeight(double height)
{
    const int rows = m_table->rowCount();
    if (rows == 0) { // no body rows to share the height: the header takes it all
        SetHeaderHeight(int(height));
        SetProperty(QStringLiteral("height"), m_headerHeight);
        return;
    }
    // Each row keeps at least 1 pixel: with a header of 20 and 4 rows, any height below 24 gives
    // rows of 1.
    const int rowHeight = height < m_headerHeight + rows ? 1 : int((height - m_headerHeight) / rows);
    int sum = 0;
    for (int row = 0; row < rows; ++row) {
        m_table->setRowHeight(row, rowHeight);
        sum += rowHeight;
    }
    SetProperty(QStringLiteral("height"), m_headerHeight + sum);
}

void XTableItem::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    UpdateTableColWidthAndRowHeight();
    XBaseWidget::resizeEvent(event);
}

// Width and visibility belong to a position in the widget, not to the header item, so they have to
// be set again from the item's roles whenever a header lands on a position. The table takes
// ownership of the header.
void XTableItem::SetColumn(int column, QTableWidgetItem* header)
{
    m_table->setHorizontalHeaderItem(column, header);
    m_table->setColumnWidth(column, header->data(WIDTH_ROLE).toInt());
    m_table->setColumnHidden(column, header->data(HIDDEN_ROLE).toBool());
}

// Columns are looked up by key because their position changes when they are reordered. Returns -1
// when no header has the key.
int XTableItem::FindColumn(const QString& key) const
{
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const QTableWidgetItem* header = m_table->horizontalHeaderItem(column);
        if (header && header->data(KEY_ROLE).toString() == key)
            return column;
    }
    return -1;
}

// Tries the base class first, then the table's own names, and treats what remains as a column key
// with an attribute. Several branches call SetProperty or the layout methods again, because one
// value determines others.
bool XTableItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("headerHeight")) {
        SetHeaderHeight(value.toInt());
        SetProperty(QStringLiteral("rows"), m_rows);
    } else if (key == QLatin1String("rowHeight")) {
        for (int row = 0; row < m_table->rowCount(); ++row)
            m_table->setRowHeight(row, value.toInt());
    } else if (key == QLatin1String("autoZoom")) {
        m_autoZoom = value.toBool();
        // The shares are taken from the present widths before the refit, so switching the option
        // on keeps the columns' proportions. When it is switched off, the refit returns at once.
        UpdateColWidthRatio(QString(), 0);
        UpdateTableColWidthAndRowHeight();
    } else if (key == QLatin1String("autoRow")) {
        m_autoRow = value.toBool();
    } else if (key == QLatin1String("pagingPtId")) {
        m_pagingPtId = value.toString();
    } else if (key == QLatin1String("columns")) {
        // The object's keys become the column keys, and their sorted order gives the positions.
        // Replacing the header items drops the old column data, including what the constructor
        // took from the entity. "index" is the user's order number and is kept apart from the
        // position.
        const QJsonObject columns = QJsonObject::fromVariantMap(value.toMap());
        const QList<QString> keys = qav::core::XJsonTool::GetJsonObjectSortList(columns);
        m_table->setColumnCount(keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            const QJsonObject column = columns.value(keys.at(i)).toObject();
            auto* header = new QTableWidgetItem(column.value(QStringLiteral("title")).toString());
            header->setData(KEY_ROLE, keys.at(i));
            header->setData(INDEX_ROLE, column.value(QStringLiteral("index")).toInt());
            header->setData(WIDTH_ROLE, column.value(QStringLiteral("width")).toInt());
            header->setData(HIDDEN_ROLE, column.value(QStringLiteral("hidden")).toBool());
            SetColumn(i, header);
        }
        // The stored widths are what the user set: the shares follow them, so that a reopened
        // template (whose "autoZoom" came first and spread the columns evenly) keeps them.
        UpdateColWidthRatio(QString(), 0);
    } else if (key == QLatin1String("rows")) {
        // The height is read first because removing the rows discards it; it is given to the new
        // rows at the end. m_rows keeps the full number asked for, while the widget gets no more
        // than MAX_SHOWN_LINES rows.
        const int height = m_table->rowCount() > 0 ? m_table->rowHeight(0) : 0;
        m_rows = qMax(0, value.toInt());
        m_table->setRowCount(0);
        m_table->setRowCount(qMin(m_rows, MAX_SHOWN_LINES));
        SetProperty(QStringLiteral("rowHeight"), height);
    } else if (key == QLatin1String("unitFont")) {
        // The font comes either as a QFont, as from the constructor, or as a map in the form that
        // is saved as JSON. A value of another kind leaves the font unchanged.
        if (value.userType() == QMetaType::QFont)
            m_unitFont = value.value<QFont>();
        else if (value.canConvert<QVariantMap>())
            XDataTypeTool::JsonObjectToFont(m_unitFont, QJsonObject::fromVariantMap(value.toMap()));
        ApplyCellFont();
    } else {
        return SetColumnProperty(key, value);
    }
    return true;
}

bool XTableItem::SetColumnProperty(const QString& key, const QVariant& value)
{
    // Splits at the last underscore, so a column key may contain underscores itself:
    // "unit_price_width" means the attribute "width" of the column "unit_price".
    const int split = key.lastIndexOf(QLatin1Char('_'));
    if (split < 0)
        return false;
    const int column = FindColumn(key.left(split));
    if (column < 0)
        return false;
    QTableWidgetItem* header = m_table->horizontalHeaderItem(column);
    const QString attribute = key.mid(split + 1);
    if (attribute == QLatin1String("title")) {
        header->setText(value.toString());
    } else if (attribute == QLatin1String("width")) {
        // Must run before the column gets its new width, because the new share is calculated from
        // the old one. With m_autoZoom on, the refit below then sets the final widths from the
        // shares.
        UpdateColWidthRatio(key.left(split), value.toInt());
        m_table->setColumnWidth(column, value.toInt());
        header->setData(WIDTH_ROLE, value.toInt());
        UpdateTableColWidthAndRowHeight();
    } else if (attribute == QLatin1String("hidden")) {
        const bool hidden = value.toBool();
        // Remembered so that only a real change from hidden to visible redistributes the shares;
        // setting "hidden" to false on a visible column must not scale them again. ShowColumnAgain
        // runs after the column is visible, since it counts the visible columns.
        const bool wasHidden = m_table->isColumnHidden(column);
        m_table->setColumnHidden(column, hidden);
        header->setData(HIDDEN_ROLE, hidden);
        if (wasHidden && !hidden)
            ShowColumnAgain(column);
        UpdateTableColWidthAndRowHeight();
    } else if (attribute == QLatin1String("index")) {
        header->setData(INDEX_ROLE, value.toInt());
        QList<QTableWidgetItem*> headers;
        // The headers are taken out before sorting, because setting a header item deletes the one
        // it replaces. Between here and SetColumn the list alone holds them.
        for (int i = 0; i < m_table->columnCount(); ++i)
            headers.append(m_table->takeHorizontalHeaderItem(i));
        // The sort is stable, so columns with equal numbers keep their present order. With A, B
        // and C numbered 0, 1 and 2, setting C to 0 gives A, C, B. The numbers themselves are not
        // reassigned.
        std::stable_sort(headers.begin(), headers.end(), [](const QTableWidgetItem* a, const QTableWidgetItem* b) {
            return a->data(INDEX_ROLE).toInt() < b->data(INDEX_ROLE).toInt();
        });
        for (int i = 0; i < headers.size(); ++i)
            SetColumn(i, headers.at(i));
    }
    return true;
}

// Gives a column that was hidden a share again and shrinks the other visible columns in
// proportion, so that the total is 1. In an item 200 wide, a stored width of 50 gives a share of
// 0.25, and two others with 0.5 each go down to 0.375.
void XTableItem::ShowColumnAgain(int column)
{
    const QString key = m_table->horizontalHeaderItem(column)->data(KEY_ROLE).toString();
    const double itemWidth = GetRect().width();
    // Read from the header's role because the widget reports a width of 0 for a hidden column.
    const int stored = m_table->horizontalHeaderItem(column)->data(WIDTH_ROLE).toInt();
    int visible = 0;
    for (int i = 0; i < m_table->columnCount(); ++i)
        visible += m_table->isColumnHidden(i) ? 0 : 1;
    // Its stored width where that fits in the item, else an even part of the item's width.
    double share = itemWidth >= 1 && stored >= 1 && stored < itemWidth ? stored / itemWidth : 1.0 / qMax(1, visible);
    double others = 0.0;
    for (int i = 0; i < m_table->columnCount(); ++i) {
        const QString other = m_table->horizontalHeaderItem(i)->data(KEY_ROLE).toString();
        if (i != column && !m_table->isColumnHidden(i) && other != key)
            others += m_ratioMap.value(other);
    }
    if (others > 0) {
        for (int i = 0; i < m_table->columnCount(); ++i) {
            const QString other = m_table->horizontalHeaderItem(i)->data(KEY_ROLE).toString();
            if (i != column && !m_table->isColumnHidden(i) && other != key)
                m_ratioMap.insert(other, m_ratioMap.value(other) * (1.0 - share) / others);
        }
    } else {
        // The other visible columns have no share that could be scaled, or there are none, so this
        // column takes the whole width.
        share = 1.0;
    }
    m_ratioMap.insert(key, share);
    if (!m_autoZoom) // without refit the column shows its stored width
        m_table->setColumnWidth(column, qMax(1, stored));
}

// With an empty key, recalculates the shares of all visible columns from their present widths: 30,
// 50 and 20 become 0.3, 0.5 and 0.2. With a key, changes that column's share for a new width and
// lets the columns to its right make up the difference. Hidden columns keep the share they had in
// the first case.
void XTableItem::UpdateColWidthRatio(const QString& key, int width)
{
    const int count = m_table->columnCount();
    if (key.isEmpty()) {
        int total = 0;
        for (int i = 0; i < count; ++i)
            total += m_table->isColumnHidden(i) ? 0 : m_table->columnWidth(i);
        for (int i = 0; i < count; ++i) {
            if (!m_table->isColumnHidden(i))
                m_ratioMap.insert(m_table->horizontalHeaderItem(i)->data(KEY_ROLE).toString(),
                                  total < 1 ? 0.0 : double(m_table->columnWidth(i)) / total);
        }
        return;
    }
    const double old = m_ratioMap.value(key, 0.0);
    double delta = 0.0;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        if (m_table->isColumnHidden(i))
            continue;
        const QString columnKey = m_table->horizontalHeaderItem(i)->data(KEY_ROLE).toString();
        if (found) {
            m_ratioMap.insert(columnKey, m_ratioMap.value(columnKey) + delta);
            continue;
        }
        if (columnKey != key)
            continue;
        // The last column has no column to its right that could absorb the change, so its share
        // stays. This return also keeps the divisor below at 1 or more.
        if (i == count - 1)
            return;
        const int current = m_table->columnWidth(i);
        const double itemWidth = GetRect().width();
        // A column of no width has no share to scale: its new share is its part of the item.
        const double share = current > 0 ? width * old / current : (itemWidth > 0 ? width / itemWidth : 0.0);
        m_ratioMap.insert(key, share);
        // With four visible columns of 50 pixels and 0.25 each, widening the first to 80 gives it
        // 0.4, and the other three lose 0.05 each. Columns to the left are not touched.
        delta = (old - share) / (count - 1 - i);
        found = true;
    }
}

// Turns the shares into whole pixels for the item's present size and records the widths in the
// header roles, so that a save contains what is shown. Does nothing unless m_autoZoom is on, in
// which case widths and heights follow the item.
void XTableItem::UpdateTableColWidthAndRowHeight()
{
    if (!m_autoZoom)
        return;
    const QRectF rect = GetRect();
    double sum = 0.0;
    int last = -1;
    for (int i = 0; i < m_table->columnCount(); ++i) {
        if (m_table->isColumnHidden(i))
            continue;
        QTableWidgetItem* header = m_table->horizontalHeaderItem(i);
        const QString key = header->data(KEY_ROLE).toString();
        if (m_ratioMap.contains(key)) {
            const int width = int(rect.width() * m_ratioMap.value(key));
            m_table->setColumnWidth(i, width);
            header->setData(WIDTH_ROLE, width);
        }
        sum += m_table->columnWidth(i);
        last = i;
    }
    // Cutting to whole pixels loses a little, and a hidden column's share is not used; the last
    // visible column takes the remainder. Three equal columns in a width of 100 get 33 each, and
    // the last is then set to 34.
    if (last >= 0 && !qav::core::XGeometricTool::GetDoubleEqual(sum, rect.width(), 0)) {
        const int width = int(rect.width() - sum + m_table->columnWidth(last));
        m_table->setColumnWidth(last, width);
        m_table->horizontalHeaderItem(last)->setData(WIDTH_ROLE, width);
    }
    const int rows = m_table->rowCount();
    // The header counts as one more row, so the divisor is at least 1, and it takes what rounding
    // leaves over. A height of 103 with 3 rows gives rows of 25 and a header of 28.
    const int rowHeight = int(rect.height() / (rows + 1));
    SetHeaderHeight(int(rect.height() - rowHeight * rows));
    for (int row = 0; row < rows; ++row)
        m_table->setRowHeight(row, rowHeight);
}

// m_unitFont keeps its size in points and is converted to canvas pixels here, unlike the header
// font, which must reach OnFontChanged with a pixel size.
void XTableItem::ApplyCellFont()
{
    SetStyleSheetProperty(CELL, QStringLiteral("font-family"), m_unitFont.family());
    SetStyleSheetProperty(CELL, QStringLiteral("font-size"),
                          QString::number(GetPixelSizeByGraphicsViewPointSize(m_unitFont.pointSizeF())) + QStringLiteral("px"));
    SetStyleSheetProperty(CELL, QStringLiteral("font-weight"), QString::number(m_unitFont.weight()));
    SetStyleSheetProperty(CELL, QStringLiteral("text-decoration"), TextDecoration(m_unitFont));
    UpdateStyleSheet();
}

void XTableItem::OnFontChanged(const QFont& font)
{
    SetStyleSheetProperty(SECTION, QStringLiteral("font-family"), font.family());
    SetStyleSheetProperty(SECTION, QStringLiteral("font-size"), QString::number(font.pixelSize()) + QStringLiteral("px"));
    SetStyleSheetProperty(SECTION, QStringLiteral("font-weight"), QString::number(font.weight()));
    SetStyleSheetProperty(SECTION, QStringLiteral("text-decoration"), TextDecoration(font));
    UpdateStyleSheet();
}

void XTableItem::OnBackgroundColorChanged(const QColor& color)
{
    // The table itself stays transparent and only header and cells are coloured, so the part of
    // the item that they do not cover shows what lies behind it.
    SetStyleSheetProperty(TABLE, QStringLiteral("background-color"), XDataTypeTool::GetRgba(Qt::transparent, true));
    for (const QString& selector : {HEADER, SECTION, CELL})
        SetStyleSheetProperty(selector, QStringLiteral("background-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XTableItem::OnBorderColorChanged(const QColor& color)
{
    SetStyleSheetProperty(TABLE, QStringLiteral("border-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XTableItem::OnBorderWidthChanged(double width)
{
    SetStyleSheetProperty(TABLE, QStringLiteral("border-width"), PixelText(width));
    UpdateStyleSheet();
}

void XTableItem::OnBorderStyleChanged(Qt::PenStyle style)
{
    SetStyleSheetProperty(TABLE, QStringLiteral("border-style"), XDataTypeTool::QtPenStyleToCssStyle(style));
    UpdateStyleSheet();
}

// Puts the same value on header sections and cells, so that the lines continue from one to the
// other. It does not refresh the widget's style; the caller calls UpdateStyleSheet once after its
// last change.
void XTableItem::SetGridlineStyle(const QString& property, const QString& value)
{
    SetStyleSheetProperty(SECTION, property, value);
    SetStyleSheetProperty(CELL, property, value);
}

void XTableItem::OnGridlineColorChanged(const QColor& color)
{
    SetGridlineStyle(QStringLiteral("border-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XTableItem::OnGridlineWidthChanged(double width)
{
    SetGridlineStyle(QStringLiteral("border-width"), PixelText(width));
    // Only the right and bottom borders are drawn. If neighbouring cells both drew their shared
    // edge, a line of 1 pixel would appear 2 pixels wide.
    SetGridlineStyle(QStringLiteral("border-left-width"), QStringLiteral("0px"));
    SetGridlineStyle(QStringLiteral("border-top-width"), QStringLiteral("0px"));
    UpdateStyleSheet();
}

void XTableItem::OnGridlineStyleChanged(Qt::PenStyle style)
{
    SetGridlineStyle(QStringLiteral("border-style"), XDataTypeTool::QtPenStyleToCssStyle(style));
    UpdateStyleSheet();
}

void XTableItem::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XBaseWidget::GetEntityProperty(rows);
    for (XEntityProperty& row : rows) {
        if (row.propertyName == QLatin1String("font")) { // the base's font is the header's
            row.title = XEntityProperty({254, 207}, QVariant()).title;
            break;
        }
    }
    const int rowHeight = m_table->rowCount() > 0 ? m_table->rowHeight(0) : 0;
    rows.append(XEntityProperty({QStringLiteral("单元格"), 207}, QStringLiteral("unitFont"), m_unitFont,
                                {}, false, 0, 0, QString()));
    // Header and row height pass m_autoZoom where the other rows pass false, because with that
    // option on both are calculated from the item's height and an entered value would not survive
    // the next refit.
    rows.append(XEntityProperty(QVector<QVariant>{1402}, QStringLiteral("headerHeight"), m_headerHeight, {}, m_autoZoom, -99999,
                                99999, QString()));
    rows.append(XEntityProperty(QVector<QVariant>{1403}, QStringLiteral("rowHeight"), rowHeight, {}, m_autoZoom, -99999, 99999,
                                QString()));
    rows.append(XEntityProperty(QVector<QVariant>{1240, 73}, QStringLiteral("rows"), m_rows, {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty(QVector<QVariant>{1464, 768}, QStringLiteral("autoZoom"), m_autoZoom, {}, false, 0, 0, QString()));
    QVector<QVariant> autoRowTitle = QVector<QVariant>{1464, 76, 77};
    autoRowTitle.append(QStringLiteral("行"));
    rows.append(XEntityProperty(autoRowTitle, QStringLiteral("autoRow"), m_autoRow, {}, false, 0, 0, QString()));
    // The property's value is the template's id, while the list pairs each id with the template's
    // name.
    XEntityProperty paging(QVector<QVariant>{1465, 1330}, QStringLiteral("pagingPtId"), m_pagingPtId, {}, false, 0, 0, QString());
    paging.isEnum = true;
    paging.isEnumTextOnly = true;
    if (XGraphicsView* view = GetGraphicsView()) { // without a canvas there is nothing to choose from
        for (const auto* printTemplate : view->GetPagingPrintTemplateList())
            paging.enumParams.Append(printTemplate->GetId(), printTemplate->GetName());
    }
    rows.append(paging);
    for (int i = 0; i < m_table->columnCount(); ++i) {
        const QTableWidgetItem* header = m_table->horizontalHeaderItem(i);
        // The keys built here are the ones that SetColumnProperty splits again. Width, hidden flag
        // and order number come from the roles, so a hidden column still shows its stored width.
        const QString key = header->data(KEY_ROLE).toString();
        const QString title = header->text();
        rows.append(XEntityProperty({title, 254}, key + QStringLiteral("_title"), title, {}, false, 1, 50,
                                    QString()));
        rows.append(XEntityProperty({title, 210}, key + QStringLiteral("_width"),
                                    header->data(WIDTH_ROLE), {}, false, 1, 500, QString()));
        rows.append(XEntityProperty({title, 1438}, key + QStringLiteral("_hidden"),
                                    header->data(HIDDEN_ROLE), {}, false, 0, 0, QString()));
        rows.append(XEntityProperty({title, 1415}, key + QStringLiteral("_index"),
                                    header->data(INDEX_ROLE), {}, false, -99999, 99999, QString()));
    }
}

// Writes the table's state after the base's properties and returns the next free sort number. If
// the base returns 20, "headerHeight" gets 20, "unitFont" gets 27 and the result is 28.
int XTableItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    QJsonObject columns;
    for (int i = 0; i < m_table->columnCount(); ++i) {
        const QTableWidgetItem* header = m_table->horizontalHeaderItem(i);
        // The object is keyed by column key and does not keep the order of insertion, so the
        // present position is stored as "sort", next to the user's "index".
        columns.insert(header->data(KEY_ROLE).toString(),
                       QJsonObject{{QStringLiteral("title"), header->text()},
                                   {QStringLiteral("width"), header->data(WIDTH_ROLE).toInt()},
                                   {QStringLiteral("hidden"), header->data(HIDDEN_ROLE).toBool()},
                                   {QStringLiteral("index"), header->data(INDEX_ROLE).toInt()},
                                   {QStringLiteral("sort"), i}});
    }
    QJsonObject unitFont;
    XDataTypeTool::FontToJsonObject(unitFont, m_unitFont);
    AppendJsonProperty(json, QStringLiteral("headerHeight"), m_headerHeight, sort++);
    // Saves the number of rows asked for, not the possibly smaller number shown. The first row's
    // height below can stand for all, because the methods here give every row the same height.
    AppendJsonProperty(json, QStringLiteral("rows"), m_rows, sort++);
    AppendJsonProperty(json, QStringLiteral("rowHeight"), m_table->rowCount() > 0 ? m_table->rowHeight(0) : 0, sort++);
    AppendJsonProperty(json, QStringLiteral("autoZoom"), m_autoZoom, sort++);
    AppendJsonProperty(json, QStringLiteral("autoRow"), m_autoRow, sort++);
    AppendJsonProperty(json, QStringLiteral("pagingPtId"), m_pagingPtId, sort++);
    AppendJsonProperty(json, QStringLiteral("columns"), columns, sort++);
    AppendJsonProperty(json, QStringLiteral("unitFont"), unitFont, sort++);
    return sort;
}

} // namespace qav::ui::print
