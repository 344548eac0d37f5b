/*
 * Writes one line for each event, made of a UTC timestamp, the peer and what happened, and passes
 * it to a sink. Without a sink from the caller, lines go to standard error. Quote and Duration
 * help to build the text beforehand, as Write adds its pieces unchanged.
 */
#include "Desktop/Portal/EventLog.h"

#include <array>
#include <chrono>
#include <ctime>
#include <iostream>

namespace Portal
{
namespace
{

/// "2026-12-29T17:02:54.123Z": UTC, so that lines from different machines and seasons sort as they happened.
std::string Timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millisecond =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // Sized by the sample: 24 characters and the terminator. strftime fills 19, which leaves 6
    // bytes for ".123Z" and its terminator.
    std::array<char, sizeof "2026-12-29T17:02:54.123Z"> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &parts);
    std::snprintf(text.data() + length, text.size() - length, ".%03dZ", static_cast<int>(millisecond));
    return text.data();
}

} // namespace

EventLog::EventLog(Sink sink) : m_sink(std::move(sink))
{
    if (!m_sink)
    {
        m_sink = [](const std::string& line) { std::cerr << line << std::endl; };
    }
}

void EventLog::Write(std::string_view peer, std::string_view what) const
{
    try
    {
        std::string line = Timestamp();
        line.append(" ").append(peer).append(" ").append(what);
        m_sink(line);
    }
    catch (const std::exception&)
    {
        // A log that cannot be written must not take the portal down with it.
    }
}

// Quotes, backslashes and bytes outside printable ASCII become \x and two digits, so a line break
// turns into \x0a and cannot split the log line.
std::string EventLog::Quote(std::string_view outside)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    constexpr unsigned char FIRST_PRINTABLE = 0x20;
    constexpr unsigned char LAST_PRINTABLE = 0x7e;
    std::string quoted = "\"";
    for (const char c : outside)
    {
        // char may be signed, and a negative value would give a wrong index into DIGITS.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < FIRST_PRINTABLE || byte > LAST_PRINTABLE || c == '"' || c == '\\')
        {
            quoted.append("\\x").push_back(DIGITS[byte >> 4U]);
            quoted.push_back(DIGITS[byte & 0xfU]);
        }
        else
        {
            quoted.push_back(c);
        }
    }
    return quoted + "\"";
}

std::string EventLog::Duration(std::chrono::milliseconds duration)
{
    constexpr std::chrono::milliseconds::rep PER_SECOND = 1000;
    const auto count = duration.count();
    // 2000 gives "2 s", 1500 gives "1500 ms" and 0 gives "0 s".
    return count % PER_SECOND == 0 ? std::to_string(count / PER_SECOND) + " s" : std::to_string(count) + " ms";
}

} // namespace Portal
