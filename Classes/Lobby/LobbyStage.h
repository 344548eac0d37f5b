#pragma once

#include "Classes/Lobby/ThemeList.h"
#include "Classes/Play/Component/Betting/ExchangeInterface.h"
#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "Kobaltrix2/Common/Records/ConnectParameters.h"
#include "KxMobile/Common/App/StageBase.h"

#include <deque>
#include <optional>

class ConnectTip;
class ContestPage;
class MainPage;
class ThemePage;

namespace Kx2
{
class IUserClient;
}

namespace KxMobile
{
class CommonStageMenu;
class UserApplication;
} // namespace KxMobile

/// The stage between the login and the table: it connects to the portal, lists the rooms and contests, and takes the
/// player from choosing a room, through buying chips, to a seat. Each visit makes a new one. Engine thread only.
///
/// Its sources are split by concern: LobbyStage.cpp has the life cycle and the connection, and the others are named
/// below.
class LobbyStage final : public KxMobile::StageBase, private ExchangeCallbacks
{
public:
    enum State
    {
        /// Waits here while the game of the last table is being left.
        LOBBY_STATE_CONNECT = 0,
        LOBBY_STATE_WAIT_CONNECTED = 1,
        /// The only state in which a room can be chosen.
        LOBBY_STATE_THEME_LIST = 2,
        LOBBY_STATE_CONNECT_FAILED = 3,
        LOBBY_STATE_JOINING = 4,
        /// Waits for the room's terms.
        LOBBY_STATE_JOINED = 5,
        /// The exchange window is open, or a seat has been asked for.
        LOBBY_STATE_EXCHANGE = 6,
        LOBBY_STATE_BACK_TO_LOGIN = 8
    };

    [[nodiscard]] static Engine::Ref<LobbyStage> create();
    LobbyStage();

    [[nodiscard]] State GetState() const { return m_state; }
    /// Null until the portal is connected.
    [[nodiscard]] KxMobile::CommonStageMenu* GetStageMenu() const { return m_stageMenu; }
    /// Works once in a visit.
    void ShowConnectTip();
    /// Tells the lobby that the player is out of money, so that the store offers its page for that case.
    static void OnBankRuptcy();

    void StageBegin() override;
    void StageEnd() override;
    void StageProcess(float seconds) override;
    void SetInputShow(bool /*isShown*/) override {}
    void KeyBackClicked() override;
    void UpdateUserMoney() override;

    void OnConnectFailed(bool& retry, unsigned& delay) override;
    void OnAccessDenied() override;
    void OnConnected() override;
    void OnDisconnected() override;
    void OnFoundThemes() override;
    void OnReplyLcEncode() override;
    void OnJoined(int slot) override;
    void OnJoinFailed(int slot) override;
    void OnLeft(int slot) override;
    void OnCommand(int slot, const Kx2::Command& command) override;
    void ParseEvent(const KxMobile::GameEvent& event) override;

private:
    [[nodiscard]] static KxMobile::UserApplication& Hub();
    [[nodiscard]] static Kx2::IUserClient& Client();
    [[nodiscard]] static std::uint32_t Money();
    [[nodiscard]] static Kx2::UserClientKey ClientKey();
    static void Inform(const std::string& text);
    static void PlayLobbyMusic();

    void ReturnFromTable();
    void CheckExpelReason();
    void SetUpOnceConnected();
    void StepState();
    void Connect();
    void WaitForConnection();
    /// Shows the text, if there is one, on the login stage.
    void GoToLogin(const std::string& text);
    /// True once that long has passed since the stage began, or since the call after the last true answer.
    bool CountTimeUp(std::uint32_t milliseconds);

    // LobbyStagePages.cpp: the three pages, and sliding between them.
    void CreateMainLayer();
    void CreateContestLayer();
    void UpdateSelectTheme();
    void UpdateDisplayTheme();
    void UpdateContestInfo();
    void UpdateContestDisplay();
    [[nodiscard]] bool CanLeaveMainPage() const;
    void OnSelfButtonClick();
    void OnAutoButtonClick();
    void OnContestButtonClick();
    void SlideIn(Engine::Node& page);
    void SlideBack();
    void OnLayerMoveEnd();

    // LobbyStageJoining.cpp: from choosing a room to the exchange window.
    void OnClickSelectTheme(std::size_t index);
    void DoContestEnterTheme(const std::string& themeName);
    void DoEnterTheme(const ThemeInfoForSelectSelf& theme);
    void UpdateExchangeRate();
    void OpenExchangeInterface();
    void OnExchangeConfirmed(std::uint32_t money) override;
    void OnExchangeCancelled(std::uint32_t money) override;
    void OnExchangeCancel();
    void OnExchangeEnd();

    // LobbyStageAllocation.cpp: the commands that lead to a seat.
    static void SendCommand(const Kx2::Command& command);
    void ExecuteCmd(const Kx2::Command& command);
    void SendRequestAllocated(std::uint32_t amount);
    void ShowWaitingBox();
    void OnCancelAllocate();
    /// Gives up a change of table, if one is under way.
    void EndTableChange();
    void OnAllocationRefused(AllocatedReason reason);
    void CmdThemePlayerInfo(const ThemePlayerInfo& info);
    void CmdAllocatedResult(const AllocatedResult& result);
    void CmdCancelAllocatedAck(const CancelAllocatedAck& answer);
    void CmdLeaveResult(const LeaveResult& result);
    void CmdEnterPlayStage();
    void CmdMidwayEnter();

    // LobbyStageMenu.cpp: the menu bar, the store and logging out.
    void CreateCommonUI();
    void UpdateUserInfo();
    void SetMenuUIEnabled(bool enabled);
    [[nodiscard]] bool IsPanelShown() const;
    static void RequestLoginCode();
    /// Offers the store; without a text, for being out of money.
    void OpenPurchareMsg(const std::string& text = {});
    void OnClickBuyCoin();
    void OnClickLogout();
    void OnLeaveGame();

    /// The scene's first child, which the payment page moves out of view.
    Engine::Node* m_root;
    MainPage* m_mainPage = nullptr;
    /// Null until the themes have come.
    ThemePage* m_themePage = nullptr;
    /// Null until the portal is connected.
    ContestPage* m_contestPage = nullptr;
    /// The page that is shown, or sliding in, in place of the main page; or null.
    Engine::Node* m_sidePage = nullptr;
    Engine::WeakRef<ConnectTip> m_connectTip;
    ExchangeInterface* m_exchange = nullptr;
    KxMobile::CommonStageMenu* m_stageMenu = nullptr;

    State m_state = LOBBY_STATE_CONNECT;
    std::optional<std::uint32_t> m_timerStamp;
    /// The portal's latest list, until it is shown.
    std::optional<std::vector<Kx2::ThemeInfo>> m_newThemes;
    ThemeList m_vThemeInfoForShow;
    std::deque<Kx2::Command> m_commands;
    /// Why the connection was lost.
    std::string m_pendingText;

    bool m_firstSetupPending = false;
    bool m_contestsChanged = false;
    bool m_layerMoving = false;
    bool m_isClickedTheme = false;
    bool m_themePlayerInfoReceived = false;
    bool m_allocated = false;
    bool m_enteringPlay = false;
    bool m_isBankruptcy = false;
    /// The lobby gave up waiting for the portal and hung up itself: the disconnection that follows must not take the
    /// place of the refusal that the lobby is about to show.
    bool m_hasTimedOut = false;
};
