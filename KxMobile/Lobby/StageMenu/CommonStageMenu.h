#pragma once

#include "KxMobile/Lobby/StageMenu/CommonStageMenuEntry.h"

#include <map>

class BuyMoreMenu;
struct BuyMoreMenuEntry;
class CommonUIMgr;
class CommonUIObject;

namespace KxMobile
{

class ActivityPanel;
class CommonUIMenuDelegate;
class LobbyGameMenu;
class News;
class RecordPage;
class RecordPageDelegate;
class SystemMenu;

/// The lobby's menu bar: the player's panel, the settings, and the icon row with the panels behind it. The stage asks
/// for the panels it wants with the Open functions, and then builds them with ShowStageMenu. The first request for a
/// panel counts. Handlers and delegates must outlive the bar. Engine thread only.
///
/// A panel's functions are defined in a file beside this one, such as CommonStageMenuStore.cpp.
class CommonStageMenu : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<CommonStageMenu> Create(const CommonStageMenuEntry& entry);
    ~CommonStageMenu() override;

    /// Builds the requested panels, in place of any that were built before.
    void ShowStageMenu();
    /// A disabled bar opens no panel.
    void SetMenuEnabled(bool enabled);
    /// Slides the bar into view, or out of it.
    void ShowUIMotion(bool show);
    [[nodiscard]] CommonUIMgr& GetManager() const { return *m_manager; }
    /// Whether the app is under review, when it offers only the panels that it cannot do without.
    [[nodiscard]] bool IsAppleTest() const { return m_isAppleTest; }

    // The player's panel.
    [[nodiscard]] UserInfoMenu& GetUserInfoMenu() const { return *m_userInfo; }
    void SetUserInfoMenuCallback(std::function<void()> callback);
    /// Also on the payment page.
    void SetMoney(const std::string& text);

    // The news.
    void OpenNewsFunction(const std::string& address);
    void OpenWebNews();
    bool GetWebNewsFirstVisit();

    // The more-games menu, which is always there; the request gives it its icon. See LobbyGameMenu for the rest.
    void OpenLobbyGameFunction();
    Engine::Node* AddLobbyGameBG(const Engine::Ref<Engine::Node>& background);
    void SetLobbyGameAccountData(const std::string& account, const std::string& checkKey);
    void CheckShowLobbyGame();
    [[nodiscard]] bool IsShowLobbyGameMenu() const;
    /// For after logging out: starts the app that was chosen, if any.
    void LaunchApp();

    // The coin store.
    /// `requestCode` is to call ExpectStore, and to have the portal's answer passed to SetBuyMoreEntry.
    void OpenStoreFunction(std::function<void()> requestCode);
    /// Marks the store as shown, and has the next login code open its page.
    void ExpectStore();
    /// Hands a login code to the panels that wait for one. An empty code closes the store.
    void SetBuyMoreEntry(const BuyMoreMenuEntry& entry);
    void SetIsBuyMoreObjectShow(bool isShown);
    [[nodiscard]] bool IsBuyMoreObjectShow() const;
    void HideBuyMoreObject();

    // The mail box, and the time-limited offer, whose icon appears while one runs.
    void OpenMailFunction(std::shared_ptr<Kx2::IUserClient> userClient);
    void OpenDepositFavorViewFunction();

    // The activity panel.
    void OpenActivityPanelFunction();
    /// These open it at one of its tabs, or tell the player that the tab is not on offer.
    void OpenBoxMission();
    void OpenPrizeActivity();

    // Icons whose pages a delegate shows.
    void OpenDepositPage(CommonUIMenuDelegate* delegate);
    void HideDepositPage();
    /// Its icon appears with ShowRefillWheelIcon.
    void OpenRefillWheelPage(CommonUIMenuDelegate* delegate);
    void ShowRefillWheelIcon(bool show);
    void ShowRefillWheelPage();
    void HideRefillWheelPage();

    void OpenRecordPage(RecordPageDelegate* delegate);
    void HideRecordPage();

    // The friends list. Its rows have no level or title, so the two switches are only kept.
    void OpenFriendsFunction();
    void SetfriendsLvDisplay(bool isShown) { m_showsFriendLevels = isShown; }
    void SetfriendsTitleNameDisplay(bool isShown) { m_showsFriendTitles = isShown; }

    // The scratch card has no place on the bar.
    void OpenScratchCardFunction() {}
    void UpdateScratchCard() {}

private:
    /// Panels are built, and their icons lined up, in this order.
    enum class Slot
    {
        LOBBY_GAME = 0,
        STORE = 1,
        DEPOSIT = 2,
        NEWS = 3,
        FRIEND = 4,
        MAIL = 5,
        RECORD_PAGE = 8,
        ACTIVITY = 12,
        REFILL_WHEEL = 13,
        DEPOSIT_FAVOR = 14
    };

    explicit CommonStageMenu(CommonStageMenuEntry entry);
    void InitUI();
    void CreateSystemMenu();
    void CreateLobbyGameMenu();
    void MainProcess();

    /// Has ShowStageMenu call `build`.
    void Request(Slot slot, std::function<void()> build);
    /// The same, unless the app is under review.
    void RequestOptional(Slot slot, std::function<void()> build);
    /// Names a panel, adds it to one of the three containers, and gives it an icon in the row.
    void AddPanel(const Engine::Ref<CommonUIObject>& panel, const std::string& name, Engine::Node* container,
                  int zOrder = 0);

    CommonStageMenuEntry m_entry;
    bool m_isAppleTest;
    std::map<Slot, std::function<void()>> m_builders;

    /// Below the icon row.
    Engine::Node* m_panelNode = nullptr;
    /// The bar itself, which ShowStageMenu does not empty.
    Engine::Node* m_topNode = nullptr;
    /// Above the icon row.
    Engine::Node* m_pageNode = nullptr;
    CommonUIMgr* m_manager = nullptr;
    UserInfoMenu* m_userInfo = nullptr;
    SystemMenu* m_systemMenu = nullptr;
    ActivityPanel* m_activity = nullptr;
    LobbyGameMenu* m_lobbyGames = nullptr;
    News* m_news = nullptr;
    RecordPage* m_recordPage = nullptr;
    bool m_showsFriendLevels = false;
    bool m_showsFriendTitles = false;

    /// Starts a purchase, in the store or on the deposit page: whichever was requested first.
    std::function<void()> m_buy;
    BuyMoreMenu* m_store = nullptr;
    bool m_isStoreExpected = false;
    CommonUIObject* m_depositTab = nullptr;
    CommonUIObject* m_refillWheelTab = nullptr;
};

} // namespace KxMobile
