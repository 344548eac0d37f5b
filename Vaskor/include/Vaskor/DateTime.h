#pragma once

#include "Vaskor/TimeSpan.h"

#include <ctime>
#include <string>

namespace Vaskor
{

/// A local date and time of day, from the year 1400 to 9999. Arithmetic stops at those ends.
class DateTime
{
public:
    /// MinValue.
    constexpr DateTime() = default;
    /// Throws std::out_of_range if there is no such date. A time past the end of the day runs on into the next.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// "Not set": before every real time.
    static constexpr DateTime MinValue() { return {}; }
    /// "Never": after every real time.
    static DateTime MaxValue();
    /// The device's clock, in whole seconds.
    static DateTime Now();
    static DateTime FromTimeT(std::time_t time);

    /// Reads "2014-07-31 23:59:58". On failure it traces, and changes nothing.
    bool TryParse(const std::string& text);

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const { return m_sinceMin.Minutes(); }
    [[nodiscard]] int Second() const { return m_sinceMin.Seconds(); }

    [[nodiscard]] std::time_t ToTimeT() const;
    /// "2014-07-31"
    [[nodiscard]] std::string ToDateString() const;
    /// "2014-07-31 23:59"
    [[nodiscard]] std::string ToStringWithoutSecond() const;
    /// "2014-07-31 23:59:58"
    [[nodiscard]] std::string ToString() const;
    /// With strftime's flags. Any thread may call.
    [[nodiscard]] std::string Format(const std::string& format) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return m_sinceMin - other.m_sinceMin; }
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on "= default"

private:
    TimeSpan m_sinceMin;
};

} // namespace Vaskor
