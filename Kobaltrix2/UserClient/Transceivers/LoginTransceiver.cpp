#include "Kobaltrix2/UserClient/Transceivers/LoginTransceiver.h"

#include "Kobaltrix2/Common/Wire/LoginProtocol.h"
#include "Kobaltrix2/UserClient/Config/Configuration.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{
namespace
{
constexpr const char* SECTION = "LoginTransceiver";
}

void LoginTransceiver::Connect(const ConnectParameters& parameters)
{
    RequireCanConnect();
    Start(parameters, MakeLoginRecord(parameters), SECTION);
}

void LoginTransceiver::RequestTransfer(const std::string& gameName)
{
    const std::uint32_t baseId = Configuration::GetSection(SECTION).GetUintValue("BaseId");
    SendCommand(Command(U2L::REQUEST_TRANSFER, TransferRequest{baseId, gameName}));
    m_transferState = TransferState::REQUESTED;
}

void LoginTransceiver::OnAccessDenied(KxMobile::PERMISSION_TYPE permission)
{
    TraceRefusal(permission);
    switch (permission)
    {
    case KxMobile::PERMISSION_TYPE::LOGIN_REFUSED:
        return Deny(AccessDenyReason::LOGIN_REFUSED);
    case KxMobile::PERMISSION_TYPE::L1_REJECT:
        Vaskor::Trace::WriteInfo("Rejected by L1");
        return Deny(AccessDenyReason::L1_REJECT);
    case KxMobile::PERMISSION_TYPE::RELOGIN_TOO_FAST:
        Vaskor::Trace::WriteInfo("  relogin too fast");
        return Deny(AccessDenyReason::RELOGIN_TOO_FAST);
    default:
        return Deny(ExplainRefusal(permission));
    }
}

bool LoginTransceiver::OnCommand(std::uint8_t type, const void* payload, std::uint16_t length)
{
    switch (type)
    {
    case L2U::PERMIT_TRANSFER:
        // A permit that cannot be read leads nowhere, so it ends the link.
        if (Expects(TransferState::REQUESTED, "Unexpected command L2U_PERMIT_TRANSFER"))
            return Vaskor::CallGuarded([&] { OnPermit(Command(type, payload, length)); });
        break;
    case L2U::CANCEL_TRANSFER:
        if (Expects(TransferState::PERMITTED, "Unexpected command L2U_CANCEL_TRANSFER"))
            m_transferState = TransferState::CANCELLED;
        break;
    case L2U::COMPLETE_TRANSFER:
        if (Expects(TransferState::PERMITTED, "Unexpected command L2U_COMPLETE_TRANSFER"))
            m_transferState = TransferState::COMPLETED;
        break;
    default:
        Vaskor::Trace::Warn(__func__, "Unknown command", {Vaskor::Sprintf("  commandType: %u", type)});
    }
    return true;
}

void LoginTransceiver::OnPermit(const Command& command)
{
    const auto permit = command.ReadContent<TransferPermit>();
    if (permit.result != TransferResult::ALLOWED)
    {
        Vaskor::Trace::Warn(
            __func__, "Transfer rejected",
            {Vaskor::Sprintf("  userName: %s, result: %s", MASKED_USER_NAME, Translate(permit.result))});
        m_transferState = TransferState::REJECTED;
        return;
    }
    Parameters().endpoint = {Vaskor::IpAddress(permit.address), permit.port};
    Parameters().checkKey = GetConnectionId();
    m_transferState = TransferState::PERMITTED;
}

bool LoginTransceiver::Expects(TransferState state, const char* problem) const
{
    if (m_transferState == state)
        return true;
    Vaskor::Trace::Warn("OnCommand", problem, {Vaskor::Sprintf("  userName: %s", MASKED_USER_NAME)});
    return false;
}

} // namespace Kx2
