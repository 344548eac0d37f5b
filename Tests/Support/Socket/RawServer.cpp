/*
 * Plays the server's side of a connection by hand, so that a test can give a client exact bytes,
 * refusals, hangs and broken links. The constructor listens on a port that the system picks;
 * Accept must then take a link before Send, Read or the closing calls have anything to work on.
 * Failed calls become exceptions through Check, and socket timeouts keep a missing client from
 * blocking the test forever.
 */
#include "Tests/Support/Socket/RawServer.h"

#include "KxMobile/Network/Socket.h"

#include <arpa/inet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace Testing
{
namespace
{

constexpr timeval PATIENCE{30, 0};

void Check(bool succeeded, const char* call)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), call);
}

/// A port that was asked for by number stays bound when listening stops.
int Listen(std::uint16_t& port)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    KxMobile::SetSocketOptions(listener);
    // The receive timeout bounds accept as well, so waiting for a client that does not come fails
    // after 30 seconds.
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    setsockopt(listener, SOL_SOCKET, SO_SNDTIMEO, &PATIENCE, sizeof PATIENCE);
    sockaddr_in address{AF_INET, htons(port), {inet_addr(RawServer::HOST)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    Check(bind(listener, generic, size) == 0 && listen(listener, SOMAXCONN) == 0 &&
              getsockname(listener, generic, &size) == 0,
          "listen");
    // With port 0 the system chooses, and the choice is written back so that a later Listen can
    // ask for the same port.
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace

RawServer::Bytes RawServer::Frame(std::uint8_t type, const Bytes& payload)
{
    // For type 1 and the payload 0x10 the frame is 01 01 00 4B: type, length low byte first, then
    // 0x5A + 1 - 0x10.
    Bytes frame{type, static_cast<std::uint8_t>(payload.size()), static_cast<std::uint8_t>(payload.size() >> 8)};
    for (const std::uint8_t byte : payload)
        frame.push_back(static_cast<std::uint8_t>(0x5A + type - byte));
    return frame;
}

RawServer::Bytes RawServer::LoginAnswer(std::uint8_t permission)
{
    // The record is 48 bytes: 40 zeros, the key low byte first, a zero, the permission at offset
    // 45 and two zeros.
    Bytes record(40);
    record.insert(record.end(), {0x11, 0x22, 0x33, 0x44, 0, permission, 0, 0});
    return Frame(1, record);
}

RawServer::RawServer()
{
    m_listener = Listen(m_port);
}

RawServer::~RawServer()
{
    for (const int descriptor : {m_link, m_blocker, m_listener})
    {
        if (descriptor >= 0)
            close(descriptor);
    }
}

void RawServer::Refuse()
{
    close(m_listener);
    m_listener = Listen(m_port);
    // Shutting down a listener ends listening but keeps the port bound, so connects are refused
    // and no other process can take the port.
    shutdown(m_listener, SHUT_RDWR);
}

void RawServer::Choke()
{
    // With the smallest backlog, one connection that is not accepted fills the queue, and later
    // connects get no reply. An Accept after this would take the blocker.
    listen(m_listener, 0);
    m_blocker = KxMobile::OpenSocket(HOST, m_port, 0, {}).socket;
}

void RawServer::Accept()
{
    if (m_link >= 0)
        close(m_link);
    m_link = accept(m_listener, nullptr, nullptr);
    Check(m_link >= 0, "accept");
}

void RawServer::Send(std::span<const std::uint8_t> bytes)
{
    Check(send(m_link, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
}

std::size_t RawServer::Available() const
{
    int available = 0;
    ioctl(m_link, FIONREAD, &available);
    return static_cast<std::size_t>(available);
}

void RawServer::Read(std::span<std::uint8_t> bytes)
{
    // Waiting for the full size means that a short count is a timeout or an ended link, and both
    // throw.
    Check(recv(m_link, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes), "recv");
}

RawServer::Bytes RawServer::Read(std::size_t size)
{
    Bytes bytes(size);
    Read(bytes);
    return bytes;
}

void RawServer::EndStream()
{
    shutdown(m_link, SHUT_WR);
}

void RawServer::Reset()
{
    // Lingering for zero seconds makes close send a reset in place of an orderly end.
    const linger abortive{1, 0};
    setsockopt(m_link, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    // Clearing the link keeps Accept and the destructor from closing the same descriptor twice.
    close(std::exchange(m_link, -1));
}

} // namespace Testing
