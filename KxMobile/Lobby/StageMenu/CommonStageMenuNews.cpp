// The two panels that greet the player: the news and the more-games menu.

#include "Engine/Services/Log.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameMenuObject.h"
#include "KxMobile/Lobby/News/News.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"

namespace KxMobile
{
namespace
{
constexpr int NEWS_Z = 30;
constexpr int LOBBY_GAME_MENU_Z = 100;
} // namespace

void CommonStageMenu::OpenNewsFunction(const std::string& address)
{
    RequestOptional(Slot::NEWS, [this, address] {
        const auto news = Engine::makeRef<News>(address);
        news->AddBoxMissionEvent([this] { OpenBoxMission(); });
        news->AddPrizeActivityEvent([this] { OpenPrizeActivity(); });
        news->AddRechargeEvent(m_buy);
        news->AddLogoutEvent(m_entry.onLeave);
        AddPanel(news, ResourceNames::NEWS_NAME, m_pageNode, NEWS_Z);
        m_news = news;
    });
}

void CommonStageMenu::OpenWebNews()
{
    if (m_news)
        m_news->Show();
}

bool CommonStageMenu::GetWebNewsFirstVisit()
{
    return m_news && m_news->IsTodayFirstNews();
}

void CommonStageMenu::CreateLobbyGameMenu()
{
    const auto& [gameKind, clientType, version] = m_entry.userClientKey;
    const LobbyGameRequestXmlEntry request{.protocolVersion = m_entry.requestValue,
                                           .accountId = m_entry.accountId,
                                           .gameKind = gameKind,
                                           .userClientType = static_cast<std::int32_t>(clientType),
                                           .variation = version,
                                           .ownPackage = m_entry.bundleIdentifier};
    m_lobbyGames = add(Engine::makeRef<LobbyGameMenu>(m_entry.stage, m_entry.onLeave, request), LOBBY_GAME_MENU_Z);
}

void CommonStageMenu::OpenLobbyGameFunction()
{
    Engine::log("CommonStageMenu::OpenLobbyGameFunction() m_isAppleTest(%d)", m_isAppleTest);
    RequestOptional(Slot::LOBBY_GAME, [this] {
        const auto tab = Engine::makeRef<LobbyGameMenuObject>(m_lobbyGames);
        tab->Initialize();
        AddPanel(tab, LobbyGameMenuObject::NAME, m_panelNode);
    });
}

Engine::Node* CommonStageMenu::AddLobbyGameBG(const Engine::Ref<Engine::Node>& background)
{
    return m_lobbyGames->AddLobbyGameBG(background);
}

void CommonStageMenu::SetLobbyGameAccountData(const std::string& account, const std::string& checkKey)
{
    m_lobbyGames->SetAccountAndCheckKey(account, checkKey);
}

void CommonStageMenu::CheckShowLobbyGame()
{
    m_lobbyGames->CheckShowLobbyGame();
}

bool CommonStageMenu::IsShowLobbyGameMenu() const
{
    return m_lobbyGames->IsShown();
}

void CommonStageMenu::LaunchApp()
{
    m_lobbyGames->OnDisconnectedLaunchApp();
}

} // namespace KxMobile
