#include "Vaskor/TickClock.h"

#include <atomic>
#include <chrono>

namespace Vaskor
{
namespace
{
constexpr std::uint64_t MICROSECONDS_PER_TICK = 1000;
constinit std::atomic<TickClock::Source> replacement{nullptr};
} // namespace

std::uint32_t TickClock::Now()
{
    return static_cast<std::uint32_t>(NowMicroseconds() / MICROSECONDS_PER_TICK);
}

std::uint64_t TickClock::NowMicroseconds()
{
    if (const Source source = replacement.load())
        return source();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

TickClock::Source TickClock::SetSource(Source source)
{
    return replacement.exchange(source);
}

} // namespace Vaskor
