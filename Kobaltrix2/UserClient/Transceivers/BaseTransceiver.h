#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"
#include "Kobaltrix2/UserClient/Transceivers/PortalTransceiver.h"

namespace Kx2
{

/// The link to the base server, which also carries all commands for games and services.
class BaseTransceiver final : public PortalTransceiver
{
public:
    /// `receiver` gets each of the server's commands. When it throws, the link is closed.
    explicit BaseTransceiver(CommandHandler receiver);

    void Connect(const ConnectParameters& parameters);

    /// Each drops the command unless the link is READY.
    void SendCommandToGame(std::uint32_t gameIndex, const Command& command);
    void SendPassCommandToGame(std::uint32_t gameIndex, const Command& command);
    void SendCommandToService(ServiceType service, const Command& command);
    void SendPassCommandToService(ServiceType service, const Command& command);
    void SendDiagnosticCommandToGame(KxMobile::DiagnosticInfo& info);

    [[nodiscard]] bool IsUserInfoReceived() const { return m_userInfoReceived; }
    /// From 0, the best, to 4. An echo that comes early counts as the worst.
    [[nodiscard]] unsigned GetNetworkQuality() const;

private:
    void SendRedirect(std::uint8_t type, std::uint32_t target, const Command& command);

    void OnConnect() override;
    void OnAccessDenied(KxMobile::PERMISSION_TYPE permission) override;
    bool OnCommand(std::uint8_t type, const void* payload, std::uint16_t length) override;

    CommandHandler m_receiver;
    bool m_userInfoReceived = false;
};

} // namespace Kx2
