#pragma once

#include "Engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// Calls timers as frames pass. For the engine thread only.
///
/// A timer belongs to a target and has a name that is unique there. One whose interval is 1/60 s or less fires once in
/// every frame; any other first fires after one interval, and at most once a frame. Timers fire in the order of
/// scheduling; one that is scheduled by another's callback starts with the next frame. A callback may cancel any timer,
/// its own included. The target is not kept alive, except through its own callback, and its timers die with it.
class Scheduler
{
public:
    /// Takes the seconds since the timer last fired.
    using Callback = std::function<void(float)>;

    [[nodiscard]] static Scheduler& getInstance();

    /// Scheduling a name again only changes its interval.
    void schedule(Object* target, const std::string& name, Callback callback, float interval = 0, bool paused = false);
    void scheduleOnce(Object* target, const std::string& name, Callback callback, float delay, bool paused = false);
    void unschedule(const Object* target, const std::string& name);
    void unscheduleAll(const Object* target);
    [[nodiscard]] bool isScheduled(const Object* target, const std::string& name) const;
    void setPaused(const Object* target, bool paused);

    /// One frame: steps the actions, then fires the timers that are due.
    void update(float seconds);
    /// Drops every timer.
    void clear();

private:
    struct Timer;

    Scheduler();
    ~Scheduler();

    [[nodiscard]] Timer* find(const Object* target, const std::string& name) const;
    Timer& findOrAdd(Object* target, const std::string& name, Callback callback, bool paused);
    void sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_hasCancelled = false;
    bool m_updating = false;
};

} // namespace Engine
