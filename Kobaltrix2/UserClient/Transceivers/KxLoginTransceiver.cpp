#include "Kobaltrix2/UserClient/Transceivers/KxLoginTransceiver.h"

#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{
namespace
{
constexpr const char* CANNOT_RESUME = "Resume play not supported on non-Windows system";
}

KxLoginTransceiver::KxLoginTransceiver(unsigned resume) : m_resume(resume != 0) {}

void KxLoginTransceiver::Connect(const ConnectParameters& parameters)
{
    ConnectWith(parameters, MakeLoginRecord(parameters));
}

void KxLoginTransceiver::ProceedConnectWithCheckKey(const ConnectParameters& parameters)
{
    KxMobile::SessionLoginRecord request = MakeLoginRecord(parameters);
    request.SetPassword("");
    ConnectWith(parameters, request);
}

void KxLoginTransceiver::FacebookConnect(const ConnectParameters& parameters)
{
    KxMobile::SessionLoginRecord request;
    request.SetLoginText(parameters.userName);
    ConnectWith(parameters, request);
}

void KxLoginTransceiver::ConnectWith(const ConnectParameters& parameters, KxMobile::SessionLoginRecord request)
{
    RequireCanConnect();
    request.loginType = static_cast<std::uint8_t>(parameters.loginType);
    m_reconnectable = parameters.retryCount != 0;
    SetReconnectInterval(parameters.retryInterval);
    m_loginCode.clear();
    Start(parameters, request, "KxLoginTransceiver");
}

void KxLoginTransceiver::HostInitialize()
{
    if (m_attempts++ == GetConnectParameters().retryCount)
    {
        SetConnectState(ConnectState::GAVE_UP);
        m_reconnectable = false;
    }
}

void KxLoginTransceiver::OnReconnect()
{
    SetConnectState(ConnectState::CONNECTING);
}

void KxLoginTransceiver::OnAccessDenied(KxMobile::PERMISSION_TYPE permission)
{
    TraceRefusal(permission);
    Deny(static_cast<AccessDenyReason>(permission));
}

bool KxLoginTransceiver::OnCommand(std::uint8_t type, const void* payload, std::uint16_t length)
{
    const bool malformed = !Vaskor::CallGuarded([&] { Dispatch(Command(type, payload, length)); });
    if (malformed)
        SetConnectState(ConnectState::FAILED);
    return !malformed;
}

void KxLoginTransceiver::Dispatch(const Command& command)
{
    switch (command.GetType())
    {
    case A2U::ASK_LOGIN_REQUEST:
        return OnLoginRequestWanted();
    case A2U::CHECK_KEY:
        return OnCheckKey(command.ReadContent<AccountCheckKey>());
    case A2U::SERVER_ADDRESS:
        return OnServerAddress(command.ReadContent<AccountServerAddress>());
    case A2U::RESUME_PLAY:
        return Vaskor::Trace::WriteWarning(CANNOT_RESUME);
    case A2U::LOGIN_RESULT:
        return OnLoginResult(command.ReadContent<AccountLoginResult>());
    default:
        return;
    }
}

void KxLoginTransceiver::OnLoginRequestWanted()
{
    if (m_resume)
        Vaskor::Trace::WriteWarning(CANNOT_RESUME);
    else
        SendCommand(Command(U2A::LOGIN_REQUEST, m_transferRequest));

    if (Parameters().loginType != ConnectParameters::ACCOUNT_LOGIN)
    {
        Parameters().userName = LoginRecord().userName.ToString();
        Parameters().password = LoginRecord().password.ToString();
    }
}

void KxLoginTransceiver::OnCheckKey(const AccountCheckKey& record)
{
    Parameters().checkKey = record.checkKey;
    SendCommand(Command(U2A::CHECK_KEY_RECEIVED, std::uint32_t{0}));
    m_checkKeyReceived = true;
}

void KxLoginTransceiver::OnServerAddress(const AccountServerAddress& record)
{
    if (record.product.ToString() != AccountServerAddress::PRODUCT)
        return;
    Parameters().endpoint = {Vaskor::IpAddress(record.address.ToString()), record.port};
    m_baseEndpointReceived = true;
}

void KxLoginTransceiver::OnLoginResult(const AccountLoginResult& record)
{
    switch (record.code)
    {
    case AccountLoginCode::SUCCESS:
        Parameters().checkKey = GetConnectionId();
        m_loginText = record.text;
        m_checkKeyReceived = true;
        return;
    case AccountLoginCode::VERIFICATION_NEEDED:
        m_verificationNeeded = true;
        return SetDenyReason(AccessDenyReason::VERIFICATION_NEEDED);
    case AccountLoginCode::NO_NICKNAME:
        m_loginCode = record.text;
        return Deny(AccessDenyReason::NO_NICKNAME);
    default:
        return Deny(static_cast<AccessDenyReason>(record.code));
    }
}

} // namespace Kx2
