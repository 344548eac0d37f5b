/*
 * Keeps named timers per target and, once a frame, updates the actions and then calls the timers
 * that are due. Removal has two stages: a timer is first marked as cancelled, and sweep() later
 * takes it off the list, never during an update. Callbacks may therefore schedule and unschedule
 * freely while the list is being walked. Timers are held by pointer, so they stay where they are
 * when the list grows.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Actions/ActionManager.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
/// A shade over 1/60 s, however the caller rounded that.
constexpr float EVERY_FRAME = 0.01667F;
} // namespace

struct Scheduler::Timer
{
    /// Names the target even while it is being destroyed.
    const Object* identity = nullptr;
    // Weak, so a timer does not keep its target alive.
    WeakRef<Object> target;
    std::string name;
    Callback callback;
    float interval = 0;
    // Seconds since the last call; stands still while the timer is paused.
    double elapsed = 0;
    bool once = false;
    bool paused = false;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::getInstance()
{
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::schedule(Object* target, const std::string& name, Callback callback, float interval, bool paused)
{
    // If the timer exists already, only its interval changes: it keeps its old callback, elapsed
    // time and pause state.
    findOrAdd(target, name, std::move(callback), paused).interval = interval;
}

void Scheduler::scheduleOnce(Object* target, const std::string& name, Callback callback, float delay, bool paused)
{
    Timer& timer = findOrAdd(target, name, std::move(callback), paused);
    timer.interval = delay;
    timer.once = true;
}

void Scheduler::unschedule(const Object* target, const std::string& name)
{
    if (Timer* const timer = find(target, name))
        m_hasCancelled = timer->cancelled = true;
    sweep();
}

void Scheduler::unscheduleAll(const Object* target)
{
    for (const auto& timer : m_timers)
    {
        if (timer->identity == target)
            m_hasCancelled = timer->cancelled = true;
    }
    sweep();
}

bool Scheduler::isScheduled(const Object* target, const std::string& name) const
{
    return find(target, name) != nullptr;
}

void Scheduler::setPaused(const Object* target, bool paused)
{
    for (const auto& timer : m_timers)
    {
        if (timer->identity == target)
            timer->paused = paused;
    }
}

void Scheduler::update(float seconds)
{
    // Taken before the actions run, so timers added by an action or a callback wait for the next
    // update.
    const std::size_t count = m_timers.size();
    m_updating = true;
    ActionManager::instance().update(seconds);
    for (std::size_t index = 0; index < count; ++index)
    {
        Timer& timer = *m_timers[index];
        if (timer.cancelled || timer.paused)
            continue;
        timer.elapsed += seconds;
        // Short intervals skip the test and fire on every update; otherwise a frame slightly
        // shorter than 1/60 s would miss its call.
        if (timer.interval > EVERY_FRAME && !Action::hasReached(timer.elapsed, timer.interval))
            continue;

        // Holds the target for the length of the callback, which might release its last other
        // reference.
        const Ref<Object> alive = timer.target.lock();
        // Cancelled before the call, so that the callback can schedule the same name again and get
        // a new timer.
        if (timer.once || !alive)
            m_hasCancelled = timer.cancelled = true;
        // The callback gets the whole time since its last call, and counting restarts from 0: at
        // interval 0.5 with frames of 0.2 s, it is called with about 0.6.
        if (alive)
            timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
    m_updating = false;
    sweep();
}

void Scheduler::clear()
{
    for (const auto& timer : m_timers)
        m_hasCancelled = timer->cancelled = true;
    sweep();
}

Scheduler::Timer* Scheduler::find(const Object* target, const std::string& name) const
{
    for (const auto& timer : m_timers)
    {
        // The address alone is not enough: a new object may occupy that of a dead one, whose timer
        // must not pass to it.
        if (timer->identity == target && !timer->cancelled && timer->name == name && timer->target.get())
            return timer.get();
    }
    return nullptr;
}

Scheduler::Timer& Scheduler::findOrAdd(Object* target, const std::string& name, Callback callback, bool paused)
{
    if (Timer* const timer = find(target, name))
        return *timer;
    return *m_timers.emplace_back(std::make_unique<Timer>(
        Timer{.identity = target, .target = target, .name = name, .callback = std::move(callback), .paused = paused}));
}

void Scheduler::sweep()
{
    // During an update this returns before touching m_hasCancelled, so the mark survives until
    // update() sweeps at its end.
    if (m_updating || !std::exchange(m_hasCancelled, false))
        return;
    // A callback may own nodes, whose destructors come back here: destroy it only once the list is in order.
    std::vector<std::unique_ptr<Timer>> cancelled;
    for (auto& timer : m_timers)
    {
        // Moving the timer out leaves a null in the list, which the erase below removes.
        if (timer->cancelled)
            cancelled.push_back(std::move(timer));
    }
    std::erase(m_timers, nullptr);
}

} // namespace Engine
