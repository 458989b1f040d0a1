// A list delegate that counts the row sizes a view asks for.
#pragma once
#include <QAbstractItemDelegate>

namespace qav::test {

// Draws and measures as the view's own delegate does (which stays the owner's), counting the row
// sizes asked for: what a view's layout costs in measured rows, independent of the machine's speed.
class XCountingDelegate : public QAbstractItemDelegate
{
public:
    XCountingDelegate(QAbstractItemDelegate* own, QObject* parent) : QAbstractItemDelegate(parent), own_(own) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        own_->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++asked_;
        return own_->sizeHint(option, index);
    }
    int GetAsked() const { return asked_; }

private:
    QAbstractItemDelegate* own_;
    mutable int asked_ = 0;
};

} // namespace qav::test
