#include "Vaskor/LifetimeTracker.h"

#include <algorithm>
#include <cstdlib>

namespace Vaskor::Detail
{

LifetimeTrackerArray& LifetimeTrackerArray::Instance()
{
    // Built before the first exit handler is registered, and so destroyed after the last has run.
    static LifetimeTrackerArray array;
    return array;
}

void LifetimeTrackerArray::Add(std::unique_ptr<LifetimeTracker> tracker)
{
    {
        const Mutex::UniqueLock lock(m_mutex);
        const auto place =
            std::upper_bound(m_trackers.begin(), m_trackers.end(), tracker, LifetimeTracker::LongevityGreater);
        m_trackers.insert(place, std::move(tracker));
    }
    std::atexit(AtExit);
}

void AtExit()
{
    auto& array = LifetimeTrackerArray::Instance();
    // Declared before the lock, so that the object ends unlocked and may use other singletons.
    std::unique_ptr<LifetimeTracker> tracker;
    const Mutex::UniqueLock lock(array.m_mutex);
    tracker = std::move(array.m_trackers.back());
    array.m_trackers.pop_back();
}

} // namespace Vaskor::Detail
