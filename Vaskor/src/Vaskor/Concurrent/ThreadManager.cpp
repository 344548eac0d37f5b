#include "Vaskor/Concurrent/ThreadManager.h"

namespace Vaskor
{
namespace
{
constexpr unsigned EXIT_JOIN_MS = 2000;
}

ThreadManager::ThreadManager()
{
    Detail::LifetimeTrackerArray::Instance().Add(this, Longevity::RUNNING_THREADS,
                                                 [](ThreadManager* manager) { manager->StopAll(); });
}

void ThreadManager::StopAll() const
{
    const auto threads = GetThreads();
    for (const auto& thread : threads)
    {
        thread.Abort();
        thread.Interrupt();
    }
    for (const auto& thread : threads)
        thread.TimedJoin(EXIT_JOIN_MS);
}

} // namespace Vaskor
