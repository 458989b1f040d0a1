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
    painter->drawText(option.rect, int(alignment) | Qt::TextWordWrap, text);
    painter->restore();
}

} // namespace qav::ui::custom
