/*
 * Runs the shared work of a frame: one queued event, the delayed return of sound, message boxes,
 * prizes and the network check. Stage changes are only recorded here, as a requested kind. Network
 * notifications go to the current stage and also decide when the finance client is created and
 * stopped. That client reports prizes back to this object, which collects them until a lobby or
 * store frame can show them.
 */
#include "KxMobile/Common/App/GameAppBase.h"

#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/TickClock.h"

namespace KxMobile
{
namespace
{

constexpr std::uint32_t SOUND_BACK_DELAY_MS = 1000;
constexpr unsigned FINANCE_CLIENT_NUMBER = 10;
// Indexed by currency in step with m_prizes, so both need the same length and order.
constexpr std::array PRIZE_TEXT_KEYS{"STRING_ATTAIN_LUMCOINS", "STRING_ATTAIN_DIAMONDS"};
// Indexed by the GAME_STAGE value, so the order must follow that enum.
constexpr std::array STAGE_NAMES{"STAGE_INIT",  "STAGE_LOADING", "STAGE_LOGIN", "STAGE_LOBBY",
                                 "STAGE_STORE", "STAGE_PLAY",    "STAGE_MAX"};

bool IsLobbyEvent(GameEvent::Type type)
{
    // The rating request, 113, lies outside the range 119 to 125 and needs its own test.
    return type == GameEvent::ASK_FOR_RATING ||
           (type >= GameEvent::FIRST_LOBBY_EVENT && type <= GameEvent::LAST_LOBBY_EVENT);
}

} // namespace

GameAppBase::GameAppBase()
{
    AppCross::Instance().SetApp(this);
}

GameAppBase::~GameAppBase()
{
    // The client calls back into this object, so it is stopped first.
    DestroyFinanceClient();
    AppCross::Instance().SetApp(nullptr);
}

std::string GameAppBase::GetStageName(GAME_STAGE kind)
{
    // Kinds beyond the table are clamped: 9 gives "STAGE_MAX".
    return STAGE_NAMES[std::min(kind, STAGE_MAX)];
}

void GameAppBase::ChangeStage(GAME_STAGE kind)
{
    LoadingView::Instance()->Loading();
    MsgBoxMgr::GetInstance().setDelayShow(false);
    WebCorss::Instance().HideWeb();
    // A further call before the switch overwrites this request, so the last one wins.
    m_requestedKind = kind;
}

bool GameAppBase::IsNetworkAvailable() const
{
    return AppCross::Instance().IsHaveNetwork();
}

void GameAppBase::GameBaseLoop()
{
    // Takes at most one event; others stay queued for later frames.
    if (GameEvent event; EventManager::Instance().GetEvent(event))
        ParseEvent(event, m_stage);
    RestoreSoundWhenDue();
    MsgBoxMgr::GetInstance().Process();
    FinanceProcess();
    NetworkLoop();
}

void GameAppBase::ParseEvent(const GameEvent& event, StageBase* stage)
{
    if (event.type == GameEvent::CHANGE_STAGE)
        ChangeStage(static_cast<GAME_STAGE>(event.param1));
    else if (event.type == GameEvent::GO_TO_STORE)
        ChangeStage(STAGE_STORE);
    else if (event.type == GameEvent::BACK_KEY)
        OnClickedBackkey();
    else if (IsLobbyEvent(event.type) && stage && m_currentKind == STAGE_LOBBY)
        stage->ParseEvent(event);
}

void GameAppBase::NetProcess(const NetNotify& notify, StageBase& stage)
{
    switch (notify.type)
    {
    case NetNotify::CENTRAL_READY:
        // The client is made before the stage hears of the connection, and on a disconnect it is
        // destroyed only after the stage has been told.
        CreateFinanceClient();
        return stage.OnCentralReady();
    case NetNotify::CENTRAL_DISCONNECTED:
        stage.OnCentralDisconnected();
        return DestroyFinanceClient();
    case NetNotify::GAME_READY:
        return stage.OnGameReady();
    case NetNotify::GAME_DISCONNECTED:
        return stage.OnGameDisconnected();
    case NetNotify::CONNECTED:
        CreateFinanceClient();
        return stage.OnConnected();
    case NetNotify::CONNECT_FAILED: {
        bool retry = false;
        unsigned delay = 0;
        return stage.OnConnectFailed(retry, delay);
    }
    case NetNotify::ACCESS_DENIED:
        return stage.OnAccessDenied();
    case NetNotify::DISCONNECTED:
        stage.OnDisconnected();
        return DestroyFinanceClient();
    case NetNotify::FOUND_THEMES:
        return stage.OnFoundThemes();
    case NetNotify::CAREER_STATS:
        return stage.OnReplyCareerStats();
    case NetNotify::WEB_PAGE:
        return stage.OnReplyWebPage();
    case NetNotify::LC_ENCODE:
        return stage.OnReplyLcEncode();
    case NetNotify::SERVICE_EVENT:
        return stage.OnServiceEvent();
    case NetNotify::JOINED:
        return stage.OnJoined(notify.param);
    case NetNotify::JOIN_FAILED:
        return stage.OnJoinFailed(notify.param);
    case NetNotify::LEFT:
        return stage.OnLeft(notify.param);
    case NetNotify::MONEY_CHANGED:
        return stage.OnMoneyChange();
    case NetNotify::NONE:
    case NetNotify::GAME_CONNECTED:
        break;
    }
}

void GameAppBase::OnAttainTotalMoney(unsigned currency, int amount, std::string text)
{
    if (currency >= m_prizes.size())
        return;
    // Amounts add up but the text is replaced: 100 and then 50 coins before the lobby make one box
    // for 150 with the later text.
    m_prizes[currency].amount += amount;
    m_prizes[currency].text = std::move(text);
    m_hasPrizes = true;
}

void GameAppBase::OnAppStatusChanged(APP_STATUS status)
{
    if (status == APP_STATUS::FOREGROUND)
        m_foregroundTick = Vaskor::TickClock::Now();
}

void GameAppBase::OnClickedBackkey()
{
    if (m_stage)
        m_stage->KeyBackClicked();
}

void GameAppBase::RestoreSoundWhenDue()
{
    // Does nothing until a full second has passed since the last return to the foreground; another
    // return restarts the wait.
    if (!m_foregroundTick || Vaskor::TickClock::Since(*m_foregroundTick) < SOUND_BACK_DELAY_MS)
        return;
    // Cleared before the preference is read, so the attempt happens once per return even if the
    // user keeps sound off.
    m_foregroundTick.reset();
    if (UserPreferences::Instance().GetSound())
        SoundController::Instance().SetSoundONOFF(true);
}

void GameAppBase::FinanceProcess()
{
    // In other stages the client is not stepped and recorded prizes simply wait.
    if (!m_stage || (m_currentKind != STAGE_LOBBY && m_currentKind != STAGE_STORE))
        return;
    if (m_financeClient)
        m_financeClient->Process();
    if (!std::exchange(m_hasPrizes, false))
        return;

    for (std::size_t currency = 0; currency < m_prizes.size(); ++currency)
    {
        // Empties the entry even when it is skipped below, so a sum of zero or less is not carried
        // into the next prize.
        const Prize prize = std::exchange(m_prizes[currency], {});
        if (prize.amount <= 0)
            continue;
        std::string pattern = SystemText(PRIZE_TEXT_KEYS[currency]);
        MultiLanguage::Instance().TranslateCoinUnit(pattern);
        const std::string heading = prize.text.empty() ? "" : prize.text + "\n";
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM,
                                               heading + Vaskor::FillTemplate(pattern, prize.amount));
    }
    // Once per batch, after all boxes are requested, and also when no sum was positive.
    m_stage->UpdateUserMoney();
}

void GameAppBase::NetworkLoop()
{
    if (IsNetworkAvailable())
        return GetGameConfig();
    // The stage test comes first so that being offline elsewhere does not use up the notice, which
    // is shown once in the life of this object.
    if (m_currentKind != STAGE_LOGIN || std::exchange(m_noNetworkShown, true))
        return;

    LoadingView::Instance()->UnLoading();
    m_stage->SetKeyBoardIsShow(false);
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemText("STRING_NO_NETWORK"), this,
                                           [this] { OnNetworkNoAvailable(); });
}

void GameAppBase::OnNetworkNoAvailable()
{
    MsgBoxMgr::GetInstance().CloseTopBox();
    // The stage may have changed while the box was open, so it is checked again before its
    // keyboard, hidden by NetworkLoop, is brought back.
    if (m_currentKind == STAGE_LOGIN && m_stage)
        m_stage->SetKeyBoardIsShow(true);
}

void GameAppBase::CreateFinanceClient()
{
    // Stops any earlier client, so a repeated connection notice leaves one at most. Without a user
    // client there is then none.
    DestroyFinanceClient();
    const auto userClient = GetUserClient();
    if (!userClient)
        return;
    m_financeClient = std::make_shared<FinanceClientForIOS>(userClient, FINANCE_CLIENT_NUMBER);
    m_financeClient->Start();
    m_financeClient->SetCallBackDelegate(this);
}

void GameAppBase::DestroyFinanceClient()
{
    // The member is already null while Stop runs, and the local pointer keeps the client alive
    // until it returns. A second call does nothing.
    if (const auto client = std::exchange(m_financeClient, nullptr))
        client->Stop();
}

} // namespace KxMobile
