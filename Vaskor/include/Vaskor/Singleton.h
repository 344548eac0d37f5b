#pragma once

#include "Vaskor/LifetimeTracker.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Vaskor
{

/// The one T of the process: made on first use, by any thread, and destroyed at exit. Singletons end in order of
/// longevity N, least first; among equals, the youngest first. A T with a private constructor befriends this class.
template <class T, std::uint32_t N = 0>
class Singleton
{
public:
    /// Null once the instance has been destroyed at exit. If T's constructor throws, the next call tries again.
    static T* Instance()
    {
        if (T* instance = m_instance.load(std::memory_order_acquire))
            return instance;
        const std::lock_guard lock(m_creation);
        if (!m_created)
            Create();
        return m_instance.load();
    }

    static T* GetInstance() { return Instance(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static void Create()
    {
        T* instance = new T;
        m_created = true;
        m_instance.store(instance, std::memory_order_release);
        Detail::LifetimeTrackerArray::Instance().Add(instance, N, &Destroy);
    }

    static void Destroy(T* instance)
    {
        delete instance;
        m_instance = nullptr;
    }

    static inline std::atomic<T*> m_instance{nullptr};
    static inline std::mutex m_creation;
    static inline bool m_created = false;
};

} // namespace Vaskor
