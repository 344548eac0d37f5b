/*
 * Runs the login as a state machine that StageProcess advances frame by frame. Buttons, timers and
 * the controller's callbacks mostly just set flags, and the state that waits for a flag takes it
 * with std::exchange, so that one event acts once. A successful run goes from the device id
 * through idle, logging in and authenticated to the lobby, while a failure leads back to idle,
 * where a new request can start. The account and password to display wait in static fields until a
 * frame hands them to the controller.
 */
#include "Classes/Login/LoginStage.h"

#include "Classes/GameApp.h"
#include "Engine/Core/Director.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/Facades/KeyboardMgr.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Common/Pages/RegisterWeb.h"
#include "KxMobile/Lobby/Help/HelpView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Overlays/LoadingView.h"

#include <utility>

using namespace KxMobile;

namespace
{

constexpr std::uint32_t DEVICE_ID_WAIT_MS = 10000;
constexpr float MAINTENANCE_OVERLAY_SECONDS = 0.3F;
constexpr char LOBBY_TIMER[] = "GoingToLobby";
constexpr float LOBBY_DELAY_SECONDS = 0.3F;
constexpr char SOCIAL_TIMER[] = "CheckFbState";
constexpr float SOCIAL_WAIT_SECONDS = 15;
constexpr int NICKNAME_DIALOG_Z = 3;
constexpr char STORE_PAGE[] = "market://details?id=com.zov.Starvellium";

std::string StoredLoginMode()
{
    return UserPreferences::Instance().GetKeyAndValue(UserPreferences::LOGIN_MODE);
}

void StoreLoginMode(const char* mode)
{
    UserPreferences::Instance().SetKeyAndValue(UserPreferences::LOGIN_MODE, mode);
}

void PlayButtonSound()
{
    SoundController::Instance().PlaySoundWithNormalVolume(ResourceNames::SOUND_BUTTON);
}

void ShowBox(const std::string& text, MsgBoxHandler confirm = {}, MsgBoxKind kind = MsgBoxKind::CONFIRM)
{
    MsgBoxMgr::GetInstance().RequestMsgBox(kind, text, nullptr, std::move(confirm));
}

void ResetFbState()
{
    FacebookCross::Instance().ReleaseFacebook();
    FacebookCross::Instance().InitFacebook(ConfigCross::FACEBOOK_APP_ID());
}

} // namespace

// A second call before the next frame replaces the values of the first.
void SetDisplayAccountAndPassword(const std::string& account, const std::string& password)
{
    LoginStage::g_account = account;
    LoginStage::g_password = password;
    LoginStage::g_isResetAccount = true;
}

Engine::Ref<LoginStage> LoginStage::create()
{
    return Engine::makeRef<LoginStage>();
}

LoginStage::LoginStage() : m_layer(add(Engine::Layer::create())) {}

void LoginStage::StageBegin()
{
    // The captions come first, because the controller's callbacks use m_verifyHalo, which InitUI
    // creates.
    InitUI();
    InitDataSetting();
    SoundController::Instance().PlayBackGroundMusic(ResourceNames::MUSIC_LOGIN);
    m_state = LOGIN_STAGE_WAIT_DEVICE_ID;
}

void LoginStage::InitDataSetting()
{
    HandOver& handOver = theApp().GetHandOver();
    handOver.isFirstConnect = true;
    handOver.allocatedRoomIndex = 0;
    handOver.isChangeTable = false;
    UserApplication::sharedUserApplication().ResetUserClient();
    AppCross::Instance().SetDisplayAccountHandler(SetDisplayAccountAndPassword);

    const DeviceCross& device = DeviceCross::Instance();
    // Must come before InitLoginPanel and SetAccountAndPasswordVisible, which use the pointer
    // without a check.
    m_controller = m_layer->add(Engine::makeRef<LoginController>(ConfigCross::GAME_KIND, device.GetVersion(),
                                                                 device.GetUniversalClientType(), "", std::uint8_t{0}));
    m_controller->SetCallbacksDelegate(this);
    InitLoginPanel();
    m_controller->UseStoredCheckKey();
    FacebookCross::Instance().InitFacebook(ConfigCross::FACEBOOK_APP_ID());

    const UserPreferences& preferences = UserPreferences::Instance();
    if (preferences.IsAutoLoginBlocked())
        SetAccountAndPasswordVisible(true);
    SetKeyBoardIsShow(true);

    const std::string mode = StoredLoginMode();
    Engine::log("LoginStage::StageBegin LoginMode[%s]", mode.c_str());
    // A portal login brings back the stored account, and a social one replaces what the boxes
    // held. With any other mode, values already waiting in the static fields stay as they are.
    if (mode == UserPreferences::LOGIN_MODE_PORTAL)
        SetDisplayAccountAndPassword(preferences.GetAccount(), preferences.GetPassword());
    else if (mode == UserPreferences::LOGIN_MODE_SOCIAL)
        SetDisplayAccountAndPassword("", "");
}

void LoginStage::StageEnd()
{
    // Without this, a social attempt still waiting could raise its box after the stage has ended.
    unschedule(SOCIAL_TIMER);
    m_controller = nullptr;
    m_nicknameDialog = nullptr;
    // The controller and the dialog are children of this layer, so their pointers are cleared
    // before it goes. The layer is made in the constructor alone, so StageBegin can't run again on
    // this object.
    std::exchange(m_layer, nullptr)->removeFromParent();
}

void LoginStage::StageProcess(float /*seconds*/)
{
    // The password is moved out, so the static field doesn't keep it after the hand-over; the
    // account stays.
    if (std::exchange(g_isResetAccount, false))
        m_controller->SetAccountPassword(g_account, std::exchange(g_password, {}));

    // The switch runs once per call, so a state set in one of its cases is acted on in the next
    // frame at the earliest.
    switch (m_state.Tick())
    {
    case LOGIN_STAGE_WAIT_DEVICE_ID:
        AwaitDeviceId();
        break;
    case LOGIN_STAGE_IDLE:
        // The network is tested first, so that a request made without one isn't used up but starts
        // as soon as the network is back.
        if (theApp().IsNetworkAvailable() && std::exchange(m_isLoginRequested, false))
            m_state = LOGIN_STAGE_LOGGING_IN;
        break;
    case LOGIN_STAGE_LOGGING_IN:
        AwaitLogin();
        break;
    case LOGIN_STAGE_LOGIN_FAILED:
        m_controller->SetAutoLoginInvisible(false);
        LoadingView::Instance()->UnLoading();
        m_state = LOGIN_STAGE_IDLE;
        break;
    case LOGIN_STAGE_AUTHENTICATED:
        m_controller->CollapseKeypad();
        // The timer only sets m_isLobbyDue after 0.3 seconds. The stage is then changed by the
        // next case, from StageProcess and not from inside the timer's callback.
        scheduleOnce(
            LOBBY_TIMER, [this](float) { GoingToLobby(); }, LOBBY_DELAY_SECONDS);
        m_state = LOGIN_STAGE_GOING_TO_LOBBY;
        break;
    case LOGIN_STAGE_GOING_TO_LOBBY:
        if (std::exchange(m_isLobbyDue, false))
        {
            theApp().ChangeStage(STAGE_LOBBY);
            m_state = LOGIN_STAGE_DONE;
        }
        break;
    case LOGIN_STAGE_NONE:
    case LOGIN_STAGE_DONE:
        break;
    }
}

// Waits for a device id, then tries the automatic login. If the id is 0 in the first frame, it is
// requested, and later frames wait until it is positive or 10000 ms have passed. An id of 57 after
// 4000 ms ends the wait at once; with none by 10000 ms, the login goes on with the value at hand,
// such as "0". An id that isn't 0 at the start is used in the next frame.
void LoginStage::AwaitDeviceId()
{
    const std::int64_t id = DeviceCross::Instance().GetDeviceID();
    if (m_state.IsJustEntered())
    {
        m_hasAskedForDeviceId = id == 0;
        if (m_hasAskedForDeviceId)
            DeviceCross::Instance().RequestDeviceID();
        return;
    }
    if (m_hasAskedForDeviceId && id <= 0 && m_state.GetElapsed() < DEVICE_ID_WAIT_MS)
        return;
    // An automatic login would cover the box that says why the player was sent back, and then close it unread.
    if (theApp().GetPreviousStageKind() != STAGE_LOADING && MsgBoxMgr::GetInstance().IsShowMsgBox())
        return LoadingView::Instance()->UnLoading();

    // While the box above is open, the state doesn't change, so every frame checks again and this
    // runs once the player has closed it.
    m_controller->SetDeviceID(std::to_string(id));
    if (ConfigReader::Instance().getMaintainState() == MaintainState::NORMAL)
    {
        AutoLogin();
    }
    else
    {
        LoadingView::Instance()->UnLoading(MAINTENANCE_OVERLAY_SECONDS);
        ConfigReader::Instance().ShowMaintainMessage();
    }
    // AutoLogin leaves at most a request behind, so idle is right in both cases: it starts the
    // login if there is a request and a network.
    m_state = LOGIN_STAGE_IDLE;
}

void LoginStage::AutoLogin()
{
    if (m_controller->CheckAndAutoLogin() != LoginController::AutoLoginResult::STARTED)
        return LoadingView::Instance()->UnLoading();

    if (StoredLoginMode() == UserPreferences::LOGIN_MODE_SOCIAL)
        DoFbLogin();
    // After DoFbLogin this is a repeat, which only sets the same flags again.
    RequestLogin();
}

void LoginStage::RequestLogin()
{
    m_isLoginRequested = true;
    // Left over from an earlier attempt, it would end the wait for this one.
    m_hasLoginFailed = false;
}

// Takes one outcome per frame: success goes before failure, and failure before the progress of the
// social connection. An account login waits for the controller's callbacks alone. A social one
// also polls the connection, and asks the portal once it stands.
void LoginStage::AwaitLogin()
{
    FacebookCross& social = FacebookCross::Instance();
    if (std::exchange(m_isAuthenticated, false))
    {
        // The timer must stop before the next flag is cleared: CheckFbState takes a false
        // m_hasSocialLoginStarted for a stalled attempt, and would call the network unavailable
        // after a successful login.
        unschedule(SOCIAL_TIMER);
        m_hasSocialLoginStarted = false;
        m_state = LOGIN_STAGE_AUTHENTICATED;
    }
    else if (std::exchange(m_hasLoginFailed, false))
    {
        m_state = LOGIN_STAGE_LOGIN_FAILED;
    }
    else if (m_isSocial)
    {
        // The connection can stay CONNECTED for many frames, and the exchange below lets only the
        // first of them call the controller. It is evaluated only when connected, so until then
        // the flag stays false for CheckFbState.
        const auto connection = social.GetFacebookConnectionState();
        if (connection == FacebookCross::ConnectionState::FAILED)
            m_state = LOGIN_STAGE_LOGIN_FAILED;
        else if (connection == FacebookCross::ConnectionState::CONNECTED &&
                 !std::exchange(m_hasSocialLoginStarted, true))
            m_controller->DoFbLogin();
    }

    if (social.IsFacebookLoginCancelled())
    {
        // Seen by the next frame's call, which then ends the wait as a failure.
        m_hasLoginFailed = true;
        ResetFbState();
    }
}

void LoginStage::OnEnterForeground()
{
    // Returning to the foreground can be part of a social login, so that one goes on waiting.
    if (m_isSocial)
        return;
    LoadingView::Instance()->UnLoading();
    m_state = LOGIN_STAGE_IDLE;
}

void LoginStage::KeyBackClicked()
{
    // An open registration page is closed first. While a box is open the key does nothing, so the
    // question about leaving isn't asked on top of it.
    if (RegisterWeb::IsRegisterWebShow())
        RegisterWeb::RemoveRegisterWeb();
    else if (!MsgBoxMgr::GetInstance().IsShowMsgBox())
        ShowBox(
            SystemText("STRING_GAME_EXIT"), [] { Engine::Director::getInstance().end(); }, MsgBoxKind::CONFIRM_CANCEL);
}

void LoginStage::SetInputShow(bool isShown)
{
    if (isShown && m_nicknameDialog)
        m_nicknameDialog->NicknameRegisterCancel();
    SetAccountAndPasswordVisible(isShown);
}

void LoginStage::SetKeyBoardIsShow(bool isShown)
{
    if (isShown)
        KeyboardMgr::Instance().ShowKeyboards();
    else
        KeyboardMgr::Instance().HideKeyboards();
}

void LoginStage::SetAccountAndPasswordVisible(bool isVisible)
{
    m_controller->SetAccountTextFieldVisible(isVisible);
    m_controller->SetPasswordTextFieldVisible(isVisible);
    m_controller->SetVerifyTextFieldVisible(isVisible);
}

// Swaps the text boxes for the nickname dialog and back. Disabling only drops the pointer, without
// removing the view from the layer. Enabling while a dialog is open gives it the new context, so
// that a second one isn't stacked on it.
void LoginStage::RegisterNicknameEnable(bool isEnabled, const std::string& context)
{
    Engine::log("LoginStage::RegisterNicknameEnable: %d", static_cast<int>(isEnabled));
    SetAccountAndPasswordVisible(!isEnabled);
    if (!isEnabled)
        m_nicknameDialog = nullptr;
    else if (m_nicknameDialog)
        m_nicknameDialog->ResetLC(context);
    else
        m_nicknameDialog =
            m_layer->add(Engine::makeRef<NicknameRegisterView>(context, static_cast<INicknameRegisterCallbacks*>(this)),
                         NICKNAME_DIALOG_Z);
}

void LoginStage::DoFbLogin()
{
    PlayButtonSound();
    // StoreLogin writes the social mode back only after a successful login.
    StoreLoginMode("");
    m_hasSocialLoginStarted = false;
    m_isSocial = true;
    RequestLogin();

    // Drops the timer of an earlier press, so that this attempt gets its full 15 seconds. Timer
    // and flags are set before FacebookLogin is called, so whatever it reports meets the state of
    // this attempt.
    unschedule(SOCIAL_TIMER);
    scheduleOnce(
        SOCIAL_TIMER, [this](float) { CheckFbState(); }, SOCIAL_WAIT_SECONDS);
    FacebookCross::Instance().FacebookLogin();
}

// Ends a social attempt that hasn't connected in time. If the network connects after 6 seconds,
// m_hasSocialLoginStarted is true by the 15th and nothing happens; the same holds if the player
// has turned to an account login.
void LoginStage::CheckFbState()
{
    if (!m_isSocial || m_hasSocialLoginStarted)
        return;
    m_hasLoginFailed = true;
    ShowBox(SystemText("STRING_FACEBOOK_UNAVAILABLE"), ResetFbState);
}

void LoginStage::RegisterCallback()
{
    PlayButtonSound();
    AppCross::Instance().InitRegister();
}

void LoginStage::DescUrl()
{
    PlayButtonSound();
    DeviceCross::Instance().CollapseKeypad();
    m_help->ShowHelpView();
}

void LoginStage::OnAuthenticated()
{
    const Kx2::ConnectParameters& parameters = m_controller->GetConnectParameters();
    UserApplication::sharedUserApplication().SetConnectParams(parameters);
    m_verifyHalo->setVisible(false);
    GoogleAnalyticsCross::Instance().SetUserId(parameters.userName);
    StoreLogin(parameters);
    // The hand-over outlives this stage. An empty text leaves a message that is already there
    // untouched.
    if (const std::string message = m_controller->GetLoginText(); !message.empty())
        theApp().GetHandOver().pendingMessage = message;

    FacebookCross::Instance().SaveIsLoggedIn(true);
    // AwaitLogin alone takes this flag, so it keeps if the callback comes before idle has moved on
    // to logging in.
    m_isAuthenticated = true;
    LoadingView::Instance()->Loading();
}

void LoginStage::StoreLogin(const Kx2::ConnectParameters& parameters) const
{
    UserPreferences& preferences = UserPreferences::Instance();
    preferences.SetAccount(parameters.userName);
    // A social login doesn't store its password.
    preferences.SetPassword(m_isSocial ? "" : parameters.password);
    // The key is written as signed 32-bit decimal text, so an unsigned 4294967295 becomes "-1",
    // and whatever reads it back must accept a minus sign.
    preferences.SetTransCheckKey(std::to_string(static_cast<std::int32_t>(parameters.checkKey)));
    StoreLoginMode(m_isSocial ? UserPreferences::LOGIN_MODE_SOCIAL : UserPreferences::LOGIN_MODE_PORTAL);
}

void LoginStage::OnAccessDenied(Kx2::AccessDenyReason reason)
{
    // Set for every reason, a missing nickname included, so that the state falls back to idle and
    // the overlay is lifted from the dialog or box.
    m_hasLoginFailed = true;
    StoreLoginMode("");

    // Stays empty except for an outdated protocol, where confirming the box opens the store page.
    MsgBoxHandler confirm;
    switch (reason)
    {
    case Kx2::AccessDenyReason::NO_NICKNAME:
        return RegisterNicknameEnable(true, m_controller->GetTransferContextWhenNoNickname());
    case Kx2::AccessDenyReason::INVALID_PROTOCOL_VERSION:
        Engine::log("ACCESS_DENY_INVALID_PROTOCOL_VERSION");
        confirm = [] { AppCross::Instance().OpenURL(STORE_PAGE); };
        break;
    case Kx2::AccessDenyReason::PASSWORD_INCORRECT:
        Engine::log("ACCESS_DENY_PASSWORD_INCORRECT");
        break;
    default:
        break;
    }
    ShowBox(SystemMessage::GetAccessDenyReason(reason), std::move(confirm));
}

void LoginStage::OnVerifyCodeCheckFailed()
{
    m_hasLoginFailed = true;
    ShowBox(SystemText("STRING_VERIFY_CODE_INCORRECT"));
}

void LoginStage::OnPressLogin()
{
    PlayButtonSound();
    // Also disarms a social timer that is still running, since CheckFbState returns when this is
    // false.
    m_isSocial = false;
    RequestLogin();
}

void LoginStage::OnReceiveLoginAlert(LoginControllerAlertType /*alert*/)
{
    m_controller->CollapseKeypad();
}

// Repeats the login that was denied for want of a nickname, by the route that m_isSocial still
// records. On the social route m_hasSocialLoginStarted is still true from the denied attempt, so
// AwaitLogin doesn't ask the portal a second time.
void LoginStage::OnRegisterNicknameSuccessful()
{
    Engine::log("LoginStage::OnRegisterNicknameSuccessful");
    if (m_isSocial)
        m_controller->DoFbLogin();
    else
        m_controller->DoLogin();
    RequestLogin();
    RegisterNicknameEnable(false, "");
}

void LoginStage::OnCancelRegisterNickname()
{
    Engine::log("nickname register cancel callback");
    RegisterNicknameEnable(false, "");
}
