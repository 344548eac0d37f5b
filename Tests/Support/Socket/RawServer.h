#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Testing
{

/// A loopback listener whose one link a test drives byte by byte, on the test's own thread.
/// It shares no wire code with the client. A call that cannot go on for a long time throws.
class RawServer
{
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr const char* HOST = "127.0.0.1";

    /// The frame as it goes over the wire, with its payload transformed by the default constant.
    [[nodiscard]] static Bytes Frame(std::uint8_t type, const Bytes& payload = {});
    /// A frame that answers a login with this permission, and with the key 0x44332211.
    [[nodiscard]] static Bytes LoginAnswer(std::uint8_t permission = 1);

    RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    [[nodiscard]] std::uint16_t Port() const { return m_port; }
    /// Connects are refused from now on, while the port stays ours.
    void Refuse();
    /// Connects hang from now on, as they do with a host that is down.
    void Choke();

    /// Takes the next link in place of the present one.
    void Accept();
    void Send(std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::size_t Available() const;
    /// Fills all of `bytes`.
    void Read(std::span<std::uint8_t> bytes);
    [[nodiscard]] Bytes Read(std::size_t size);
    /// An orderly close of the sending side.
    void EndStream();
    void Reset();

private:
    int m_listener;
    int m_link = -1;
    int m_blocker = -1;
    std::uint16_t m_port = 0;
};

} // namespace Testing
