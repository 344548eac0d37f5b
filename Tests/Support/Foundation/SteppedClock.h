#pragma once

#include "Vaskor/TickClock.h"

namespace Testing
{

/// While one exists, the process's monotonic clock stands still until it is stepped. Any thread may step it.
class SteppedClock
{
public:
    /// Ticks begin shortly before they wrap, so that code which compares ticks instead of differences is found out.
    static constexpr std::uint32_t DEFAULT_START = 0xFFFFFFFF - 2000;

    explicit SteppedClock(std::uint32_t startTick = DEFAULT_START);
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;
    ~SteppedClock();

    void Advance(std::uint32_t milliseconds);
    void AdvanceMicroseconds(std::uint64_t microseconds);

private:
    Vaskor::TickClock::Source m_previous;
};

} // namespace Testing
