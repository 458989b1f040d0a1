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

// Appends the elements of `given` in order, as appending them one by one would: null entries and
// elements `held` already holds (or that come earlier in `given`) are left out. Membership through a
// set built once, so that appending an import of many thousand records grows with the two lengths,
// not their product. The caller owns nothing of `given` that was left out.
template <typename T>
void AppendOwnedList(QList<T*>& held, const QList<T*>& given)
{
    QSet<T*> seen(held.cbegin(), held.cend());
    seen.reserve(held.size() + given.size());
    held.reserve(held.size() + given.size());
    for (T* item : given) {
        if (item && !seen.contains(item)) {
            seen.insert(item);
            held.append(item);
        }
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
