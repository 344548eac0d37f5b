#pragma once

#include "Desktop/Portal/Web/WebMessage.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Portal
{

class Context;

/// Speaks HTTP on a loopback port, one request to a connection. A connection gets Settings::webLimit to send its
/// whole request, and as long again to take the answer; one answered with silence stays open until the peer leaves.
/// What it refuses or closes goes to the event log. Portal thread only.
class WebListener
{
public:
    using Responder = std::function<WebReply(const WebRequest&)>;

    /// Writes the port it got back to `port`; throws as Listen does.
    WebListener(Context& context, std::uint16_t& port, Responder responder);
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
