/*
 * Speaks the portal's framed link over a blocking socket, one frame at a time. A frame is a type
 * byte, a two-byte length and a payload whose bytes are transformed; Send builds it and Receive
 * undoes it. Expect, Drain and the login methods are built on those two. Read sits below them all
 * and decides what counts as an end of the link and what as an error. As nothing runs in the
 * background, frames wait in the socket until a caller asks for them.
 */
#include "Tests/Support/Portal/WireClient.h"

#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/Common/Wire/Frame.h"
#include "Tests/Support/Portal/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace Portal
{
namespace
{

constexpr timeval PATIENCE{30, 0};

// The same function encodes and decodes, because subtracting from the same sum twice gives the
// byte back. For type 1, 0x10 becomes 0x5B - 0x10 = 0x4B, and 0x5B - 0x4B is 0x10 again. The cast
// wraps negative results to a byte.
std::uint8_t Transform(std::uint8_t type, std::uint8_t byte)
{
    return static_cast<std::uint8_t>(0x5A + type - byte);
}

} // namespace

WireClient::WireClient(std::uint16_t port, const char* host) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    const int on = 1;
    // Small frames leave at once instead of being held back to be joined with later ones.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // After 30 seconds without data recv fails, which Read turns into an exception, so a test
    // cannot hang.
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);

    const sockaddr_in address{AF_INET, htons(port), {inet_addr(host)}, {}};
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        // A throwing constructor gets no destructor call, so the socket must be closed first.
        close(m_socket);
        throw std::runtime_error("The portal refused the connection");
    }
}

WireClient::~WireClient()
{
    close(m_socket);
}

void WireClient::SendBytes(std::span<const std::uint8_t> bytes)
{
    if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
    {
        throw std::runtime_error("The link to the portal is broken");
    }
}

void WireClient::Send(const Kx2::Command& command)
{
    const std::uint32_t length = command.GetContentLength();
    // The length goes low byte first: 300 is sent as 0x2C, 0x01. It has to fit in 16 bits. The
    // header itself is not transformed.
    std::vector<std::uint8_t> frame{command.GetType(), static_cast<std::uint8_t>(length),
                                    static_cast<std::uint8_t>(length >> 8)};
    for (const std::uint8_t byte : command.GetContent())
    {
        frame.push_back(Transform(command.GetType(), byte));
    }
    SendBytes(frame);
}

std::string WireClient::GetName() const
{
    return SocketName(m_socket);
}

void WireClient::HalfClose()
{
    // Just the sending side is shut, so answers can still be received.
    shutdown(m_socket, SHUT_WR);
}

std::optional<Kx2::Command> WireClient::Receive()
{
    std::uint8_t header[Kx2::FRAME_HEADER_SIZE];
    // An end of the link before the header is complete gives an empty result; once the header is
    // in, the payload is owed and an end is an error.
    if (!Read(header))
    {
        return std::nullopt;
    }
    // This puts the length together again: 0x2C and 0x01 << 8 give 300. A length of 0 makes an
    // empty payload, for which Read succeeds without touching the socket.
    std::vector<std::uint8_t> payload(header[1] | header[2] << 8);
    if (!Read(payload))
    {
        throw std::runtime_error("The portal closed in the middle of a frame");
    }
    for (std::uint8_t& byte : payload)
    {
        byte = Transform(header[0], byte);
    }
    return Kx2::Command(header[0], payload.data(), payload.size());
}

Kx2::Command WireClient::Expect(std::uint8_t type)
{
    std::optional<Kx2::Command> command = Receive();
    // Frames of other types are not skipped; the first one that differs throws.
    if (!command || command->GetType() != type)
    {
        throw std::runtime_error("Expected type " + std::to_string(type) + " but got " +
                                 (command ? command->ToString() : "the end of the link"));
    }
    return std::move(*command);
}

std::vector<Kx2::Command> WireClient::Drain()
{
    // The echo of this pulse marks the end of the answers, so the loop needs no timeout of its own
    // to know when to stop.
    Send(Kx2::Command(Kx2::LinkControl::PULSE, std::uint32_t{0}));
    std::vector<Kx2::Command> commands;
    while (std::optional<Kx2::Command> command = Receive())
    {
        if (command->GetType() == Kx2::LinkControl::PULSE)
        {
            return commands;
        }
        commands.push_back(std::move(*command));
    }
    throw std::runtime_error("The portal ended the link");
}

KxMobile::SessionLoginRecord WireClient::LogIn(const KxMobile::SessionLoginRecord& request)
{
    Send(Kx2::Command(Kx2::LinkControl::LOGIN, request));
    const auto answer = Expect(Kx2::LinkControl::LOGIN).ReadContent<KxMobile::SessionLoginRecord>();
    if (answer.permission == static_cast<std::uint8_t>(KxMobile::PERMISSION_TYPE::GRANTED))
    {
        // The portal's own record is sent back, not the request, so "ready" carries what the
        // portal filled in.
        Send(Kx2::Command(Kx2::LinkControl::READY, answer));
    }
    return answer;
}

KxMobile::SessionLoginRecord WireClient::LogIn(const std::string& name, const std::string& password, std::uint32_t key)
{
    KxMobile::SessionLoginRecord request;
    request.SetUserName(name);
    request.SetPassword(password);
    request.checkKey = key;
    return LogIn(request);
}

void WireClient::SignIn(const std::string& name, const std::string& password)
{
    LogIn(name, password);
    Send(Kx2::Command(Kx2::U2B::REGISTER, Kx2::Registration{"Starvellium", {}}));
    // Waiting for the pulse means that the registration has been dealt with on return; its answers
    // are dropped.
    Drain();
}

bool WireClient::Read(std::span<std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        const ssize_t count = recv(m_socket, bytes.data(), bytes.size(), 0);
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        // A reset is treated as an end of the link. Other errors, among them the receive timeout,
        // throw.
        if (count < 0 && errno != ECONNRESET)
        {
            throw std::runtime_error("The portal is silent");
        }
        if (count <= 0)
        {
            // Zero is an orderly close, so the flag is set just for a reset.
            m_wasReset = count < 0;
            return false;
        }
        // TCP may deliver a frame in pieces, so the span shrinks by what came until it is full.
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace Portal
