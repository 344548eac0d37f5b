#include "KxMobile/Common/Login/LoginModel.h"

#include "Kobaltrix2/UserClient/Transceivers/KxLoginTransceiver.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Hub/WebLoginCode.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/TickClock.h"
#include "Vaskor/Trace.h"

#include <utility>

namespace KxMobile
{
namespace
{

using Kx2::AccessDenyReason;
using Kx2::ConnectState;

constexpr int RETRIES = 3;
constexpr std::uint32_t RETRY_WAIT_MS = 2000;

} // namespace

LoginModel::LoginModel(std::uint16_t gameKind, const std::string& version, std::uint16_t clientType,
                       const std::string& deviceId, std::uint8_t flag)
    : m_request{.gameKind = gameKind, .clientType = clientType, .flag = flag, .version = version, .deviceId = deviceId}
{
}

LoginModel::~LoginModel() = default;

void LoginModel::SetUserInfo(const std::string& account, const std::string& password)
{
    m_account = account;
    m_password = password;
}

void LoginModel::DoLogin()
{
    Start(State::PREPARE);
}

void LoginModel::DoLoginWithVerifyCode(const tagHSEncodeResult& verification)
{
    m_verification = verification;
    Start(State::PREPARE);
}

void LoginModel::DoFbLogin()
{
    m_socialCode = FacebookCross::Instance().GetFacebookLc();
    Start(State::CONNECT_SOCIAL);
}

void LoginModel::Start(State first)
{
    m_state = m_firstState = first;
    m_retriesLeft = RETRIES;
}

void LoginModel::DoDisconnect()
{
    if (m_transceiver)
        m_transceiver->Disconnect();
    m_state = m_transceiver ? State::CLOSING : State::IDLE;
}

std::string LoginModel::GetLoginText() const
{
    return m_transceiver ? m_transceiver->GetLoginText() : "";
}

std::string LoginModel::GetTransferContextWhenNoNickname() const
{
    return m_transceiver ? m_transceiver->GetLoginCode() : "";
}

std::string LoginModel::GetLoginIpAddress()
{
    return LOGIN_IPADDRESS() + ":" + std::to_string(DeploymentSettings::Current().loginPort);
}

void LoginModel::MainProcess()
{
    switch (m_state)
    {
    case State::IDLE:
        return;
    case State::PREPARE:
        return PrepareAccountLogin();
    case State::CONNECT:
        return ConnectAccount();
    case State::CONNECT_SOCIAL:
        return ConnectSocial();
    case State::AWAIT_ANSWER:
        return AwaitAnswer();
    case State::AUTHENTICATED:
        return ReportGrant();
    case State::DENIED:
        return ReportDenial();
    case State::CLOSING:
        return AwaitClose();
    case State::AWAIT_RETRY:
        return AwaitRetry();
    }
}

void LoginModel::PrepareAccountLogin()
{
    m_parameters.userName = m_account;
    m_parameters.password = m_password;
    m_parameters.loginType = Kx2::ConnectParameters::ACCOUNT_LOGIN;
    if (m_verification)
    {
        m_parameters.checkKey = m_verification->checkKey;
        m_request.verifyCode = m_verification->code;
        m_request.verifyTicket = m_verification->ticket;
    }
    if (PrepareLink())
        m_state = State::CONNECT;
}

bool LoginModel::PrepareLink()
{
    if (!Vaskor::CallGuarded([this] { m_parameters.endpoint = Vaskor::IpEndpoint::FromString(GetLoginIpAddress()); }))
    {
        Deny(AccessDenyReason::CONNECTION_FAILED);
        return false;
    }
    m_request.loginType = static_cast<std::int32_t>(m_parameters.loginType);
    m_transceiver = std::make_unique<Kx2::KxLoginTransceiver>(0);
    m_transceiver->SetRequestTransfer(m_request);
    return true;
}

void LoginModel::ConnectAccount()
{
    if (m_parameters.password.empty() && m_pendingCheckKey != 0)
    {
        m_parameters.checkKey = std::exchange(m_pendingCheckKey, 0);
        m_transceiver->ProceedConnectWithCheckKey(m_parameters);
    }
    else
    {
        m_transceiver->Connect(m_parameters);
    }
    m_state = State::AWAIT_ANSWER;
}

void LoginModel::ConnectSocial()
{
    if (!FromWebLoginCode(m_socialCode, m_parameters))
    {
        Vaskor::Trace::WriteWarning("The social network's login code is malformed");
        return Deny(AccessDenyReason::NONE);
    }
    if (!PrepareLink())
        return;
    m_transceiver->FacebookConnect(m_parameters);
    m_state = State::AWAIT_ANSWER;
}

void LoginModel::AwaitAnswer()
{
    m_transceiver->MainProcess();
    const ConnectState link = m_transceiver->GetConnectState();

    if (m_transceiver->IsVerificationNeeded())
    {
        Deny(m_transceiver->GetDenyReason());
    }
    else if (link == ConnectState::ACCESS_DENIED)
    {
        if (m_transceiver->GetDenyReason() != AccessDenyReason::INVALID_PROTOCOL_VERSION)
            return Deny(m_transceiver->GetDenyReason());
        m_retryStamp = Vaskor::TickClock::Now();
        m_state = State::AWAIT_RETRY;
    }
    else if (m_transceiver->IsCheckKeyReceived() && m_transceiver->IsBaseEndpointReceived())
    {
        m_state = State::AUTHENTICATED;
    }
    else if (link == ConnectState::FAILED && m_parameters.retryCount != 0)
    {
        m_state = m_firstState;
    }
    else if (link == ConnectState::FAILED || link == ConnectState::DISCONNECTED)
    {
        Deny(AccessDenyReason::CONNECTION_FAILED);
    }
}

void LoginModel::AwaitRetry()
{
    if (m_retriesLeft == 0)
        return Deny(AccessDenyReason::NONE);
    if (Vaskor::TickClock::Since(m_retryStamp) > RETRY_WAIT_MS)
    {
        --m_retriesLeft;
        m_state = m_firstState;
    }
}

void LoginModel::AwaitClose()
{
    m_transceiver->MainProcess();
    if (m_transceiver->GetStatus() == TransmitterStatus::IDLE)
        m_state = State::IDLE;
}

void LoginModel::Deny(AccessDenyReason reason)
{
    m_denyReason = reason;
    m_state = State::DENIED;
}

void LoginModel::ReportGrant()
{
    const Kx2::ConnectParameters& granted = m_transceiver->GetConnectParameters();
    m_parameters.userName = granted.userName;
    m_parameters.password = granted.password;
    m_parameters.endpoint = granted.endpoint;
    m_parameters.checkKey = granted.checkKey;
    m_transceiver->Disconnect();
    m_transceiver->MainProcess();

    m_state = State::IDLE;
    if (m_callbacks)
        m_callbacks->OnAuthenticated();
}

void LoginModel::ReportDenial()
{
    m_state = State::IDLE;
    if (m_callbacks)
        m_callbacks->OnAccessDenied(m_denyReason);
}

} // namespace KxMobile
