#pragma once

#include "Vaskor/Mutex.h"

#include <atomic>
#include <cstdint>

namespace Vaskor
{

/// A value that is only touched under its lock.
template <class T, class MutexType = Mutex>
class AtomicScalar
{
public:
    AtomicScalar(T value = T{}) : m_value(value) {}

    AtomicScalar& operator=(T value)
    {
        const Lock lock(m_mutex);
        m_value = value;
        return *this;
    }

    [[nodiscard]] T Get() const
    {
        const Lock lock(m_mutex);
        return m_value;
    }

    operator T() const { return Get(); }

    /// Stores desired if the value is expected. Returns the value found, so the caller sees whether it won.
    T CompareExchange(T desired, T expected)
    {
        const Lock lock(m_mutex);
        const T found = m_value;
        if (found == expected)
            m_value = desired;
        return found;
    }

private:
    using Lock = typename MutexType::UniqueLock;

    mutable MutexType m_mutex;
    T m_value;
};

template <class T, class MutexType = Mutex>
using AtomicEnum = AtomicScalar<T, MutexType>;

using InterlockedUint32 = std::atomic<std::uint32_t>;

} // namespace Vaskor
