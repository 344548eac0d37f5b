#pragma once

#include "Kobaltrix2/Common/Wire/AccountLogin.h"
#include "Kobaltrix2/UserClient/Transceivers/PortalTransceiver.h"

namespace Kx2
{

/// The link to the account server, made before there is a user client. Once both the check key and the endpoint have
/// been received, GetConnectParameters is what IUserClient::Connect needs.
class KxLoginTransceiver final : public PortalTransceiver
{
public:
    /// `resume` asks to resume an earlier game, which this platform cannot do; pass 0.
    explicit KxLoginTransceiver(unsigned resume);

    /// Call before connecting: the server asks for the request once the link is ready.
    void SetRequestTransfer(const KxMobile::LOGIN_TRANSFER_REQUEST& request) { m_transferRequest = request; }

    void Connect(const ConnectParameters& parameters);
    /// Sends no password: the check key authenticates.
    void ProceedConnectWithCheckKey(const ConnectParameters& parameters);
    /// The user name is the 33-byte credential; the server answers with the account's own name and password.
    void FacebookConnect(const ConnectParameters& parameters);

    [[nodiscard]] bool IsCheckKeyReceived() const { return m_checkKeyReceived; }
    [[nodiscard]] bool IsBaseEndpointReceived() const { return m_baseEndpointReceived; }
    /// The server wants a verification ticket. The connect state does not change for that.
    [[nodiscard]] bool IsVerificationNeeded() const { return m_verificationNeeded; }
    /// The server's text of a successful login.
    [[nodiscard]] const std::string& GetLoginText() const { return m_loginText; }
    /// After a refusal with NO_NICKNAME: the code with which one can be registered. Never log it.
    [[nodiscard]] const std::string& GetLoginCode() const { return m_loginCode; }

private:
    void ConnectWith(const ConnectParameters& parameters, KxMobile::SessionLoginRecord request);

    void HostInitialize() override;
    [[nodiscard]] bool IsReconnectable() const override { return m_reconnectable; }
    void OnReconnect() override;
    void OnAccessDenied(KxMobile::PERMISSION_TYPE permission) override;
    bool OnCommand(std::uint8_t type, const void* payload, std::uint16_t length) override;

    void Dispatch(const Command& command);
    void OnLoginRequestWanted();
    void OnCheckKey(const AccountCheckKey& record);
    void OnServerAddress(const AccountServerAddress& record);
    void OnLoginResult(const AccountLoginResult& record);

    bool m_resume;
    KxMobile::LOGIN_TRANSFER_REQUEST m_transferRequest;
    bool m_reconnectable = false;
    std::uint32_t m_attempts = 0;
    bool m_checkKeyReceived = false;
    bool m_baseEndpointReceived = false;
    bool m_verificationNeeded = false;
    std::string m_loginText;
    std::string m_loginCode;
};

} // namespace Kx2
