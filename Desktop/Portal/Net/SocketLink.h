#pragma once

// Brings in Asio: include this from source files only.
#include "Desktop/Portal/Context.h"
#include "Desktop/Portal/Net/Door.h"
#include "Desktop/Portal/Net/Listen.h"
#include "Desktop/Portal/Net/Peer.h"
#include "Kobaltrix2/Common/Wire/Frame.h"

#include <boost/asio/steady_timer.hpp>

#include <set>

namespace Portal
{

/// The faults that a door's links are to show, and what they have seen.
struct DoorControls
{
    struct PlannedCut
    {
        unsigned frame = 0;
        Cut cut = Cut::CLOSE;
    };

    std::uint8_t denial = 0;
    unsigned denialsLeft = 0;
    std::set<std::uint8_t> ignoredTypes;
    /// Taken by the next link.
    std::optional<PlannedCut> nextCut;
    bool isCutPending = false;

    std::vector<Frame> received;
    std::uint64_t frameCount = 0;
};

/// The server's end of the framed link: the transform, the login exchange, pulses and closing. It resets a link that
/// has not sent "ready" within Settings::loginLimit, has sent nothing for Settings::silenceLimit, or is still open
/// Settings::closingLimit after the portal ended it; and logs each link that it ends for a limit or for what it sent.
/// Portal thread only.
class SocketLink final : public Link, public std::enable_shared_from_this<SocketLink>
{
public:
    SocketLink(Context& context, DoorControls& controls, boost::asio::ip::tcp::socket socket);

    void Start(std::unique_ptr<Peer> peer);
    void Send(const Kx2::Command& command) override;
    void Close() override;

    void Apply(Cut cut);
    void Resume();
    /// Drops the peer and the socket at once. Not to be called from inside the peer.
    void Release();

    [[nodiscard]] bool IsFinished() const { return !m_socket.is_open() && !m_peer; }
    [[nodiscard]] bool HasUnsentOutput() const { return !m_output.empty(); }

private:
    enum class State
    {
        LOGGING_IN,
        GRANTED,
        READY,
        CLOSING
    };

    /// Time since a moment, as the slower of the wall clock and the portal's clock tells it. The game's pulses follow
    /// the portal's clock, which a test may hold or step far ahead; a link is silent only when both clocks agree.
    struct Moment
    {
        std::chrono::steady_clock::time_point wall;
        std::chrono::milliseconds portal{};
    };

    /// A limit that a link may outlast, and the reason the link gives when it does.
    struct Limit
    {
        std::chrono::milliseconds left;
        std::string reason;
    };

    [[nodiscard]] Moment Now();
    [[nodiscard]] std::chrono::milliseconds Since(const Moment& moment);
    /// The nearest of the limits that apply now.
    [[nodiscard]] Limit NearestLimit();
    /// Resets the link once it is past a limit, and looks again when it next could be.
    void Watch();
    void Read();
    void HandleInput();
    void HandleFrame(const Kx2::Command& frame);
    void HandleLogin(const Kx2::Command& frame);
    void CountFrame(std::uint8_t type);
    void Flush();
    void Abort();
    /// Ends the link, by a reset or after what has been sent, and logs the reason: a limit or what the client sent.
    void Refuse(const std::string& reason, bool isReset = false);
    void BeginClosing();

    Context& m_context;
    DoorControls& m_controls;
    boost::asio::ip::tcp::socket m_socket;
    std::unique_ptr<Peer> m_peer;
    State m_state = State::LOGGING_IN;
    /// Whether the client has sent "ready": until it has, the login limit holds whatever else happens.
    bool m_hasBeenReady = false;
    /// "address:port" of the client, for the log; read at once, since a closed socket no longer tells it.
    std::string m_peerName;
    /// "the link at port N": which door, for the log.
    std::string m_linkName = "a link";
    std::optional<DoorControls::PlannedCut> m_plannedCut;
    bool m_isStalled = false;
    bool m_hasClientClosed = false;
    bool m_isAwaitingRoom = false;
    Moment m_opened;
    Moment m_lastHeard;
    std::optional<Moment> m_closingSince;
    boost::asio::steady_timer m_watch;

    std::array<char, Kx2::MAX_FRAME_SIZE> m_chunk{};
    std::string m_input;
    std::string m_output;
    /// Sent while stalled.
    std::string m_heldOutput;
};

} // namespace Portal
