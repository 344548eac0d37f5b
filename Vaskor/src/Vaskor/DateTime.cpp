#include "Vaskor/DateTime.h"

#include "Vaskor/Singleton.h"
#include "Vaskor/Trace.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <sstream>

namespace Vaskor
{
namespace
{

using boost::posix_time::ptime;

constexpr int TM_FIRST_YEAR = 1900;

ptime Origin()
{
    return ptime(boost::posix_time::min_date_time);
}

TimeSpan SinceOrigin(const ptime& time)
{
    return TimeSpan::FromMicroseconds((time - Origin()).total_microseconds());
}

ptime ToPtime(DateTime time)
{
    return Origin() + boost::posix_time::microseconds((time - DateTime::MinValue()).TotalMicroseconds());
}

/// Keeps a number that is out of range from wrapping into it.
unsigned short ToDatePart(int number)
{
    return static_cast<unsigned short>(std::clamp<int>(number, 0, std::numeric_limits<short>::max()));
}

} // namespace

namespace Lexical
{

/// One stream for all date formats, since making its locale is dear.
class DateTimeFormatter : public Singleton<DateTimeFormatter, Longevity::POOLS>
{
public:
    DateTimeFormatter() { m_stream.imbue(std::locale(std::locale::classic(), m_facet)); }

    std::string Format(const ptime& time, const std::string& format)
    {
        const Mutex::UniqueLock lock(m_mutex);
        m_facet->format(format.c_str());
        m_stream.str({});
        m_stream << time;
        return m_stream.str();
    }

private:
    Mutex m_mutex;
    boost::posix_time::time_facet* m_facet = new boost::posix_time::time_facet; ///< Owned by the stream's locale.
    std::ostringstream m_stream;
};

} // namespace Lexical

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const boost::gregorian::date date(ToDatePart(year), ToDatePart(month), ToDatePart(day));
    *this = MinValue() + (SinceOrigin(ptime(date)) + TimeSpan(hour, minute, second));
}

DateTime DateTime::MaxValue()
{
    DateTime time;
    time.m_sinceMin = SinceOrigin(ptime(boost::posix_time::max_date_time));
    return time;
}

DateTime DateTime::Now()
{
    return FromTimeT(std::time(nullptr));
}

DateTime DateTime::FromTimeT(std::time_t time)
{
    std::tm parts{};
    localtime_r(&time, &parts);
    return {parts.tm_year + TM_FIRST_YEAR, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

bool DateTime::TryParse(const std::string& text)
{
    try
    {
        const ptime time = boost::posix_time::time_from_string(text);
        if (!time.is_special())
        {
            *this = MinValue() + SinceOrigin(time);
            return true;
        }
    }
    catch (const std::exception&)
    {
        // Reported below, with the texts that parse to no real time.
    }
    Trace::Fail("TryParse", "time_from_string() throws", {Sprintf("  input: %s", text)});
    return false;
}

int DateTime::Year() const
{
    return ToPtime(*this).date().year();
}

int DateTime::Month() const
{
    return ToPtime(*this).date().month();
}

int DateTime::Day() const
{
    return ToPtime(*this).date().day();
}

int DateTime::Hour() const
{
    return static_cast<int>(ToPtime(*this).time_of_day().hours());
}

std::time_t DateTime::ToTimeT() const
{
    std::tm parts = boost::posix_time::to_tm(ToPtime(*this));
    // mktime reloads the process's time zone on every call.
    static std::mutex timeZoneMutex;
    const std::lock_guard lock(timeZoneMutex);
    return std::mktime(&parts);
}

std::string DateTime::ToDateString() const
{
    return Sprintf("%4u-%02u-%02u", Year(), Month(), Day());
}

std::string DateTime::ToStringWithoutSecond() const
{
    return Sprintf("%s %02u:%02u", ToDateString(), Hour(), Minute());
}

std::string DateTime::ToString() const
{
    return Sprintf("%s:%02u", ToStringWithoutSecond(), Second());
}

std::string DateTime::Format(const std::string& format) const
{
    return Lexical::DateTimeFormatter::Instance()->Format(ToPtime(*this), format);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime sum;
    sum.m_sinceMin = std::clamp(m_sinceMin + span, TimeSpan(), MaxValue().m_sinceMin);
    return sum;
}

} // namespace Vaskor
