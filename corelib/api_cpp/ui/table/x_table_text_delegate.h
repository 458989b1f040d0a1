// Paints the text items of a table the way a read-only cell label shows its text.
#pragma once
#include <QStyledItemDelegate>
#include <memory>

class QLabel;

namespace qav::ui::custom {

// The cell's background and selection as the view paints them; the text wrapped at word
// boundaries, placed by the item's alignment in the whole cell, in the window-text colour and cut at
// the cell's edges, never shortened with an ellipsis: what a word-wrapping label filling the cell
// shows.
class XTableTextDelegate : public QStyledItemDelegate
{
public:
    // True on an item whose label would let its text be selected (every text but numbers and ticks).
    static constexpr int DOCUMENT_ROLE = Qt::UserRole + 4;

    explicit XTableTextDelegate(QObject* parent);
    ~XTableTextDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The size the label would ask for (which widths that follow the contents use).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Never shown: it measures the texts.
    mutable std::unique_ptr<QLabel> label_;
};

} // namespace qav::ui::custom
