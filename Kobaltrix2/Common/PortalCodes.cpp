#include "Kobaltrix2/Common/PortalCodes.h"

#include "Vaskor/Text/Sprintf.h"

#include <initializer_list>
#include <utility>

namespace Kx2
{
namespace
{

template <class Code>
std::string NameOf(Code code, std::initializer_list<std::pair<Code, const char*>> names)
{
    for (const auto& [named, name] : names)
    {
        if (named == code)
            return name;
    }
    return Vaskor::Sprintf("%u (unknown value)", static_cast<unsigned>(code));
}

} // namespace

std::string Translate(UserClientType type)
{
    using enum UserClientType;
    return NameOf(type, {
                            {WIN32_PC, "Win32"},
                            {WEB, "Web"},
                            {FLASH, "Flash"},
                            {UNITY, "Unity"},
                            {MOBILE, "Mobile"},
                            {IOS, "iOS"},
                            {IPAD, "iPad"},
                            {IPHONE, "iPhone"},
                            {ANDROID_DEVICE, "Android"},
                            {WIN8, "Win8"},
                            {WIN32_ROBOT, "Win32Robot"},
                            {WIN32_PUPPET, "Win32Puppet"},
                            {WIN32_MASTER, "Win32Master"},
                        });
}

std::string Translate(UserJoinGameResult result)
{
    using enum UserJoinGameResult;
    return NameOf(result, {
                              {SUCCESS, "USER_JOIN_GAME_SUCCESS"},
                              {INVALID_THEME_NAME, "USER_JOIN_GAME_INVALID_THEME_NAME"},
                              {THEME_NOT_ACTIVE, "USER_JOIN_GAME_THEME_NOT_ACTIVE"},
                              {GAME_SERVER_TIMEOUT, "USER_JOIN_GAME_GAME_SERVER_TIMEOUT"},
                              {USER_IP_NOT_ALLOWED, "USER_JOIN_GAME_USER_IP_NOT_ALLOWED"},
                              {VERSION_NOT_MATCHED, "USER_JOIN_GAME_VERSION_NOT_MATCHED"},
                              {USER_ALREADY_JOINED, "USER_JOIN_GAME_USER_ALREADY_JOINED"},
                              {CANNOT_JOIN_MORE_GAMES, "USER_JOIN_GAME_CANNOT_JOIN_MORE_GAMES"},
                              {TEMPORARY_NOT_ALLOW, "USER_JOIN_GAME_TEMPORARY_NOT_ALLOW"},
                              {PREPARING_SHUTDOWN, "USER_JOIN_GAME_PREPARING_SHUTDOWN"},
                              {INVALID_THEME_IP, "USER_JOIN_GAME_INVALID_THEME_IP"},
                              {THEME_IS_FULL, "USER_JOIN_GAME_THEME_IS_FULL"},
                              {USER_IS_DUPLICATE, "USER_JOIN_GAME_USER_IS_DUPLICATE"},
                              {GAME_SERVER_IS_SHUTTINGDOWN, "USER_JOIN_GAME_GAME_SERVER_IS_SHUTTINGDOWN"},
                              {GAME_SERVER_HAS_EXCEPTION, "USER_JOIN_GAME_GAME_SERVER_HAS_EXCEPTION"},
                              {GAME_SERVER_BAD_REJECTION, "USER_JOIN_GAME_GAME_SERVER_BAD_REJECTION"},
                              {VALIDATION_TIMEOUT, "USER_JOIN_GAME_VALIDATION_TIMEOUT"},
                              {REJECTED, "USER_JOIN_GAME_REJECTED"},
                              {MONEY_IS_BELOW_MINIMUM, "USER_JOIN_GAME_MONEY_IS_BELOW_MINIMUM"},
                              {MONEY_IS_ABOVE_MAXIMUM, "USER_JOIN_GAME_MONEY_IS_ABOVE_MAXIMUM"},
                              {LEVEL_IS_BELOW_MINIMUM, "USER_JOIN_GAME_LEVEL_IS_BELOW_MINIMUM"},
                              {LEVEL_IS_ABOVE_MAXIMUM, "USER_JOIN_GAME_LEVEL_IS_ABOVE_MAXIMUM"},
                              {REPEATED_DISCONNECT, "USER_JOIN_GAME_REPEATED_DISCONNECT"},
                              {GUILD_CONTEST_HAS_NO_GUILD, "USER_JOIN_GAME_GUILD_CONTEST_HAS_NO_GUILD"},
                              {GUILD_CONTEST_AUDIT, "USER_JOIN_GAME_GUILD_CONTEST_AUDIT"},
                              {UNJOINED, "USER_JOIN_GAME_UNJOINED"},
                              {UNDEF, "USER_JOIN_GAME_UNDEF"},
                          });
}

std::string Translate(TransferResult result)
{
    using enum TransferResult;
    return NameOf(result, {
                              {UNDEF, "TRANSFER_RESULT_UNDEF"},
                              {ALLOWED, "TRANSFER_RESULT_ALLOWED"},
                              {DENIED_BUSY, "TRANSFER_RESULT_DENIED_BUSY"},
                              {DENIED_FULL, "TRANSFER_RESULT_DENIED_FULL"},
                              {DENIED_DUPLICATE, "TRANSFER_RESULT_DENIED_DUPLICATE"},
                              {DENIED_NO_BASE, "TRANSFER_RESULT_DENIED_NO_BASE"},
                              {DENIED_TIMEOUT, "TRANSFER_RESULT_DENIED_TIMEOUT"},
                              {ALREADY_TRANSFERING, "TRANSFER_RESULT_ALREADY_TRANSFERING"},
                              {ALREADY_TRANSFERED, "TRANSFER_RESULT_ALREADY_TRANSFERED"},
                          });
}

std::string Translate(ServiceType type)
{
    using enum ServiceType;
    return NameOf(type, {
                            {MESSAGE, "Message"},
                            {ADMIN, "Admin"},
                            {JACKPOT, "Jackpot"},
                            {FINANCE, "Finance"},
                            {INVENTORY, "Inventory"},
                            {WEIBO, "Weibo"},
                            {PILLAR, "Pillar"},
                            {POKER, "Poker"},
                            {PUPPET, "Puppet"},
                            {GOLD_RUSH, "GoldRush"},
                            {BINGO, "Bingo"},
                        });
}

} // namespace Kx2
