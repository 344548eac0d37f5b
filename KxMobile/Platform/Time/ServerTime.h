#pragma once

#include "Vaskor/DateTime.h"

#include <cstdint>
#include <mutex>

namespace KxMobile
{

/// The clock that countdowns and contest schedules are measured against. Any thread may call.
class ServerTime
{
public:
    static ServerTime& Instance();

    /// The server's time once it has been set; until then the device's local time.
    [[nodiscard]] Vaskor::DateTime GetTime() const;
    void SetTime(Vaskor::DateTime time);

    /// Advances a time that was set by the whole seconds that the tick clock has run since.
    void Process();

private:
    mutable std::mutex m_mutex;
    /// MinValue until it is set.
    Vaskor::DateTime m_time;
    /// The tick at which m_time was exact.
    std::uint32_t m_tick = 0;
};

} // namespace KxMobile
