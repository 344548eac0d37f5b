#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "Kobaltrix2/Common/Records/GameRecords.h"
#include "Kobaltrix2/Common/Records/UserRecords.h"

// The base server holds the user's session, and relays all traffic with games and services.

namespace Kx2
{

/// Commands from the user to the base server, each with its content.
namespace U2B
{
enum : std::uint8_t
{
    FIND_THEMES = 0x11,          ///< string game name
    JOIN_GAME = 0x12,            ///< JoinGameRequest
    LEAVE_GAME = 0x13,           ///< GameLeaving
    LEAVE_BASE = 0x15,           ///< none; the server closes the link
    REGISTER = 0x16,             ///< Registration
    EXCHANGE_CURRENCY = 0x17,    ///< ExchangeRequest
    QUERY_CAREER_STATS = 0x1a,   ///< string game name
    LAUNCH_WEB_PAGE = 0x1b,      ///< WebPageRequest
    JOIN_GAME_BY_ADDRESS = 0x1c, ///< JoinGameRequest
    LAUNCH_WEB_FRAME = 0x1d,     ///< WebPageRequest
    QUERY_DEPOSIT_STATS = 0x27,  ///< string
    QUERY_LC_ENCODE = 0x28,      ///< LcEncodeRequest
    QUERY_TAPJOY_STATE = 0x29,   ///< none
    TO_GAME = 0x88,              ///< Redirect, as are the next three
    PASS_TO_GAME = 0x89,
    TO_SERVICE = 0xa8,
    PASS_TO_SERVICE = 0xa9,
};
} // namespace U2B

/// Commands from the base server to the user, each with its content.
namespace B2U
{
enum : std::uint8_t
{
    THEMES = 0x11,            ///< SequencePart of ThemeInfo
    PERMIT_JOIN_GAME = 0x12,  ///< PermitJoinGameContent
    PERMIT_LEAVE_GAME = 0x13, ///< PermitLeaveGameContent, then DailyRefillResult
    GAME_DISCONNECT = 0x14,   ///< uint32 game index
    SERVICE_STATE = 0x15,     ///< ServiceStateReport
    KICKED_BY_ADMIN = 0x16,   ///< none
    USER_INFO = 0x17,         ///< UserInfo
    CURRENCY_SETTING = 0x18,  ///< list of CurrencyDetail
    MONEY_CHANGE = 0x19,      ///< MoneyNotice
    EXCHANGE_REPLY = 0x1c,    ///< ExchangeReply
    ANNOUNCE = 0x1d,          ///< Announce
    THEMES_UNCHANGED = 0x1e,  ///< none
    CAREER_STATS = 0x1f,      ///< CareerStatsReply
    USER_STATUS = 0x20,       ///< UserStatus, then ContestRecharge
    WEB_PAGE = 0x21,          ///< WebPageReply
    NOTIFY_LEAVE_GAME = 0x22, ///< GameLeaving
    WEB_FRAME = 0x23,         ///< WebPageReply
    PROCLAIM = 0x24,          ///< Proclaim
    LC_ENCODE = 0x28,         ///< LcEncodeResult
    TAPJOY_STATE = 0x29,      ///< bool
    FROM_GAME = 0x80,         ///< Redirect, as are the next three
    PASS_FROM_GAME = 0x81,
    FROM_SERVICE = 0xa0,
    PASS_FROM_SERVICE = 0xa1,
};
} // namespace B2U

/// Types of the pass commands that a game sends. All but the first two hold one nested command.
namespace G2UPass
{
enum : std::uint8_t
{
    SERVICE_EVENTS = 0, ///< ServiceEventList; services send it as well
    EXPEL = 1,          ///< LeaveGameReason
    CHATROOM = 10,
    ROULETTE = 11,
    RANKING = 12,
    EMOTION = 13,
};
} // namespace G2UPass

/// A command on its way to or from a game or a service.
struct Redirect
{
    std::uint32_t target = 0; ///< A game index or a ServiceType.
    Command command;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(target, command);
    }
};

struct Registration
{
    std::string gameName;
    UserClientKey key;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(gameName, key);
    }
};

/// Ends the registration.
struct UserInfo
{
    UserProfile profile;
    std::uint8_t currencyMode = 255;
    std::uint32_t money = 0;
    UserStatus status;
    DailyRefillResult refill;
    ContestRecharge recharge;
    std::vector<Currency> currencies;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(profile, currencyMode, money, status, refill, recharge, currencies);
    }
};

struct MoneyNotice
{
    std::uint32_t money = 0;
    std::vector<Currency> currencies;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(money, currencies);
    }
};

struct ServiceStateReport
{
    ServiceType service{};
    ServiceUserState state{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(service, state);
    }
};

struct JoinGameRequest
{
    std::string theme; ///< Its name, or its server's "address:port".
    ReleaseVersion version;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(theme, version);
    }
};

struct GameLeaving
{
    std::uint32_t gameIndex = 0;
    LeaveGameReason reason{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(gameIndex, reason);
    }
};

struct ExchangeRequest
{
    CurrencyType from{};
    CurrencyType to{};
    std::uint32_t amount = 0;
    std::uint32_t themeId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(from, to, amount, themeId);
    }
};

struct WebPageRequest
{
    std::uint8_t version = 1;
    WebPageKind kind{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(version, kind);
    }
};

struct WebPageReply
{
    std::uint8_t result = 0; ///< 0 for success.
    WebPageKind kind{};
    std::string url;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, kind, url);
    }
};

struct LcEncodeRequest
{
    std::uint8_t version = 1;
    std::uint8_t kind = 0;
    bool isWebFrame = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(version, kind, isWebFrame);
    }
};

struct CareerStatsReply
{
    std::string gameName;
    std::uint8_t replyType = 0; ///< 0 for success; 1 to 3 are failures.
    Vaskor::SharedBuffer data;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(gameName, replyType, data);
    }
};

enum class AnnounceScope : std::uint8_t
{
    PLATFORM = 1,
    GAME = 2,
    THEME = 3,
};

struct Announce
{
    ServiceType service = ServiceType::MESSAGE;
    std::wstring senderName;
    AnnounceScope scope = AnnounceScope::PLATFORM;
    std::uint32_t parameter = 0; ///< The game id or theme id that the scope asks for.
    std::wstring text;
    std::uint32_t color = 0;
    std::uint8_t style = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(service, senderName, scope, parameter, text, color, style);
    }
};

enum class ProclaimScope : std::uint8_t
{
    THEME = 0,
    GAME = 1,
};

struct Proclaim
{
    std::wstring text;
    std::uint32_t color = 0;
    ProclaimScope scope = ProclaimScope::THEME;
    std::uint32_t parameter = 0; ///< The theme id or game id that the scope asks for.
    std::uint8_t style = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(text, color, scope, parameter, style);
    }
};

} // namespace Kx2
