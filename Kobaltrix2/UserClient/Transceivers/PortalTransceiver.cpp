#include "Kobaltrix2/UserClient/Transceivers/PortalTransceiver.h"

#include "Kobaltrix2/Common/ThisBuild.h"
#include "Kobaltrix2/UserClient/Config/Configuration.h"
#include "Vaskor/Exception.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

KxMobile::SessionLoginRecord PortalTransceiver::MakeLoginRecord(const ConnectParameters& parameters)
{
    KxMobile::SessionLoginRecord record;
    record.SetUserName(parameters.userName);
    record.SetPassword(parameters.password);
    record.checkKey = parameters.checkKey;
    return record;
}

bool PortalTransceiver::CanConnect() const
{
    return m_connectState == ConnectState::INITIAL || m_connectState == ConnectState::DISCONNECTED;
}

void PortalTransceiver::RequireCanConnect() const
{
    if (!CanConnect())
        VASKOR_THROW("Check failed \"( CS_INITIAL == m_connectState ) || ( CS_DISCONNECTED == m_connectState )\"");
}

void PortalTransceiver::Start(const ConnectParameters& parameters, const KxMobile::SessionLoginRecord& request,
                              const char* section)
{
    m_parameters = parameters;
    m_request = request;
    SetHost(parameters.endpoint.address.ToString(), parameters.endpoint.port);

    const ConfigSection& config = Configuration::GetSection(section);
    const auto result = Connect(true, static_cast<short>(ThisBuild::SdkVersion().Build()),
                                static_cast<int>(config.GetUintValue("NumSocketBuffers")),
                                static_cast<int>(config.GetUintValue("ConnectTimeout")));
    m_connectState = result == KxMobile::ZovResult::SUCCESS ? ConnectState::CONNECTING : ConnectState::FAILED;
}

void PortalTransceiver::LoginInformation()
{
    LoginRecord() = m_request;
}

void PortalTransceiver::OnReady()
{
    m_connectState = ConnectState::READY;
}

void PortalTransceiver::OnDisconnect()
{
    if (m_connectState == ConnectState::CONNECTING)
        m_connectState = ConnectState::FAILED;
    else if (m_connectState == ConnectState::READY)
        m_connectState = ConnectState::DISCONNECTED;
}

void PortalTransceiver::Deny(AccessDenyReason reason)
{
    m_denyReason = reason;
    m_connectState = ConnectState::ACCESS_DENIED;
}

AccessDenyReason PortalTransceiver::ExplainRefusal(KxMobile::PERMISSION_TYPE permission)
{
    using enum KxMobile::PERMISSION_TYPE;
    switch (permission)
    {
    case INVALID_PROTOCOL_VERSION:
        Vaskor::Trace::WriteInfo("  current protocol version: %u", ThisBuild::SdkVersion().Build());
        [[fallthrough]];
    case USER_NAME_NOT_FOUND:
    case DUPLICATE_LOGIN:
    case PASSWORD_INCORRECT:
    case USER_NAME_IS_EMPTY:
        return static_cast<AccessDenyReason>(permission);
    case IP_NOT_ALLOWED:
        Vaskor::Trace::WriteInfo(" user ip is not allowed ");
        [[fallthrough]];
    default:
        return AccessDenyReason::UNDEF;
    }
}

void PortalTransceiver::TraceRefusal(KxMobile::PERMISSION_TYPE permission) const
{
    const Vaskor::Mutex::UniqueLock lock(Vaskor::Trace::GetMutex());
    Vaskor::Trace::WriteWarning("OnAccessDenied");
    Vaskor::Trace::WriteInfo("  userName: %s, permissionType: %d", MASKED_USER_NAME, static_cast<int>(permission));
    Vaskor::Trace::WriteInfo("  remote IP: %s", m_parameters.endpoint.ToString());
}

} // namespace Kx2
