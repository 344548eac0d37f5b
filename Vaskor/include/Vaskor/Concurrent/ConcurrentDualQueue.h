#pragma once

#include "Vaskor/Mutex.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace Vaskor
{

/// A first-in, first-out queue in two halves, so that pushers and poppers meet only when the pop side runs dry.
/// The halves keep their storage: a queue that has reached its working size allocates nothing.
template <class T, class MutexType = Mutex>
class ConcurrentDualQueue
{
public:
    void Push(T value)
    {
        const Lock lock(m_pushMutex);
        m_pushSide.push_back(std::move(value));
        ++m_size;
    }

    bool TryPop(T& out)
    {
        if (m_size == 0)
            return false;
        const Lock lock(m_popMutex);
        if (m_popSide.empty())
            Flip();
        if (m_popSide.empty())
            return false;
        out = std::move(m_popSide.back());
        m_popSide.pop_back();
        --m_size;
        return true;
    }

    [[nodiscard]] std::size_t UnsafeSize() const { return m_size; }

private:
    using Lock = typename MutexType::UniqueLock;

    void Flip()
    {
        {
            const Lock lock(m_pushMutex);
            m_popSide.swap(m_pushSide);
        }
        std::reverse(m_popSide.begin(), m_popSide.end());
    }

    std::vector<T> m_popSide; ///< Oldest last.
    MutexType m_popMutex;
    std::vector<T> m_pushSide;
    MutexType m_pushMutex;
    std::atomic<std::size_t> m_size{0};
};

} // namespace Vaskor
