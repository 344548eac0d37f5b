/*
 * Guards an ordered set with one mutex and hands readers a cached array instead of iterators. A
 * new element drops the cache, and the next GetSnapshot rebuilds it under the same lock.
 */
#pragma once

#include "Vaskor/Concurrent/SnapshotBuilder.h"
#include "Vaskor/Mutex.h"

#include <set>

namespace Vaskor
{
namespace Detail
{

/// An ordered set that any thread may use.
template <class Set, class MutexType = Mutex>
class ConcurrentBasicSet
{
public:
    using Value = typename Set::value_type;

    /// Whether the element was new.
    bool Insert(const Value& value)
    {
        const typename MutexType::UniqueLock lock(m_mutex);
        const bool inserted = m_items.insert(value).second;
        // A duplicate leaves the set as it was, so the cached array still holds.
        if (inserted)
            m_snapshot.Clear();
        return inserted;
    }

    [[nodiscard]] ConstSharedArray<Value> GetSnapshot() const
    {
        const typename MutexType::UniqueLock lock(m_mutex);
        return m_snapshot.GetSnapshot(m_items);
    }

private:
    Set m_items;
    mutable MutexType m_mutex;
    mutable SnapshotBuilder<Value> m_snapshot;
};

} // namespace Detail

template <class T>
using ConcurrentSet = Detail::ConcurrentBasicSet<std::set<T>>;

} // namespace Vaskor
