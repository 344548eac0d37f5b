#pragma once

#include "Kobaltrix2/UserClient/Transceivers/PortalTransceiver.h"

namespace Kx2
{

enum class TransferState
{
    NONE = 0,
    REQUESTED = 1,
    REJECTED = 2,
    PERMITTED = 3, ///< GetConnectParameters now leads to the base server.
    CANCELLED = 4,
    COMPLETED = 5,
};

/// The link to the login server, which answers a transfer request with the address of a base server.
class LoginTransceiver final : public PortalTransceiver
{
public:
    void Connect(const ConnectParameters& parameters);
    void RequestTransfer(const std::string& gameName);

    [[nodiscard]] TransferState GetTransferState() const { return m_transferState; }

private:
    void OnAccessDenied(KxMobile::PERMISSION_TYPE permission) override;
    bool OnCommand(std::uint8_t type, const void* payload, std::uint16_t length) override;
    void OnPermit(const Command& command);
    /// Traces the problem when the transfer is in another state.
    [[nodiscard]] bool Expects(TransferState state, const char* problem) const;

    TransferState m_transferState = TransferState::NONE;
};

} // namespace Kx2
