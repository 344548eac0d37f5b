/*
 * Lists the web addresses that the client knows without a downloaded configuration, each as a
 * constant that pairs a kind of host with a path. A constant holds no host name: calling it reads
 * the deployment settings and yields the whole address. Where the path has fields, the result is a
 * template that the caller still has to fill, with texts percent-encoded. The functions at the end
 * give the configuration section and the server addresses from the same settings.
 */
#pragma once

#include <string>

// The built-in addresses. Their hosts come from the deployment settings, so each is worked out when it is asked for.
// Any thread may call.
namespace KxMobile
{

/// An address on one of the portal's web hosts. "%s" and "%d" in the path are fields for its user to fill.
struct PortalUrl
{
    // A kind added here needs its own case in NameOf, which otherwise answers with the main host.
    enum class Host
    {
        DOWNLOAD,
        WEB_SERVICE,
        GAME_WEB,
        MEMBER,
        MAIN
    };
    enum class Scheme
    {
        PLAIN,
        SECURE
    };

    Host host;
    // Not owned, so it must point at text that outlives the entry, such as a string literal. A
    // plain pointer also lets the table be constexpr. The entries start without a slash.
    const char* path;
    // An entry that leaves this out goes through the plain builder. KX_FB_AUTH_URL, REGISTER_URL
    // and FB_REGISTER_URL name SECURE themselves.
    Scheme scheme = Scheme::PLAIN;

    // Leaves the path's fields unfilled, which AddCounter relies on when it uses ADD_COUNTER_URL()
    // as a pattern for its two texts.
    [[nodiscard]] std::string operator()() const;
};

inline constexpr PortalUrl KX_CONFIG_URL{PortalUrl::Host::DOWNLOAD, "rd2/Apple/Common/Config.xml"};
inline constexpr PortalUrl GAME_CONFIG_URL{PortalUrl::Host::DOWNLOAD, "rd2/Apple/%s/Config/Config.xml"};
// Fields are filled by position, not by name, so the arguments must come in this order: five
// numbers, then the text for macAddress.
inline constexpr PortalUrl LOBBY_GAME_CONFIG_URL{
    PortalUrl::Host::WEB_SERVICE,
    "AppleService/AppleService.asmx/"
    "CommonLobbySetting?protocolVersion=%d&accountId=%d&gameKind=%d&userClientType=%d&variation=%d&macAddress=%s"};
inline constexpr PortalUrl LOBBY_GAME_URL{PortalUrl::Host::DOWNLOAD, "rd2/Apple/AllGameIcon/Image/%s.png"};
inline constexpr PortalUrl BOX_MISSION_ICON_URL{PortalUrl::Host::DOWNLOAD, "rd2/Poker/BoxMission/Icon/%s.jpg"};
inline constexpr PortalUrl PRIZE_ACTIVITY_ICON_URL{PortalUrl::Host::DOWNLOAD, "rd2/Poker/PrizeActivity/Icon/%s.png"};
inline constexpr PortalUrl LOBBY_GAME_AD_CONFIG_URL{PortalUrl::Host::GAME_WEB, "Games/Mobile/FreePlay/i_Hall_AD.aspx"};
// Takes six numbers, with the "from" pair ahead of the "to" pair. As all are "%d", swapped
// arguments would go unnoticed.
inline constexpr PortalUrl LOBBY_GAME_TRANSFER_COUNTER_URL{
    PortalUrl::Host::WEB_SERVICE,
    "AppleService/AppleService.asmx/"
    "CommonLobbyGameCounter?accountId=%d&userClientType=%d&fromGK=%d&fromVar=%d&toGK=%d&toVar=%d"};
// Takes seven arguments. Here macAddress is the second one, whereas in LOBBY_GAME_CONFIG_URL it is
// the last.
inline constexpr PortalUrl LOBBY_GAME_TRANSFER_ACD_COUNTER_URL{
    PortalUrl::Host::WEB_SERVICE,
    "AppleService/AppleService.asmx/"
    "CountArcadeAppClicks?accountId=%d&macAddress=%s&gameKind=%d&variation=%d&userClientType=%d&isInstall=%d&appid=%d"};
// Must keep exactly two fields, the game's name before the counter's: AddCounter falls back to
// this address when the one it was given has another number of them.
inline constexpr PortalUrl ADD_COUNTER_URL{PortalUrl::Host::WEB_SERVICE,
                                           "Counter/CounterService.asmx/AddCount?gameName=%s&counterName=%s"};
inline constexpr PortalUrl KX_FB_AUTH_URL{
    PortalUrl::Host::MEMBER, "Webs/Facebook2/Member/receive_login.aspx?mode=1&app_id=%s&uid=%s&access_token=%s",
    PortalUrl::Scheme::SECURE};
inline constexpr PortalUrl KX_APNS_SERVICE{PortalUrl::Host::WEB_SERVICE,
                                           "AppleService/AppleService.asmx/AddToken?bundleId=%s&tokenString=%s"};
inline constexpr PortalUrl KX_APNS_SERVICE_V2{
    PortalUrl::Host::WEB_SERVICE,
    "AppleService/AppleService.asmx/AddTokenV2?bundleId=%s&tokenString=%s&accountId=%d&nickname=%s"};
inline constexpr PortalUrl KX_APNS_LOG_USER_OPEN{PortalUrl::Host::WEB_SERVICE,
                                                 "AppleService/AppleService.asmx/OpenPushNotification?bundleId=%s"};
inline constexpr PortalUrl ACCOUNT_CHECK_URL{PortalUrl::Host::MAIN, "Member/Include/x_RegisterCheck.aspx"};
inline constexpr PortalUrl REFERER_URL{PortalUrl::Host::MAIN, ""};
inline constexpr PortalUrl REGISTER_COUNTER_URL{
    PortalUrl::Host::MAIN, "common/ad.aspx?c=MEMBER_REGISTER&s=MEMBER_REGISTER_KX_20120222_1X1_001&t=HIT"};
inline constexpr PortalUrl REGISTER_URL{
    PortalUrl::Host::MAIN, "Games/Mobile/Member/GameRegister.aspx?mode=1&forreg=MEMBER_REGISTER_KX_20120222_1X1_001_R",
    PortalUrl::Scheme::SECURE};
inline constexpr PortalUrl NICKNAME_REFERER_URL{PortalUrl::Host::GAME_WEB, ""};
inline constexpr PortalUrl NICKNAME_REGISTER_URL{PortalUrl::Host::GAME_WEB,
                                                 "Games/client/Apply/index.aspx?mode=2&lc=%s"};
// The "%3d" is an encoded "=" and not a field. It keeps "forreg=..." together as the value of
// f_strExtend, and would be misread if this text were used as a printf format.
inline constexpr PortalUrl FB_REGISTER_URL{
    PortalUrl::Host::MEMBER,
    "Webs/Facebook2/Member/InGameRegister.aspx?mode=1&f_strExtend=forreg%3dMEMBER_REGISTER_KX_20120222_1X1_001_R",
    PortalUrl::Scheme::SECURE};
inline constexpr PortalUrl ACTION_LOG_URL{PortalUrl::Host::WEB_SERVICE,
                                          "AppleService/AppleService.asmx/AppleUserActionLog"};
inline constexpr PortalUrl RECEIPT_LOG_URL{PortalUrl::Host::WEB_SERVICE,
                                           "AppleService/AppleService.asmx/AppPurchaseBackup"};
inline constexpr PortalUrl QUERY_PLATFORM_STATUS_URL{PortalUrl::Host::WEB_SERVICE,
                                                     "AppleService/AppleService.asmx/QueryPlatformStatus"};
// Ends at "game=" and has no field, so the value has to be appended rather than filled in.
// KX_BOARD_AD_URL works the same way with "areaid=".
inline constexpr PortalUrl KX_BOARD_CONTENT_URL{PortalUrl::Host::MAIN,
                                                "Games/Mobile/FreePlay/InGame/news/index.aspx?game="};
inline constexpr PortalUrl KX_BOARD_AD_URL{PortalUrl::Host::MAIN, "Games/Mobile/FreePlay/InGame/AD/index.aspx?areaid="};
inline constexpr PortalUrl GAME_CONTEST_RANK_LINK{PortalUrl::Host::MAIN,
                                                  "InGame/Games/FreePlay/Rank/index.aspx?rankid=%s"};

// A text, not a flag: compare its content, because the array itself tests as true even though it
// holds "0".
inline constexpr char DIAMOND_ENABLED[] = "0";

/// "External" for production, else "ExternalTest" or "InternalTest": the section of the configuration files that
/// counts.
[[nodiscard]] std::string CONFIG_DOMAIN();

// Dotted IPv4 addresses, without ports.
[[nodiscard]] std::string LOGIN_IPADDRESS();
[[nodiscard]] std::string VERIFY_IPADDRESS_1();
[[nodiscard]] std::string VERIFY_IPADDRESS_2();

} // namespace KxMobile
