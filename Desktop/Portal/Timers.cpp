/*
 * Keeps pending calls in order of due time, on a clock that does not go back. The caller's handle
 * owns the call and the queue merely watches it, so RunDue discards entries whose handle is gone.
 */
#include "Desktop/Portal/Timers.h"

#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/TickClock.h"

namespace Portal
{

Timers::Timers() : m_lastTick(Vaskor::TickClock::Now()) {}

Timer Timers::After(std::chrono::milliseconds delay, std::function<void()> call)
{
    auto timer = std::make_shared<std::function<void()>>(std::move(call));
    m_pending.emplace(Now() + delay, timer);
    return timer;
}

std::chrono::milliseconds Timers::Now()
{
    // Unsigned subtraction survives the tick's wrap: from 0xFFFFFFFB to 5 is 10 ms. A gap of 2^31
    // ms or more between calls would look negative and be lost.
    const std::uint32_t tick = Vaskor::TickClock::Now();
    // The clock seems to go back only when its source is replaced.
    m_now += std::chrono::milliseconds(std::max(0, static_cast<std::int32_t>(tick - m_lastTick)));
    m_lastTick = tick;
    return m_now;
}

void Timers::RunDue()
{
    while (!m_pending.empty() && m_pending.begin()->first <= Now())
    {
        // Taken out before it runs, so the call may add timers or drop its own handle.
        if (const auto call = m_pending.extract(m_pending.begin()).mapped().lock())
        {
            Vaskor::CallGuarded(*call);
        }
    }
}

} // namespace Portal
