#pragma once

#include "KxMobile/Common/App/GameEvent.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace KxMobile
{

struct TimerEvent;

/// The events that wait for the main loop, which takes one a frame. Any thread may call.
class EventManager
{
public:
    static EventManager& Instance();

    void PushEvent(const GameEvent& event) { m_events.PushBack(event); }
    /// False, leaving `event` alone, when there is none.
    bool GetEvent(GameEvent& event) { return m_events.TryPopFront(event); }
    /// Timers are the engine's scheduler's business on this platform.
    void PushTimerEvent(TimerEvent& /*event*/) {}

private:
    Vaskor::ConcurrentDeque<GameEvent> m_events;
};

} // namespace KxMobile
