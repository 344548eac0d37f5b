#include "Vaskor/Concurrent/WorkerThread.h"

namespace Vaskor
{

WorkerThread::~WorkerThread()
{
    Abort();
    Join();
}

void WorkerThread::Start(const std::string& name, unsigned interval)
{
    const Thread handle = *this;
    Thread::Start(
        name, [handle, queue = m_queue] { return Execute(handle, *queue); }, interval);
}

void WorkerThread::AddWork(std::function<void()> work, std::string name)
{
    m_queue->PushBack({std::move(work), std::move(name)});
    Wake();
}

int WorkerThread::Execute(const Thread& thread, WorkQueue& queue)
{
    while (!thread.IsAborted())
    {
        WorkEntry entry;
        if (!queue.TryPopFront(entry))
            break;
        entry.work();
    }
    return CONTINUE;
}

} // namespace Vaskor
