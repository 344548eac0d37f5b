#include "Desktop/Portal/Net/AcceptRetry.h"

#include <cerrno>

#include <poll.h>

namespace Portal
{
namespace
{

/// Descriptors are freed in real time, so this is a wall-clock pause: a held test clock must not lock clients out.
constexpr std::chrono::milliseconds RETRY_PAUSE{100};

bool IsShortOfDescriptors(const boost::system::error_code& error)
{
    return error.category() == boost::system::system_category() && (error.value() == EMFILE || error.value() == ENFILE);
}

/// A poll takes no descriptor, so it can tell even now whether a connection waits to be accepted. A poll that fails
/// tells nothing, and counts as a connection kept out.
bool IsConnectionWaiting(boost::asio::ip::tcp::acceptor& listener)
{
    pollfd polled{.fd = listener.native_handle(), .events = POLLIN, .revents = 0};
    return poll(&polled, 1, 0) != 0;
}

} // namespace

AcceptRetry::AcceptRetry(Context& context, std::uint16_t port)
    : m_context(context), m_port(port), m_timer(context.GetIo())
{
}

void AcceptRetry::Fail(const boost::system::error_code& error, boost::asio::ip::tcp::acceptor& listener,
                       std::function<void()> retry)
{
    const bool keptSomebodyOut = !IsShortOfDescriptors(error) || IsConnectionWaiting(listener);
    if (keptSomebodyOut && !std::exchange(m_hasFailed, true))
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
