#include "Vaskor/Concurrent/ThreadGroup.h"

#include "Vaskor/Concurrent/WaitableBool.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

#include <algorithm>
#include <utility>

namespace Vaskor
{
namespace
{
constexpr unsigned DESTRUCTOR_SHUTDOWN_MS = 10000;
constexpr unsigned POLL_JOIN_MS = 1;
constexpr unsigned INTERRUPTED_JOIN_MS = 1000;
} // namespace

ThreadGroup::~ThreadGroup()
{
    {
        const Mutex::UniqueLock lock(m_members->mutex);
        if (m_members->threads.empty())
            return;
    }
    Trace::Warn("~ThreadGroup", "Shutdown by destructor");
    if (!CallGuarded([this] { Shutdown(DESTRUCTOR_SHUTDOWN_MS); }))
        Trace::Warn("~ThreadGroup", "Shutdown failed");
}

void ThreadGroup::AddOnceThread(const std::string& name, const std::function<void()>& job)
{
    // The job has begun before the lock is released, or a shutdown could abort the thread with the job undone.
    const auto begun = std::make_shared<WaitableBool>();
    const auto runOnce = [job, begun] {
        *begun = true;
        CallGuarded(job);
        return Thread::FINISHED;
    };
    const auto onStop = [members = m_members, begun](const Thread& stopped) {
        *begun = true;
        HandleStop(*members, stopped);
    };

    const Mutex::UniqueLock lock(m_members->mutex);
    Thread thread;
    thread.Start(name, {.run = runOnce, .stopHandler = onStop});
    m_members->threads.push_back(thread);
    begun->Wait();
}

void ThreadGroup::Shutdown(unsigned milliseconds)
{
    Mutex::UniqueLock lock(m_members->mutex);
    m_members->shuttingDown = true;
    auto threads = std::exchange(m_members->threads, {});
    lock.Unlock();

    for (const auto& thread : threads)
        thread.Abort();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do
    {
        std::erase_if(threads, [](const Thread& thread) { return thread.TimedJoin(POLL_JOIN_MS); });
    } while (!threads.empty() && std::chrono::steady_clock::now() < deadline);

    if (!threads.empty())
        Trace::WriteWarning("ThreadGroup::Shutdown() timeout");
    for (const auto& thread : threads)
    {
        Trace::WriteInfo("  interrupt thread: %s", thread.GetName());
        thread.Interrupt();
        thread.TimedJoin(INTERRUPTED_JOIN_MS);
    }
}

void ThreadGroup::HandleStop(Members& members, const Thread& thread)
{
    const Mutex::UniqueLock lock(members.mutex);
    if (std::erase(members.threads, thread) == 0 && !members.shuttingDown)
        Trace::Warn("HandleStop", "Stopped thread not in the group", {Sprintf("  thread name: %s", thread.GetName())});
}

} // namespace Vaskor
