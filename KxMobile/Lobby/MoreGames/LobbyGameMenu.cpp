/*
 * Fetches the list of games, shows and hides the menu, and passes the player on to another app.
 * The constructor builds the view with placeholder cells and sends the request, and visit then
 * looks for the answer. A good answer is parsed, drawn by UpdateGameList and may open the menu
 * through the object given to Initialize. A tap on a game stores its package and calls m_onLeave,
 * and OnDisconnectedLaunchApp later starts whatever package is stored.
 */
#include "KxMobile/Lobby/MoreGames/LobbyGameMenu.h"

#include "Engine/Graphics/TextureCache.h"
#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Config/XmlParserHandler.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Common/Web/HttpDataLoader.h"
#include "KxMobile/Common/Web/WebClient.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameMenuObject.h"
#include "KxMobile/Lobby/News/DayNumber.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/Lists/BaseTableView.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace KxMobile
{
namespace
{
/// Where the menu lies in its owner.
constexpr Engine::Point PARKING_OFFSET{1280, 1000};
// Counts the first request too, so a failure is followed by two more tries at most.
constexpr int MAX_ATTEMPTS = 3;
/// The game stands still for as long as a click is being counted.
constexpr std::chrono::seconds COUNTER_TIMEOUT(2);

constexpr char COUNTER_KEY[] = "LobbyGameTransferCounter";
constexpr char ARCADE_COUNTER_KEY[] = "LobbyGameTransferAcdCounter";

std::uint64_t DeviceId()
{
    return static_cast<std::uint64_t>(DeviceCross::Instance().GetDeviceID());
}
} // namespace

LobbyGameMenu::LobbyGameMenu(Engine::Node* owner, std::function<void()> onLeave, LobbyGameRequestXmlEntry request)
    : m_owner(owner), m_onLeave(std::move(onLeave)), m_request(std::move(request))
{
    // InitUI has to come first, since InitGameList puts its cells into the table made there.
    InitUI();
    InitGameList();
    RequestGameConfig();
}

LobbyGameMenu::~LobbyGameMenu()
{
    // The children go first, so that the textures they held count as unused when the cache is
    // cleared. The last line ends the message box delay in case the menu goes while it is shown.
    removeAllChildren();
    Engine::TextureCache::getInstance().removeUnusedTextures();
    MsgBoxMgr::GetInstance().setDelayShow(false);
}

void LobbyGameMenu::Initialize(CommonUIObject* object)
{
    m_object = object;
    setPosition(PARKING_OFFSET);
}

void LobbyGameMenu::SetAccountAndCheckKey(std::string account, std::string checkKey)
{
    m_account = std::move(account);
    m_checkKey = std::move(checkKey);
}

void LobbyGameMenu::RequestGameConfig()
{
    // The address is kept because ProcessRequest finds the answer by it.
    m_url = ConfigReader::Instance().FillConfigUrl("CommonLobbyConfig", m_request.protocolVersion, m_request.accountId,
                                                   m_request.gameKind, m_request.userClientType, m_request.variation,
                                                   DeviceId());
    ++m_attempts;
    WebClient::SendHttpWithGetAction({WebRequestType::PREFERENCE, UserPreferences::LOBBY_GAME_CONFIG, m_url});
    m_isWaiting = true;
}

void LobbyGameMenu::visit()
{
    ProcessRequest();
    Node::visit();
}

// The answer is acted on in the frame in which it is seen, one sooner than a WebObject's. So when the list and the news
// file arrive together, the sign-in has been counted by the time the news looks at the day number.
void LobbyGameMenu::ProcessRequest()
{
    WebResponse response;
    if (!m_isWaiting || !WebClient::IsHttpComplete(m_url, response))
        return;
    // Cleared before the answer is handled, so that it is handled once. RequestGameConfig sets it
    // again for a retry.
    m_isWaiting = false;

    if (response.succeeded)
    {
        XmlParserHandler::Instance().ParseLobbyGameConfig(response.body);
        UpdateGameList();
        return CheckShowLobbyGame();
    }
    if (CONFIG_DOMAIN() != "External")
        IsShowMoreGame();
    // After the last failed try the placeholder cells stay.
    if (m_attempts < MAX_ATTEMPTS)
        RequestGameConfig();
}

// This is more than a question: each call counts a sign-in, and a true result also sends the
// analytics event.
bool LobbyGameMenu::IsShowMoreGame()
{
    if (!DayNumber::CountSignIn())
        return false;
    GoogleAnalyticsCross::Instance().SendEvent("Lobby", "AutoShow", LobbyGameMenuObject::NAME, 0);
    return true;
}

void LobbyGameMenu::CheckShowLobbyGame()
{
    // The object is tested first, so without one the sign-in is not counted here. Opening goes
    // through it, as closing does in OnClickBack.
    if (CommonUIObject* object = m_object.get(); object && IsShowMoreGame())
        object->Show();
}

void LobbyGameMenu::ShowLobbyGame(bool show)
{
    MsgBoxMgr::GetInstance().setDelayShow(show);
    m_table->setVisible(show);
    m_container->setVisible(show);
    // The owner is moved by a relative step, so a second call with the same value must not get
    // past this line, or the owner would move twice.
    if (show == m_isShown)
        return;

    m_isShown = show;
    // The menu lies at (1280, 1000) in its owner. Moving an owner from (0, 0) to (-1280, -1000)
    // brings the menu to (0, 0) and takes the rest out of view. Hiding adds the same offset back.
    if (Node* owner = m_owner.get())
        owner->setPosition(owner->getPosition() + (show ? -PARKING_OFFSET : PARKING_OFFSET));
    if (show)
        EventManager::Instance().PushEvent({.type = GameEvent::MORE_GAMES_SHOWN});
}

void LobbyGameMenu::DelayShowLobbyGame(float seconds)
{
    scheduleOnce(
        "DelayShowLobbyGame", [this](float) { ShowLobbyGame(true); }, seconds);
}

// Gives 0 until a list has arrived, since placeholder cells are not in m_list.
std::size_t LobbyGameMenu::GetUninstallGameNum() const
{
    return static_cast<std::size_t>(std::count_if(m_list.games.begin(), m_list.games.end(),
                                                  [](const GameIconEntry& game) { return !game.isInstalled; }));
}

void LobbyGameMenu::OnClickBack()
{
    if (CommonUIObject* object = m_object.get())
    {
        object->Hide();
        EventManager::Instance().PushEvent({.type = GameEvent::MORE_GAMES_CLOSED});
    }
}

void LobbyGameMenu::OnClickTransIcon(const GameIconEntry& game)
{
    // The click is sent before m_onLeave starts the log-out.
    CountClick(game);

    m_chosenAppId = game.data.appId;
    UserPreferences& preferences = UserPreferences::Instance();
    // The choice is stored in the preferences, where OnDisconnectedLaunchApp picks it up. It has
    // to be there before m_onLeave is called.
    preferences.SetLaunchPackage(game.data.packageName);
    preferences.SetTransferIconFlag(false);
    preferences.SetKeyAndValue(UserPreferences::LOGIN_MODE, UserPreferences::LOGIN_MODE_PORTAL);
    if (m_onLeave)
        m_onLeave();
}

// Arcade games are counted by app id, the others by kind and variation. The two addresses take
// their values in different orders, so the argument lists cannot be merged.
void LobbyGameMenu::CountClick(const GameIconEntry& game) const
{
    const ConfigReader& config = ConfigReader::Instance();
    std::string url;
    if (game.data.arcade)
    {
        url = config.FillConfigUrl(ARCADE_COUNTER_KEY, m_request.accountId, DeviceId(), m_request.gameKind,
                                   m_request.variation, m_request.userClientType, game.isInstalled, game.data.appId);
    }
    else
    {
        Vaskor::Trace::WriteInfo("LobbyGameMenu-> url %s", config.GetConfigData(COUNTER_KEY).c_str());
        url = config.FillConfigUrl(COUNTER_KEY, m_request.accountId, m_request.userClientType, m_request.gameKind,
                                   m_request.variation, game.data.gameKind, game.data.variation, game.isInstalled);
    }
    // Without an address nothing is sent, and the player moves on at once.
    if (!url.empty())
        HttpDataLoader::Instance().SendSyncRequestNonAck(url, COUNTER_TIMEOUT);
}

void LobbyGameMenu::OnDisconnectedLaunchApp()
{
    UserPreferences& preferences = UserPreferences::Instance();
    const std::string package = preferences.GetLaunchPackage();
    if (package.empty())
        return;

    // Cleared before the launch, so that a later disconnect does not start the same app again.
    preferences.SetLaunchPackage("");
    AppCross::Instance().LaunchApp(package, m_account, m_checkKey);
    preferences.SetAutoLoginBlocked(true);
    // The app id is 0 if no game was tapped in this menu, as when the package was chosen in the
    // news.
    Vaskor::Trace::WriteInfo("Launched %s, app id %d, for %s", package.c_str(), m_chosenAppId, m_account.c_str());
}

} // namespace KxMobile
