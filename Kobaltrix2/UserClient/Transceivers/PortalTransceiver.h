#pragma once

#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "KxMobile/Network/Transmitter.h"

namespace Kx2
{

enum class ConnectState
{
    INITIAL = 0,
    FAILED = 1, ///< The link did not start, ended before it was ready, or brought a record that was cut short.
    CONNECTING = 2,
    ACCESS_DENIED = 3,
    READY = 4,
    DISCONNECTED = 5, ///< After having been ready.
    GAVE_UP = 6,      ///< The account login's attempts are used up.
};

/// What the three hops of a login share. The owner pumps it with MainProcess and polls GetConnectState, all on one
/// thread. Connecting blocks for the configured "ConnectTimeout" at most, and throws unless INITIAL or DISCONNECTED.
class PortalTransceiver : public KxMobile::Transmitter
{
public:
    [[nodiscard]] ConnectState GetConnectState() const { return m_connectState; }
    [[nodiscard]] AccessDenyReason GetDenyReason() const { return m_denyReason; }
    /// Those given to Connect, changed as the server answers into those for the next hop.
    [[nodiscard]] const ConnectParameters& GetConnectParameters() const { return m_parameters; }

protected:
    /// What most links send to log in: the user name, the password and the check key.
    [[nodiscard]] static KxMobile::SessionLoginRecord MakeLoginRecord(const ConnectParameters& parameters);

    [[nodiscard]] bool CanConnect() const;
    void RequireCanConnect() const;
    /// `section` names the configuration to use.
    void Start(const ConnectParameters& parameters, const KxMobile::SessionLoginRecord& request, const char* section);

    void SetConnectState(ConnectState state) { m_connectState = state; }
    void SetDenyReason(AccessDenyReason reason) { m_denyReason = reason; }
    void Deny(AccessDenyReason reason);
    /// The reason for a refusal that the login server and the base server may both give; UNDEF for any other.
    [[nodiscard]] static AccessDenyReason ExplainRefusal(KxMobile::PERMISSION_TYPE permission);
    void TraceRefusal(KxMobile::PERMISSION_TYPE permission) const;
    [[nodiscard]] ConnectParameters& Parameters() { return m_parameters; }

    void OnConnect() override {}

private:
    void LoginInformation() final;
    void OnReady() final;
    void OnDisconnect() final;

    ConnectState m_connectState = ConnectState::INITIAL;
    AccessDenyReason m_denyReason = AccessDenyReason::NONE;
    ConnectParameters m_parameters;
    KxMobile::SessionLoginRecord m_request; ///< Kept for a reconnect, since the answer overwrites the login record.
};

} // namespace Kx2
