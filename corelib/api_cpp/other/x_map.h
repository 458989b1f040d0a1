// Small map that keeps its entries in insertion order.
#pragma once
#include <QList>
#include <QObject>

namespace qav::core {

// Two parallel lists of keys and values: entries stay in the order they were added (QMap sorts),
// duplicate keys are allowed and look-ups find the first one. Lists are small; look-ups scan.
template <typename K, typename V>
class XMap : public QObject
{
public:
    XMap() = default;
    XMap(const XMap& other) : QObject() { AppendAll(other); }
    XMap& operator=(const XMap& other)
    {
        if (this != &other) {
            keys_.clear();
            values_.clear();
            AppendAll(other);
        }
        return *this;
    }
    ~XMap() override = default; // pointer values are not deleted: the map does not own them

    void Append(const K& key, const V& value)
    {
        keys_.append(key);
        values_.append(value);
    }

    void Insert(const K& key, const V& value)
    {
        const int index = keys_.indexOf(key);
        if (index < 0)
            Append(key, value);
        else
            values_[index] = value;
    }

    bool Contains(const K& key) const { return keys_.contains(key); }

    // The value of the first entry with `key`; a default value when there is none.
    const V& Value(const K& key) const
    {
        const int index = keys_.indexOf(key);
        if (index < 0) {
            static const V none{};
            return none;
        }
        return values_.at(index);
    }

    const QList<K>& GetKeys() const { return keys_; }
    const QList<V>& GetValues() const { return values_; }
    int Size() const { return keys_.size(); }

private:
    void AppendAll(const XMap& other)
    {
        for (int i = 0; i < other.Size(); ++i)
            Append(other.keys_.at(i), other.values_.at(i));
    }

    QList<K> keys_;
    QList<V> values_;
};

} // namespace qav::core
