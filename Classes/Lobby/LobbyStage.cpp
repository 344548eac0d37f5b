/*
 * Runs the lobby as a state machine that StageProcess steps once a frame: it connects, keeps the
 * theme list fresh, opens the exchange panel after a join, or goes back to the login. The
 * connection callbacks mostly just record a state or a text, and the next frame acts on it.
 * HandOver carries what the table left behind, and StageBegin uses it either to ask for another
 * table at once or to settle the return from the last one.
 */
#include "Classes/Lobby/LobbyStage.h"

#include "Classes/GameApp.h"
#include "Classes/Lobby/ConnectTip.h"
#include "Classes/Lobby/Pages/MainPage.h"
#include "Classes/Lobby/WinPrompt.h"
#include "Classes/PayBack.h"
#include "Engine/Graphics/TextureCache.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/TickClock.h"
#include "Vaskor/Trace.h"

using namespace KxMobile;
using Kx2::PokerServiceManager;

namespace
{

constexpr int EXCHANGE_Z = 6050;
constexpr std::uint32_t CONNECT_TIMEOUT_MS = 30000;
constexpr std::uint32_t THEME_REFRESH_MS = 5000;

constexpr auto OUT_OF_MONEY = static_cast<std::int32_t>(LeaveReason::NO_MONEY);
// A reason that is absent here brings no text. Running out of money has its own prompt in
// CheckExpelReason.
const std::map<LeaveReason, const char*> EXPEL_TEXTS{
    {LeaveReason::BET_TIMEOUT, "STRING_LEAVE_ROOM_BET_TIMEOUT"},
    {LeaveReason::CONTINUE_TIMEOUT, "STRING_LEAVE_ROOM_CONTINUE_TIMEOUT"},
    {LeaveReason::BET_ACTION_ERROR, "STRING_LEAVE_ROOM_BET_ACTION_ERROR"},
    {LeaveReason::BET_MONEY_ERROR, "STRING_LEAVE_ROOM_BET_MONEY_ERROR"},
    {LeaveReason::CONTEST_END, "STRING_LEAVE_ROOM_CONTEST_END"},
    {LeaveReason::TIMEOUT, "STRING_LEAVE_ROOM_TIMEOUT"},
};

} // namespace

Engine::Ref<LobbyStage> LobbyStage::create()
{
    return Engine::makeRef<LobbyStage>();
}

LobbyStage::LobbyStage() : m_root(add(Engine::Layer::create())) {}

UserApplication& LobbyStage::Hub()
{
    return UserApplication::sharedUserApplication();
}

Kx2::IUserClient& LobbyStage::Client()
{
    return *Hub().GetUserClient();
}

std::uint32_t LobbyStage::Money()
{
    return Client().GetMoney(Kx2::CurrencyType::COIN);
}

void LobbyStage::Inform(const std::string& text)
{
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, text);
}

void LobbyStage::PlayLobbyMusic()
{
    SoundController::Instance().PlayBackGroundMusic(ResourceNames::MUSIC_LOGIN);
}

void LobbyStage::StageBegin()
{
    MsgBoxMgr::GetInstance().Clear(STAGE_LOGIN);
    // What needs a connection is put off to the first frame that finds the client connected, which
    // after a table may be the very next one.
    m_firstSetupPending = true;
    PokerServiceManager::Instance()->Init(Hub().GetUserClient());

    AddAt(m_root, Engine::Sprite::create("LobbyBg.png"), DisplayFix::Center());
    CreateMainLayer();
    m_connectTip = m_root->add(Engine::makeRef<ConnectTip>(), 1);
    m_exchange = m_root->add(Engine::makeRef<ExchangeInterface>(static_cast<ExchangeCallbacks&>(*this)), EXCHANGE_Z);

    HandOver& handOver = theApp().GetHandOver();
    // Both belong to the last table and must not reach the next.
    handOver.isMidwayEntry = false;
    handOver.keptCommands.clear();
    // Without money the same bring-in cannot be repeated, so the player gets the ordinary return
    // instead.
    if (handOver.expelReason == OUT_OF_MONEY)
        handOver.isChangeTable = false;
    if (handOver.isChangeTable)
    {
        m_mainPage->setVisible(false);
        SendRequestAllocated(handOver.exchangeMoney);
        // StepState does nothing in this state, so the frame loop neither connects nor refreshes
        // themes while the request is out.
        m_state = LOBBY_STATE_EXCHANGE;
        ShowWaitingBox();
        if (theApp().GetPreviousStageKind() == STAGE_PLAY)
            LoadingView::Instance()->UnLoading();
    }
    else
    {
        if (handOver.allocatedRoomIndex != 0)
            ReturnFromTable();
        PlayLobbyMusic();
    }
    // The 30 seconds of WaitForConnection count from here, including any wait for the last table
    // to let the player go.
    m_timerStamp = Vaskor::TickClock::Now();
}

void LobbyStage::ReturnFromTable()
{
    HandOver& handOver = theApp().GetHandOver();
    // A player whom the portal has put out of the game already will get no answer to wait for.
    if (Hub().IsJoined(UserApplication::GAME_SLOT))
        Hub().Leave(UserApplication::GAME_SLOT);
    else
        handOver.allocatedRoomIndex = 0;

    ShowPayBackMessage(handOver.tableChips);
    if (std::exchange(handOver.hasWon, false))
        ShowWinPrompt(Client().GetUserProfile().IsSocialAccount());
}

void LobbyStage::StageEnd()
{
    const GAME_STAGE next = theApp().GetRequestedStageKind();
    // The request was for this visit. Left set, it would have the next lobby ask for a table
    // again.
    theApp().GetHandOver().isChangeTable = false;
    // What this visit had yet to say, such as "waiting for a seat", must not greet the next.
    MsgBoxMgr::GetInstance().Clear(STAGE_LOBBY);

    // The panels go now, not with the scene: they close the web view, which the next stage may have opened by then.
    m_stageMenu = nullptr;
    m_root->removeAllChildren();
    // On the way to a table the service keeps running.
    if (next == STAGE_LOGIN || next == STAGE_LOADING)
        PokerServiceManager::Instance()->Stop();
    Engine::TextureCache::getInstance().removeAllTextures();
}

void LobbyStage::StageProcess(float /*seconds*/)
{
    if (!m_commands.empty())
    {
        // One command is handled in a frame. It leaves the queue before it runs, so one that
        // throws is not met again.
        const Kx2::Command command = std::move(m_commands.front());
        m_commands.pop_front();
        if (!Vaskor::CallGuarded([&] { ExecuteCmd(command); }))
            Vaskor::Trace::Warn(__func__, "A malformed command is dropped", {"  command: " + command.ToString()});
    }
    PokerServiceManager::Instance()->ProcessCommand();
    // A panel and the exchange window exclude each other: a panel that is shown counts as
    // cancelling the exchange.
    if (IsPanelShown() && m_exchange->IsOpen())
    {
        OnExchangeCancel();
        m_exchange->CloseExchangeWnd();
    }
    CheckExpelReason();

    if (m_firstSetupPending && Client().IsConnected())
        SetUpOnceConnected();
    // OnFoundThemes only stores the list, and it is applied here. The contests follow it, because
    // SelectContests drops those whose theme is not listed.
    if (m_newThemes)
    {
        UpdateSelectTheme();
        UpdateDisplayTheme();
        m_contestsChanged = true;
    }
    if (m_contestsChanged)
        UpdateContestDisplay();
    StepState();
}

void LobbyStage::SetUpOnceConnected()
{
    m_firstSetupPending = false;
    CreateContestLayer();
    RequestLoginCode();
    CreateCommonUI();
    PokerServiceManager::Instance()->Start();
}

void LobbyStage::CheckExpelReason()
{
    // Read and cleared in one step, so the player is told once although this runs in each frame.
    const std::int32_t code = std::exchange(theApp().GetHandOver().expelReason, HandOver::NOT_EXPELLED);
    if (code == OUT_OF_MONEY)
        OpenPurchareMsg();
    for (const auto& [reason, key] : EXPEL_TEXTS)
    {
        if (code == static_cast<std::int32_t>(reason))
            Inform(LocalizedText(key));
    }
}

void LobbyStage::StepState()
{
    switch (m_state)
    {
    case LOBBY_STATE_CONNECT:
        return Connect();
    case LOBBY_STATE_WAIT_CONNECTED:
        return WaitForConnection();
    case LOBBY_STATE_THEME_LIST:
        if (CountTimeUp(THEME_REFRESH_MS))
            Hub().FindThemes();
        return;
    case LOBBY_STATE_CONNECT_FAILED:
        UserPreferences::Instance().SetAutoLoginBlocked(true);
        return GoToLogin(SystemMessage::GetAccessDenyReason(Hub().GetAccessDenyReason()));
    case LOBBY_STATE_JOINED:
        // The join and the player's info arrive separately, and the exchange panel needs both.
        if (m_themePlayerInfoReceived)
        {
            LoadingView::Instance()->UnLoading();
            OpenExchangeInterface();
            m_state = LOBBY_STATE_EXCHANGE;
        }
        return;
    case LOBBY_STATE_BACK_TO_LOGIN:
        return GoToLogin(m_pendingText);
    case LOBBY_STATE_JOINING:
    case LOBBY_STATE_EXCHANGE:
        return;
    }
}

void LobbyStage::Connect()
{
    const HandOver& handOver = theApp().GetHandOver();
    // The last table has not been left yet. The state stays as it is, so the next frame tries
    // again.
    if (handOver.allocatedRoomIndex != 0)
        return;
    // Only the first visit after a login opens the connection. Later visits pass through the
    // waiting state too, and leave it at once if the client is still connected.
    if (handOver.isFirstConnect)
        Hub().Connect(ResourceNames::GAME_NAME, ClientKey(), 0, 0);
    m_state = LOBBY_STATE_WAIT_CONNECTED;
}

Kx2::UserClientKey LobbyStage::ClientKey()
{
    return {ConfigCross::GAME_KIND, static_cast<Kx2::UserClientType>(DeviceCross::Instance().GetUniversalClientType()),
            0};
}

void LobbyStage::WaitForConnection()
{
    if (Client().IsConnected())
    {
        HandOver& handOver = theApp().GetHandOver();
        handOver.isFirstConnect = false;
        m_state = LOBBY_STATE_THEME_LIST;
        Hub().FindThemes();
        if (!handOver.pendingMessage.empty())
            Inform(std::exchange(handOver.pendingMessage, {}));
    }
    else if (CountTimeUp(CONNECT_TIMEOUT_MS))
    {
        // Set before the call, because OnDisconnected reads it.
        m_hasTimedOut = true;
        Hub().Disconnect();
        m_state = LOBBY_STATE_CONNECT_FAILED;
    }
}

void LobbyStage::GoToLogin(const std::string& text)
{
    theApp().ChangeStage(STAGE_LOGIN);
    // The box is filed under the login stage, since StageEnd clears those of the lobby before the
    // login appears.
    if (!text.empty())
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, text, STAGE_LOGIN);
}

bool LobbyStage::CountTimeUp(std::uint32_t milliseconds)
{
    // Without a stamp, this call starts the count and finds no time gone. Once more than the given
    // time has passed, the stamp is cleared, so the next call starts afresh: with 5000, a
    // difference of 5000 is still too early and 5001 is enough. The connection time-out and the
    // theme refresh share the one stamp, so only one wait can run at a time.
    if (!m_timerStamp)
        m_timerStamp = Vaskor::TickClock::Now();
    if (Vaskor::TickClock::Since(*m_timerStamp) <= milliseconds)
        return false;
    m_timerStamp.reset();
    return true;
}

void LobbyStage::ShowConnectTip()
{
    if (ConnectTip* tip = m_connectTip.get())
        tip->Show();
}

void LobbyStage::OnConnectFailed(bool& /*retry*/, unsigned& /*delay*/)
{
    m_state = LOBBY_STATE_CONNECT_FAILED;
}

void LobbyStage::OnAccessDenied()
{
    m_state = LOBBY_STATE_CONNECT_FAILED;
}

void LobbyStage::OnConnected()
{
    Client().QueryDepositRelativeStats(ResourceNames::GAME_NAME);
}

void LobbyStage::OnDisconnected()
{
    // The hang-up that the time-out asked for may come back before the next frame has shown why.
    if (m_hasTimedOut)
        return;
    m_state = LOBBY_STATE_BACK_TO_LOGIN;
    // A hang-up that the user asked for adds no text, and GoToLogin shows no box for an empty one.
    if (const auto reason = Hub().GetDisconnectReason(); reason != Kx2::DisconnectReason::USER_REQUEST)
        m_pendingText = SystemMessage::GetDisconnectReason(reason);
}

void LobbyStage::OnFoundThemes()
{
    // A list that arrives during a join is dropped, so that it does not change the selected theme
    // under the join.
    if (m_state != LOBBY_STATE_JOINING)
        m_newThemes = Hub().GetThemeInfo();
}
