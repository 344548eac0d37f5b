/*
 * Keeps a set time and the tick it belongs to as one pair under a mutex; the time moves on only
 * when Process runs.
 */
#include "KxMobile/Platform/Time/ServerTime.h"

#include "Vaskor/Singleton.h"
#include "Vaskor/TickClock.h"

namespace KxMobile
{
namespace
{

constexpr std::uint32_t STEP_MILLISECONDS = 1000;

} // namespace

ServerTime& ServerTime::Instance()
{
    return *Vaskor::Singleton<ServerTime>::Instance();
}

Vaskor::DateTime ServerTime::GetTime() const
{
    const std::scoped_lock lock(m_mutex);
    return m_time == Vaskor::DateTime::MinValue() ? Vaskor::DateTime::Now() : m_time;
}

void ServerTime::SetTime(Vaskor::DateTime time)
{
    const std::scoped_lock lock(m_mutex);
    m_time = time;
    m_tick = Vaskor::TickClock::Now();
}

void ServerTime::Process()
{
    const std::scoped_lock lock(m_mutex);
    if (m_time == Vaskor::DateTime::MinValue())
        return;
    // Only whole steps are taken off. After 2500 ms the time gains 2 seconds and the tick 2000, so
    // the other 500 ms count in the next call.
    const std::uint32_t steps = Vaskor::TickClock::Since(m_tick) / STEP_MILLISECONDS;
    m_tick += steps * STEP_MILLISECONDS;
    m_time = m_time + Vaskor::TimeSpan::FromSeconds(steps);
}

} // namespace KxMobile
