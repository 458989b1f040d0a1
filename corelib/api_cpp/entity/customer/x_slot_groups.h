// Items filed under small whole numbers, each number's items in the order they were added.
#pragma once
#include <QVector>

namespace qav::entity::customer {

// Items filed under small whole numbers (slots), each slot's items in the order they were added,
// kept in one flat array: hundreds of thousands of movement lines then cost no list of their own.
// Add the items, Finish once, then read them by slot.
template <typename T>
class XSlotGroups
{
public:
    struct Range
    {
        const T* first;
        const T* last;
        const T* begin() const { return first; }
        const T* end() const { return last; }
        bool isEmpty() const { return first == last; }
    };

    void Add(int slot, const T& item)
    {
        slots_.append(slot);
        pending_.append(item);
    }
    // Files the added items; `slotCount` is one more than the highest slot.
    void Finish(int slotCount)
    {
        bounds_.fill(0, slotCount + 1);
        for (int slot : qAsConst(slots_))
            ++bounds_[slot + 1];
        for (int i = 0; i < slotCount; ++i)
            bounds_[i + 1] += bounds_[i];
        QVector<int> next(bounds_);
        items_.resize(pending_.size());
        for (int i = 0; i < pending_.size(); ++i)
            items_[next[slots_[i]]++] = pending_[i];
        slots_.clear();
        pending_.clear();
    }
    Range Of(int slot) const
    {
        if (slot < 0 || slot + 1 >= bounds_.size())
            return {nullptr, nullptr};
        return {items_.constData() + bounds_[slot], items_.constData() + bounds_[slot + 1]};
    }

private:
    QVector<int> slots_;
    QVector<T> pending_;
    QVector<int> bounds_;
    QVector<T> items_;
};

} // namespace qav::entity::customer
