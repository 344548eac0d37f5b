/*
 * Holds the game's configuration as text by key, starting from built-in defaults that downloaded
 * XML then overrides. A request is remembered as pending, its answer is parsed and applied section
 * by section, and completion of the main configuration triggers the platform status query and
 * informs the shell. Defaults are also kept apart from the current values, because
 * FillConfigUrlWith falls back on them when a downloaded pattern has unsuitable fields.
 * Initialisation must come before the downloads, since it sets the domain whose section is read
 * and clears earlier values.
 */
#include "KxMobile/Common/Config/ConfigReader.h"

#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Config/XmlElement.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Escape.h"

#include <algorithm>

namespace KxMobile
{
namespace
{

constexpr std::chrono::seconds CONNECT_TIMEOUT{10};
/// The platform message that the portal sends when it has nothing to say. Other blank texts are shown.
constexpr std::string_view NO_PLATFORM_MESSAGE = "\n";

std::string Endpoint(const std::string& host, std::uint16_t port)
{
    return host + ":" + std::to_string(port);
}

} // namespace

ConfigReader& ConfigReader::Instance()
{
    return *Vaskor::Singleton<ConfigReader>::Instance();
}

void ConfigReader::initWithUserClientInfo(const USER_CLIENT_INFO_V2& info, std::string bundleId,
                                          std::string boardAdSuffix, std::string domain, std::string boardContentSuffix)
{
    m_clientInfo = info;
    m_bundleId = std::move(bundleId);
    m_boardAdSuffix = std::move(boardAdSuffix);
    m_domain = std::move(domain);
    m_boardContentSuffix = std::move(boardContentSuffix);
    // Everything downloaded so far is forgotten from here on, including the maintenance state, but
    // pending downloads stay listed.
    m_maintainState = MaintainState::NORMAL;
    m_defaults.clear();
    m_values.clear();
    InsertDefaults();
}

void ConfigReader::InsertDefaults()
{
    const DeploymentSettings& settings = DeploymentSettings::Current();
    // Each entry goes into both maps. For a key used as a URL pattern, the number of fields in its
    // default is the fewest that a downloaded replacement may have.
    const std::pair<const char*, std::string> defaults[] = {
        {"ConfigVersion", "20120401"},
        {"FbAuth", KX_FB_AUTH_URL()},
        {"LoginIPAddress", Endpoint(LOGIN_IPADDRESS(), settings.loginPort)},
        {"VerifyIPAddress", Endpoint(VERIFY_IPADDRESS_1(), settings.verifyPort1)},
        {"VerifyIPAddress2", Endpoint(VERIFY_IPADDRESS_2(), settings.verifyPort2)},
        {"APNS", KX_APNS_SERVICE()},
        {"APNSV2", KX_APNS_SERVICE_V2()},
        {"APNSLogUserOpen", KX_APNS_LOG_USER_OPEN()},
        {"AccountCheck", ACCOUNT_CHECK_URL()},
        {"Referer", REFERER_URL()},
        {"RegisterCounter", REGISTER_COUNTER_URL()},
        {"Register", REGISTER_URL()},
        {"NicknameReferer", NICKNAME_REFERER_URL()},
        {"NicknameRegister", NICKNAME_REGISTER_URL()},
        {"FbRegister", FB_REGISTER_URL()},
        {"ActionLog", ACTION_LOG_URL()},
        {"ReceiptLog", RECEIPT_LOG_URL()},
        {"QueryPlatformStatus", QUERY_PLATFORM_STATUS_URL()},
        {"IsQueryPlatformStatusEnabled", "true"},
        {"KxBoardContent", KX_BOARD_CONTENT_URL()},
        {"KxBoardAd", KX_BOARD_AD_URL()},
        {"LobbyGameAdConfig", LOBBY_GAME_AD_CONFIG_URL()},
        {"CommonLobbyConfig", LOBBY_GAME_CONFIG_URL()},
        {"LobbyGameTransferCounter", LOBBY_GAME_TRANSFER_COUNTER_URL()},
        {"LobbyGameTransferAcdCounter", LOBBY_GAME_TRANSFER_ACD_COUNTER_URL()},
        {"ContestEnabled", "0"},
        {"ContestDescription", "競賽廳館尚未開啓"},
        {"Broadcast", "維修,維護"},
        {"TapJoyEnabled", "0"},
        {"TapJoyID", settings.offerWallId},
        {"TapJoySecretKey", settings.offerWallSecretKey},
        {"AddCounter", ADD_COUNTER_URL()},
        {"FbPublishEnabled", "0"},
        {"FbPublishName", "歡迎光臨 - Kobaltrix"},
        {"FbPublishDesc", "Kobaltrix 有許多好玩的遊戲，等您來發現~"},
        {"FbPublishPicture", DeploymentSettings::Url(settings.hosts.download, settings.titlePicturePath)},
        {"FbShowCount", "5"},
        // No avatar service is built in: a file that switches the changer on gives its address too.
        {"UserAvatarChangerURL", "5"},
        {"UserAvatarChangerEnabled", "0"},
        {"News", DeploymentSettings::Url(settings.hosts.download, settings.newsFolder + "News/%s")},
        {"DiamondEnabled", DIAMOND_ENABLED}};
    for (const auto& [key, value] : defaults)
        InsertDefaultKeyValue(key, value);
}

void ConfigReader::InsertDefaultKeyValue(const std::string& key, const std::string& value)
{
    // An existing key is left alone in either map, so a default cannot overwrite a downloaded
    // value.
    m_defaults.emplace(key, value);
    m_values.emplace(key, value);
}

std::string ConfigReader::GetConfigData(const std::string& key) const
{
    // The suffix is joined on at reading time, so it also applies to downloaded values and follows
    // the current language. An unknown key gives an empty text without suffix.
    const auto found = m_values.find(key);
    return found == m_values.end() ? "" : found->second + SuffixOf(key);
}

std::string ConfigReader::SuffixOf(const std::string& key) const
{
    if (key == "KxBoardContent")
        return m_boardContentSuffix;
    if (key == "KxBoardAd")
        return m_boardAdSuffix;

    // "?" starts a query and "&" extends one, so the value for NicknameRegister must already
    // contain a query while the other two must not.
    const char* english = "";
    if (key == "AccountCheck" || key == "NicknameReferer")
        english = "?lang=EN";
    else if (key == "NicknameRegister")
        english = "&lang=EN";
    return MultiLanguage::Instance().IsChineseLanguage() ? "" : english;
}

std::string ConfigReader::FillConfigUrlWith(const std::string& key,
                                            std::vector<Vaskor::TemplateArgument> arguments) const
{
    std::string pattern = GetConfigData(key);
    if (pattern.empty())
        return pattern;

    const auto fallback = m_defaults.find(key);
    const bool hasDefault = fallback != m_defaults.end();
    // Without a default, the pattern must use exactly as many fields as there are arguments.
    const std::size_t fewest = hasDefault ? Vaskor::CountTemplateFields(fallback->second) : arguments.size();
    const std::size_t fields = Vaskor::CountTemplateFields(pattern);
    // With one field in the default and two arguments, a pattern with one or two fields passes,
    // while none or three is refused. More fields than arguments could not be filled.
    if (fields < fewest || fields > arguments.size())
    {
        Engine::log("The configuration value of %s has the wrong fields, and is passed over", key.c_str());
        pattern = hasDefault ? fallback->second + SuffixOf(key) : "";
    }

    for (Vaskor::TemplateArgument& argument : arguments)
    {
        // Only texts are encoded, so that a space or "&" in a name cannot break the URL; numbers
        // need none. The arguments were passed by value, so the caller's own stay unchanged.
        if (auto* text = std::get_if<std::string>(&argument))
            *text = Vaskor::PercentEncode(*text);
    }
    return Vaskor::FillTemplateWith(pattern, arguments);
}

void ConfigReader::RequestConfigResource(const std::string& url, const std::string& tag)
{
    const CONFIG_DATA download{tag, url};
    // The same tag and URL are listed once, however often they are requested, but the request
    // below is sent each time. The entry remains until a usable answer arrives.
    if (std::find(m_pending.begin(), m_pending.end(), download) == m_pending.end())
        m_pending.push_back(download);

    auto& client = Engine::HttpClient::instance();
    client.setConnectTimeout(CONNECT_TIMEOUT);
    client.sendDetached({.url = url, .tag = tag}, Engine::guarded(this, [this](const Engine::HttpResponse& response) {
                            OnHttpRequestCompleted(response);
                        }));
}

void ConfigReader::CheckWaitConfig()
{
    // Every entry is already listed, so RequestConfigResource adds nothing to m_pending; a
    // push_back there would invalidate this loop.
    for (const CONFIG_DATA& download : m_pending)
        RequestConfigResource(download.url, download.tag);
}

void ConfigReader::SendCountReq(const std::string& url)
{
    // Sent without a handler and not listed as pending, so a lost count is not repeated by
    // CheckWaitConfig.
    Engine::HttpClient::instance().sendDetached({.url = url});
}

void ConfigReader::ShowMaintainMessage()
{
    // Set without waiting for a status answer; a later PlatformStatus of 0, 1 or 2 replaces it.
    m_maintainState = MaintainState::MAINTENANCE;
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemText("STRING_SERVER_MAINTAIN_CONTENT"));
}

void ConfigReader::OnHttpRequestCompleted(const Engine::HttpResponse& response)
{
    const CONFIG_DATA download{response.request.tag, response.request.url};
    // The download stays pending for CheckWaitConfig, yet a failed main configuration still counts
    // as completed, with the values held so far.
    if (!response.succeeded)
        return CheckCompleted(download.tag, false);

    const auto document = XmlElement::Parse(response.body);
    // A root without child elements is treated like text that cannot be parsed.
    if (!document || document->children.empty())
    {
        // What answers with anything else, such as a hotel's sign-in page, stands between us and the portal.
        AppCross::Instance().SetIsHaveNetwork(false);
        // Leaves the download pending and reports no completion, so a later CheckWaitConfig can
        // send it again.
        return;
    }
    // Only the first child of the root is read; its children are the sections that Apply tells
    // apart by name.
    for (const XmlElement& element : document->children.front().children)
        Apply(element);
    // Matched by both tag and URL, so other downloads with the same tag stay pending.
    std::erase(m_pending, download);
    CheckCompleted(download.tag, true);
}

void ConfigReader::Apply(const XmlElement& element)
{
    if (element.name == m_domain)
    {
        // Overwrites or adds single values; keys missing from the section keep what they had, and
        // m_defaults is not touched.
        for (const XmlElement& entry : element.children)
            m_values[entry.name] = entry.text;
    }
    else if (element.name == "PlatformStatus")
    {
        Engine::log("Check PlatformStatus : %s", element.text.c_str());
        // Subtracting '0' turns the digit into the enum's number, so "2" becomes 2. Any other text
        // leaves the state as it was.
        if (element.text == "0" || element.text == "1" || element.text == "2")
            m_maintainState = static_cast<MaintainState>(element.text.front() - '0');
    }
    else if (element.name == "PlatformStatusMessage" && element.blank != NO_PLATFORM_MESSAGE)
    {
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM,
                                               element.text.empty() ? element.blank : element.text);
    }
}

void ConfigReader::CheckCompleted(const std::string& tag, bool succeeded)
{
    // Only the main configuration goes further; other downloads have done their work in Apply.
    if (tag != ResourceNames::LOAD_CONFIG_COMPLETE)
        return;
    // Read after Apply, so the file just downloaded can switch the query off. After a failure the
    // earlier value decides.
    const std::string isEnabled = GetConfigData("IsQueryPlatformStatusEnabled");
    if (isEnabled == "true" || isEnabled == "1")
        RequestConfigResource(GetConfigData("QueryPlatformStatus"), "");
    AppCross::Instance().OnLoadConfigCompleted(succeeded);
}

} // namespace KxMobile
