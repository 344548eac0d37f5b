#include "Engine/Services/EngineQueue.h"

#include <deque>
#include <mutex>

namespace Engine::EngineQueue
{
namespace
{

struct Queue
{
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

/// Never destroyed, so that other threads may post as the process ends.
Queue& queue()
{
    static auto* const instance = new Queue;
    return *instance;
}

} // namespace

void post(std::function<void()> task)
{
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void drain()
{
    // One at a time, so that a task that throws does not take the later ones with it.
    std::unique_lock lock(queue().mutex);
    for (std::size_t left = queue().tasks.size(); left > 0 && !queue().tasks.empty(); --left)
    {
        std::function<void()> task = std::move(queue().tasks.front());
        queue().tasks.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
}

} // namespace Engine::EngineQueue
