#pragma once

#include "KxMobile/Common/Login/LoginModel.h"
#include "KxMobile/Common/Login/LoginView.h"
#include "KxMobile/Common/Login/VerifyCodeController.h"

namespace KxMobile
{

enum class LoginControllerAlertType
{
    ACCOUNT_TOO_LONG = 0,
    PASSWORD_TOO_LONG = 1,
    ACCOUNT_OR_PASSWORD_IS_EMPTY = 2,
    VERIFY_CODE_IS_EMPTY = 3,
    HS_SERVER_ON_DISCONNECT = 4,
    CONNECT_FAILED_WITH_HS_SERVER = 5
};

class LoginControllerCallbacks
{
public:
    virtual ~LoginControllerCallbacks() = default;

    /// The controller's connect parameters are ready.
    virtual void OnAuthenticated() {}
    virtual void OnAccessDenied(Kx2::AccessDenyReason /*reason*/) {}
    /// Comes before OnAccessDenied, from the third denial on.
    virtual void OnVerifyCodeNeed() {}
    virtual void OnVerifyCodeCheckFailed() {}
    virtual void OnPressLogin() {}
    /// The player has already been told.
    virtual void OnReceiveLoginAlert(LoginControllerAlertType /*alert*/) {}
};

/// The portal login as a node: the panel, the attempts, and the picture code that every attempt needs once three have
/// been denied. It steps itself while it is in the scene, and accepts a new attempt a second after the last one ended.
/// Call SetLoginPanelNode first. Engine thread only.
class LoginController : public Engine::Node,
                        private LoginModelCallbacks,
                        private LoginViewCallbacks,
                        private VerifyCodeControllerCallbacks
{
public:
    enum class AutoLoginResult
    {
        STARTED = 0, ///< Or, for a social login, left to the caller to start.
        NOTHING_STORED = 1,
        BLOCKED = 2
    };

    LoginController(std::uint16_t gameKind, const std::string& version, std::uint16_t clientType,
                    const std::string& deviceId, std::uint8_t flag);

    /// Not owned; may be null.
    void SetCallbacksDelegate(LoginControllerCallbacks* callbacks) { m_callbacks = callbacks; }

    /// Creates the boxes; see LoginView for the rectangles. When an automatic login is due, the picture `cover`, unless
    /// its name is empty, is laid over `node` until a denial.
    void SetLoginPanelNode(Engine::Node& node, const Engine::Rect& account, const Engine::Rect& password,
                           const Engine::Rect& code, const std::string& cover);
    /// In any of LoginView's forms.
    template <class... Arguments>
    void CreateLoginButton(const Arguments&... arguments)
    {
        m_view->CreateLoginButton(arguments...);
    }

    void SetAccountPassword(const std::string& account, const std::string& password);
    void SetCheckKey(std::uint32_t checkKey) { m_model.SetCheckKey(checkKey); }
    /// The key that the last login, or the game that started this one, left in the preferences.
    void UseStoredCheckKey();
    void SetDeviceID(const std::string& deviceId) { m_model.SetDeviceID(deviceId); }

    void SetAccountTextFieldVisible(bool isVisible) { m_view->SetAccountTextFieldVisible(isVisible); }
    void SetPasswordTextFieldVisible(bool isVisible) { m_view->SetPasswordTextFieldVisible(isVisible); }
    /// Ignored while no code is needed.
    void SetVerifyTextFieldVisible(bool isVisible);
    /// True covers the panel.
    void SetAutoLoginInvisible(bool isCovered);
    [[nodiscard]] bool GetIsAutoLoginInvisible() const { return m_isCovered; }
    void CollapseKeypad() { m_view->CollapseKeypad(); }

    // These two do nothing while an attempt runs.
    void DoLogin();
    void DoLoginWithVerifyCode();
    /// Takes the place of any attempt that runs. The social network must be connected.
    void DoFbLogin();
    [[nodiscard]] AutoLoginResult CheckAndAutoLogin();

    [[nodiscard]] const Kx2::ConnectParameters& GetConnectParameters() const { return m_model.GetConnectParameters(); }
    /// The message that came with the grant, if any.
    [[nodiscard]] std::string GetLoginText() const { return m_model.GetLoginText(); }
    /// Empty unless the last denial was for want of a nickname. Never log it.
    [[nodiscard]] std::string GetTransferContextWhenNoNickname() const;

private:
    enum class State
    {
        IDLE,
        AWAIT_PICTURE,
        AWAIT_VERDICT,
        START,
        AWAIT_ANSWER
    };

    void OnAuthenticated() override;
    void OnAccessDenied(Kx2::AccessDenyReason reason) override;

    void OnLogin(const std::string& account, const std::string& password) override;
    void OnLogin(const std::string& account, const std::string& password, const std::string& code) override;
    void AccountOrPasswordIsEmpty() override { Alert(LoginControllerAlertType::ACCOUNT_OR_PASSWORD_IS_EMPTY); }
    void VerifyCodeIsEmpty() override;
    void AccountTooLong() override { Alert(LoginControllerAlertType::ACCOUNT_TOO_LONG); }
    void PasswordTooLong() override { Alert(LoginControllerAlertType::PASSWORD_TOO_LONG); }

    void HsServerOnDisconnect() override { OnVerificationLost(LoginControllerAlertType::HS_SERVER_ON_DISCONNECT); }
    void ConnectFailedWithHSServer() override
    {
        OnVerificationLost(LoginControllerAlertType::CONNECT_FAILED_WITH_HS_SERVER);
    }

    void BeginAttempt(State first);
    void LoginMainProcess();
    void AwaitPicture();
    void AwaitVerdict();
    void StartModel();
    void EndAttempt();
    void StopLogin();
    void RequireVerifyCode();
    void OnVerificationLost(LoginControllerAlertType alert);
    void Alert(LoginControllerAlertType alert);

    LoginControllerCallbacks* m_callbacks = nullptr;
    LoginModel m_model;
    LoginView* m_view;
    VerifyCodeController* m_verification;
    Engine::Ref<Engine::Node> m_cover;
    bool m_isCovered = false;

    State m_state = State::IDLE;
    /// From the start of an attempt until a second after its end.
    bool m_isRunning = false;
    std::string m_account;
    std::string m_password;
    std::string m_code;
    bool m_usesVerifyCode = false;
    Kx2::AccessDenyReason m_denyReason = Kx2::AccessDenyReason::NONE;
    /// Never reset.
    int m_failureCount = 0;
};

} // namespace KxMobile
