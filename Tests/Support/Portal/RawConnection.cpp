/*
 * Opens a plain blocking TCP connection and reports how the other side treats it, without knowing
 * any protocol. The constructor connects or throws, and the destructor closes the socket. Reads
 * are preceded by a poll, so that a silent portal costs the caller no more than the patience
 * given.
 */
#include "Tests/Support/Portal/RawConnection.h"

#include "Desktop/Portal/Settings.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Portal
{

std::string SocketName(int descriptor)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return std::string(inet_ntoa(address.sin_addr)) + ":" + std::to_string(ntohs(address.sin_port));
}

RawConnection::RawConnection(std::uint16_t port, std::optional<int> receiveBuffer)
    : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    if (receiveBuffer)
    {
        // This comes before connect because the window offered to the peer is settled from the
        // buffer during the handshake.
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &*receiveBuffer, sizeof *receiveBuffer);
    }
    const sockaddr_in address{AF_INET, htons(port), {inet_addr(HOST)}, {}};
    if (m_socket < 0 || connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed here.
        close(m_socket);
        throw std::runtime_error("The portal refused the connection");
    }
}

RawConnection::~RawConnection()
{
    close(m_socket);
}

bool RawConnection::Send(std::string_view bytes)
{
    // A partial send counts as failure too.
    return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> RawConnection::ReadToEnd(std::chrono::milliseconds patience)
{
    // The deadline covers the whole read: each pass waits for what is left of it, so a slow
    // trickle of bytes cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string received;
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{m_socket, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
        {
            return std::nullopt;
        }
        char chunk[4096];
        const ssize_t size = recv(m_socket, chunk, sizeof chunk, 0);
        // Zero is an orderly close and a negative result an error such as a reset; both end the
        // read with what was gathered.
        if (size <= 0)
        {
            return received;
        }
        received.append(chunk, static_cast<std::size_t>(size));
    }
}

bool RawConnection::HasAnswerBegun(std::chrono::milliseconds patience)
{
    pollfd waiting{m_socket, POLLIN, 0};
    char first = 0;
    // A closed connection also wakes poll, but then recv gives 0 and the answer is false. Peeking
    // leaves the byte for ReadToEnd.
    return poll(&waiting, 1, static_cast<int>(patience.count())) > 0 && recv(m_socket, &first, 1, MSG_PEEK) > 0;
}

} // namespace Portal
