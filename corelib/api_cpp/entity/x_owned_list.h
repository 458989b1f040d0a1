// Helpers for the owned child lists of records: a list setter that never deletes what it is given
// back, and clones of a list.
#pragma once
#include <QList>
#include <QSet>

namespace qav::core {

// Deletes the elements of `held` that `given` does not hold again, then takes `given`: a list
// setter never deletes an element passed back to it.
template <typename T>
void ReplaceOwnedList(QList<T*>& held, const QList<T*>& given)
{
    if (&held == &given)
        return;
    // Membership through a set, so that replacing a list of many thousand records (an enterprise's
    // orders, loaded again) grows with the two lengths, not their product.
    const QSet<T*> kept(given.cbegin(), given.cend());
    for (T* item : qAsConst(held)) {
        if (!kept.contains(item))
            delete item;
    }
    // Null entries are not taken (the statistics and print walks use every element), nor an
    // element twice (it would be deleted twice).
    QList<T*> taken;
    taken.reserve(given.size());
    QSet<T*> seen;
    seen.reserve(given.size());
    for (T* item : given) {
        if (item && !seen.contains(item)) {
            seen.insert(item);
            taken.append(item);
        }
    }
    held.swap(taken);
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
