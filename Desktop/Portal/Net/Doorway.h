#pragma once

// Brings in Asio: include this from source files only.
#include "Desktop/Portal/Net/AcceptRetry.h"
#include "Desktop/Portal/Net/SocketLink.h"

namespace Portal
{

/// The listener of one door and the links that came in by it. Portal thread only.
class Doorway
{
public:
    using PeerFactory = std::function<std::unique_ptr<Peer>(Link&)>;

    /// Listens at once, and writes the port it got to `port`.
    Doorway(Context& context, const char* host, std::uint16_t& port, PeerFactory makePeer);
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;
    ~Doorway();

    void SetOpen(bool isOpen);
    [[nodiscard]] DoorControls& GetControls() { return m_controls; }
    /// Those not yet closed.
    [[nodiscard]] std::vector<std::shared_ptr<SocketLink>> GetLinks();

private:
    void Accept();

    Context& m_context;
    const char* m_host;
    PeerFactory m_makePeer;
    boost::asio::ip::tcp::acceptor m_acceptor;
    /// Keeps the port while the door is closed.
    boost::asio::ip::tcp::acceptor m_holder;
    std::uint16_t m_port;
    DoorControls m_controls;
    std::vector<std::shared_ptr<SocketLink>> m_links;
    AcceptRetry m_retry;
    /// Whether an accept is under way, so that a retry never starts a second one.
    bool m_isAccepting = false;
};

} // namespace Portal
