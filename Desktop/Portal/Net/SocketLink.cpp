#include "Desktop/Portal/Net/SocketLink.h"

#include "Kobaltrix2/Common/Records/UserRecords.h"
#include "Vaskor/ExceptionCatcher.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

namespace Portal
{
namespace
{

using boost::asio::ip::tcp;
using boost::system::error_code;
using KxMobile::PERMISSION_TYPE;
using KxMobile::SessionLoginRecord;

/// A client that falls this far behind has stopped reading.
constexpr std::size_t MOST_UNSENT_BYTES = 16 << 20;
constexpr std::size_t BYTES_PER_MEBIBYTE = 1 << 20;
/// While a test holds the portal's clock near a limit, the link is looked at no more often than this.
constexpr std::chrono::milliseconds SHORTEST_WATCH{50};

} // namespace

SocketLink::SocketLink(Context& context, DoorControls& controls, tcp::socket socket)
    : m_context(context), m_controls(controls), m_socket(std::move(socket)), m_peerName(PeerName(m_socket)),
      m_plannedCut(std::exchange(controls.nextCut, std::nullopt)), m_opened(Now()), m_lastHeard(m_opened),
      m_watch(context.GetIo())
{
    error_code ignored;
    if (const auto local = m_socket.local_endpoint(ignored); !ignored)
    {
        m_linkName = "the link at port " + std::to_string(local.port());
    }
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_socket.non_blocking(true, ignored);
}

void SocketLink::Start(std::unique_ptr<Peer> peer)
{
    m_peer = std::move(peer);
    Read();
    Watch();
}

void SocketLink::Send(const Kx2::Command& command)
{
    CountFrame(command.GetType());
    if (m_state == State::CLOSING)
    {
        return;
    }

    std::string frame(Kx2::FRAME_HEADER_SIZE, '\0');
    Kx2::WriteFrameHeader(frame.data(), command.GetType(), static_cast<std::uint16_t>(command.GetContentLength()));
    frame.append(command.GetContent().begin(), command.GetContent().end());
    Kx2::TransformPayload(m_context.GetSettings().transformKey, command.GetType(),
                          std::span(frame).subspan(Kx2::FRAME_HEADER_SIZE));
    (m_isStalled ? m_heldOutput : m_output) += frame;
    if (m_output.size() > MOST_UNSENT_BYTES)
    {
        Refuse("it has left more than " + std::to_string(MOST_UNSENT_BYTES / BYTES_PER_MEBIBYTE) + " MiB unread", true);
        return;
    }
    Flush();
}

void SocketLink::Close()
{
    BeginClosing();
    Flush();
    // Looks again now, so that the closing limit counts from here.
    Watch();
}

void SocketLink::Apply(Cut cut)
{
    m_isStalled = cut == Cut::STALL;
    if (cut == Cut::CLOSE)
    {
        Close();
    }
    else if (cut == Cut::RESET)
    {
        Abort();
    }
}

void SocketLink::Resume()
{
    m_isStalled = false;
    m_output += std::exchange(m_heldOutput, {});
    Flush();
    HandleInput();
}

void SocketLink::Release()
{
    m_state = State::CLOSING;
    m_peer.reset();
    error_code ignored;
    m_socket.close(ignored);
}

SocketLink::Moment SocketLink::Now()
{
    return {std::chrono::steady_clock::now(), m_context.GetTimers().Now()};
}

std::chrono::milliseconds SocketLink::Since(const Moment& moment)
{
    const Moment now = Now();
    return std::min(std::chrono::duration_cast<std::chrono::milliseconds>(now.wall - moment.wall),
                    now.portal - moment.portal);
}

SocketLink::Limit SocketLink::NearestLimit()
{
    const Settings& settings = m_context.GetSettings();
    Limit nearest{settings.silenceLimit - Since(m_lastHeard),
                  "it has sent nothing for " + EventLog::Duration(settings.silenceLimit)};
    const auto consider = [&nearest](std::chrono::milliseconds left, std::string reason) {
        if (left < nearest.left)
        {
            nearest = {left, std::move(reason)};
        }
    };
    // Ending a link is no reason to let it stay longer than it would have had to log in.
    if (!m_hasBeenReady)
    {
        consider(settings.loginLimit - Since(m_opened),
                 "it has not logged in within " + EventLog::Duration(settings.loginLimit));
    }
    if (m_closingSince)
    {
        consider(settings.closingLimit - Since(*m_closingSince),
                 "it is still open " + EventLog::Duration(settings.closingLimit) + " after the portal ended it");
    }
    return nearest;
}

void SocketLink::Watch()
{
    if (!m_socket.is_open())
    {
        return;
    }
    const Limit nearest = NearestLimit();
    // A stalled link stands for a portal that has hung, which closes nothing either.
    if (nearest.left <= std::chrono::milliseconds::zero() && !m_isStalled)
    {
        Refuse(nearest.reason, true);
        return;
    }

    m_watch.expires_after(std::max(nearest.left, SHORTEST_WATCH));
    m_watch.async_wait([weak = weak_from_this()](const error_code& error) {
        if (const auto self = weak.lock(); self && !error)
        {
            self->Watch();
        }
    });
}

void SocketLink::Read()
{
    m_socket.async_read_some(boost::asio::buffer(m_chunk),
                             [this, self = shared_from_this()](const error_code& error, std::size_t size) {
                                 m_hasClientClosed = error.failed();
                                 if (size > 0)
                                 {
                                     m_lastHeard = Now();
                                 }
                                 if (m_state != State::CLOSING)
                                 {
                                     m_input.append(m_chunk.data(), size);
                                 }
                                 HandleInput();
                                 if (!error)
                                 {
                                     Read();
                                 }
                             });
}

void SocketLink::HandleInput()
{
    while (!m_isStalled && m_state != State::CLOSING && m_input.size() >= Kx2::FRAME_HEADER_SIZE)
    {
        const auto type = static_cast<std::uint8_t>(m_input.front());
        const std::size_t length = Kx2::PayloadLength(m_input.data());
        if (length > Kx2::MAX_PAYLOAD_SIZE)
        {
            Refuse("it sent a frame of " + std::to_string(length) + " bytes, more than " +
                       std::to_string(Kx2::MAX_PAYLOAD_SIZE),
                   true);
            return;
        }
        if (m_input.size() < Kx2::FRAME_HEADER_SIZE + length)
        {
            break;
        }
        CountFrame(type);
        if (m_isStalled || m_state == State::CLOSING)
        {
            break;
        }

        const std::span payload = std::span(m_input).subspan(Kx2::FRAME_HEADER_SIZE, length);
        Kx2::TransformPayload(m_context.GetSettings().transformKey, type, payload);
        const Kx2::Command frame(type, payload.data(), length);
        m_input.erase(0, Kx2::FRAME_HEADER_SIZE + length);
        if (!Vaskor::CallGuarded([&] { HandleFrame(frame); }))
        {
            Refuse("it sent a frame of type " + std::to_string(type) + " that the portal could not read");
        }
        m_context.GetTimers().RunDue();
    }
    if (m_hasClientClosed && !m_isStalled)
    {
        Close();
    }
}

void SocketLink::HandleFrame(const Kx2::Command& frame)
{
    const std::uint8_t type = frame.GetType();
    if (m_context.GetSettings().recordFrames && type != Kx2::LinkControl::PULSE)
    {
        m_controls.received.push_back({type, {frame.GetContent().begin(), frame.GetContent().end()}});
    }
    if (m_controls.ignoredTypes.contains(type))
    {
        return;
    }

    if (type == Kx2::LinkControl::PULSE)
    {
        Send(frame);
    }
    else if (m_state == State::READY)
    {
        m_peer->OnCommand(frame);
    }
    else if (m_state == State::LOGGING_IN && type == Kx2::LinkControl::LOGIN)
    {
        HandleLogin(frame);
    }
    else if (m_state == State::GRANTED && type == Kx2::LinkControl::READY)
    {
        m_state = State::READY;
        m_hasBeenReady = true;
        m_peer->OnReady();
    }
    else
    {
        Refuse("it sent a frame of type " + std::to_string(type) + " before its login was done");
    }
}

void SocketLink::HandleLogin(const Kx2::Command& frame)
{
    const auto request = frame.ReadContent<SessionLoginRecord>();
    SessionLoginRecord answer;
    answer.userName = {};
    answer.password = {};
    answer.loginType = request.loginType;
    if (m_controls.denialsLeft > 0)
    {
        --m_controls.denialsLeft;
        answer.permission = m_controls.denial;
    }
    else
    {
        answer.permission = static_cast<std::uint8_t>(m_peer->OnLogin(request, answer));
    }

    m_state = State::GRANTED;
    Send(Kx2::Command(Kx2::LinkControl::LOGIN, answer));
    if (answer.permission != static_cast<std::uint8_t>(PERMISSION_TYPE::GRANTED))
    {
        // A social login's name fields hold its credential, which stays out of the log.
        const std::string login = request.loginType == Kx2::UserProfile::SOCIAL_LOGIN
                                      ? "its social login"
                                      : "its login as " + EventLog::Quote(request.userName.ToString());
        Refuse(login + " was refused with permission " + std::to_string(answer.permission));
    }
}

void SocketLink::CountFrame(std::uint8_t type)
{
    if (m_state == State::CLOSING)
    {
        return;
    }
    ++m_controls.frameCount;
    if (type != Kx2::LinkControl::PULSE && m_plannedCut && --m_plannedCut->frame == 0)
    {
        m_controls.isCutPending = false;
        Apply(std::exchange(m_plannedCut, std::nullopt)->cut);
    }
}

void SocketLink::Flush()
{
    error_code error;
    while (!m_output.empty() && !error)
    {
        m_output.erase(0, m_socket.write_some(boost::asio::buffer(m_output), error));
    }

    if (error == boost::asio::error::would_block)
    {
        if (!std::exchange(m_isAwaitingRoom, true))
        {
            m_socket.async_wait(tcp::socket::wait_write, [this, self = shared_from_this()](const error_code&) {
                m_isAwaitingRoom = false;
                Flush();
            });
        }
    }
    else if (error)
    {
        Abort();
    }
    else if (m_state == State::CLOSING && !m_isStalled)
    {
        // Closing outright while the client still sends would reset the link, and lose what it has not yet read.
        m_socket.shutdown(tcp::socket::shutdown_send, error);
        if (m_hasClientClosed)
        {
            m_socket.close(error);
        }
    }
}

void SocketLink::Abort()
{
    BeginClosing();
    m_output.clear();
    error_code ignored;
    m_socket.set_option(tcp::socket::linger(true, 0), ignored);
    m_socket.close(ignored);
}

void SocketLink::Refuse(const std::string& reason, bool isReset)
{
    if (m_state == State::CLOSING && !isReset)
    {
        return;
    }
    m_context.GetLog().Write(m_peerName, m_linkName + (isReset ? " is reset: " : " is closed: ") + reason);
    isReset ? Abort() : Close();
}

void SocketLink::BeginClosing()
{
    if (std::exchange(m_state, State::CLOSING) != State::CLOSING)
    {
        m_closingSince = Now();
        boost::asio::post(m_context.GetIo(), [this, self = shared_from_this()] { m_peer.reset(); });
    }
}

} // namespace Portal
