#pragma once

// Brings in Asio: include this from source files only.
#include "Desktop/Portal/Context.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <functional>

namespace Portal
{

/// What a listener does after a failed accept. Running out of descriptors fails every accept until one is freed, so
/// trying again at once would only spin: it waits a moment, and logs the first failure of a run. The kernel takes a
/// descriptor before it looks for a waiting connection, so an accept made while none is left fails even when nobody
/// knocks; such a shortage keeps nobody out, and neither begins a run nor is logged. Portal thread only; the owner
/// cancels it before it closes its listener.
class AcceptRetry
{
public:
    AcceptRetry(Context& context, std::uint16_t port);

    /// Calls `retry` after a pause, unless Cancel is called first. `listener` is the one whose accept failed.
    void Fail(const boost::system::error_code& error, boost::asio::ip::tcp::acceptor& listener,
              std::function<void()> retry);
    /// Ends a run of failures, so that the next one is logged.
    void Succeed() { m_hasFailed = false; }
    void Cancel() { m_timer.cancel(); }

private:
    Context& m_context;
    std::uint16_t m_port;
    boost::asio::steady_timer m_timer;
    bool m_hasFailed = false;
};

} // namespace Portal
