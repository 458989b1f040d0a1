// Grid lines of the image table item.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QStyledItemDelegate>

class QTableWidget;

namespace qav::ui::print {

class XImageItem;

// Paints the cells and the lines between the columns and between the blocks of an image table;
// none inside a block and none along the outside, which is the table's border.
class QAV_CORE_API XImageItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    XImageItemDelegate(XImageItem* item, QTableWidget* table);
    ~XImageItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetLineColor(const QColor& color) { m_lineColor = color; }
    void SetLineWidth(double width) { m_lineWidth = width; }
    void SetLineStyle(Qt::PenStyle style) { m_lineStyle = style; }
    const QColor& GetLineColor() const { return m_lineColor; }
    double GetLineWidth() const { return m_lineWidth; }
    Qt::PenStyle GetLineStyle() const { return m_lineStyle; }

private:
    QTableWidget* m_table;
    QColor m_lineColor;
    double m_lineWidth = 0.0;
    Qt::PenStyle m_lineStyle = Qt::NoPen;
    XImageItem* m_item;
};

} // namespace qav::ui::print
