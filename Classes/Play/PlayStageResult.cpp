// The end of a hand: the show-down or the choice to show, and the pay-out.

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/TablePanels.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace TableToClient;
using Vaskor::TickClock;
using Vaskor::Trace::WriteVerbose;

namespace
{
// Carries a hand from the last bet to a cleared table. The Cmd methods turn server seats into
// local ones and keep the records in m_hand, while the Step methods wait on those records and on
// pauses before they move m_state on. With a card result the path runs from the money result
// through the card kinds to the pay-out; without one it passes through the choice to show. The On
// methods report finished animations by setting flags that the steps test later. Code after the
// Cmd methods works with local seats, so a record must be rotated exactly once.
constexpr std::uint32_t PAUSE_AROUND_CARD_KINDS_MS = 1300;
constexpr std::uint32_t PAUSE_BEFORE_PAY_OUT_MS = 100;
constexpr std::uint32_t PAUSE_AFTER_SIDE_POT_MS = 1500;
constexpr std::uint32_t PAUSE_BEFORE_NEXT_POT_MS = 1600;
constexpr std::uint32_t PAUSE_BEFORE_CLEARING_MS = 3000;

// The main winners are searched before the side winners, so a seat found in both lists gets its
// main-pot kind. A seat in neither list falls back to HIGH_CARD.
HandKind KindOf(const CardResultInfo& result, int seat)
{
    for (const auto* winners : {&result.winners, &result.sideWinners})
        for (const WinnerCardInfo& winner : *winners)
            if (winner.seatIndex == seat)
                return winner.kind;
    return HandKind::HIGH_CARD;
}
} // namespace

// Shared by CmdOpenAllHand and CmdCardResultInfo. Expects server seats and rotates them in place,
// so a record that has already been through here must not be passed again.
void PlayStage::KeepCardResult(CardResultInfo result)
{
    for (HandCardInfo& hand : result.hands)
    {
        hand.seatIndex = TransformSeat(hand.seatIndex);
        // The slots are computed from the rotated seat, because the hole cards are stored by local
        // seat.
        const auto [firstSlot, secondSlot] = HoleSlotsOf(hand.seatIndex);
        for (const auto& [slot, card] : {std::pair(firstSlot, hand.firstCard), std::pair(secondSlot, hand.secondCard)})
        {
            WriteVerbose("card index : %d , number : %d , suit : %d", slot, card.number, card.suit);
            m_cards.SetUserCard(slot, card);
        }
    }
    for (auto* winners : {&result.winners, &result.sideWinners})
        for (WinnerCardInfo& winner : *winners)
            winner.seatIndex = TransformSeat(winner.seatIndex);

    // The dealer and the panels read the hands before the record is moved into m_hand; after the
    // move the list could be empty.
    m_dealer->SetOpenAllCard(result.hands);
    m_seatPanels->SetOpenAllCard(result.hands);
    m_hand.cardResult = std::move(result);
}

// Rotates both the seat list and the pot shares, since later steps compare them with m_localSeat
// and use them as indexes into per-seat arrays.
void PlayStage::KeepMoneyResult(MoneyResultInfo result)
{
    for (SeatMoneyResult& seat : result.seats)
        seat.seatIndex = TransformSeat(seat.seatIndex);
    for (PlayerGotPool& share : result.shares)
        share.seatIndex = TransformSeat(share.seatIndex);
    m_hand.moneyResult = std::move(result);
    m_clock->Stop();
}

void PlayStage::CmdOpenAllHand(OpenAllHand record)
{
    // Both winner lists are left empty here, so KindOf answers HIGH_CARD for every seat until a
    // full card result replaces this record.
    KeepCardResult({std::move(record.hands), {}, {}});
}

void PlayStage::CmdCardResultInfo(CardResultInfo result)
{
    KeepCardResult(std::move(result));
}

void PlayStage::CmdMoneyResultInfo(MoneyResultInfo result)
{
    KeepMoneyResult(std::move(result));
}

void PlayStage::CmdChooseOpenCard()
{
    m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::SHOW_CHOICE);
    // This is the flag StepChooseShow waits for before it moves on to the show result.
    m_hand.chooseShowReceived = true;
}

void PlayStage::CmdOpenCardResult(OpenCardResult result)
{
    const int seat = TransformSeat(result.seatIndex);
    // Only the money part is moved out, so the seat, the cards and isOpen can still be read below.
    KeepMoneyResult(std::move(result.money));
    WriteVerbose("index : %d, isOpen : %d", seat, result.isOpen);
    WriteVerbose("card1, number : %d , suit : %d", result.firstCard.number, result.firstCard.suit);
    WriteVerbose("card2, number : %d , suit : %d", result.secondCard.number, result.secondCard.suit);
    m_cards.SetUserCard(HoleSlotsOf(seat)[0], result.firstCard);
    m_cards.SetUserCard(HoleSlotsOf(seat)[1], result.secondCard);

    m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::NONE);
    m_chips->CollectChip();
    // A refusal folds the cards on the table and in the panel. A shown hand is turned over only
    // for another seat; for the local seat no opening is requested.
    if (!result.isOpen)
    {
        m_dealer->FoldCard(seat);
        m_seatPanels->FoldCard(seat);
    }
    else if (seat != m_localSeat)
        m_dealer->OpenCardOne(seat);
    m_seatPanels->SetPlayerAction(seat, result.isOpen ? PlayerAction::SHOW_CARDS : PlayerAction::NO_SHOW);
    // Once this is set, OnCollectChipStop goes straight to OnOpenAllCardStop instead of opening
    // all the hands, and StepWaitShowResult may proceed.
    m_hand.cardsTurnedUp = true;
}

void PlayStage::CmdEndGameRound(EndGameRound record)
{
    for (std::size_t index = 0; index < record.seats.size(); ++index)
    {
        const int seat = TransformSeat(record.seats[index]);
        WriteVerbose("Seat %d : %d", static_cast<int>(index), seat);
        // The list names server seats; the reply goes out only if the local seat is among them.
        if (seat != m_localSeat)
            continue;
        SendCommand({TableToServer::ROUND_CONTINUE, RoundContinue()});
        WriteVerbose("I send conitnue to server");
    }
}

void PlayStage::CmdContestResult(ContestResult /*result*/)
{
    m_hand.contestResultReceived = true;
}

void PlayStage::StepOpenAllHand()
{
    if (GetHead() != OPEN_ALL_HAND)
        return;
    // On success the state stays as it is: the chips are collected, the cards are opened, and
    // OnOpenAllCardStop leaves the state. On failure the step goes back to waiting for an action
    // itself.
    if (RunHead())
        m_chips->CollectChip();
    else
    {
        m_hand.allHandsTurnedUp = false;
        m_state = PLAY_SV_WAIT_ACTION;
    }
}

void PlayStage::OnCollectChipStop()
{
    if (m_hand.cardsTurnedUp)
        OnOpenAllCardStop();
    else
        m_dealer->OpenCardAll();
}

void PlayStage::OnOpenAllCardStop()
{
    m_hand.cardsTurnedUp = true;
    // The pending state decides what open cards mean. While the money result is awaited, only the
    // flag is needed; after an early opening of all hands, the state must also return to
    // PLAY_SV_WAIT_ACTION. In other states showdownCardsOpen is left alone.
    if (m_state.GetPending() == PLAY_SV_WAIT_MONEY_RESULT)
        m_hand.showdownCardsOpen = true;
    else if (m_state.GetPending() == PLAY_SV_OPEN_ALL_HAND)
    {
        m_hand.showdownCardsOpen = true;
        m_state = PLAY_SV_WAIT_ACTION;
    }
}

void PlayStage::StepWaitMoneyResult()
{
    RunHeadIf(MONEY_RESULT_INFO);
    // The money result and the end of the card opening may come in either order, so the step
    // returns until both are there. SplitPots and PlayResultMusic dereference the result without a
    // test of their own.
    if (!m_hand.moneyResult || !m_hand.showdownCardsOpen)
        return;

    WriteVerbose("★★★ 共 %d 堆 ★★★", static_cast<int>(m_hand.moneyResult->pools.size()));
    WriteVerbose("☆☆☆ 準備開始撥結算 ☆☆☆。Timer: %d", TickClock::Now());
    SplitPots();
    PlayResultMusic();
    m_state = PLAY_SV_SHOW_CARD_KIND;
    Stamp();
}

void PlayStage::StepShowCardKind()
{
    // The same pause is used twice: once before the kinds are shown and once after, so the step
    // takes at least about 2 x 1300 = 2600 ms. If pots are still moving when the first pause ends,
    // the kinds appear as soon as they stop.
    if (!HasWaited(PAUSE_AROUND_CARD_KINDS_MS))
        return;
    if (m_hand.cardKindsShown)
        m_state = PLAY_SV_SHOW_DECISION;
    else if (!m_chips->IsMovingPots())
    {
        ResultShowCardKind();
        m_hand.cardKindsShown = true;
        Stamp();
    }
}

void PlayStage::StepShowDecision()
{
    // With a card result the hands are already decided in the open, so the choice to show is
    // skipped.
    if (m_hand.cardResultReceived)
    {
        m_state = PLAY_SV_SETTLE;
        return;
    }

    const std::vector<SeatMoneyResult>& seats = m_hand.moneyResult->seats;
    const auto isLocalChoice = [this](const SeatMoneyResult& seat) {
        return seat.mayShow && seat.seatIndex == m_localSeat;
    };
    // The local player's own choice comes first. In that case no clock is started here;
    // StepChooseShow starts it when the server asks.
    if (std::any_of(seats.begin(), seats.end(), isLocalChoice))
    {
        m_state = PLAY_SV_CHOOSE_SHOW;
        return;
    }
    m_state = PLAY_SV_WAIT_SHOW_RESULT;
    for (const SeatMoneyResult& seat : seats)
        if (seat.mayShow)
            StartShowClock(seat.seatIndex);
}

void PlayStage::StartShowClock(int seat)
{
    m_clock->Start(seat, theApp().GetHandOver().themePlayerInfo.showCardTime);
    m_seatPanels->SetPlayerAction(seat, PlayerAction::WAITING_TO_SHOW);
}

void PlayStage::StepChooseShow()
{
    // CmdChooseOpenCard sets the flag itself, so the state changes in the same call. An
    // OPEN_CARD_RESULT that comes instead also ends the choice, hence the flag set by hand.
    if (RunHeadIf(CHOOSE_OPEN_CARD))
        StartShowClock(m_localSeat);
    else if (RunHeadIf(OPEN_CARD_RESULT))
        m_hand.chooseShowReceived = true;

    if (m_hand.chooseShowReceived)
        m_state = PLAY_SV_WAIT_SHOW_RESULT;
}

void PlayStage::StepWaitShowResult()
{
    RunHeadIf(OPEN_CARD_RESULT);
    // CmdOpenCardResult fills both conditions, so this also passes when StepChooseShow has already
    // run that command and nothing is left to run here.
    if (!m_hand.cardsTurnedUp || !m_hand.moneyResult)
        return;
    PlayResultMusic();
    SplitPots();
    m_state = PLAY_SV_SETTLE;
}

void PlayStage::SplitPots()
{
    m_chips->ClearBetInfo();
    m_chips->SeparatingPool(*m_hand.moneyResult);
    m_panels->OnPotsSplit();
}

void PlayStage::StepSettle()
{
    m_state = PLAY_SV_PAY_OUT;
    Stamp();
}

// The flags let this step be called repeatedly while each pay-out starts once.
// OnSeparatingAssignComplete sets sidePotPaid; after 1500 ms the next pot is prepared, and 1600 ms
// later it is paid, about 3100 ms in all.
void PlayStage::StepPayOut()
{
    if (!m_hand.payOutStarted && HasWaited(PAUSE_BEFORE_PAY_OUT_MS))
    {
        m_hand.payOutStarted = true;
        m_chips->ClearThrowChips();
        m_chips->SeparatingAssignChips();
    }
    if (m_hand.sidePotPaid && TickClock::Since(m_payOutStamp) > PAUSE_AFTER_SIDE_POT_MS)
    {
        m_hand.sidePotPaid = false;
        m_hand.nextPayOutPending = true;
        // ResultShowCardKind asks the chips for the current pool, so calling it again marks the
        // winners of that pot.
        if (m_hand.cardResultReceived)
            ResultShowCardKind();
        Stamp();
    }
    if (m_hand.nextPayOutPending && HasWaited(PAUSE_BEFORE_NEXT_POT_MS))
    {
        m_hand.nextPayOutPending = false;
        m_chips->SeparatingAssignChips();
    }

    // winnerEffectDone keeps the pay-out from being booked again on later calls. OnAssignChipStop
    // stamps the time, so the 3000 ms below count from there.
    if (!m_hand.winnerEffectDone && m_result->GetIsWinAction())
        OnAssignChipStop(m_localSeat);
    if (m_hand.winnerEffectDone && HasWaited(PAUSE_BEFORE_CLEARING_MS))
    {
        m_state = PLAY_SV_ROUND_OVER;
        ClearTable();
    }
}

void PlayStage::ClearTable()
{
    // The comparison relies on the order of DealingRound: a hand that ended before the flop is
    // cleared with CLEAR_BEFORE_FLOP.
    m_dealer->DealRound(m_hand.lastDealt >= DealingRound::FLOP ? DealingRound::CLEAR_AFTER_FLOP
                                                               : DealingRound::CLEAR_BEFORE_FLOP);
    m_chips->ClearAll();
    m_clock->Stop();
    m_result->ClearCardFrame();
    m_result->ClearLightEffect();
    m_result->ClearResultEffect();
    WriteVerbose("☆☆☆ card is clear ☆☆☆。 Timer: %d", TickClock::Now());
}

void PlayStage::ResultShowCardKind()
{
    m_blinds->Hide();
    m_result->ShowLoseCardFrame(m_seatStates, m_hand.localFold);

    PerSeat<bool> wins{};
    // Only shares of the current pool count: a seat that wins just a side pool is not framed while
    // the main pool is being shown.
    for (const PlayerGotPool& share : m_hand.moneyResult->shares)
        if (share.poolId == m_chips->GetCurrentPoolId())
            wins.at(share.seatIndex) = true;

    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        if (!wins.at(seat))
        {
            // A winner of an earlier pot may still be lit, so the light goes out for seats that do
            // not win this one.
            m_result->ClearLightEffect(seat);
            continue;
        }
        m_result->ShowCardFrame(m_hand.cardResult, seat, m_localSeat);
        m_result->PlayResultEffect(seat, KindOf(m_hand.cardResult, seat));
    }
}

void PlayStage::PlayResultMusic()
{
    // The fold is only the starting answer; a non-zero net overrides it. A net of -50 plays the
    // losing sound, while a net of 0 without a fold plays the winning one.
    bool lost = m_hand.localFold;
    for (const SeatMoneyResult& seat : m_hand.moneyResult->seats)
        if (seat.seatIndex == m_localSeat && seat.net != 0)
            lost = seat.net < 0;
    SoundController::Instance().PlayBackGroundMusic(lost ? ResourceNames::SOUND_LOSE : ResourceNames::SOUND_WIN);
}

void PlayStage::OnSeparatingAssignComplete()
{
    m_hand.sidePotPaid = true;
    m_payOutStamp = TickClock::Now();
}

// The seat is ignored: every seat in the money result is updated in one go. With 800 chips left
// and 300 received, the panel shows 1100.
void PlayStage::OnAssignChipStop(int /*seat*/)
{
    m_hand.winnerEffectDone = true;
    Stamp();
    for (const SeatMoneyResult& seat : m_hand.moneyResult->seats)
    {
        const std::uint32_t chips = m_chips->GetChips(seat.seatIndex) + seat.received;
        m_seatPanels->SetPlayerMoney(seat.seatIndex, chips);
        // A player who leaves before the next hand is paid back the winnings too.
        if (seat.seatIndex == m_localSeat)
            theApp().GetHandOver().tableChips = chips;
    }
    m_seatPanels->InitData();
}

void PlayStage::PlayWinnerEffect(int seat, bool isBigWin)
{
    m_panels->OnWinnerEffect();
    m_result->PlayWinnerEffect(seat, isBigWin);
}
