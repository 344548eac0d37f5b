#pragma once

#include "Vaskor/Concurrent/Thread.h"
#include "Vaskor/Mutex.h"

#include <deque>

namespace Vaskor
{

/// Runs one-off jobs, each on a thread of its own, and waits for them at shutdown. Any thread may call.
class ThreadGroup
{
public:
    ThreadGroup() = default;
    ThreadGroup(const ThreadGroup&) = delete;
    ThreadGroup& operator=(const ThreadGroup&) = delete;
    ~ThreadGroup();

    void AddOnceThread(const std::string& name, const std::function<void()>& job);

    /// Waits for the jobs for at most the given real time, and then interrupts those that are left.
    void Shutdown(unsigned milliseconds);

private:
    /// Shared with the threads, since one that ignores its interruption outlives the group.
    struct Members
    {
        Mutex mutex;
        std::deque<Thread> threads;
        bool shuttingDown = false;
    };

    static void HandleStop(Members& members, const Thread& thread);

    std::shared_ptr<Members> m_members = std::make_shared<Members>();
};

} // namespace Vaskor
