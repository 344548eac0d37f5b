#include "Kobaltrix2/UserClient/Transceivers/BaseTransceiver.h"

#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/UserClient/Config/Configuration.h"
#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{
namespace
{

constexpr const char* SECTION = "BaseTransceiver";
constexpr int UNCONTROLLED_WINDOW_LIMIT = 1024000;
/// The drifts, in milliseconds, at which the quality gets one step worse.
constexpr std::array<std::uint32_t, 4> QUALITY_STEPS{70, 120, 350, 700};

} // namespace

BaseTransceiver::BaseTransceiver(CommandHandler receiver) : m_receiver(std::move(receiver))
{
    const std::uint32_t frames = Configuration::GetSection(SECTION).GetUintValue("NumReceivePackets");
    if (frames == 0)
    {
        Vaskor::Trace::Fail(__func__, "Config value NumReceivePackets can't be 0");
        VASKOR_THROW(Vaskor::Exception::INVALID_ARGUMENT);
    }
    SetFramesPerPass(frames);
}

void BaseTransceiver::Connect(const ConnectParameters& parameters)
{
    if (!CanConnect())
        VASKOR_THROW("Check failed \"( S_INITIAL == m_state ) || ( S_DISCONNECTED == m_state )\"");
    Start(parameters, MakeLoginRecord(parameters), SECTION);
}

void BaseTransceiver::SendCommandToGame(std::uint32_t gameIndex, const Command& command)
{
    SendRedirect(U2B::TO_GAME, gameIndex, command);
}

void BaseTransceiver::SendPassCommandToGame(std::uint32_t gameIndex, const Command& command)
{
    SendRedirect(U2B::PASS_TO_GAME, gameIndex, command);
}

void BaseTransceiver::SendCommandToService(ServiceType service, const Command& command)
{
    SendRedirect(U2B::TO_SERVICE, static_cast<std::uint32_t>(service), command);
}

void BaseTransceiver::SendPassCommandToService(ServiceType service, const Command& command)
{
    SendRedirect(U2B::PASS_TO_SERVICE, static_cast<std::uint32_t>(service), command);
}

void BaseTransceiver::SendRedirect(std::uint8_t type, std::uint32_t target, const Command& command)
{
    if (GetConnectState() == ConnectState::READY)
    {
        SendCommand(Command(type, Redirect{target, command}));
        return;
    }
    Vaskor::Trace::Warn(__func__, "Not connected",
                        {Vaskor::Sprintf("  state: %d, target: %u, commandType: %u",
                                         static_cast<int>(GetConnectState()), target, command.GetType())});
}

void BaseTransceiver::SendDiagnosticCommandToGame(KxMobile::DiagnosticInfo& info)
{
    if (GetConnectState() == ConnectState::READY)
        SendDiagnosticCommand(info);
    else
        Vaskor::Trace::Warn(__func__, "Not connected");
}

unsigned BaseTransceiver::GetNetworkQuality() const
{
    const auto drift = static_cast<std::uint32_t>(GetDrift());
    return static_cast<unsigned>(std::upper_bound(QUALITY_STEPS.begin(), QUALITY_STEPS.end(), drift) -
                                 QUALITY_STEPS.begin());
}

void BaseTransceiver::OnConnect()
{
    if (Configuration::GetSection(SECTION).GetBoolValue("DisabledFlowControl"))
        SetFlowControl(false, UNCONTROLLED_WINDOW_LIMIT);
}

void BaseTransceiver::OnAccessDenied(KxMobile::PERMISSION_TYPE permission)
{
    Vaskor::Trace::WriteWarning("Access denied by Base, permissionType: %u", static_cast<unsigned>(permission));
    Deny(ExplainRefusal(permission));
}

bool BaseTransceiver::OnCommand(std::uint8_t type, const void* payload, std::uint16_t length)
{
    if (!Vaskor::CallGuarded([&] { m_receiver(Command(type, payload, length)); }))
    {
        Vaskor::Trace::Warn(__func__, "Callbacks process command failed",
                            {Vaskor::Sprintf("  commandType: %u, length: %u", type, length)});
        return false;
    }
    if (type == B2U::USER_INFO)
        m_userInfoReceived = true;
    return true;
}

} // namespace Kx2
