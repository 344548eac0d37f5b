#pragma once

#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Concurrent/Thread.h"

namespace Vaskor
{

/// Runs work items one after another. An item that throws is traced, and the next one runs.
/// The thread shares the queue, so a work item may destroy its own worker.
class WorkerThread : public Thread
{
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    /// Aborts the thread and waits for the item in progress. Items not yet begun are dropped.
    ~WorkerThread();

    void Start(const std::string& name, unsigned interval);

    /// Any thread may call, a work item too.
    void AddWork(std::function<void()> work, std::string name);

private:
    struct WorkEntry
    {
        std::function<void()> work;
        std::string name;
    };
    using WorkQueue = ConcurrentDeque<WorkEntry>;

    static int Execute(const Thread& thread, WorkQueue& queue);

    std::shared_ptr<WorkQueue> m_queue = std::make_shared<WorkQueue>();
};

} // namespace Vaskor
