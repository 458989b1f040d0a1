// The image table item of the print designer.
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include "api_cpp/ui/print/x_image_item_delegate.h"
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QtMath>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XDataTypeTool;
using qav::core::XEntityProperty;
using qav::entity::print::XPrintWidgetEntity;

// Shows blocks of picture and text cells in an embedded table, where a picture cell carries a
// placeholder label instead of text. The first m_pwCount rows of column 0 form the master block:
// their item roles hold the cell data, and UpdateTableRowHeight copies their look into the other
// blocks and columns. SetProperty tries the base class first, then keys for the whole item, then
// keys for one cell, and GetEntityProperty and ProPertyToJson read the same state back. Border
// looks go through the style sheet, grid line looks through the delegate.
XImageItem::XImageItem(XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_table(new QTableWidget)
{
    const QList<XPrintWidgetEntity*> cells = entity ? entity->GetTableColumnsList() : QList<XPrintWidgetEntity*>();
    // The item starts out paging by the template it belongs to; a later "pagingPtId" property
    // replaces this.
    if (entity)
        m_pagingPtId = entity->GetPrintTemplateId();
    m_pwCount = cells.size();

    m_table->setRowCount(m_pwCount);
    m_table->setColumnCount(1);
    m_table->setAutoFillBackground(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->hide();
    // The headers' usual minimum section size would otherwise stop rows and columns from becoming
    // as small as the layout asks.
    m_table->verticalHeader()->setMinimumSectionSize(0);
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->setMinimumSize(int(m_textLineHeight), int(m_textLineHeight));

    const QFont pointFont(QStringLiteral("宋体"), 11);
    for (int i = 0; i < m_pwCount; ++i) {
        auto* item = new QTableWidgetItem(cells.at(i)->GetEntityPropertyTitle());
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(KEY_ROLE, cells.at(i)->GetEntityPropertyName());
        item->setData(INDEX_ROLE, i);
        item->setData(HIDDEN_ROLE, false);
        // The role keeps just the horizontal flag, here Qt::AlignHCenter, while the item itself is
        // centred both ways.
        item->setData(ALIGNMENT_ROLE, 4);
        SetCellFont(item, pointFont);
        m_table->setItem(i, 0, item);
        // The test reads KEY_ROLE, so it has to come after the key is stored. The text is emptied
        // so that nothing shows behind the placeholder.
        if (IsPictureCell(item)) {
            item->setText(QString());
            SetPlaceholder(i, 0, QSize(20, 20));
        }
    }
    // The delegate has to exist before the stored properties are applied, since the grid line
    // slots use it without a test.
    m_delegate = new XImageItemDelegate(this, m_table);
    m_table->setItemDelegate(m_delegate);
    setWidget(m_table);

    // Connected before UpdatePropertyByJson, so that border and grid line changes signalled while
    // it runs reach the slots.
    connect(this, &XBaseWidget::SendBorderColorChanged, this, &XImageItem::OnBorderColorChanged);
    connect(this, &XBaseWidget::SendBorderWidthChanged, this, &XImageItem::OnBorderWidthChanged);
    connect(this, &XBaseWidget::SendBorderStyleChanged, this, &XImageItem::OnBorderStyleChanged);
    connect(this, &XBaseWidget::SendGridlineColorChanged, this, &XImageItem::OnGridlineColorChanged);
    connect(this, &XBaseWidget::SendGridlineWidthChanged, this, &XImageItem::OnGridlineWidthChanged);
    connect(this, &XBaseWidget::SendGridlineStyleChanged, this, &XImageItem::OnGridlineStyleChanged);
    UpdatePropertyByJson();
    SetStyleSheetProperty(QStringLiteral("QTableWidget"), QStringLiteral("background-color"),
                          XDataTypeTool::GetRgba(Qt::transparent, true));
    UpdateStyleSheet();
}

XImageItem::~XImageItem() = default;

bool XImageItem::IsPictureCell(const QTableWidgetItem* item) const
{
    // A missing item counts as no picture cell, which lets callers pass the result of item()
    // directly.
    return item && XPrintWidgetEntity::GetIsImg(item->data(KEY_ROLE).toString());
}

// Only what the designer draws is capped; m_rowCount and m_colCount keep the full numbers, and
// those are what is saved.
int XImageItem::ShownBlocks() const { return qMin(m_rowCount, MAX_SHOWN_LINES); }
int XImageItem::ShownColumns() const { return qMin(m_colCount, MAX_SHOWN_LINES); }

void XImageItem::SetCellFont(QTableWidgetItem* item, const QFont& font) const
{
    // The role keeps the font as it was given, for saving and for the property list. The item gets
    // a copy sized in pixels for the canvas, so reading item->font() back would save the wrong
    // size.
    item->setData(FONT_ROLE, font);
    QFont shown = font;
    const int pixels = GetPixelSizeByGraphicsViewPointSize(font.pointSizeF());
    // QFont accepts only pixel sizes above zero; otherwise the copy keeps the size it came with.
    if (pixels > 0)
        shown.setPixelSize(pixels);
    item->setFont(shown);
}

void XImageItem::SetPlaceholder(int row, int column, const QSize& size)
{
    auto* label = new QLabel;
    const QPixmap pixmap(m_placeholderPath);
    // The aspect ratio is kept: a picture of 40 by 20 in a space of 20 by 20 becomes 20 by 10.
    // Without a loadable picture or a positive size the label stays empty.
    if (!pixmap.isNull() && size.width() > 0 && size.height() > 0)
        label->setPixmap(pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
    // The table takes ownership of the label and deletes the one it replaces, so repeated layouts
    // do not pile up labels.
    m_table->setCellWidget(row, column, label);
}

void XImageItem::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    XBaseWidget::resizeEvent(event);
    UpdateTableRowHeight();
}

// Works in passes. An item too narrow or too low for its cells has its width or height raised and
// the method returns, relying on the resulting resizeEvent to call it again; the cells are laid
// out once both sizes suffice.
void XImageItem::UpdateTableRowHeight()
{
    const double u = m_textLineHeight;
    const int blocks = ShownBlocks();
    const int columns = ShownColumns();
    const int cells = m_pwCount;
    const QRectF rect = GetRect();
    const double needWidth = u * columns;
    const double needHeight = blocks * cells * u;
    m_table->setMinimumSize(int(needWidth), int(needHeight));
    // The item is resized in whole units: once it has the truncated need it has all it can get.
    if (int(needWidth) > rect.width()) {
        SetProperty(QStringLiteral("width"), needWidth);
        return;
    }
    if (int(needHeight) > rect.height()) {
        SetProperty(QStringLiteral("height"), needHeight);
        return;
    }
    ++m_layoutCount;
    // Each block gets an equal share of the height, and the picture takes what the text lines
    // leave. With a height of 100, two blocks, three cells and a line height of 10, that is 50 -
    // 20 = 30. The formula reckons with one picture cell per block.
    const double picture = rect.height() / blocks - (cells - 1) * u;
    const int columnWidth = int(rect.width() / columns);
    const QSize pictureSize(columnWidth, int(picture));
    m_table->setColumnCount(columns);
    m_table->setRowCount(blocks * cells);
    for (int i = 0; i < columns; ++i) {
        m_table->setColumnWidth(i, columnWidth);
        for (int m = 0; m < blocks; ++m) {
            for (int j = 0; j < cells; ++j) {
                const QTableWidgetItem* first = m_table->item(j, 0);
                // Blocks lie one below the other: with three cells per block, cell 1 of block 2 is
                // table row 7.
                const int target = m * cells + j;
                const bool isPicture = IsPictureCell(first);
                // Row heights apply to the whole table row, so setting them in the first column is
                // enough.
                if (i == 0) {
                    m_table->setRowHeight(target, isPicture ? int(picture) : int(u));
                    if (isPicture)
                        SetPlaceholder(target, 0, pictureSize);
                    // Column 0 of block 0 is the master itself, so there is nothing to copy onto
                    // it.
                    if (m == 0)
                        continue;
                }
                QTableWidgetItem* copy = m_table->item(target, i);
                if (!copy) {
                    copy = new QTableWidgetItem;
                    m_table->setItem(target, i, copy);
                }
                // Copies take over text, alignment and font but not the data roles, so keys,
                // indexes and the stored fonts have to be read from the master block.
                if (first) {
                    copy->setText(isPicture ? QString() : first->text());
                    copy->setTextAlignment(first->textAlignment());
                    copy->setFont(first->font());
                }
                if (isPicture)
                    SetPlaceholder(target, i, pictureSize);
            }
        }
    }
}

// Returns whether the key was recognised. The base class goes first, so a key it handles does not
// reach the branches below.
bool XImageItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("pagingPtId")) {
        m_pagingPtId = value.toString();
    } else if (key == QLatin1String("rows")) {
        const QJsonObject cells = QJsonObject::fromVariantMap(value.toMap());
        m_pwCount = cells.size();
        if (m_table->rowCount() < m_pwCount)
            m_table->setRowCount(m_pwCount);
        if (m_table->columnCount() == 0)
            m_table->setColumnCount(1);
        // The position of a key in this sorted list becomes its table row.
        const QList<QString> keys = qav::core::XJsonTool::GetJsonObjectSortList(cells);
        for (int i = 0; i < keys.size(); ++i) {
            const QJsonObject cell = cells.value(keys.at(i)).toObject();
            // takeItem releases the item from the table, so it can be refilled and set again
            // below; a row without one gets a new item.
            QTableWidgetItem* item = m_table->takeItem(i, 0);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
            }
            item->setText(cell.value(QStringLiteral("title")).toString());
            item->setData(KEY_ROLE, keys.at(i));
            item->setData(INDEX_ROLE, cell.value(QStringLiteral("index")).toInt());
            item->setData(HIDDEN_ROLE, cell.value(QStringLiteral("hidden")).toBool());
            QFont font;
            XDataTypeTool::JsonObjectToFont(font, cell.value(QStringLiteral("font")).toObject());
            SetCellFont(item, font);
            const int alignment = cell.value(QStringLiteral("alignment")).toInt();
            item->setData(ALIGNMENT_ROLE, alignment);
            // The stored value carries the horizontal flag and vertical centring is added here: 1
            // becomes left aligned and vertically centred.
            item->setTextAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
            m_table->setItem(i, 0, item);
            m_table->setRowHidden(i, cell.value(QStringLiteral("hidden")).toBool());
            if (IsPictureCell(item)) {
                item->setText(QString());
                SetPlaceholder(i, 0, QSize(20, 20));
            }
        }
        // The layout runs after the loop because it copies the finished master cells into the
        // other blocks and columns.
        UpdateTableRowHeight();
    } else if (key == QLatin1String("rowCount") || key == QLatin1String("colCount")) {
        int& count = key == QLatin1String("rowCount") ? m_rowCount : m_colCount;
        // An unchanged count is accepted without a new layout.
        if (value.toInt() == count)
            return true;
        // Counts below 1 are raised to 1, since the layout divides by both. Text that is no number
        // converts to 0 and ends up as 1 as well.
        count = qMax(1, value.toInt());
        UpdateTableRowHeight();
    } else {
        return SetCellProperty(key, value);
    }
    return true;
}

int XImageItem::FindCell(const QString& key) const
{
    // Only the master block is searched, because the copies carry no key. The first match wins,
    // and -1 means that no cell has the key.
    for (int row = 0; row < m_pwCount && row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* item = m_table->item(row, 0);
        if (item && item->data(KEY_ROLE).toString() == key)
            return row;
    }
    return -1;
}

bool XImageItem::SetCellProperty(const QString& key, const QVariant& value)
{
    // Splitting at the last underscore lets cell keys contain underscores themselves: "a_b_font"
    // addresses the attribute "font" of cell "a_b".
    const int split = key.lastIndexOf(QLatin1Char('_'));
    if (split < 0)
        return false;
    const int row = FindCell(key.left(split));
    if (row < 0)
        return false;
    QTableWidgetItem* item = m_table->item(row, 0);
    const QString attribute = key.mid(split + 1);
    if (attribute == QLatin1String("title")) {
        item->setText(value.toString());
    } else if (attribute == QLatin1String("hidden")) {
        m_table->setRowHidden(row, value.toBool());
        item->setData(HIDDEN_ROLE, value.toBool());
    } else if (attribute == QLatin1String("index")) {
        item->setData(INDEX_ROLE, value.toInt());
        QList<QTableWidgetItem*> firstBlock;
        for (int i = 0; i < m_pwCount; ++i) {
            m_table->removeCellWidget(i, 0);
            // takeItem empties the cell without deleting the item, so the whole block can be
            // sorted outside the table and set back in its new order.
            firstBlock.append(m_table->takeItem(i, 0));
        }
        // The sort is stable, so cells with equal indexes keep their order: A 2, B 1, C 2 becomes
        // B, A, C.
        std::stable_sort(firstBlock.begin(), firstBlock.end(), [](const QTableWidgetItem* a, const QTableWidgetItem* b) {
            return a->data(INDEX_ROLE).toInt() < b->data(INDEX_ROLE).toInt();
        });
        for (int i = 0; i < firstBlock.size(); ++i) {
            m_table->setItem(i, 0, firstBlock.at(i));
            // The table hides rows, not items, so each row's state has to be set again from the
            // item that has moved into it.
            m_table->setRowHidden(i, firstBlock.at(i)->data(HIDDEN_ROLE).toBool());
        }
    } else if (attribute == QLatin1String("font")) {
        QFont font;
        // The value can be a QFont or a map of font members; both end up in SetCellFont.
        if (value.userType() == QMetaType::QFont)
            font = value.value<QFont>();
        else
            XDataTypeTool::JsonObjectToFont(font, QJsonObject::fromVariantMap(value.toMap()));
        SetCellFont(item, font);
    } else if (attribute == QLatin1String("alignment")) {
        item->setData(ALIGNMENT_ROLE, value.toInt());
        item->setTextAlignment(Qt::Alignment(value.toInt()) | Qt::AlignVCenter);
    }
    return true;
}

void XImageItem::OnBorderColorChanged(const QColor& color)
{
    SetStyleSheetProperty(QStringLiteral("QTableWidget"), QStringLiteral("border-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XImageItem::OnBorderWidthChanged(double width)
{
    SetStyleSheetProperty(QStringLiteral("QTableWidget"), QStringLiteral("border-width"),
                          QString::number(qFloor(width + 0.5)) + QStringLiteral("px"));
    UpdateStyleSheet();
}

void XImageItem::OnBorderStyleChanged(Qt::PenStyle style)
{
    SetStyleSheetProperty(QStringLiteral("QTableWidget"), QStringLiteral("border-style"),
                          XDataTypeTool::QtPenStyleToCssStyle(style));
    UpdateStyleSheet();
}

void XImageItem::OnGridlineColorChanged(const QColor& color)
{
    // The table's own grid is switched off in the constructor, so grid line looks go to the
    // delegate. No style sheet changes here, which is why a repaint is asked for.
    m_delegate->SetLineColor(color);
    update();
}

void XImageItem::OnGridlineWidthChanged(double width)
{
    m_delegate->SetLineWidth(width);
    update();
}

void XImageItem::OnGridlineStyleChanged(Qt::PenStyle style)
{
    m_delegate->SetLineStyle(style);
    update();
}

void XImageItem::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XBaseWidget::GetEntityProperty(rows);
    rows.append(XEntityProperty({1240, 73}, QStringLiteral("rowCount"), m_rowCount, {}, false, 1, 100, QString()));
    rows.append(XEntityProperty({1241, 73}, QStringLiteral("colCount"), m_colCount, {}, false, 1, 100, QString()));
    XEntityProperty paging({1465, 1330}, QStringLiteral("pagingPtId"), m_pagingPtId, {}, false, 0, 0, QString());
    // The choices are template ids shown by their names, so the stored value stays an id.
    paging.isEnum = true;
    paging.isEnumTextOnly = true;
    if (XGraphicsView* view = GetGraphicsView()) { // without a canvas there is nothing to choose from
        for (const auto* printTemplate : view->GetPagingPrintTemplateList())
            paging.enumParams.Append(printTemplate->GetId(), printTemplate->GetName());
    }
    rows.append(paging);
    for (int row = 0; row < m_pwCount && row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* item = m_table->item(row, 0);
        if (!item)
            continue;
        const QString key = item->data(KEY_ROLE).toString();
        const QString text = item->text();
        // A picture cell has no text to style, so the only row it offers is its index.
        if (!IsPictureCell(item)) {
            // The part after the last underscore has to be an attribute name that SetCellProperty
            // knows, because the edit comes back under this key.
            rows.append(XEntityProperty({text, 254}, key + QStringLiteral("_title"), text, {}, false, 1, 50, QString()));
            rows.append(XEntityProperty({text, 1438}, key + QStringLiteral("_hidden"), item->data(HIDDEN_ROLE), {},
                                        false, 0, 0, QString()));
            rows.append(XEntityProperty({text, 207}, key + QStringLiteral("_font"), item->data(FONT_ROLE), {}, false, 0,
                                        0, QString()));
            XEntityProperty alignment({text, 1466}, key + QStringLiteral("_alignment"), item->data(ALIGNMENT_ROLE), {},
                                      false, 0, 0, QString());
            alignment.isEnum = true;
            // The values are Qt's flags for left (1), horizontal centre (4) and right (2), listed
            // in the order left, centre, right.
            alignment.enumParams.Append(1, 1259);
            alignment.enumParams.Append(4, 1436);
            alignment.enumParams.Append(2, 1260);
            rows.append(alignment);
        }
        // The text of a picture cell is blank, so the number 126 takes its place in the heading.
        rows.append(XEntityProperty({IsPictureCell(item) ? QVariant(126) : QVariant(text), 1415},
                                    key + QStringLiteral("_index"), item->data(INDEX_ROLE), {}, false, -99999, 99999,
                                    QString()));
    }
}

int XImageItem::ProPertyToJson(QJsonObject& json)
{
    // Numbering continues where the base class stopped, and the next free number is returned so
    // that a caller can carry on from it.
    int sort = XBaseWidget::ProPertyToJson(json);
    QJsonObject cells;
    for (int row = 0; row < m_pwCount && row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* item = m_table->item(row, 0);
        if (!item)
            continue;
        QJsonObject font;
        // The font comes from the role, not from the item, whose font was resized for the canvas.
        XDataTypeTool::FontToJsonObject(font, item->data(FONT_ROLE).value<QFont>());
        cells.insert(item->data(KEY_ROLE).toString(),
                     QJsonObject{{QStringLiteral("title"), item->text()},
                                 {QStringLiteral("hidden"), item->data(HIDDEN_ROLE).toBool()},
                                 {QStringLiteral("index"), item->data(INDEX_ROLE).toInt()},
                                 {QStringLiteral("sort"), row},
                                 {QStringLiteral("font"), font},
                                 {QStringLiteral("alignment"), item->data(ALIGNMENT_ROLE).toInt()}});
    }
    AppendJsonProperty(json, QStringLiteral("rows"), cells, sort++);
    AppendJsonProperty(json, QStringLiteral("rowCount"), m_rowCount, sort++);
    AppendJsonProperty(json, QStringLiteral("colCount"), m_colCount, sort++);
    AppendJsonProperty(json, QStringLiteral("pagingPtId"), m_pagingPtId, sort++);
    return sort;
}

} // namespace qav::ui::print
