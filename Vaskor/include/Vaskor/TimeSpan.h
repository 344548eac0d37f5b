#pragma once

#include <compare>
#include <cstdint>

namespace Vaskor
{

/// A signed duration, exact to the microsecond.
class TimeSpan
{
public:
    constexpr TimeSpan() = default;
    constexpr TimeSpan(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
        : m_microseconds(hours * HOUR + minutes * MINUTE + seconds * SECOND)
    {
    }

    static constexpr TimeSpan FromDays(std::int64_t days) { return FromMicroseconds(days * DAY); }
    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return FromMicroseconds(seconds * SECOND); }
    static constexpr TimeSpan FromMicroseconds(std::int64_t microseconds)
    {
        TimeSpan span;
        span.m_microseconds = microseconds;
        return span;
    }

    [[nodiscard]] constexpr std::int64_t TotalMicroseconds() const { return m_microseconds; }
    [[nodiscard]] constexpr std::int64_t TotalSeconds() const { return m_microseconds / SECOND; }

    /// The span as a clock shows it. Hours do not roll over into days.
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(m_microseconds / HOUR); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(m_microseconds % HOUR / MINUTE); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(m_microseconds % MINUTE / SECOND); }

    constexpr TimeSpan operator+(TimeSpan other) const
    {
        return FromMicroseconds(m_microseconds + other.m_microseconds);
    }
    constexpr TimeSpan operator-(TimeSpan other) const
    {
        return FromMicroseconds(m_microseconds - other.m_microseconds);
    }
    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr): a false alarm

private:
    static constexpr std::int64_t SECOND = 1'000'000;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;
    static constexpr std::int64_t DAY = 24 * HOUR;

    std::int64_t m_microseconds = 0;
};

} // namespace Vaskor
