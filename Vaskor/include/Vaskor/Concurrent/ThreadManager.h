#pragma once

#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Concurrent/Thread.h"
#include "Vaskor/Singleton.h"

namespace Vaskor
{

/// An entry of the registry: the handle tells the thread's id, name and state, and GetStatus() its status record.
using ThreadStatus = Thread;

/// The registry of running threads. Those still running at exit are stopped before the buffer pool is destroyed.
class ThreadManager : public Singleton<ThreadManager, Longevity::DIAGNOSTICS>
{
public:
    ThreadManager();

    void Register(const ThreadStatus& thread) { m_threads.PushBack(thread); }
    void Unregister(const ThreadStatus& thread) { m_threads.EraseFirst(thread); }
    [[nodiscard]] ConstSharedArray<ThreadStatus> GetThreads() const { return m_threads.GetSnapshot(); }

private:
    void StopAll() const;

    ConcurrentDeque<ThreadStatus> m_threads;
};

} // namespace Vaskor
