#include "Desktop/Portal/Net/AcceptRetry.h"

namespace Portal
{
namespace
{

/// Descriptors are freed in real time, so this is a wall-clock pause: a held test clock must not lock clients out.
constexpr std::chrono::milliseconds RETRY_PAUSE{100};

} // namespace

AcceptRetry::AcceptRetry(Context& context, std::uint16_t port)
    : m_context(context), m_port(port), m_timer(context.GetIo())
{
}

void AcceptRetry::Fail(const boost::system::error_code& error, std::function<void()> retry)
{
    if (!std::exchange(m_hasFailed, true))
    {
        m_context.GetLog().Write("-", "port " + std::to_string(m_port) + " cannot accept a connection (" +
                                          error.message() + "); it tries again every " +
                                          EventLog::Duration(RETRY_PAUSE) + " until it can");
    }
    m_timer.expires_after(RETRY_PAUSE);
    m_timer.async_wait([retry = std::move(retry)](const boost::system::error_code& waited) {
        if (!waited)
        {
            retry();
        }
    });
}

} // namespace Portal
