// What the local player sends: bets by hand, by an automatic option or by the clock; leaving; topping up.

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/TableFrame.h"
#include "Kobaltrix2/Common/IUserClient.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using KxMobile::LocalizedText;
using KxMobile::MsgBoxKind;
using KxMobile::MsgBoxMgr;
using Vaskor::Trace::WriteVerbose;

namespace
{
// Turns in a row on which the clock may run out. OnClockStop lets the first and the second pass
// with a fold and asks to leave on the third.
constexpr int MOST_MISSED_TURNS = 3;
} // namespace

// The common end of bets by button, automatic option and clock. localActionSent is what StepMyTurn
// waits for before it moves on, and it keeps OnClockStop from folding after a bet has gone out.
void PlayStage::SendPlayerBet(PlayerAction action, std::uint32_t bet)
{
    WriteVerbose("SendPlayerBet - playerAction : %d, bet : %d", action, bet);
    m_ownBet = bet;
    SendCommand({TableToServer::PLAYER_BET, PlayerBet{bet, action}});
    m_hand.localActionSent = true;
}

// For bets the player decided on, automatic options included, as AutoAction goes through the
// button handlers. The clock's fold calls SendPlayerBet directly, so that the count of missed
// turns stands.
void PlayStage::SendChosenBet(PlayerAction action, std::uint32_t bet)
{
    m_missedTurns = 0;
    SendPlayerBet(action, bet);
}

std::uint32_t PlayStage::GetCallAmount() const
{
    const std::uint32_t standard = m_hand.turn.standard;
    // The inner min keeps the unsigned subtraction from wrapping when the seat has bet more than
    // the standard. With a standard of 200, a bet of 50 and 100 chips left, 150 is due and the
    // stack caps it at 100; with a bet of 300 the result is 0.
    return std::min(standard - std::min(standard, m_chips->GetBet(m_localSeat)), m_chips->GetChips(m_localSeat));
}

void PlayStage::ShowBettingButtons()
{
    m_raiseBar->SetCallOnceMoney(GetCallAmount());
    m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::BETTING);
}

void PlayStage::OnBtnCallClick(Object* /*sender*/)
{
    // A call that needs the whole stack goes out as an all-in: with 150 due and 100 chips left,
    // the server gets ALL_IN and 100, not CALL.
    const bool takesAll = GetCallAmount() == m_chips->GetChips(m_localSeat);
    if (takesAll)
        MarkAllIn(m_localSeat);
    SendChosenBet(takesAll ? PlayerAction::ALL_IN : PlayerAction::CALL, GetCallAmount());
}

void PlayStage::OnBtnCheckClick(Object* /*sender*/)
{
    SendChosenBet(PlayerAction::CHECK, 0);
}

void PlayStage::OnBtnFoldClick(Object* /*sender*/)
{
    m_hand.localFold = true;
    SendChosenBet(PlayerAction::FOLD, 0);
}

void PlayStage::OnBtnAllInClick(Object* /*sender*/)
{
    // Bounded by the turn as well as by the stack: with a bound of 500 and 800 chips, ALL_IN goes
    // out with 500.
    SendChosenBet(PlayerAction::ALL_IN, std::min(m_hand.turn.allInBound, m_chips->GetChips(m_localSeat)));
}

void PlayStage::OnBtnRaiseClick(Object* /*sender*/)
{
    // The slider takes their place.
    m_frame->ShowChangeTableButton(false);
    m_frame->ShowSystemButton(false);
}

void PlayStage::OnCloseRaiseScroller()
{
    m_frame->ShowSystemButton(true);
}

void PlayStage::OnBtnRaiseConfirmClick(Object* /*sender*/, std::uint32_t bet)
{
    m_frame->ShowSystemButton(true);
    // The slider gives just an amount, so the action is derived from it. At a bound of 1000, a bet
    // of 1000 is ALL_IN; 400 is RAISE if the turn allows that, else CALL if allowed, else CHECK.
    PlayerAction action = PlayerAction::CHECK;
    if (bet >= m_hand.turn.allInBound)
        action = PlayerAction::ALL_IN;
    else if (IsAllowed(m_hand.turn.allowed, PlayerAction::RAISE))
        action = PlayerAction::RAISE;
    else if (IsAllowed(m_hand.turn.allowed, PlayerAction::CALL))
        action = PlayerAction::CALL;
    SendChosenBet(action, bet);
}

void PlayStage::OnBtnShowCardClick(Object* /*sender*/, bool show)
{
    m_dealer->StopShockCard();
    m_clock->Stop();
    SendCommand({TableToServer::CHOOSE_OPEN_CARD, ChooseOpenCard{show}});
}

// Plays the option the player picked before the turn came. StepTurnStart calls it once the allowed
// actions of this turn are known, since they decide what the option comes to.
void PlayStage::AutoAction(AutoOption option)
{
    const auto allows = [this](PlayerAction action) { return IsAllowed(m_hand.turn.allowed, action); };
    switch (option)
    {
    case AutoOption::CALL_ANY:
        return allows(PlayerAction::CHECK) ? OnBtnCheckClick(nullptr) : OnBtnCallClick(nullptr);
    case AutoOption::CHECK_OR_FOLD:
        return allows(PlayerAction::CHECK) ? OnBtnCheckClick(nullptr) : OnBtnFoldClick(nullptr);
    case AutoOption::FOLD:
        if (allows(PlayerAction::FOLD))
            OnBtnFoldClick(nullptr);
        return;
    case AutoOption::CALL_ONCE:
        // After a raise by the seat before, the turn comes sooner than the answer to the cancellation.
        if (GetCallAmount() > m_raiseBar->GetAgreedCall())
            ShowBettingButtons();
        else if (allows(PlayerAction::CALL))
            OnBtnCallClick(nullptr);
        else if (allows(PlayerAction::ALL_IN))
            OnBtnAllInClick(nullptr);
        // Agreed for one turn, so it is dropped whether it was played or the buttons came back.
        return m_raiseBar->CancelAutoAction();
    case AutoOption::CHECK_ONCE:
        if (allows(PlayerAction::CHECK))
            return OnBtnCheckClick(nullptr);
        // A check is no longer possible, and the player agreed to nothing else; the decision goes
        // back to the buttons.
        ShowBettingButtons();
        return m_raiseBar->CancelAutoAction();
    }
}

// Updates the amount on the call-once option. The amount is signed because callers subtract the
// player's own bet from it: zero or less means there is nothing to call, and the option is hidden.
void PlayStage::ShowCallOnceText(std::int64_t amount)
{
    const RaiseBar::Panel panel = m_raiseBar->GetPanel();
    if (m_waitNotice->IsShown() || (panel != RaiseBar::Panel::BETTING && panel != RaiseBar::Panel::AUTOMATIC))
        return;
    if (amount <= 0)
        return m_raiseBar->ShowAutoCallOnce(false);

    const std::uint32_t bound = m_hand.turn.allInBound;
    // Taken before show() overwrites callOnceShown, as the branches below still need the
    // comparison with the old amount.
    const bool hasGrown = amount > m_hand.callOnceShown;

    // The player agreed to a smaller amount than this.
    const std::optional<AutoOption> option = m_raiseBar->GetAutoOption();
    if (hasGrown && amount <= bound && (option == AutoOption::CHECK_ONCE || option == AutoOption::CALL_ONCE))
        m_raiseBar->CancelAutoAction();

    // The hand keeps the full amount and the label is capped at the table chips: for 300 with 200
    // chips, 300 is remembered and 200 is shown. Later growth is therefore measured against the
    // real amount.
    const auto show = [this](std::uint32_t shown) {
        m_hand.callOnceShown = shown;
        m_raiseBar->SetCallOnceMoney(std::min(theApp().GetHandOver().tableChips, shown));
    };
    // A bound of 0 sets no limit here.
    if (bound != 0 && amount > bound)
        show(bound);
    else if (hasGrown)
        show(static_cast<std::uint32_t>(amount));
    else if (amount == m_hand.callOnceShown)
        return;
    if (panel == RaiseBar::Panel::AUTOMATIC)
        m_raiseBar->ShowAutoCallOnce(true);
}

void PlayStage::OnHurryUp()
{
    m_dealer->ShockPlayerCard({m_localSeat}, ShockMode::TREMBLE);
    if (!m_waitNotice->IsShown())
        Vibrate();
}

// Two waits can end here: the player's own turn, which becomes a fold, and the choice of showing
// the cards, which becomes a yes.
void PlayStage::OnClockStop()
{
    m_dealer->StopShockCard();
    m_frame->ShowChangeTableButton(true);
    m_raiseBar->CloseRaiseScroller();

    if (GetState() == PLAY_SV_MY_TURN && !m_hand.localActionSent)
    {
        SendPlayerBet(PlayerAction::FOLD, 0);
        m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::NONE);
        if (++m_missedTurns < MOST_MISSED_TURNS)
            return;
        // Set before the request, so that the reason is in place when the answer to it comes.
        theApp().GetHandOver().expelReason = static_cast<std::int32_t>(LeaveReason::BET_TIMEOUT);
        WriteVerbose("玩家timeout的次數已超過設定，請他回party等待");
        SendLeaveTable();
    }
    else if (m_raiseBar->GetPanel() == RaiseBar::Panel::SHOW_CHOICE)
    {
        SendCommand({TableToServer::CHOOSE_OPEN_CARD, ChooseOpenCard{true}});
        m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::NONE);
    }
}

void PlayStage::SendLeaveTable()
{
    SendCommand({LobbyToServer::REQUEST_LEAVE, RequestLeave{theApp().GetHandOver().allocatedRoomIndex}});
}

void PlayStage::OnBtnLeaveClick()
{
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    if (!boxes.IsShowMsgBox())
        boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, LocalizedText("STRING_LEAVE_GAME"), this,
                            [this] { SendLeaveTable(); });
    PlayEffect(ResourceNames::SOUND_BUTTON);
}

void PlayStage::OnBtnChangeTableClick()
{
    // The flag is tested when the callback runs, not at the click, so a change made while the box
    // was open still counts.
    const auto change = [this] {
        HandOver& handOver = theApp().GetHandOver();
        if (handOver.themePlayerInfo.themeFlag != 0)
            return;
        handOver.isChangeTable = true;
        SendLeaveTable();
    };
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, LocalizedText("STRING_CHANGE_TABLE"), this,
                                           change);
    PlayEffect(ResourceNames::SOUND_BUTTON);
}

void PlayStage::OnBtnAutoExchangeClick()
{
    const HandOver& handOver = theApp().GetHandOver();
    const std::uint32_t money = theApp().GetUserClient()->GetMoney(Kx2::CurrencyType::COIN);
    // Sends the opposite of the current setting and leaves the local flag alone. The amount is
    // capped by the player's coins: a setting of 5000 with 3000 in hand sends 3000.
    SendCommand({TableToServer::AUTO_EXCHANGE,
                 AutoExchange{!handOver.isAutoExchange, m_localServerSeat, std::min(handOver.exchangeMoney, money)}});
    PlayEffect(ResourceNames::SOUND_BUTTON);
}

void PlayStage::SendDemandExchangeAck(bool agree, std::uint32_t money)
{
    HandOver& handOver = theApp().GetHandOver();
    // Kept on a refusal too, as both answers come through here.
    handOver.exchangeMoney = money;
    SendCommand({TableToServer::DEMAND_EXCHANGE_ACK,
                 DemandExchangeAck{agree, money, money * handOver.exchangeRate, handOver.isAutoExchange}});
    WriteVerbose("是否同意兌換 : %d, m_exchangeMoney : %d", agree, money);
}
