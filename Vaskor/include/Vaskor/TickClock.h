#pragma once

#include <cstdint>

namespace Vaskor
{

/// The one monotonic clock behind every tick, time-out, schedule and animation. Any thread may call.
class TickClock
{
public:
    /// Gives microseconds since an arbitrary origin, and never goes back.
    using Source = std::uint64_t (*)();

    /// Milliseconds, wrapping every 49.7 days: only differences of two ticks mean anything.
    [[nodiscard]] static std::uint32_t Now();

    /// The same clock without the wrap, for frame times.
    [[nodiscard]] static std::uint64_t NowMicroseconds();

    /// Milliseconds since an earlier tick.
    [[nodiscard]] static std::uint32_t Since(std::uint32_t tick) { return Now() - tick; }

    /// Replaces the clock for the whole process and returns the previous source. Null is the system's clock.
    static Source SetSource(Source source);
};

/// The same tick as TickClock::Now.
[[nodiscard]] inline std::uint32_t VASKOR_GET_TICK_COUNT()
{
    return TickClock::Now();
}

} // namespace Vaskor
