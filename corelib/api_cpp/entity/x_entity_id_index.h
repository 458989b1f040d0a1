// An index by id over a list of records that its owner keeps and may change at any time.
#pragma once
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QVector>
#include <algorithm>
#include <atomic>

namespace qav::core {

// Finds the first record of a list with a given id, as a walk of the list in order finds it, in
// constant time: a walk over 50,000 materials that looks up each one's type or brand stays linear in
// the materials instead of growing with materials × types.
// The index follows its list. The owner marks it unchecked whenever it hands the list out for a
// change or changes it itself; the next lookup then compares the list with the entries the index
// was built from (records and their ids, in order) and builds it again when they differ. A list
// whose length changed is noticed without a mark. Every answer is read from the list itself and
// checked against the id, so it is never a record the list no longer holds.
// Lookups may come from several threads at once; the list itself must not change meanwhile.
template <typename T>
class XEntityIdIndex
{
public:
    XEntityIdIndex() = default;
    XEntityIdIndex(const XEntityIdIndex&) = delete;
    XEntityIdIndex& operator=(const XEntityIdIndex&) = delete;

    // The list may have changed: it is compared with the index before the next answer.
    void MarkUnchecked() { unchecked_.store(true, std::memory_order_relaxed); }

    // The first non-null record of `list` whose id equals `id`; null when there is none.
    T* Find(const QList<T*>& list, const QString& id)
    {
        QMutexLocker lock(&mutex_);
        ++lookups_;
        if (unchecked_.exchange(false, std::memory_order_relaxed) || list.size() != entries_.size())
            Follow(list);
        int at = firstAt_.value(id, -1);
        if (at >= 0 && !Holds(list, at, id)) {
            // The list was changed in place through a reference kept from before the last check.
            Build(list);
            at = firstAt_.value(id, -1);
        }
        return at >= 0 && Holds(list, at, id) ? list.at(at) : nullptr;
    }

    // What the lookups cost: how many were answered, how many list entries the checks and builds
    // read in all (a walk per lookup would read the whole list each time), and how many builds.
    qint64 GetLookupCount() const
    {
        QMutexLocker lock(&mutex_);
        return lookups_;
    }
    qint64 GetEntriesRead() const
    {
        QMutexLocker lock(&mutex_);
        return entriesRead_;
    }
    qint64 GetBuildCount() const
    {
        QMutexLocker lock(&mutex_);
        return builds_;
    }

private:
    static bool Holds(const QList<T*>& list, int at, const QString& id)
    {
        return at < list.size() && list.at(at) && list.at(at)->GetId() == id;
    }

    struct Entry
    {
        const T* record; // compared only, never dereferenced: it may be gone
        QString id;      // shares the record's id text, so comparing it with the record's is quick
    };

    // Keeps the index when the list holds the same records with the same ids in the same order,
    // else builds it again.
    void Follow(const QList<T*>& list)
    {
        entriesRead_ += list.size();
        const auto same = [](const T* record, const Entry& entry) {
            return record == entry.record && (!record || record->GetId() == entry.id);
        };
        if (list.size() == entries_.size() && std::equal(list.cbegin(), list.cend(), entries_.cbegin(), same))
            return;
        Build(list);
    }

    void Build(const QList<T*>& list)
    {
        ++builds_;
        entriesRead_ += list.size();
        entries_.clear();
        entries_.reserve(list.size());
        for (const T* record : list)
            entries_.append({record, record ? record->GetId() : QString()});
        firstAt_.clear();
        firstAt_.reserve(list.size());
        // From the back, so that of several records with one id the first one stays.
        for (int i = list.size() - 1; i >= 0; --i) {
            if (entries_.at(i).record)
                firstAt_.insert(entries_.at(i).id, i);
        }
    }

    mutable QMutex mutex_;
    std::atomic<bool> unchecked_{true};
    QVector<Entry> entries_; // the list as the last check saw it
    QHash<QString, int> firstAt_;
    qint64 lookups_ = 0;
    qint64 entriesRead_ = 0;
    qint64 builds_ = 0;
};

} // namespace qav::core
