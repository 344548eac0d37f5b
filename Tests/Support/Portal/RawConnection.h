#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Portal
{

/// "127.0.0.1:port": the near end of a connected socket, as the portal's log names its peer.
[[nodiscard]] std::string SocketName(int descriptor);

/// A bare TCP connection to one of the portal's ports, for clients that do not keep to its protocols: one that says
/// nothing, sends too slowly, or never reads. Blocking; one thread at a time.
class RawConnection
{
public:
    /// With `receiveBuffer`, the socket's receive buffer is made about that small before it connects, so that the
    /// portal soon has to wait for a client that does not read. Throws std::runtime_error when the portal refuses.
    explicit RawConnection(std::uint16_t port, std::optional<int> receiveBuffer = std::nullopt);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// False once the portal has closed or reset the connection.
    bool Send(std::string_view bytes);
    /// All that arrives until the portal closes; nothing if it has not closed within `patience`.
    [[nodiscard]] std::optional<std::string> ReadToEnd(std::chrono::milliseconds patience);
    /// Whether the portal has begun to answer within `patience`: some of its answer is waiting, none of it taken.
    [[nodiscard]] bool HasAnswerBegun(std::chrono::milliseconds patience);
    [[nodiscard]] std::string GetName() const { return SocketName(m_socket); }

private:
    int m_socket;
};

} // namespace Portal
