// Grid lines of the image table item.
#include "api_cpp/ui/print/x_image_item_delegate.h"
#include "api_cpp/ui/print/x_image_item.h"
#include <QPainter>
#include <QTableWidget>

namespace qav::ui::print {

// Paints each cell in the standard way and then adds its share of the grid: a line on the right
// edge, and one along the bottom where a block ends. The base painting comes first, so that the
// lines lie on top of it.
XImageItemDelegate::XImageItemDelegate(XImageItem* item, QTableWidget* table)
    : QStyledItemDelegate(table), m_table(table), m_item(item)
{
}

XImageItemDelegate::~XImageItemDelegate() = default;

void XImageItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (m_lineWidth <= 0 || m_lineStyle == Qt::NoPen || m_lineColor.alpha() <= 0)
        return;
    const QPen saved = painter->pen();
    QPen pen(m_lineColor);
    pen.setStyle(m_lineStyle);
    pen.setWidthF(m_lineWidth);
    painter->setPen(pen);
    const QRect& rect = option.rect;
    if (index.column() != m_table->columnCount() - 1)
        painter->drawLine(QLineF(rect.topRight(), rect.bottomRight()));
    const int cells = m_item->GetPwCount();
    // The check for cells above 0 also guards the modulo. With 3 cells per block and 9 rows, rows
    // 2 and 5 get a line, and row 8 fails 8 < 6.
    if (cells > 0 && index.row() % cells == cells - 1 && index.row() < m_table->rowCount() - cells)
        painter->drawLine(QLineF(rect.bottomLeft(), rect.bottomRight()));
    painter->setPen(saved);
}

} // namespace qav::ui::print
