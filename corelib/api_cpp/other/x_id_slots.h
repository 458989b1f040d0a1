// Dense whole numbers for distinct ids, found again by id.
#pragma once
#include "api_cpp/thread/x_run_parts.h"
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>
#include <vector>

namespace qav::core {

// Numbers (slots) 0, 1, 2 … for distinct ids in the order they were first given, and the slot of an
// id looked up later. The ids are held by reference: the strings given to Assign must stay as they
// are while the slots are in use (the records' own ids, read while the records are loaded). Built,
// then read from any number of threads at once. Open addressing over the ids' hashes, with the ids
// beside the table so that look-ups from other threads need nothing of the caller's: no node is
// allocated and no string shared per id, which for hundreds of thousands of stock lines cost more
// than the look-ups themselves and grew faster than the lines once the nodes no longer fit the
// cache.
class XIdSlots
{
public:
    // Gives each of `ids` its slot: a new one for an id not given before, that of its first
    // occurrence for a repeated one. The hashes are worked out on several threads.
    QVector<int> Assign(const QVector<const QString*>& ids)
    {
        const int count = ids.size();
        QVector<uint> hashes(count);
        uint* const hashAt = hashes.data();
        const int parts = qav::XPartCount(count, 20000);
        qav::XRunParts(parts, [&](int part) {
            const int end = qav::XPartBegin(count, part + 1, parts);
            for (int i = qav::XPartBegin(count, part, parts); i < end; ++i)
                hashAt[i] = qHash(QStringView(*ids.at(i)));
        });
        Grow(int(keys_.size()) + count);
        QVector<int> given(count);
        for (int i = 0; i < count; ++i)
            given[i] = Insert(QStringView(*ids.at(i)), hashes.at(i));
        return given;
    }

    // The slot of `id`, or -1 when it was never given.
    int Find(const QString& id) const
    {
        if (table_.empty())
            return -1;
        const QStringView key(id);
        const uint hash = qHash(key);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const Entry& entry = table_[at];
            if (entry.slot < 0)
                return -1;
            if (entry.hash == hash && keys_[std::size_t(entry.slot)] == key)
                return entry.slot;
        }
    }

    // How many distinct ids have slots.
    int Size() const { return int(keys_.size()); }

private:
    struct Entry
    {
        uint hash;
        int slot;
    };

    int Insert(QStringView key, uint hash)
    {
        std::size_t at = hash & mask_;
        for (;; at = (at + 1) & mask_) {
            const Entry& entry = table_[at];
            if (entry.slot < 0)
                break;
            if (entry.hash == hash && keys_[std::size_t(entry.slot)] == key)
                return entry.slot;
        }
        const int slot = int(keys_.size());
        table_[at] = {hash, slot};
        keys_.push_back(key);
        return slot;
    }

    // Room for `count` ids with the table at most half full.
    void Grow(int count)
    {
        std::size_t size = 16;
        while (size < std::size_t(count) * 2)
            size *= 2;
        if (size <= table_.size())
            return;
        table_.assign(size, Entry{0, -1});
        mask_ = size - 1;
        keys_.reserve(std::size_t(count));
        for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
            const uint hash = qHash(keys_[slot]);
            std::size_t at = hash & mask_;
            while (table_[at].slot >= 0)
                at = (at + 1) & mask_;
            table_[at] = {hash, int(slot)};
        }
    }

    std::vector<Entry> table_;
    std::vector<QStringView> keys_;
    std::size_t mask_ = 0;
};

} // namespace qav::core
