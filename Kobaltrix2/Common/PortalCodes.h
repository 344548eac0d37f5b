#pragma once

#include "Kobaltrix2/Common/ServiceType.h"

#include <cstdint>
#include <string>

// The numbered codes that the portal and its clients share. A server may send values that have no name here.

namespace KxMobile
{

/// A server's answer to the login record that opens a link.
enum class PERMISSION_TYPE : std::uint8_t
{
    NONE = 0,
    GRANTED = 1,
    USER_NAME_NOT_FOUND = 2,
    DUPLICATE_LOGIN = 3,
    PASSWORD_INCORRECT = 5,
    INVALID_PROTOCOL_VERSION = 9,
    ACCOUNT_BANNED = 10,
    USER_NAME_IS_EMPTY = 20,
    IP_NOT_ALLOWED = 21,
    LOGIN_REFUSED = 22,
    L1_REJECT = 24,
    RELOGIN_TOO_FAST = 33,
};

} // namespace KxMobile

namespace Kx2
{

/// Why a login failed. A server's own refusal keeps the number of its PERMISSION_TYPE.
enum class AccessDenyReason : std::int32_t
{
    NONE = 0,
    USER_NAME_NOT_FOUND = 2,
    DUPLICATE_LOGIN = 3,
    PASSWORD_INCORRECT = 5,
    CONNECTION_FAILED = 6,
    INVALID_PROTOCOL_VERSION = 9,
    VERIFICATION_NEEDED = 9, ///< Told apart by KxLoginTransceiver::IsVerificationNeeded.
    ACCOUNT_BANNED = 10,
    USER_NAME_IS_EMPTY = 20,
    LOGIN_REFUSED = 22,
    L1_REJECT = 24,
    NO_BASE = 27,
    BASE_CLOSED_WHILE_REGISTERING = 28,
    VERIFY_NUMBER_ERROR = 29,
    NO_NICKNAME = 30,
    RELOGIN_TOO_FAST = 33,
    VERIFICATION_REJECTED = 34,
    UNDEF = 255,
};

enum class DisconnectReason : std::int32_t
{
    CONNECTION_CLOSED = 5,
    CONNECTION_RESET = 6,
    USER_REQUEST = 24,
    NOT_DISCONNECTED = 254,
};

enum class LeaveGameReason : std::uint8_t
{
    USER_REQUEST = 0,
    GAME_DISCONNECT = 2,
    BASE_DISCONNECT = 3,
    MASTER_KICK = 4,
    USER_DISCONNECT = 7,
    CLIENT_LEAVE = 62, ///< What IGameClient::Leave tells the base; the client itself then leaves with USER_REQUEST.
    NOT_LEFT = 254,
    UNDEF = 255,
};

enum class UserJoinGameResult : std::uint8_t
{
    SUCCESS = 0,
    INVALID_THEME_NAME = 10,
    THEME_NOT_ACTIVE = 11,
    GAME_SERVER_TIMEOUT = 12,
    USER_IP_NOT_ALLOWED = 13,
    VERSION_NOT_MATCHED = 14,
    USER_ALREADY_JOINED = 15,
    CANNOT_JOIN_MORE_GAMES = 16,
    TEMPORARY_NOT_ALLOW = 17,
    PREPARING_SHUTDOWN = 18,
    INVALID_THEME_IP = 20,
    THEME_IS_FULL = 30,
    USER_IS_DUPLICATE = 31,
    GAME_SERVER_IS_SHUTTINGDOWN = 32,
    GAME_SERVER_HAS_EXCEPTION = 33,
    GAME_SERVER_BAD_REJECTION = 34,
    VALIDATION_TIMEOUT = 35,
    REJECTED = 80,
    MONEY_IS_BELOW_MINIMUM = 81,
    MONEY_IS_ABOVE_MAXIMUM = 82,
    LEVEL_IS_BELOW_MINIMUM = 83,
    LEVEL_IS_ABOVE_MAXIMUM = 84,
    REPEATED_DISCONNECT = 85,
    GUILD_CONTEST_HAS_NO_GUILD = 89,
    GUILD_CONTEST_AUDIT = 90,
    UNJOINED = 254,
    UNDEF = 255,
};

enum class TransferResult : std::int8_t
{
    UNDEF = -1,
    ALLOWED = 0,
    DENIED_BUSY = 1,
    DENIED_FULL = 2,
    DENIED_DUPLICATE = 3,
    DENIED_NO_BASE = 4,
    DENIED_TIMEOUT = 5,
    ALREADY_TRANSFERING = 6,
    ALREADY_TRANSFERED = 7,
};

/// Sixteen bits on the wire; 32 in JSON.
enum class UserClientType : std::uint16_t
{
    NONE = 0,
    WIN32_PC = 0x101,
    WEB = 0x200,
    FLASH = 0x201,
    UNITY = 0x202,
    MOBILE = 0x400,
    IOS = 0x410,
    IPAD = 0x411,
    IPHONE = 0x412,
    ANDROID_DEVICE = 0x421,
    WIN8 = 0x441,
    WIN32_ROBOT = 0x1101,
    WIN32_PUPPET = 0x2101,
    WIN32_MASTER = 0x4039,
};

enum class CurrencyType : std::uint32_t
{
    NONE = 0,
    COIN = 1,
    DIAMOND = 2,
};

enum class GameServerType : std::uint8_t
{
    NONE = 0,
    GAME = 10,
    CENTRAL = 11,
};

/// Which of the portal's web pages is meant. The numbers are the portal's; the client only passes them on.
enum class WebPageKind : std::uint8_t
{
};

/// Names for the trace.
[[nodiscard]] std::string Translate(UserClientType type);
[[nodiscard]] std::string Translate(UserJoinGameResult result);
[[nodiscard]] std::string Translate(TransferResult result);
[[nodiscard]] std::string Translate(ServiceType type);

} // namespace Kx2
