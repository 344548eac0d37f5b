#pragma once

#include "Vaskor/Mutex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vaskor
{

/// The library's own managers outlive every service, which may still trace, throw and use buffers while it ends.
namespace Longevity
{
inline constexpr std::uint32_t UTILITIES = 0x80000000;
/// Threads that nobody has stopped are stopped here, before the pool that their commands come from.
inline constexpr std::uint32_t RUNNING_THREADS = 0x80000001;
inline constexpr std::uint32_t POOLS = 0x80000002;
inline constexpr std::uint32_t DIAGNOSTICS = 0x80000003;
inline constexpr std::uint32_t TEXT_BUFFERS = 0x80000004;
inline constexpr std::uint32_t EXCEPTIONS = 0x80000005;
} // namespace Longevity

namespace Detail
{

/// Ends one process-wide object when it is itself destroyed.
class LifetimeTracker
{
public:
    explicit LifetimeTracker(std::uint32_t longevity) : m_longevity(longevity) {}
    virtual ~LifetimeTracker() = default;

    static bool LongevityGreater(const std::unique_ptr<LifetimeTracker>& a, const std::unique_ptr<LifetimeTracker>& b)
    {
        return a->m_longevity > b->m_longevity;
    }

private:
    std::uint32_t m_longevity;
};

template <class T, class Destroyer>
class ConcreteLifetimeTracker final : public LifetimeTracker
{
public:
    ConcreteLifetimeTracker(T* instance, std::uint32_t longevity, Destroyer destroy)
        : LifetimeTracker(longevity), m_instance(instance), m_destroy(destroy)
    {
    }
    ~ConcreteLifetimeTracker() override { m_destroy(m_instance); }

private:
    T* m_instance;
    Destroyer m_destroy;
};

/// Ends the object of least longevity; among equals, the youngest. Runs at exit, once for each tracker.
void AtExit();

/// All trackers of the process. Any thread may add.
class LifetimeTrackerArray
{
public:
    static LifetimeTrackerArray& Instance();

    void Add(std::unique_ptr<LifetimeTracker> tracker);

    template <class T, class Destroyer>
    void Add(T* instance, std::uint32_t longevity, Destroyer destroy)
    {
        Add(std::make_unique<ConcreteLifetimeTracker<T, Destroyer>>(instance, longevity, destroy));
    }

private:
    friend void AtExit();

    Mutex m_mutex;
    std::vector<std::unique_ptr<LifetimeTracker>> m_trackers;
};

} // namespace Detail
} // namespace Vaskor
