#pragma once

#include "Engine/Nodes/Node.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameList.h"

class BaseTableView;
class CommonUIObject;

namespace KxMobile
{

/// Who asks for the list of games.
struct LobbyGameRequestXmlEntry
{
    std::int32_t protocolVersion = 0;
    std::uint32_t accountId = 0;
    std::int32_t gameKind = 0;
    std::int32_t userClientType = 0;
    std::int32_t variation = 0;
    std::string ownPackage;
};

/// The full-screen menu of the portal's other games. It fetches their list, opens by itself on the later sign-ins of a
/// day, and hands the player's login over to the game that is tapped. Engine thread only.
class LobbyGameMenu : public Engine::Node
{
public:
    /// The menu is to be a descendant of `owner`, which it moves out of view to show itself. `onLeave` logs out, and
    /// then calls OnDisconnectedLaunchApp. The list is requested at once.
    LobbyGameMenu(Engine::Node* owner, std::function<void()> onLeave, LobbyGameRequestXmlEntry request);
    ~LobbyGameMenu() override;

    /// Names the icon through which the menu opens and closes. Without one it never opens.
    void Initialize(CommonUIObject* object);
    void SetAccountAndCheckKey(std::string account, std::string checkKey);
    /// Makes the upper area, with this background, a button that closes the menu. Gives the area, for more pictures.
    Engine::Node* AddLobbyGameBG(const Engine::Ref<Engine::Node>& background);

    void ShowLobbyGame(bool show);
    void DelayShowLobbyGame(float seconds);
    [[nodiscard]] bool IsShown() const { return m_isShown; }
    /// Counts the sign-in, and opens the menu unless it is the first of the day.
    void CheckShowLobbyGame();
    [[nodiscard]] std::size_t GetUninstallGameNum() const;

    /// Starts the app that was chosen here or in the news, if there is one.
    void OnDisconnectedLaunchApp();

    void visit() override;

private:
    void RequestGameConfig();
    void ProcessRequest();
    static bool IsShowMoreGame();
    void OnClickBack();
    void OnClickTransIcon(const GameIconEntry& game);
    void CountClick(const GameIconEntry& game) const;

    // LobbyGameMenuView.cpp
    void InitUI();
    void InitGameList();
    void UpdateGameList();
    void ShowAdDescription();

    Engine::WeakRef<Engine::Node> m_owner;
    std::function<void()> m_onLeave;
    LobbyGameRequestXmlEntry m_request;
    Engine::WeakRef<CommonUIObject> m_object;
    std::string m_account;
    std::string m_checkKey;
    std::int32_t m_chosenAppId = 0;
    bool m_isShown = false;

    std::string m_url;
    bool m_isWaiting = false;
    int m_attempts = 0;
    LobbyGameList m_list;

    Engine::Node* m_container = nullptr;
    Engine::Node* m_upperArea = nullptr;
    BaseTableView* m_table = nullptr;
};

} // namespace KxMobile
