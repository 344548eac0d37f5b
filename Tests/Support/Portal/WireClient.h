#pragma once

#include "Desktop/Portal/Settings.h"
#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Wire/SessionLoginRecord.h"

namespace Portal
{

/// A blocking client of the framed link that owes nothing to the game's transport, for testing the portal by itself.
/// Whatever goes wrong, a long silence included, throws std::runtime_error.
class WireClient
{
public:
    explicit WireClient(std::uint16_t port, const char* host = HOST);
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;
    ~WireClient();

    /// As they are, with no header and no transform.
    void SendBytes(std::span<const std::uint8_t> bytes);
    void Send(const Kx2::Command& command);
    void HalfClose();

    /// Empty once the portal has closed or reset the link.
    std::optional<Kx2::Command> Receive();
    /// The next frame, which must be of this type.
    Kx2::Command Expect(std::uint8_t type);
    /// All that the portal sends before it echoes a pulse: so, every answer to what has been sent.
    std::vector<Kx2::Command> Drain();
    [[nodiscard]] bool WasReset() const { return m_wasReset; }
    /// "127.0.0.1:port": this end, as the portal's log names it.
    [[nodiscard]] std::string GetName() const;

    /// The login exchange that opens a link; a grant is answered with "ready". Gives the portal's answer.
    KxMobile::SessionLoginRecord LogIn(const KxMobile::SessionLoginRecord& request);
    KxMobile::SessionLoginRecord LogIn(const std::string& name, const std::string& password, std::uint32_t key = 0);
    /// Logs in at the base server and registers.
    void SignIn(const std::string& name, const std::string& password);

private:
    bool Read(std::span<std::uint8_t> bytes);

    int m_socket;
    bool m_wasReset = false;
};

} // namespace Portal
