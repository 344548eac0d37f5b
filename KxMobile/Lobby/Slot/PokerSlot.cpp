/*
 * Runs one slot machine from the pull of the rod to the shown award. Pull sends the bet to the
 * model, and the model's callbacks fill m_lastPrize and set m_isResultReady. The timer's Process
 * picks that up, stops the reels and leads through the steps of the result, each timed from
 * m_stepTick, so a spin advances only while the timer runs. The setting held in g_slotSetting is
 * shared by the machines and outlives them. Init registers this object with the model, and Reset
 * must withdraw it before the object dies.
 */
#include "KxMobile/Lobby/Slot/PokerSlot.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Labels/Label.h"
#include "Engine/Services/Log.h"
#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Sprites/AnimationSpriteFrames.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/TickClock.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace Engine;
using Vaskor::FillTemplate;
using Vaskor::TickClock;

namespace KxMobile
{

namespace
{

constexpr int TOUCH_PRIORITY = -129;
constexpr char PROCESS_TIMER[] = "Process";
constexpr float PROCESS_SECONDS = 0.1F;

// An answer that comes sooner waits until this time is over. The limits are checked on the timer's
// ticks, so a step may end about a tenth of a second late.
constexpr std::uint32_t SHORTEST_SPIN_MS = 3000;
constexpr std::uint32_t TIME_OUT_MS = 60000;
constexpr std::uint32_t REELS_STOPPING_MS = 1700;
constexpr std::uint32_t AWARD_MS = 900;
constexpr std::uint32_t AMOUNT_MS = 2500;

constexpr std::uint32_t JACKPOT_SYMBOL = 0;
constexpr std::uint32_t BOX_SYMBOL = 1;

/// Kept from table to table.
std::optional<Kx2::PokerSlotSetting> g_slotSetting;

/// False, and no change, when the list has no machine of the stake.
bool HoldSettingFrom(const Kx2::PokerSlotPlayerSlotSetting& settings)
{
    // The machine is found by its stake; if several have it, the first is taken.
    const auto found = std::ranges::find(settings, PokerSlot::STAKE, &Kx2::PokerSlotSetting::bet);
    if (found != settings.end())
        g_slotSetting = *found;
    return found != settings.end();
}

// False when nothing is held, so a callback that has passed this test may use g_slotSetting
// without checking it.
bool IsHeldMode(Kx2::PokerSlotMode mode)
{
    return g_slotSetting && g_slotSetting->mode == mode;
}

PokerSlot::POKER_DIAMOND HeldDiamondLevel()
{
    return static_cast<PokerSlot::POKER_DIAMOND>(g_slotSetting ? g_slotSetting->diamondLevel : 0);
}

void Tell(const std::string& text)
{
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, text);
}

void TellNoMoney()
{
    Tell(FillTemplate(SystemText("STRING_POKERSLOT_NO_MONEY"), PokerSlot::STAKE));
}

} // namespace

PokerSlot::PokerSlot(std::shared_ptr<Kx2::IUserClient> userClient, int moneyMultiple, int priorityDepth)
    : m_userClient(std::move(userClient)), m_moneyMultiple(moneyMultiple), m_priorityDepth(priorityDepth)
{
    Init();
}

PokerSlot::~PokerSlot()
{
    log("PokerSlot::~PokerSlot");
    Reset();
}

void PokerSlot::Init()
{
    // There may be no model. The machine is still built, but Pull then does nothing.
    m_model = Kx2::PokerServiceManager::Instance()->GetPokerSlotModel();
    if (m_model)
        m_model->SetCallBackDelegate(this);
    BuildDisplay();
    m_label->setString(FillTemplate(SystemText("STRING_POKERSLOT_START"), STAKE));
    // This comes after BuildDisplay, because it writes the jackpot and the diamond bar into the
    // display.
    RenewSetting();
}

void PokerSlot::Reset()
{
    // Once only: by the time this machine dies, the model may be serving the next.
    if (const auto model = std::exchange(m_model, nullptr))
        model->ResetCallBackDelegate();
}

void PokerSlot::StartTimer()
{
    const auto process = [this](float) { Process(); };
    schedule(PROCESS_TIMER, process, PROCESS_SECONDS);
}

void PokerSlot::StopTimer()
{
    unschedule(PROCESS_TIMER);
}

// The model's list is preferred. When there is no model, or its list lacks the stake, the setting
// held from before is returned.
std::optional<Kx2::PokerSlotSetting> PokerSlot::GetPokerSlotSetting()
{
    if (m_model)
        HoldSettingFrom(m_model->GetSettings());
    return g_slotSetting;
}

void PokerSlot::ClearSetting()
{
    g_slotSetting.reset();
}

void PokerSlot::RenewSetting()
{
    const auto setting = GetPokerSlotSetting();
    // A machine without a setting can't take a bet, so it is hidden.
    setVisible(setting.has_value());
    if (!setting)
        return StopRollAction();
    // A setting may also arrive in the middle of a spin, so a state other than NOT_SHOWN is left
    // as it is.
    if (m_state == State::NOT_SHOWN)
        m_state = State::READY;
    UpdateOnlineJp(setting->jackpot);
    AnimeBarScale(HeldDiamondLevel());
}

void PokerSlot::ReloadSettingAndTell(const std::string& text)
{
    // Clearing first means that an old setting can't survive: if the model has no fresh one, the
    // machine disappears.
    ClearSetting();
    RenewSetting();
    Tell(text);
}

void PokerSlot::onEnter()
{
    Node::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, TOUCH_PRIORITY, true);
}

void PokerSlot::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

bool PokerSlot::onTouchBegan(const Touch& touch)
{
    if (!isVisible())
        return false;
    // While the chart is open the touch is claimed wherever it falls, so nothing underneath
    // receives it. In the cases that return false it goes on to other delegates.
    if (m_isChartOpen)
        return true;
    if (m_state != State::READY)
        return false;

    if (IsTouched(touch))
        LowerRod();
    else if (IsTouchChart(touch))
        OpenChart();
    else
        return false;
    return true;
}

void PokerSlot::onTouchEnded(const Touch& /*touch*/)
{
    // The checks are repeated because the machine may have been hidden or the chart opened since
    // the touch began.
    if (!isVisible() || m_isChartOpen || m_state != State::READY)
        return;
    if (ReleaseRod())
        Pull();
    else
        ShowTip2();
}

void PokerSlot::Pull()
{
    if (!g_slotSetting || !m_model)
        return;
    // The player must own m_moneyMultiple times the stake, though a single stake is bet: with a
    // multiple of 3, three stakes are needed for a pull.
    if (m_userClient->GetMoney(Kx2::CurrencyType::COIN) < static_cast<std::uint32_t>(m_moneyMultiple) * STAKE)
        return TellNoMoney();

    // The state, the flag and the clock are set before the command is sent, so that nothing done
    // here can overwrite its answer.
    m_state = State::SPINNING;
    // A refused bet is never charged, and would otherwise find the last pull's result ready.
    m_isResultReady = false;
    // The tip goes with the first pull. The exchange leaves null behind, so a later pull doesn't
    // remove it again.
    if (Node* tip = std::exchange(m_rodTip, nullptr))
        tip->removeFromParent();
    m_label->setVisible(false);
    ChangeBarState(LAR_BAR::SPIN);
    m_stepTick = TickClock::Now();
    m_model->SendCommand(
        Kx2::Command(Kx2::PokerSlotCommand::BET, Kx2::PokerSlotPlayerBetData{g_slotSetting->mode, g_slotSetting->bet}));
}

void PokerSlot::Process()
{
    if (m_state == State::SPINNING)
        StepSpin();
    else if (m_state == State::SHOWING_RESULT)
        StepResult();
}

void PokerSlot::StepSpin()
{
    const std::uint32_t elapsed = TickClock::Since(m_stepTick);
    // An answer after 800 ms stops the reels at the first tick past 3000 ms, and one after 5000 ms
    // at the next tick. As this is tested first, a result that is ready wins over the time-out.
    if (m_isResultReady && elapsed > SHORTEST_SPIN_MS)
        StopReels();
    else if (elapsed > TIME_OUT_MS)
    {
        StopOnLosingRow();
        ReloadSettingAndTell(SystemText("STRING_POKERSLOT_TIMEOUT"));
    }
}

// A win passes through three steps, 1700, 900 and 2500 ms, about 5.1 seconds in all; a loss is
// over after the first.
void PokerSlot::StepResult()
{
    const std::uint32_t elapsed = TickClock::Since(m_stepTick);
    if (m_resultStep == ResultStep::REELS_STOPPING && elapsed > REELS_STOPPING_MS)
    {
        if (m_lastPrize.money == 0)
            m_state = State::READY;
        else
        {
            EnterResultStep(ResultStep::AWARD);
            ShowAward();
        }
        // The new diamond level is held since the callback, but the bar moves only now, so it
        // doesn't give the win away while the reels turn. The setting may have been cleared
        // meanwhile, hence the second test.
        if (std::exchange(m_isBoxWon, false) && g_slotSetting)
            AnimeBarScale(HeldDiamondLevel());
    }
    else if (m_resultStep == ResultStep::AWARD && elapsed > AWARD_MS)
    {
        EnterResultStep(ResultStep::AMOUNT);
        m_label->setString(FillTemplate(SystemText("STRING_POKERSLOT_GOT_MONEY"), m_lastPrize.money));
        m_label->setVisible(true);
    }
    else if (m_resultStep == ResultStep::AMOUNT && elapsed > AMOUNT_MS)
    {
        // A full bar stays up through the award and is emptied as the award is taken down.
        if (HeldDiamondLevel() == POKER_DIAMOND::FULL)
            AnimeBarScale(POKER_DIAMOND::EMPTY);
        m_award->setVisible(false);
        m_label->setVisible(false);
        m_state = State::READY;
    }
}

void PokerSlot::EnterResultStep(ResultStep step)
{
    m_state = State::SHOWING_RESULT;
    m_resultStep = step;
    // The clock restarts with each step, so the limits in StepResult are lengths of steps, not
    // times since the pull.
    m_stepTick = TickClock::Now();
}

void PokerSlot::StopReels()
{
    ChangeBarState(LAR_BAR::STOP);
    EnterResultStep(ResultStep::REELS_STOPPING);
}

void PokerSlot::StopOnLosingRow()
{
    // With no money StepResult goes from the stopping reels straight back to READY, without an
    // award.
    m_lastPrize.money = 0;
    m_lastPrize.symbols.assign(LOSING_ROW.begin(), LOSING_ROW.end());
    StopReels();
}

void PokerSlot::WinWithThreeOf(std::uint32_t symbol, Kx2::PokerSlotMode mode, std::uint32_t money)
{
    m_lastPrize.mode = mode;
    m_lastPrize.money = money;
    // The row is as long as there are reels, so it fills them all with the winning symbol.
    m_lastPrize.symbols.assign(m_reels.size(), symbol);
    m_isResultReady = true;
    OnMoneyCallback();
}

void PokerSlot::OnMoneyCallback()
{
    // The callback runs inside the catcher. If it throws, that is logged and the handling of the
    // model's message goes on.
    if (m_moneyCallback && Vaskor::ExceptionCatcher<>(m_moneyCallback).IsFailed())
        Vaskor::Trace::Warn("OnMoneyCallback", "OnMoneyCallback Fail!!");
}

void PokerSlot::OnPlayerBetResult(Kx2::PokerSlotPlayerBetDataResult result)
{
    switch (result.result)
    {
    case Kx2::PokerSlotBetError::SERVICE_STOPPED:
        return ReloadSettingAndTell(SystemText("STRING_POKERSLOT_SERVICE_STOP"));
    case Kx2::PokerSlotBetError::NO_MONEY:
    case Kx2::PokerSlotBetError::CHARGE_FAILED:
        // A refusal over money ends the spin at once, without waiting for SHORTEST_SPIN_MS.
        TellNoMoney();
        return StopOnLosingRow();
    default:
        // A bet that goes through gets no such answer, so even NONE is an error.
        return ReloadSettingAndTell(FillTemplate(SystemText("STRING_POKERSLOT_SERVICE_ERROR"), m_lastPrize.code));
    }
}

void PokerSlot::OnPlayerBetPrize(Kx2::PokerSlotPlayerBetPrize prize)
{
    m_lastPrize = std::move(prize);
    // A prize for another mode doesn't mark this spin as answered.
    if (!IsHeldMode(m_lastPrize.mode))
        return;
    m_isResultReady = true;
    OnMoneyCallback();
}

void PokerSlot::OnPlayerGotJP(Kx2::PokerSlotPlayerGotJP jackpot)
{
    if (IsHeldMode(jackpot.mode))
        WinWithThreeOf(JACKPOT_SYMBOL, jackpot.mode, jackpot.money);
}

void PokerSlot::OnPlayerGotBox(Kx2::PokerSlotPlayerGotBox box)
{
    if (!IsHeldMode(box.mode))
        return;
    // The level is stored before the win is announced, and m_isBoxWon tells StepResult to draw it
    // once the reels have stopped.
    g_slotSetting->diamondLevel = box.diamondLevel;
    m_isBoxWon = true;
    WinWithThreeOf(BOX_SYMBOL, box.mode, box.money);
}

void PokerSlot::OnPlayerSlotSetting(Kx2::PokerSlotPlayerSlotSetting settings)
{
    // A list without this stake changes neither the held setting nor the display.
    if (HoldSettingFrom(settings))
        RenewSetting();
}

void PokerSlot::OnPlayerDecreaseMoney(Kx2::PokerSlotPlayerDecreaseMoney /*charge*/)
{
    // The charge has to come before its prize, since a result already marked ready is dropped
    // here. The callback follows because the player's money has changed.
    m_isResultReady = false;
    OnMoneyCallback();
}

void PokerSlot::OnPokerSlotJP(Kx2::PokerSlotJP jackpots)
{
    // The message lists jackpots by mode. With no setting held no mode matches, so the search ends
    // empty and g_slotSetting isn't touched.
    const auto own = std::ranges::find_if(jackpots, IsHeldMode, &Kx2::PokerSlotJPAmount::mode);
    if (own == jackpots.end())
        return;
    g_slotSetting->jackpot = own->amount;
    UpdateOnlineJp(own->amount);
}

} // namespace KxMobile
