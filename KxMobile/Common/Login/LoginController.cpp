/*
 * Runs login attempts as a state machine stepped by a timer. With a verification code an attempt
 * passes through AWAIT_PICTURE, AWAIT_VERDICT, START and AWAIT_ANSWER; without one it begins at
 * START, and a social login at AWAIT_ANSWER. A reply from the model or a failed verification sets
 * IDLE, but the view and m_isRunning stay busy for a short rest, during which DoLogin is refused.
 * Repeated denials switch the code on, and a successful login switches it off.
 */
#include "KxMobile/Common/Login/LoginController.h"

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Lexical.h"

#include <utility>

namespace KxMobile
{
namespace
{

using namespace Engine;

constexpr int FAILURES_BEFORE_CODE = 3;

constexpr char STEP_TIMER[] = "LoginMainProcess";
constexpr float STEP_SECONDS = 0.01F;
constexpr char STOP_TIMER[] = "StopLogin";
constexpr float REST_SECONDS = 1;

constexpr float COVER_ROTATION = -90;
constexpr int COVER_Z = 99999;

std::string StoredLoginMode()
{
    return UserPreferences::Instance().GetKeyAndValue(UserPreferences::LOGIN_MODE);
}

} // namespace

LoginController::LoginController(std::uint16_t gameKind, const std::string& version, std::uint16_t clientType,
                                 const std::string& deviceId, std::uint8_t flag)
    : m_model(gameKind, version, clientType, deviceId, flag), m_view(add(makeRef<LoginView>())),
      m_verification(add(makeRef<VerifyCodeController>(static_cast<VerifyCodeControllerCallbacks&>(*this))))
{
    m_model.SetCallbacksDelegate(this);
    m_view->SetLoginViewDelegate(this);
}

void LoginController::SetLoginPanelNode(Node& node, const Rect& account, const Rect& password, const Rect& code,
                                        const std::string& cover)
{
    // Covered when a login mode is stored and automatic login isn't blocked. Without a picture
    // this can be true while m_cover is null, so code that touches the cover tests the pointer.
    m_isCovered = !StoredLoginMode().empty() && !UserPreferences::Instance().IsAutoLoginBlocked();
    if (m_isCovered && !cover.empty())
        m_cover = AddAt(&node, Sprite::create(cover), DisplayFix::Center(), ANCHOR_CENTER, COVER_Z);
    if (m_cover)
        m_cover->setRotation(COVER_ROTATION);

    m_view->CreateAccountTextField(account);
    m_view->CreatePasswordTextField(password);
    m_view->CreateVerifyTextField(code);
    m_verification->SetPictureAnchor(DisplayFix::Percent({code.getMaxX(), code.getMaxY()}));
}

void LoginController::SetAccountPassword(const std::string& account, const std::string& password)
{
    m_account = account;
    m_password = password;
    m_model.SetUserInfo(account, password);
    m_view->SetAccountTextField(account);
    m_view->SetPasswordTextField(password);
}

void LoginController::UseStoredCheckKey()
{
    // The key is stored as a signed number, and may be handed over as an unsigned one.
    const auto key = Vaskor::Lexical::ParseInteger<std::int64_t>(UserPreferences::Instance().GetTransCheckKey());
    // 64 bits hold both forms: "-1" and "4294967295" both end up as 4294967295. A text that is no
    // number gives 0.
    SetCheckKey(static_cast<std::uint32_t>(key.value_or(0)));
}

void LoginController::SetVerifyTextFieldVisible(bool isVisible)
{
    // Has no effect while no code is in use.
    if (m_usesVerifyCode)
        m_view->SetVerifyTextFieldVisible(isVisible);
}

void LoginController::SetAutoLoginInvisible(bool isCovered)
{
    m_isCovered = isCovered;
    if (m_cover)
        m_cover->setVisible(isCovered);
}

std::string LoginController::GetTransferContextWhenNoNickname() const
{
    return m_denyReason == Kx2::AccessDenyReason::NO_NICKNAME ? m_model.GetTransferContextWhenNoNickname() : "";
}

LoginController::AutoLoginResult LoginController::CheckAndAutoLogin()
{
    const UserPreferences& preferences = UserPreferences::Instance();
    if (preferences.IsAutoLoginBlocked())
        return AutoLoginResult::BLOCKED;

    // A transfer login takes precedence over the stored mode. It sets the check key and an empty
    // password before it starts.
    if (preferences.IsTransferLogin())
    {
        UseStoredCheckKey();
        SetAccountPassword(preferences.GetAccount(), "");
        DoLogin();
    }
    else if (StoredLoginMode() == UserPreferences::LOGIN_MODE_PORTAL)
    {
        // Uses the account and password that SetAccountPassword stored earlier.
        DoLogin();
    }
    else if (StoredLoginMode() != UserPreferences::LOGIN_MODE_SOCIAL)
    {
        return AutoLoginResult::NOTHING_STORED;
    }
    return AutoLoginResult::STARTED;
}

void LoginController::DoLogin()
{
    if (m_isRunning)
        return;
    if (m_usesVerifyCode)
        m_verification->StartVerifyProcess();
    BeginAttempt(m_usesVerifyCode ? State::AWAIT_PICTURE : State::START);
}

void LoginController::DoLoginWithVerifyCode()
{
    if (m_isRunning)
        return;
    // Set after the test, so a refused call doesn't change the mode that a running attempt reads
    // in StartModel.
    m_usesVerifyCode = true;
    DoLogin();
}

void LoginController::DoFbLogin()
{
    // There is no test of m_isRunning, so a social login takes the place of a running attempt. The
    // model is started here, which is why the steps begin at AWAIT_ANSWER.
    m_model.DoFbLogin();
    BeginAttempt(State::AWAIT_ANSWER);
}

void LoginController::BeginAttempt(State first)
{
    // The previous attempt's stop may still be pending; if it fired, it would end the new
    // attempt's timer within a second.
    unschedule(STOP_TIMER);
    m_isRunning = true;
    m_state = first;
    m_view->StartLogin();
    schedule(
        STEP_TIMER, [this](float) { LoginMainProcess(); }, STEP_SECONDS);
}

void LoginController::LoginMainProcess()
{
    switch (m_state)
    {
    // The timer runs on through the rest after an attempt, until StopLogin.
    case State::IDLE:
        return;
    case State::AWAIT_PICTURE:
        return AwaitPicture();
    case State::AWAIT_VERDICT:
        return AwaitVerdict();
    case State::START:
        return StartModel();
    case State::AWAIT_ANSWER:
        return m_model.MainProcess();
    }
}

void LoginController::AwaitPicture()
{
    // A social login may have taken the place of the attempt that would have done this.
    m_verification->AllowRetry();
    if (m_verification->GetState() != VerifyCodeController::State::AWAITING_INPUT)
        return;
    // The state moves first: should the check report a loss at once, the IDLE set by
    // OnVerificationLost must not be overwritten.
    m_state = State::AWAIT_VERDICT;
    m_verification->CheckVerifyCode(m_account, m_code);
}

void LoginController::AwaitVerdict()
{
    if (m_verification->GetState() == VerifyCodeController::State::ACCEPTED)
    {
        m_state = State::START;
    }
    else if (m_verification->GetState() == VerifyCodeController::State::WRONG)
    {
        // A wrong code ends the attempt before the model is asked, so it doesn't count towards
        // m_failureCount.
        m_verification->AllowRetry();
        EndAttempt();
        if (m_callbacks)
            m_callbacks->OnVerifyCodeCheckFailed();
    }
}

void LoginController::StartModel()
{
    // Set again because OnLogin changes the controller's copies and not the model's.
    m_model.SetUserInfo(m_account, m_password);
    if (m_usesVerifyCode)
        m_model.DoLoginWithVerifyCode(m_verification->GetResult());
    else
        m_model.DoLogin();
    // Set before the first step, so that a reply arriving within it can still leave the state at
    // IDLE.
    m_state = State::AWAIT_ANSWER;
    m_model.MainProcess();
}

void LoginController::EndAttempt()
{
    m_state = State::IDLE;
    // Just the visible stop is delayed; the state is IDLE at once, so the remaining steps do
    // nothing.
    scheduleOnce(
        STOP_TIMER, [this](float) { StopLogin(); }, REST_SECONDS);
}

void LoginController::StopLogin()
{
    m_view->StopLogin();
    m_isRunning = false;
    unschedule(STEP_TIMER);
}

void LoginController::OnAuthenticated()
{
    m_usesVerifyCode = false;
    UserPreferences::Instance().ClearTempBoolActions();
    EndAttempt();
    if (m_callbacks)
        m_callbacks->OnAuthenticated();
}

void LoginController::OnAccessDenied(Kx2::AccessDenyReason reason)
{
    m_denyReason = reason;
    // The login ran behind the cover, so the fields have to appear for the player to try by hand.
    // The code field is shown directly through the view, even if no code is in use yet.
    if (m_cover)
    {
        m_cover->setVisible(false);
        m_view->SetAccountTextFieldVisible(true);
        m_view->SetPasswordTextFieldVisible(true);
        if (reason == Kx2::AccessDenyReason::VERIFICATION_REJECTED)
            m_view->SetVerifyTextFieldVisible(true);
    }

    EndAttempt();
    // Denials one and two pass; the third and each later one ask for a code.
    if (++m_failureCount >= FAILURES_BEFORE_CODE)
        RequireVerifyCode();
    if (m_callbacks)
        m_callbacks->OnAccessDenied(reason);
}

void LoginController::RequireVerifyCode()
{
    m_verification->StartVerifyProcess();
    // The exchange returns the old value, so the view is switched when the code first becomes
    // required, while the callback below is told on each call.
    if (!std::exchange(m_usesVerifyCode, true))
        m_view->SetVerifyEnable(true);
    if (m_callbacks)
        m_callbacks->OnVerifyCodeNeed();
}

void LoginController::OnLogin(const std::string& account, const std::string& password)
{
    m_account = account;
    m_password = password;
    // May be refused while an attempt runs; OnPressLogin is reported either way.
    DoLogin();
    if (m_callbacks)
        m_callbacks->OnPressLogin();
}

void LoginController::OnLogin(const std::string& account, const std::string& password, const std::string& code)
{
    m_code = code;
    // Must be set before the overload below calls DoLogin, which picks the first state by it.
    m_usesVerifyCode = true;
    OnLogin(account, password);
}

void LoginController::VerifyCodeIsEmpty()
{
    // If the servers were down, the player has had no picture to read.
    m_verification->StartVerifyProcess();
    Alert(LoginControllerAlertType::VERIFY_CODE_IS_EMPTY);
}

void LoginController::OnVerificationLost(LoginControllerAlertType alert)
{
    // In other states the attempt doesn't depend on the verification, so a loss raises the alert
    // and leaves it running.
    if (m_state == State::AWAIT_PICTURE || m_state == State::AWAIT_VERDICT)
        EndAttempt();
    Alert(alert);
}

void LoginController::Alert(LoginControllerAlertType alert)
{
    if (m_callbacks)
        m_callbacks->OnReceiveLoginAlert(alert);
}

} // namespace KxMobile
