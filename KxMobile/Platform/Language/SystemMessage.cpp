#include "KxMobile/Platform/Language/SystemMessage.h"

#include "KxMobile/Platform/Language/MultiLanguage.h"

namespace KxMobile
{

std::string SystemMessage::GetDisconnectReason(Kx2::DisconnectReason /*reason*/)
{
    return SystemText("STRING_USER_DISCONNECT_DEFAULT");
}

std::string SystemMessage::GetLeaveReason(Kx2::LeaveGameReason reason)
{
    using enum Kx2::LeaveGameReason;
    switch (reason)
    {
    case USER_REQUEST:
        return SystemText("STRING_LEAVE_GAME_USER_REQUEST");
    case GAME_DISCONNECT:
        return SystemText("STRING_LEAVE_GAME_GAME_DISCONNECT");
    case BASE_DISCONNECT:
        return SystemText("STRING_LEAVE_GAME_BASE_DISCONNECT");
    case MASTER_KICK:
        return SystemText("STRING_LEAVE_GAME_MASTER_KICK");
    default:
        return SystemText("STRING_LEAVE_GAME_DEFAULT");
    }
}

std::string SystemMessage::GetJoinResult(Kx2::UserJoinGameResult result)
{
    using enum Kx2::UserJoinGameResult;
    switch (result)
    {
    case INVALID_THEME_NAME:
        return SystemText("STRING_USER_JOIN_GAME_INVALID_THEME_NAME");
    case THEME_NOT_ACTIVE:
        return SystemText("STRING_USER_JOIN_GAME_THEME_NOT_ACTIVE");
    case GAME_SERVER_TIMEOUT:
        return SystemText("STRING_USER_JOIN_GAME_GAME_SERVER_TIMEOUT");
    case USER_IP_NOT_ALLOWED:
        return SystemText("STRING_USER_JOIN_GAME_USER_IP_NOT_ALLOWED");
    case VERSION_NOT_MATCHED:
        return SystemText("STRING_USER_JOIN_GAME_VERSION_NOT_MATCHED");
    case THEME_IS_FULL:
        return SystemText("STRING_USER_JOIN_GAME_THEME_IS_FULL");
    case USER_IS_DUPLICATE:
        return SystemText("STRING_USER_JOIN_GAME_USER_IS_DUPLICATE");
    case GAME_SERVER_IS_SHUTTINGDOWN:
        return SystemText("STRING_USER_JOIN_GAME_GAME_SERVER_IS_SHUTTINGDOWN");
    case MONEY_IS_BELOW_MINIMUM:
        return SystemText("STRING_USER_JOIN_GAME_MONEY_IS_BELOW_MINIMUM");
    case MONEY_IS_ABOVE_MAXIMUM:
        return SystemText("STRING_USER_JOIN_GAME_MONEY_IS_ABOVE_MAXIMUM");
    case LEVEL_IS_BELOW_MINIMUM:
        return SystemText("STRING_USER_JOIN_GAME_LEVEL_IS_BELOW_MINIMUM");
    case REPEATED_DISCONNECT:
        return SystemText("STRING_USER_JOIN_GAME_REPEATED_DISCONNECT");
    default:
        return SystemText("STRING_USER_JOIN_GAME_DEFAULT");
    }
}

std::string SystemMessage::GetAccessDenyReason(Kx2::AccessDenyReason reason)
{
    using enum Kx2::AccessDenyReason;
    switch (reason)
    {
    case USER_NAME_NOT_FOUND:
        return SystemText("STRING_ACCESS_DENY_USER_NAME_NOT_FOUND");
    case DUPLICATE_LOGIN:
        return SystemText("STRING_ACCESS_DENY_DUPLICATE_LOGIN");
    case PASSWORD_INCORRECT:
        return SystemText("STRING_ACCESS_DENY_PASSWORD_INCORRECT");
    case INVALID_PROTOCOL_VERSION:
        return SystemText("STRING_ACCESS_DENY_INVALID_PROTOCOL_VERSION");
    case ACCOUNT_BANNED:
        return SystemText("STRING_ACCESS_DENY_ACCOUNT_BANNED");
    case USER_NAME_IS_EMPTY:
        return SystemText("STRING_ACCESS_DENY_USER_NAME_IS_EMPTY");
    case L1_REJECT:
        return SystemText("STRING_ACCESS_DENY_L1_REJECT");
    case NO_BASE:
        return SystemText("STRING_ACCESS_DENY_NO_BASE");
    case VERIFY_NUMBER_ERROR:
        return SystemText("STRING_ACCESS_DENY_VERIFY_NUMBER_ERROR");
    case NO_NICKNAME:
        return SystemText("STRING_ACCESS_DENY_NO_NICKNAME");
    default:
        return SystemText("STRING_ACCESS_DENY_DEFAULT");
    }
}

} // namespace KxMobile
