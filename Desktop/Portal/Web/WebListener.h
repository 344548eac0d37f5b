#pragma once

#include "Desktop/Portal/Web/WebMessage.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace boost::asio
{
class io_context;
}

namespace Portal
{

/// Speaks HTTP on a loopback port, one request to a connection. Portal thread only.
class WebListener
{
public:
    using Responder = std::function<WebReply(const WebRequest&)>;

    /// Writes the port it got back to `port`; throws as Listen does.
    WebListener(boost::asio::io_context& io, std::uint16_t& port, Responder responder);
    ~WebListener();

    /// Connections whose request has yet to be read or whose reply has yet to be written; silenced ones do not count.
    [[nodiscard]] std::size_t CountBusy() const;
    /// Connections that were answered with silence and are still open.
    [[nodiscard]] std::size_t CountSilenced() const;
    void CloseConnections();

private:
    class Acceptor;
    class Connection;

    std::shared_ptr<Acceptor> m_acceptor;
};

} // namespace Portal
