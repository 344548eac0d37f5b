#include "KxMobile/Network/Socket.h"

#include "Vaskor/Trace.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

namespace KxMobile
{
namespace
{

constexpr int SOCKET_BUFFER_SIZE = 32767;
constexpr int CANCEL_CHECK_MS = 10;

std::optional<in_addr> Resolve(const char* host)
{
    in_addr address{};
    if (IsNumericIP(host))
        return inet_aton(host, &address) ? std::optional(address) : std::nullopt;

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0)
        return std::nullopt;
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

/// The error number that the connect ended with, or EINPROGRESS when the time ran out first.
int AwaitConnect(int socket, int timeoutMs, const std::function<bool()>& cancelled)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (timeoutMs == 0 || Clock::now() < deadline)
    {
        if (cancelled && cancelled())
            return ECANCELED;
        pollfd watched{socket, POLLOUT, 0};
        const int ready = poll(&watched, 1, CANCEL_CHECK_MS);
        if (ready < 0 && errno != EINTR)
            return errno;
        if (ready > 0)
        {
            int error = 0;
            socklen_t size = sizeof(error);
            return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
        }
    }
    return EINPROGRESS;
}

} // namespace

bool IsNumericIP(const char* host)
{
    return host[std::strspn(host, "0123456789.")] == '\0';
}

void SetSocketOptions(int socket)
{
    const auto set = [socket](int level, int name, int value) {
        setsockopt(socket, level, name, &value, sizeof(value));
    };
    set(SOL_SOCKET, SO_REUSEADDR, 1);
    set(IPPROTO_TCP, TCP_NODELAY, 1);
    set(SOL_SOCKET, SO_SNDBUF, SOCKET_BUFFER_SIZE);
    set(SOL_SOCKET, SO_RCVBUF, SOCKET_BUFFER_SIZE);
}

OpenedSocket OpenSocket(const char* host, std::uint16_t port, int timeoutMs, const std::function<bool()>& cancelled)
{
    const std::optional<in_addr> address = Resolve(host);
    if (!address)
        return {ZovResult::FAILURE};

    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (opened < 0)
        return {ZovResult::NO_SOCKET, -1, errno};
    SetSocketOptions(opened);

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr = *address;
    int error = connect(opened, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) == 0 ? 0 : errno;
    if (error == EINPROGRESS || error == EINTR)
        error = AwaitConnect(opened, timeoutMs, cancelled);
    if (error == 0 || error == EINPROGRESS)
        return {ZovResult::SUCCESS, opened};

    Vaskor::Trace::WriteWarning("%d Error", error);
    close(opened);
    return {ZovResult::CONNECTION_LOST, -1, error};
}

} // namespace KxMobile
