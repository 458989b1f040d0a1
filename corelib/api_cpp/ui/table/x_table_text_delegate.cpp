// Paints the text items of a table the way a read-only cell label shows its text.
#include "api_cpp/ui/table/x_table_text_delegate.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QApplication>
#include <QPainter>

namespace qav::ui::custom {

XTableTextDelegate::XTableTextDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void XTableTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(XTableWidget::TEXT_ITEM_ROLE).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString text = background.text;
    const Qt::Alignment alignment = background.displayAlignment;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(background.font);
    painter->setPen(option.palette.color(QPalette::WindowText));
    QRect place = option.rect;
    int flags = int(alignment) | Qt::TextWordWrap;
    // A selectable label (every text but numbers and ticks) centres its laid-out text rounding the
    // space above it down; drawText would round it to the nearest pixel.
    if (index.data(DOCUMENT_ROLE).toBool() && (alignment & Qt::AlignVCenter)) {
        const int height = painter->fontMetrics().boundingRect(place, flags, text).height();
        place.setTop(place.top() + qMax(0, (place.height() - height) / 2));
        flags = (flags & ~Qt::AlignVCenter) | Qt::AlignTop;
    }
    painter->drawText(place, flags, text);
    painter->restore();
}

} // namespace qav::ui::custom
