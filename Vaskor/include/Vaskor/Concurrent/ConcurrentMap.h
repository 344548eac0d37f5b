#pragma once

#include "Vaskor/Concurrent/SnapshotBuilder.h"
#include "Vaskor/Mutex.h"

#include <map>

namespace Vaskor
{
namespace Detail
{

/// An ordered map that any thread may use. Values go in and out by copy.
template <class Map, class MutexType = Mutex>
class ConcurrentBasicMap
{
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    /// False, with out untouched, when the key is absent.
    bool Find(const Key& key, Value& out) const
    {
        const Lock lock(m_mutex);
        const auto found = m_items.find(key);
        if (found == m_items.end())
            return false;
        out = found->second;
        return true;
    }

    bool FindAndErase(const Key& key, Value& out)
    {
        const Lock lock(m_mutex);
        return Find(key, out) && Erase(key);
    }

    [[nodiscard]] bool Contains(const Key& key) const
    {
        const Lock lock(m_mutex);
        return m_items.contains(key);
    }

    /// False, keeping the old value, when the key is present.
    bool Insert(const Key& key, const Value& value)
    {
        const Lock lock(m_mutex);
        const bool inserted = m_items.try_emplace(key, value).second;
        if (inserted)
            DropSnapshots();
        return inserted;
    }

    void InsertOrUpdate(const Key& key, const Value& value)
    {
        const Lock lock(m_mutex);
        m_items.insert_or_assign(key, value);
        DropSnapshots();
    }

    bool Erase(const Key& key)
    {
        const Lock lock(m_mutex);
        const bool erased = m_items.erase(key) != 0;
        if (erased)
            DropSnapshots();
        return erased;
    }

    void Clear()
    {
        const Lock lock(m_mutex);
        m_items.clear();
        DropSnapshots();
    }

    /// The entries as they are now, in key order, unaffected by later changes.
    [[nodiscard]] ConstSharedArray<std::pair<Key, Value>> GetSnapshot() const
    {
        const Lock lock(m_mutex);
        return m_pairs.GetSnapshot(m_items);
    }

    [[nodiscard]] ConstSharedArray<Value> GetValuesSnapshot() const
    {
        const Lock lock(m_mutex);
        return m_values.GetSnapshot(m_items, [](const auto& entry) { return entry.second; });
    }

private:
    using Lock = typename MutexType::UniqueLock;

    void DropSnapshots()
    {
        m_pairs.Clear();
        m_values.Clear();
    }

    Map m_items;
    mutable MutexType m_mutex;
    mutable SnapshotBuilder<std::pair<Key, Value>> m_pairs;
    mutable SnapshotBuilder<Value> m_values;
};

} // namespace Detail

template <class Key, class Value>
using ConcurrentMap = Detail::ConcurrentBasicMap<std::map<Key, Value>>;

} // namespace Vaskor
