#pragma once

#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "Kobaltrix2/Common/Wire/Verification.h"

#include <memory>
#include <optional>

namespace Kx2
{
class KxLoginTransceiver;
}

namespace KxMobile
{

class LoginModelCallbacks
{
public:
    virtual ~LoginModelCallbacks() = default;

    virtual void OnAuthenticated() = 0;
    virtual void OnAccessDenied(Kx2::AccessDenyReason reason) = 0;
};

/// Logs in at the account server, over a fresh link for every attempt. Its owner steps it with MainProcess, inside
/// which each login ends in exactly one callback. Engine thread only.
class LoginModel
{
public:
    /// A version or device id that is too long for the request is cut.
    LoginModel(std::uint16_t gameKind, const std::string& version, std::uint16_t clientType,
               const std::string& deviceId, std::uint8_t flag);
    ~LoginModel();

    /// Not owned; may be null.
    void SetCallbacksDelegate(LoginModelCallbacks* callbacks) { m_callbacks = callbacks; }
    void SetUserInfo(const std::string& account, const std::string& password);
    /// Authenticates the next login whose password is empty. 0 is none.
    void SetCheckKey(std::uint32_t checkKey) { m_pendingCheckKey = checkKey; }
    void SetDeviceID(const std::string& deviceId) { m_request.deviceId = deviceId; }

    void DoLogin();
    /// This and all later account logins carry the ticket.
    void DoLoginWithVerifyCode(const tagHSEncodeResult& verification);
    /// With the login code that the social network has given.
    void DoFbLogin();
    /// Gives up the login without a callback.
    void DoDisconnect();
    void MainProcess();

    /// Once authenticated, what the connection hub needs.
    [[nodiscard]] const Kx2::ConnectParameters& GetConnectParameters() const { return m_parameters; }
    /// The message that came with the grant, if any.
    [[nodiscard]] std::string GetLoginText() const;
    /// After a refusal for want of a nickname, the code with which one can be registered. Never log it.
    [[nodiscard]] std::string GetTransferContextWhenNoNickname() const;
    /// The account server, as "host:port".
    [[nodiscard]] static std::string GetLoginIpAddress();

private:
    enum class State
    {
        IDLE,
        PREPARE,
        CONNECT,
        CONNECT_SOCIAL,
        AWAIT_ANSWER,
        AUTHENTICATED,
        DENIED,
        CLOSING,
        AWAIT_RETRY
    };

    void Start(State first);
    void PrepareAccountLogin();
    /// False, and denied, when the server's address cannot be understood.
    [[nodiscard]] bool PrepareLink();
    void ConnectAccount();
    void ConnectSocial();
    void AwaitAnswer();
    void AwaitRetry();
    void AwaitClose();
    void Deny(Kx2::AccessDenyReason reason);
    void ReportGrant();
    void ReportDenial();

    State m_state = State::IDLE;
    /// Where a retry begins, so that it is a login of the same kind.
    State m_firstState = State::PREPARE;
    LoginModelCallbacks* m_callbacks = nullptr;
    std::unique_ptr<Kx2::KxLoginTransceiver> m_transceiver;
    Kx2::ConnectParameters m_parameters;
    LOGIN_TRANSFER_REQUEST m_request;

    std::string m_account;
    std::string m_password;
    std::string m_socialCode;
    std::uint32_t m_pendingCheckKey = 0;
    std::optional<tagHSEncodeResult> m_verification;

    Kx2::AccessDenyReason m_denyReason = Kx2::AccessDenyReason::NONE;
    std::uint32_t m_retryStamp = 0;
    int m_retriesLeft = 0;
};

} // namespace KxMobile
