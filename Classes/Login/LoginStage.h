#pragma once

#include "KxMobile/Common/App/StageBase.h"
#include "KxMobile/Common/Login/LoginController.h"
#include "KxMobile/Common/Login/NicknameRegisterView.h"
#include "Vaskor/FiniteState.h"

class HelpView;

/// A table component that the login screen can show by itself, so that a developer can look at it without a table.
enum class LoginTestScene
{
    PLAYER_INFO,
    EXCHANGE_WINDOW,
    BLINDS,
    CHIPS,
    RESULTS,
    RAISE_BAR,
};

/// The login screen. It logs in by itself when it can, else with what the player types or through the social network,
/// stores the login for the next start, hands it to the connection hub and asks for the lobby.
class LoginStage final : public KxMobile::StageBase,
                         private KxMobile::LoginControllerCallbacks,
                         private KxMobile::INicknameRegisterCallbacks
{
public:
    [[nodiscard]] static Engine::Ref<LoginStage> create();

    LoginStage();

    void StageBegin() override;
    void StageEnd() override;
    void StageProcess(float seconds) override;
    /// Showing the boxes cancels an open nickname dialog.
    void SetInputShow(bool isShown) override;
    void SetKeyBoardIsShow(bool isShown) override;
    void KeyBackClicked() override;
    void AutoLogin() override;

    /// Stops waiting for an account login, and uncovers the screen.
    void OnEnterForeground();

    /// Hides the login screen and shows this component over the table's picture, filled with sample values, in place
    /// of any scene shown before. For developers' tests only: the game never calls it. LoginTestScenes.cpp.
    void ShowTestScene(LoginTestScene scene);

private:
    friend void SetDisplayAccountAndPassword(const std::string& account, const std::string& password);

    enum LOGIN_STAGE_STATE
    {
        LOGIN_STAGE_NONE,
        LOGIN_STAGE_WAIT_DEVICE_ID,
        LOGIN_STAGE_IDLE,
        LOGIN_STAGE_LOGGING_IN,
        LOGIN_STAGE_LOGIN_FAILED,
        LOGIN_STAGE_AUTHENTICATED,
        LOGIN_STAGE_GOING_TO_LOBBY,
        LOGIN_STAGE_DONE
    };

    // What is shown: LoginStageLayout.cpp.
    void InitUI();
    void InitBackground();
    void InitCaptions();
    void InitButtons();
    void InitFooter();
    void InitHelp();
    void InitLoginPanel();

    void InitDataSetting();
    void AwaitDeviceId();
    void AwaitLogin();
    void RequestLogin();
    void GoingToLobby() { m_isLobbyDue = true; }
    void StoreLogin(const Kx2::ConnectParameters& parameters) const;
    void SetAccountAndPasswordVisible(bool isVisible);
    void RegisterNicknameEnable(bool isEnabled, const std::string& context);

    void DoFbLogin();
    void CheckFbState();
    void RegisterCallback();
    void DescUrl();

    void OnAuthenticated() override;
    using StageBase::OnAccessDenied;
    void OnAccessDenied(Kx2::AccessDenyReason reason) override;
    void OnVerifyCodeNeed() override { m_verifyHalo->setVisible(true); }
    void OnVerifyCodeCheckFailed() override;
    void OnPressLogin() override;
    void OnReceiveLoginAlert(KxMobile::LoginControllerAlertType alert) override;
    void OnRegisterNicknameSuccessful() override;
    void OnCancelRegisterNickname() override;

    /// What the panel is to take in the next frame.
    static inline std::string g_account;
    static inline std::string g_password;
    static inline bool g_isResetAccount = false;

    Vaskor::FiniteState<LOGIN_STAGE_STATE> m_state;
    Engine::Node* m_layer;
    KxMobile::LoginController* m_controller = nullptr;
    Engine::Node* m_verifyHalo = nullptr;
    HelpView* m_help = nullptr;
    /// Null unless a test scene is shown.
    Engine::Node* m_testScene = nullptr;
    /// Null unless it is open.
    KxMobile::NicknameRegisterView* m_nicknameDialog = nullptr;

    bool m_hasAskedForDeviceId = false;
    bool m_isLoginRequested = false;
    bool m_hasLoginFailed = false;
    bool m_isAuthenticated = false;
    bool m_isLobbyDue = false;
    bool m_isSocial = false;
    /// The social network has connected, and the portal is being asked.
    bool m_hasSocialLoginStarted = false;
};

/// Fills the login panel in its next frame.
void SetDisplayAccountAndPassword(const std::string& account, const std::string& password);
/// The login screen has nothing to do when a registration ends.
inline void OnNotifyRegister(bool /*succeeded*/) {}
