// Helpers for the owned child lists of records: a list setter that never deletes what it is given
// back, and clones of a list.
#pragma once
#include <QList>

namespace qav::core {

// Deletes the elements of `held` that `given` does not hold again, then takes `given`: a list
// setter never deletes an element passed back to it.
template <typename T>
void ReplaceOwnedList(QList<T*>& held, const QList<T*>& given)
{
    if (&held == &given)
        return;
    for (T* item : qAsConst(held)) {
        if (!given.contains(item))
            delete item;
    }
    // Null entries are not taken (the statistics and print walks use every element), nor an
    // element twice (it would be deleted twice).
    held.clear();
    for (T* item : given) {
        if (item && !held.contains(item))
            held.append(item);
    }
}

// Clones of every non-null element, in order; the caller owns them.
template <typename T>
QList<T*> CloneList(const QList<T*>& items)
{
    QList<T*> copies;
    for (T* item : items) {
        if (item)
            copies.append(static_cast<T*>(item->Clone()));
    }
    return copies;
}

} // namespace qav::core
