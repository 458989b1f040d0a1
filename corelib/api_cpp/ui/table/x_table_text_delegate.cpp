// Paints the text items of a table the way a read-only cell label shows its text.
#include "api_cpp/ui/table/x_table_text_delegate.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace qav::ui::custom {

XTableTextDelegate::XTableTextDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

XTableTextDelegate::~XTableTextDelegate() = default;

QSize XTableTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(XTableWidget::TEXT_ITEM_ROLE).toBool())
        return QStyledItemDelegate::sizeHint(option, index);
    if (!label_) {
        label_ = std::make_unique<QLabel>();
        label_->setWordWrap(true);
        label_->setTextFormat(Qt::PlainText);
    }
    label_->setFont(option.font);
    label_->setTextInteractionFlags(index.data(DOCUMENT_ROLE).toBool() ? Qt::TextSelectableByMouse
                                                                        : Qt::NoTextInteraction);
    label_->setText(index.data(Qt::DisplayRole).toString());
    return label_->sizeHint();
}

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
    const QColor color = option.palette.color(QPalette::WindowText);
    if (!index.data(DOCUMENT_ROLE).toBool()) {
        painter->setPen(color);
        painter->drawText(option.rect, int(alignment) | Qt::TextWordWrap, text);
        painter->restore();
        return;
    }
    // A selectable label (every text but numbers and ticks) lays its text out as a document without
    // margin, as wide as the cell: a line wider than the cell starts at its left edge. The space
    // above the text is rounded down, as the label rounds it.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(background.font);
    QTextOption textOption(alignment & Qt::AlignHorizontal_Mask);
    textOption.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(textOption);
    document.setPlainText(text);
    document.setTextWidth(option.rect.width());
    const qreal height = document.documentLayout()->documentSize().height();
    qreal top = 0;
    if (alignment & Qt::AlignVCenter)
        top = qMax((option.rect.height() - height) / 2, qreal(0));
    else if (alignment & Qt::AlignBottom)
        top = qMax(option.rect.height() - height, qreal(0));
    painter->translate(option.rect.left(), option.rect.top() + std::floor(top));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    context.palette.setColor(QPalette::Text, color);
    context.clip = QRectF(0, 0, option.rect.width(), option.rect.height());
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace qav::ui::custom
