#include "Tests/Support/Foundation/SteppedClock.h"

#include <atomic>

namespace Testing
{
namespace
{
constexpr std::uint64_t MICROSECONDS_PER_TICK = 1000;
// Not a member, since another thread may be reading the clock as it is taken away.
std::atomic<std::uint64_t> now{0};
} // namespace

SteppedClock::SteppedClock(std::uint32_t startTick)
{
    now = startTick * MICROSECONDS_PER_TICK;
    m_previous = Vaskor::TickClock::SetSource([] { return now.load(); });
}

SteppedClock::~SteppedClock()
{
    Vaskor::TickClock::SetSource(m_previous);
}

void SteppedClock::Advance(std::uint32_t milliseconds)
{
    AdvanceMicroseconds(milliseconds * MICROSECONDS_PER_TICK);
}

void SteppedClock::AdvanceMicroseconds(std::uint64_t microseconds)
{
    now += microseconds;
}

} // namespace Testing
