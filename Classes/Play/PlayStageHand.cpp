// The hand's state machine, from asking for a seat to the river.

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/TablePanels.h"
#include "Vaskor/Trace.h"

#include <algorithm>
#include <initializer_list>

using namespace TableToClient;
using LobbyToClient::ENTER_PLAY_STAGE;
using Vaskor::Trace::WriteVerbose;
using BlindStep = HandProgress::BlindStep;

namespace
{
// The first two pauses run from Stamp(), set when the button slide or the deal ends. The one
// before a street runs from the entry into its state, and the one after a blind is a RunAfter
// delay.
constexpr std::uint32_t PAUSE_BEFORE_DEAL_MS = 1500;
constexpr std::uint32_t PAUSE_AFTER_DEAL_MS = 600;
constexpr std::uint32_t PAUSE_BEFORE_STREET_MS = 300;
constexpr std::uint32_t PAUSE_AFTER_BLIND_MS = 500;

/// Whether the queue's head is one of these ids.
bool IsOneOf(std::optional<std::uint8_t> id, std::initializer_list<std::uint8_t> ids)
{
    // An empty queue has no head id and so matches nothing.
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}
} // namespace

// Runs one step of the current state. A step requests the next state by assigning m_state, so
// where one step assigns it twice the later request stands. States that wait for an animation are
// released by flags that the callbacks at the end of the file set.
void PlayStage::StepHand()
{
    switch (m_state.Tick())
    {
    case PLAY_SV_RESET:
        return StepReset();
    case PLAY_SV_REQUEST_SEAT:
        SendCommand(Kx2::Command(theApp().GetHandOver().isMidwayEntry ? TableToServer::REQUEST_MIDWAY_ENTER
                                                                      : TableToServer::REQUEST_READY));
        // Moving on at once keeps the request from going out again on the next tick.
        m_state = PLAY_SV_RECIVE_TALBE;
        return;
    case PLAY_SV_RECIVE_TALBE:
        return StepReceiveTable();
    case PLAY_SV_ENTER_MID_WAY:
        return StepCatchUp();
    case PLAY_SV_WAIT_ROUND_START:
        return StepWaitRoundStart();
    case PLAY_SV_DEAL_HOLE_CARDS:
        return StepDealHoleCards();
    case PLAY_SV_POST_BLINDS:
        return StepPostBlinds();
    case PLAY_SV_WAIT_ACTION:
        return StepWaitAction();
    case PLAY_SV_TURN_START:
        return StepTurnStart();
    case PLAY_SV_MY_TURN:
        return StepMyTurn();
    case PLAY_SV_WAIT_ACTION_RESULT:
        return StepWaitActionResult();
    case PLAY_SV_OPEN_ALL_HAND:
        return StepOpenAllHand();
    case PLAY_SV_DEAL_FLOP:
        return StepDealBoard(DealingRound::FLOP);
    case PLAY_SV_DEAL_TURN:
        return StepDealBoard(DealingRound::TURN);
    case PLAY_SV_DEAL_RIVER:
        return StepDealBoard(DealingRound::RIVER);
    case PLAY_SV_WAIT_MONEY_RESULT:
        return StepWaitMoneyResult();
    case PLAY_SV_SHOW_CARD_KIND:
        return StepShowCardKind();
    case PLAY_SV_SHOW_DECISION:
        return StepShowDecision();
    case PLAY_SV_SETTLE:
        return StepSettle();
    case PLAY_SV_CHOOSE_SHOW:
        return StepChooseShow();
    case PLAY_SV_WAIT_SHOW_RESULT:
        return StepWaitShowResult();
    case PLAY_SV_PAY_OUT:
        return StepPayOut();
    case PLAY_SV_ROUND_OVER:
        return StepRoundOver();
    case PLAY_SV_LEAVE:
        return theApp().ChangeStage(KxMobile::STAGE_LOGIN);
    }
}

void PlayStage::StepReset()
{
    // Clears the flags of the last hand together; a leftover tableReceived or roundEndReceived
    // would let the new hand skip a wait. The count of missed turns lies outside and survives.
    m_hand = {};
    m_panels->OnHandReset();
    m_state = PLAY_SV_REQUEST_SEAT;
}

// For a player who joins a running hand: its commands make no sense before the seats are known.
// ALL_SEAT_INFO is left at the head for StepReceiveTable. If the queue runs empty first, the next
// tick carries on.
void PlayStage::DropUntilSeatsArrive()
{
    while (GetHead() && GetHead() != ALL_SEAT_INFO)
    {
        if (RunHeadIf(ENTER_PLAY_STAGE))
        {
            // A hand is starting with this player in it, so the entry is no longer midway and
            // begins again from the reset.
            theApp().GetHandOver().isMidwayEntry = false;
            m_state = PLAY_SV_RESET;
            return;
        }
        if (GetHead() == END_GAME_ROUND)
            RunHead();
        else if (!RunAnytimeCommand())
        {
            WriteVerbose("PLAY_SV_RECIVE_TALBE - 中途入桌，丟掉訊息 : %d", *GetHead());
            // The loop looks at the head again, so a command that nobody takes must be removed or
            // it would never end.
            m_commands.pop_front();
        }
    }
}

void PlayStage::StepReceiveTable()
{
    if (theApp().GetHandOver().isMidwayEntry)
        DropUntilSeatsArrive();

    const std::optional<std::uint8_t> id = GetHead();
    if (id == ENTER_PLAY_STAGE)
    {
        // Dropped without running its handler; being ready is reported once more and the state
        // stays.
        m_commands.pop_front();
        SendCommand(Kx2::Command(TableToServer::REQUEST_READY));
    }
    else if (IsOneOf(id, {PLAYER_ALREADY, ROOM_INFO}))
        RunHead();
    else if (RunHeadIf(ALL_SEAT_INFO))
    {
        m_state = PLAY_SV_ENTER_MID_WAY;
        CheckWaitNewGame();
        // Leaves before the checks below, which could replace the state just requested.
        return;
    }

    CheckWaitNewGame();
    if (m_hand.tableReceived)
        m_state = PLAY_SV_WAIT_ROUND_START;
    // Comes last so that it wins over the start of a round when both flags are set.
    if (m_hand.contestResultReceived)
        m_state = PLAY_SV_ROUND_OVER;
}

// Runs through the waiting commands in one tick, without pausing for animations, so that a
// latecomer reaches the present. The last state requested stands: a NOTIFY_PLAYER_ACTION after a
// FLOP_INFO leaves PLAY_SV_TURN_START.
void PlayStage::StepCatchUp()
{
    while (const std::optional<std::uint8_t> id = GetHead())
    {
        switch (*id)
        {
        case ENTER_PLAY_STAGE:
            RunHead();
            theApp().GetHandOver().isMidwayEntry = false;
            m_state = PLAY_SV_RESET;
            break;
        case ROOM_INFO:
        case START_GAME_ROUND:
            if (RunHead())
                m_state = PLAY_SV_WAIT_ROUND_START;
            break;
        case PLAYER_ACTION_RESULT:
            // The command stays at the head, because StepWaitActionResult is the one to run it.
            m_state = PLAY_SV_WAIT_ACTION_RESULT;
            return;
        case OPEN_CARD_RESULT:
            if (RunHead())
                m_state = PLAY_SV_WAIT_SHOW_RESULT;
            break;
        case END_GAME_ROUND:
            if (RunHead())
            {
                // OnDealerActionStop sets this flag in the pay-out and round-over states, which
                // this path has not been through, so it is set by hand. StepRoundOver still waits
                // for nextHandAllowed.
                m_hand.roundEndReceived = true;
                m_state = PLAY_SV_ROUND_OVER;
            }
            break;
        default:
            if (!TakeRoundCommand(*id) && !RunAnytimeCommand())
            {
                WriteVerbose("PLAY_SV_ENTER_MID_WAY - 中途入桌，丟掉訊息 : %d", *id);
                m_commands.pop_front();
            }
        }
    }
}

void PlayStage::StepWaitRoundStart()
{
    RunHeadIf(START_GAME_ROUND);
    // Tests the flag and not the result of RunHeadIf, as StepCatchUp may already have run the
    // command.
    if (!m_hand.roundStarted)
        return;

    m_panels->OnRoundStart();
    ShowWaitNewGame(false);
    m_chips->InitData(m_seatChips, m_room.smallBlind, m_betLimit);
    m_raiseBar->InitData(m_localServerSeat);
    m_dealer->InitData(m_seatStates, m_localSeat, m_blinds->SbIndex());
    SendRequestChestInfo();
    m_state = PLAY_SV_DEAL_HOLE_CARDS;
}

// A chain of two animations and two pauses: the button slides, OnBlindMotionEnd stamps the time,
// the cards are dealt after the pause, OnDealRoundEnd stamps again, and the blinds follow.
void PlayStage::StepDealHoleCards()
{
    if (m_state.IsJustEntered())
        m_blinds->NextBlindAction();
    if (m_hand.buttonSlideFinished && HasWaited(PAUSE_BEFORE_DEAL_MS))
    {
        // Cleared first, or the cards would be dealt again on the next tick.
        m_hand.buttonSlideFinished = false;
        m_dealer->DealRound(DealingRound::HOLE_CARDS);
    }
    if (m_hand.dealingFinished && HasWaited(PAUSE_AFTER_DEAL_MS))
        m_state = PLAY_SV_POST_BLINDS;
}

// Each throw moves blindStep to its in-flight value, so that later ticks do nothing until
// OnThrowChipStop advances it.
void PlayStage::StepPostBlinds()
{
    switch (m_hand.blindStep)
    {
    case BlindStep::THROW_SMALL:
        m_hand.blindStep = BlindStep::SMALL_IN_FLIGHT;
        ThrowBlind(m_blinds->SbIndex(), PlayerAction::SMALL_BLIND);
        break;
    case BlindStep::THROW_BIG:
        m_hand.blindStep = BlindStep::BIG_IN_FLIGHT;
        ThrowBlind(m_blinds->BbIndex(), PlayerAction::BIG_BLIND);
        break;
    case BlindStep::SMALL_IN_FLIGHT:
    case BlindStep::BIG_IN_FLIGHT:
        break;
    case BlindStep::DONE:
        // No turn has come yet to give a bound, so the big blind serves: 100 for a small blind of
        // 50.
        m_hand.turn.allInBound = GetBigBlind();
        if (CanStillAct())
            m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::AUTOMATIC);
        // Widened to a signed type, so that a larger own bet goes below zero instead of wrapping.
        // With a big blind of 100, an own bet of 50 leaves 50 to call, and one of 100 leaves 0,
        // which hides the option.
        ShowCallOnceText(std::int64_t{GetBigBlind()} - m_ownBet);
        m_state = PLAY_SV_WAIT_ACTION;
        break;
    }
}

void PlayStage::ThrowBlind(int seat, PlayerAction blind)
{
    // The amount is read from the seat's last action, which must be filled in before this state is
    // reached.
    const std::uint32_t bet = m_lastActions.at(seat).bet;
    m_seatPanels->SetPlayerAction(seat, blind);
    m_chips->ThrowChip(seat, m_hand.turn.allInBound, bet);
    if (seat == m_localSeat)
        UpdateBetInfo(bet);
    if (m_chips->GetChips(seat) == 0)
        MarkAllIn(seat);
}

bool PlayStage::TakeRoundCommand(std::uint8_t id)
{
    switch (id)
    {
    case NOTIFY_PLAYER_ACTION:
        if (RunHead())
            m_state = PLAY_SV_TURN_START;
        // True even if the record could not be read: RunHead has taken it off the queue by then,
        // and on a false StepCatchUp would go on to drop the command behind it.
        return true;
    case FLOP_INFO:
    case TURN_INFO:
    case RIVER_INFO:
        if (RunHead())
        {
            m_hand.boardDealStarted = false;
            // Relies on the three command ids and the three states both running in the order flop,
            // turn, river. TURN_INFO is one above FLOP_INFO and so gives PLAY_SV_DEAL_TURN.
            m_state = static_cast<GameState>(PLAY_SV_DEAL_FLOP + (id - FLOP_INFO));
        }
        return true;
    case CARD_RESULT_INFO:
        if (!RunHead())
            return true;
        m_hand.cardResultReceived = true;
        if (!m_hand.allHandsTurnedUp)
        {
            m_chips->CollectChip();
            m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::NONE);
        }
        m_state = PLAY_SV_WAIT_MONEY_RESULT;
        return true;
    case MONEY_RESULT_INFO:
        if (!RunHead())
            return true;
        if (!m_hand.cardResultReceived)
            m_chips->ClearBetInfo();
        // Without a card result before it, the hand ended with no cards to compare, and the steps
        // that show them are passed over.
        m_state = m_hand.cardResultReceived ? PLAY_SV_WAIT_MONEY_RESULT : PLAY_SV_SHOW_DECISION;
        return true;
    default:
        return false;
    }
}

// Takes at most one command a tick, so that its state can play out before the next. OPEN_ALL_HAND
// changes the state but stays in the queue.
void PlayStage::StepWaitAction()
{
    const std::optional<std::uint8_t> id = GetHead();
    if (id == OPEN_ALL_HAND)
    {
        m_hand.allHandsTurnedUp = true;
        m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::NONE);
        m_state = PLAY_SV_OPEN_ALL_HAND;
    }
    else if (id)
        TakeRoundCommand(*id);
}

void PlayStage::StepTurnStart()
{
    const int seat = m_hand.actingSeat;
    m_seatPanels->SetPlayerNickName(seat);
    m_clock->Start(seat, theApp().GetHandOver().themePlayerInfo.turnTime);
    // Must come before AutoAction, which may send a bet and set localActionSent again.
    m_hand.localActionSent = m_hand.betRefused = false;

    if (seat != m_localSeat)
    {
        m_state = PLAY_SV_WAIT_ACTION_RESULT;
        if (CanStillAct())
        {
            m_raiseBar->CloseRaiseScroller();
            m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::AUTOMATIC);
        }
        return;
    }

    m_state = PLAY_SV_MY_TURN;
    if (const std::optional<AutoOption> option = m_raiseBar->GetAutoOption())
    {
        AutoAction(*option);
        if (option == AutoOption::FOLD || option == AutoOption::CALL_ANY)
            m_raiseBar->CancelAutoAction();
    }
    else
    {
        Vibrate();
        ShowBettingButtons();
    }
    // Makes the next positive amount count as grown in ShowCallOnceText, so it is shown afresh.
    m_hand.callOnceShown = 0;
}

void PlayStage::StepMyTurn()
{
    // The server may act for a player who has not.
    if (GetHead() == PLAYER_ACTION_RESULT)
    {
        m_clock->Stop();
        m_raiseBar->CloseRaiseScroller();
        // Nothing was sent, but the flag ends the turn and keeps the clock from folding later. The
        // command stays at the head for StepWaitActionResult.
        m_hand.localActionSent = true;
    }
    if (m_hand.localActionSent)
        m_state = PLAY_SV_WAIT_ACTION_RESULT;
}

// Normally the result ends the wait. After a refused bet the server may ask for the action again
// instead, and that is accepted only while betRefused is set.
void PlayStage::StepWaitActionResult()
{
    if (RunHeadIf(PLAYER_ACTION_RESULT))
        m_state = PLAY_SV_WAIT_ACTION;
    else if (m_hand.betRefused && RunHeadIf(NOTIFY_PLAYER_ACTION))
        m_state = PLAY_SV_TURN_START;
}

void PlayStage::StepDealBoard(DealingRound street)
{
    if (!m_hand.boardDealStarted && m_state.GetElapsed() > PAUSE_BEFORE_STREET_MS)
    {
        m_hand.boardDealStarted = true;
        m_dealer->DealRound(street);
    }
    // At least, not equal: OnDealRoundEnd never lowers lastDealt, so a street already passed does
    // not hold up the hand.
    if (m_hand.lastDealt >= street)
        m_state = PLAY_SV_WAIT_ACTION;
}

void PlayStage::StepRoundOver()
{
    const std::optional<std::uint8_t> id = GetHead();
    if (id == ENTER_PLAY_STAGE)
        theApp().GetHandOver().isMidwayEntry = false;
    if (IsOneOf(id, {ENTER_PLAY_STAGE, PLAYER_ALREADY, END_GAME_ROUND, PLAYER_CONTINUE}))
        RunHead();

    // The two conditions may come true in either order, on different ticks; the next hand needs
    // both.
    if (m_hand.roundEndReceived && m_hand.nextHandAllowed)
    {
        theApp().GetHandOver().isMidwayEntry = false;
        m_state = PLAY_SV_RESET;
    }
    CheckWaitNewGame();
}

void PlayStage::OnBlindMotionEnd()
{
    // A slide that ends in another state clears the flag, so it cannot set off a deal.
    m_hand.buttonSlideFinished = GetState() == PLAY_SV_DEAL_HOLE_CARDS;
    if (m_hand.buttonSlideFinished)
        Stamp();
}

void PlayStage::OnDealRoundEnd(DealingRound round)
{
    if (GetState() == PLAY_SV_DEAL_HOLE_CARDS)
    {
        m_hand.dealingFinished = true;
        Stamp();
    }
    // The maximum keeps a late callback of an earlier round from taking the progress back.
    m_hand.lastDealt = std::max(m_hand.lastDealt, round);

    m_seatPanels->ResetNickName();
    if (!theApp().GetHandOver().isMidwayEntry && m_seatStates.at(m_localSeat) == SeatState::PLAYING)
        m_detector->UpdateCardKind();
}

void PlayStage::OnThrowChipStop(int seat)
{
    m_seatPanels->SetPlayerMoney(seat, m_chips->GetChips(seat));
    if (GetState() == PLAY_SV_POST_BLINDS)
    {
        // The step is read when the pause is over. SMALL_IN_FLIGHT leads to the big blind, and
        // otherwise the blinds are done.
        const auto next = [this] {
            m_hand.blindStep = m_hand.blindStep == BlindStep::SMALL_IN_FLIGHT ? BlindStep::THROW_BIG : BlindStep::DONE;
        };
        RunAfter(PAUSE_AFTER_BLIND_MS, next);
    }
    else if (GetState() != PLAY_SV_WAIT_ACTION_RESULT)
        WriteVerbose("OnThrowChipEnd - error -  m_state.current : %d", GetState());
}

void PlayStage::OnDealerActionStop()
{
    // The dealer's action may also stop earlier in the hand, where it must not count as the end of
    // the round.
    if (GetState() == PLAY_SV_PAY_OUT || GetState() == PLAY_SV_ROUND_OVER)
        m_hand.roundEndReceived = true;
}
