#pragma once

#include "Kobaltrix2/Common/PortalCodes.h"

#include <string>

namespace KxMobile
{

/// Puts the portal's result and reason codes into words for the player. Engine thread only.
class SystemMessage
{
public:
    [[nodiscard]] static std::string GetDisconnectReason(Kx2::DisconnectReason reason);
    [[nodiscard]] static std::string GetLeaveReason(Kx2::LeaveGameReason reason);
    [[nodiscard]] static std::string GetJoinResult(Kx2::UserJoinGameResult result);
    [[nodiscard]] static std::string GetAccessDenyReason(Kx2::AccessDenyReason reason);
};

} // namespace KxMobile
