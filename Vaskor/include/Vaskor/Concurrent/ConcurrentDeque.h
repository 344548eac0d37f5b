#pragma once

#include "Vaskor/Concurrent/SnapshotBuilder.h"
#include "Vaskor/Mutex.h"

#include <algorithm>
#include <atomic>
#include <deque>

namespace Vaskor
{
namespace Detail
{

/// A sequence that any thread may use. Elements go in and out by value; polling an empty one takes no lock.
template <class Container, class MutexType = Mutex>
class ConcurrentSequence
{
public:
    using Value = typename Container::value_type;

    void PushBack(Value value)
    {
        const Lock lock(m_mutex);
        m_items.push_back(std::move(value));
        OnChanged();
    }

    /// False, with out untouched, when there is nothing to take.
    bool TryPopFront(Value& out) { return TryPop(End::FRONT, out); }
    bool TryPopBack(Value& out) { return TryPop(End::BACK, out); }

    bool EraseFirst(const Value& value)
    {
        const Lock lock(m_mutex);
        const auto found = std::find(m_items.begin(), m_items.end(), value);
        if (found == m_items.end())
            return false;
        m_items.erase(found);
        OnChanged();
        return true;
    }

    [[nodiscard]] bool Contains(const Value& value) const
    {
        const Lock lock(m_mutex);
        return std::find(m_items.begin(), m_items.end(), value) != m_items.end();
    }

    void Clear()
    {
        const Lock lock(m_mutex);
        m_items.clear();
        OnChanged();
    }

    template <class Iterator>
    void Assign(Iterator first, Iterator last)
    {
        const Lock lock(m_mutex);
        m_items.assign(first, last);
        OnChanged();
    }

    template <class Other>
    void AssignTo(Other& other) const
    {
        const auto snapshot = GetSnapshot();
        other.assign(snapshot.begin(), snapshot.end());
    }

    /// A hint: another thread may have changed it by the time it is used.
    [[nodiscard]] std::size_t UnsafeSize() const { return m_size; }

    /// The elements as they are now, unaffected by later changes.
    [[nodiscard]] ConstSharedArray<Value> GetSnapshot() const
    {
        const Lock lock(m_mutex);
        return m_snapshot.GetSnapshot(m_items);
    }

private:
    using Lock = typename MutexType::UniqueLock;
    enum class End
    {
        FRONT,
        BACK
    };

    bool TryPop(End end, Value& out)
    {
        if (m_size == 0)
            return false;
        const Lock lock(m_mutex);
        if (m_items.empty())
            return false;
        out = std::move(end == End::FRONT ? m_items.front() : m_items.back());
        if (end == End::FRONT)
            m_items.pop_front();
        else
            m_items.pop_back();
        OnChanged();
        return true;
    }

    void OnChanged()
    {
        m_size = m_items.size();
        m_snapshot.Clear();
    }

    Container m_items;
    std::atomic<std::size_t> m_size{0};
    mutable MutexType m_mutex;
    mutable SnapshotBuilder<Value> m_snapshot;
};

} // namespace Detail

template <class T>
using ConcurrentDeque = Detail::ConcurrentSequence<std::deque<T>>;

} // namespace Vaskor
