// Who sits where: the room, joining a running hand, coming and going, topping up and the chest.

#include "Classes/GameApp.h"
#include "Classes/PayBack.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/TableFrame.h"
#include "Classes/Play/TablePanels.h"
#include "Kobaltrix2/Common/IUserClient.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using Vaskor::Trace::WriteVerbose;

namespace
{
// Keeps track of who sits where and what money they bring. A fresh room and a running hand both
// end in SetHasUserInfo, which fixes the seat rotation before it fills the per-seat tables. Later
// arrivals and departures are queued with server seats until ApplySeatChanges finds a state in
// which panels may change. Leaving, exchanging money and topping up pass their outcome on through
// the application's HandOver.
std::uint32_t OwnAccountId()
{
    return theApp().GetUserClient()->GetAccountId();
}

std::uint32_t OwnMoney()
{
    return theApp().GetUserClient()->GetMoney(Kx2::CurrencyType::COIN);
}

/// The record of a running hand names nobody but the player who asked for it.
RoomInfo RoomOf(const AllSeatInfo& hand)
{
    RoomInfo room;
    // The blind comes from the hand-over instead of the seat record, and CmdAllSeatInfo passes it
    // on to the panels and the chips.
    room.smallBlind = theApp().GetHandOver().themePlayerInfo.smallBlind;
    for (const SeatInfo& seat : hand.seats)
    {
        GamePlayerInfo& player = room.players.emplace_back();
        // Both account and seat must match. The other players keep the default account, so
        // TransformRoomInfoSeat can recognise only the requester's seat.
        if (seat.accountId == OwnAccountId() && seat.seatIndex == hand.requesterSeat)
            player.accountId = seat.accountId;
        // Without the names, a player who comes in mid-hand would see a table of blank seats.
        player.nickname = seat.nickname;
        player.playMoney = seat.money;
        player.secondMoney = seat.secondMoney;
        player.state = seat.state;
        player.seatIndex = seat.seatIndex;
    }
    return room;
}
} // namespace

// Rotates a server seat so that the local player lands on LOCAL_SEAT. Supposing 9 seats,
// LOCAL_SEAT 4 and own server seat 7, the offset is -3: seat 7 becomes 4 and seat 1 becomes (1 - 3
// + 9) % 9 = 7. Adding SEAT_COUNT matters because % of a negative number is not positive in C++.
std::uint8_t PlayStage::TransformSeat(int serverSeat) const
{
    return static_cast<std::uint8_t>((serverSeat + m_seatOffset + SEAT_COUNT) % SEAT_COUNT);
}

// Two passes are needed: the offset must be known before any seat is rotated. If the own account
// is not in the room, the previous offset is used. Running this twice on the same room would
// rotate its seats twice.
void PlayStage::TransformRoomInfoSeat()
{
    for (const GamePlayerInfo& player : m_room.players)
        if (player.accountId == OwnAccountId())
        {
            m_localServerSeat = player.seatIndex % SEAT_COUNT;
            m_localSeat = LOCAL_SEAT;
            m_seatOffset = LOCAL_SEAT - m_localServerSeat;
        }
    for (GamePlayerInfo& player : m_room.players)
        player.seatIndex = TransformSeat(player.seatIndex);
}

void PlayStage::SetHasUserInfo()
{
    m_seatStates.fill(SeatState::EMPTY);
    m_allIn.fill(false);
    m_folded.fill(false);
    // Must come before the loop, which uses the rotated seat as index.
    TransformRoomInfoSeat();
    for (const GamePlayerInfo& player : m_room.players)
    {
        m_seatStates.at(player.seatIndex) = player.state;
        m_seatChips.at(player.seatIndex) = player.playMoney;
        WriteVerbose("SetHasUserInfo - index : %d, state : %d,playMoney : %d", player.seatIndex, player.state,
                     player.playMoney);
    }
}

void PlayStage::CmdRoomInfo(RoomInfo room)
{
    m_room = std::move(room);
    SetHasUserInfo();
    m_seatPanels->UpdatePlayerInfos(m_room.players, false);
    m_panels->OnRoomInfo(m_room);

    ThemePlayerInfo& theme = theApp().GetHandOver().themePlayerInfo;
    m_betLimit = m_room.betLimit;
    // With a non-zero themeFlag, the room's small blind replaces the one in the hand-over, and the
    // first player's money serves as the bet limit. An empty room keeps the limit it was sent
    // with.
    if (theme.themeFlag != 0)
    {
        theme.smallBlind = m_room.smallBlind;
        if (!m_room.players.empty())
            m_betLimit = m_room.players.front().playMoney;
    }
    m_raiseBar->InitData(m_localServerSeat);
    // A bet of 0 sets tableChips to the player's full playMoney. The player is found by local
    // seat, so the room must already be rotated.
    UpdateBetInfo(0);

    WriteVerbose("m_bigBlind : %d", GetBigBlind());
    WriteVerbose("m_smallBlind : %d", m_room.smallBlind);
    WriteVerbose("m_betLimit : %d", m_betLimit);
    m_hand.tableReceived = true;
}

void PlayStage::CmdAllSeatInfo(AllSeatInfo hand)
{
    // Only a player who came in mid-hand takes this record; for the others it would overwrite a
    // table that is already running.
    if (!theApp().GetHandOver().isMidwayEntry)
    {
        WriteVerbose("非中途入桌的玩家，收到中途入桌的封包");
        return;
    }

    m_room = RoomOf(hand);
    SetHasUserInfo();
    m_panels->SetSmallBlind(m_room.smallBlind);
    m_betLimit = RoomInfo::NO_LIMIT;
    m_hand.callOnceShown = 0;
    m_hand.tableReceived = true;

    m_blinds->InitData(
        {TransformSeat(hand.dealerSeat), TransformSeat(hand.smallBlindSeat), TransformSeat(hand.bigBlindSeat)});
    // The blinds are set first because the dealer is given their small-blind seat. The states and
    // chips passed here were filled by SetHasUserInfo.
    m_dealer->InitData(m_seatStates, m_localSeat, m_blinds->SbIndex());
    m_chips->InitData(m_seatChips, m_room.smallBlind, m_betLimit);
    m_raiseBar->ShowAutoCallOnce(false);
    m_raiseBar->InitData(m_localServerSeat);
    m_detector->InitData();
    m_seatPanels->UpdatePlayerInfos(m_room.players, true);
    SendRequestChestInfo();

    // RestoreSeat places bets and card backs, so the dealer and the chips must be set up before
    // it. It reads hand.seats, which still holds server seats, and not the rotated m_room.
    for (const SeatInfo& seat : hand.seats)
        RestoreSeat(seat, hand.isSettling);
    m_blinds->NextBlindAction();
    // A hand that is being settled is joined without its board; RestoreSeat leaves out its bets
    // too.
    if (hand.isSettling)
        return;
    for (const CardData card : hand.board)
        m_cards.SetPublicCard(card);
    m_dealer->OpenPublicCard(m_cards.PublicCardLength());
}

void PlayStage::RestoreSeat(const SeatInfo& info, bool isSettling)
{
    const int seat = TransformSeat(info.seatIndex);
    if (!isSettling && info.bet != 0)
        m_chips->InitThrowChip(seat, info.bet);
    // Card backs are drawn for a playing seat unless the HOLDS_NO_CARDS bit is set in its flags.
    if (info.state == SeatState::PLAYING && (info.flags & SeatInfo::HOLDS_NO_CARDS) == 0)
        m_dealer->SetCardBackUser(seat);
    // A local player who has to sit out this hand gets the music and the notice at once.
    if (seat == m_localSeat && (IsWaiting(info.state) || info.state == SeatState::ENTERING))
    {
        PlayBGMusic();
        ShowWaitNewGame(true);
    }
}

// Waiting players are seated at once, while entering and leaving ones are queued with their server
// seats untouched. Any other state is simply written to the table.
void PlayStage::CmdNotifyPlayerChange(GamePlayerInfo player)
{
    WriteVerbose("seat : %d", player.seatIndex);
    WriteVerbose("state : %d", player.state);
    if (IsWaiting(player.state))
        SeatWaitingPlayer(std::move(player));
    else if (player.state == SeatState::ENTERING)
        m_entering.push_back(std::move(player));
    else if (IsLeaving(player.state))
        m_leaving.push_back(std::move(player));
    else
        m_seatStates.at(TransformSeat(player.seatIndex)) = player.state;
}

// Expects a server seat and rotates it here, so both callers must pass the player unrotated.
void PlayStage::SeatWaitingPlayer(GamePlayerInfo player)
{
    player.seatIndex = TransformSeat(player.seatIndex);
    m_seatStates.at(player.seatIndex) = player.state;
    m_seatPanels->UpdatePlayerInfo(player);
    if (player.seatIndex == m_localSeat)
        ShowWaitNewGame(true);
}

void PlayStage::ApplySeatChanges()
{
    // A panel must not change hands while chips are on their way to or from it.
    const GameState state = GetState();
    // The range test relies on the order of GameState: every state from the money result to the
    // pay-out blocks changes. The queues simply wait for a later call.
    if (state == PLAY_SV_ENTER_MID_WAY || state == PLAY_SV_WAIT_ACTION_RESULT || state == PLAY_SV_OPEN_ALL_HAND ||
        (state >= PLAY_SV_WAIT_MONEY_RESULT && state <= PLAY_SV_PAY_OUT))
        return;

    // At most one player leaves and one enters per call. Leaving goes first, so that a newcomer to
    // the same seat is not wiped out by Clear.
    if (!m_leaving.empty())
    {
        const int seat = TransformSeat(m_leaving.front().seatIndex);
        m_seatStates.at(seat) = m_leaving.front().state;
        m_leaving.pop_front();
        m_seatPanels->Clear(seat);
        if (seat == m_localSeat)
            ShowWaitNewGame(false);
        WriteVerbose("Seat : %d, m_state.current : %d", seat, state);
    }
    if (!m_entering.empty())
    {
        SeatWaitingPlayer(std::move(m_entering.front()));
        m_entering.pop_front();
    }
}

void PlayStage::ShowWaitNewGame(bool show)
{
    // Repeated requests stop here, so the notice and the top-up button change only when the notice
    // really switches.
    if (show == m_waitNotice->IsShown())
        return;
    m_waitNotice->ShowWaitNewGame(show);
    m_frame->ShowTopUpButton(!show);
}

void PlayStage::CheckWaitNewGame()
{
    // Relies on the order of SeatState: values above EMPTY up to ENTERING count as taken. With one
    // taken seat or none the notice appears; with more it is left as it is.
    const auto isTaken = [](SeatState state) { return state > SeatState::EMPTY && state <= SeatState::ENTERING; };
    if (std::count_if(m_seatStates.begin(), m_seatStates.end(), isTaken) <= 1)
        ShowWaitNewGame(true);
}

void PlayStage::CmdAllocatedResult(AllocatedResult result)
{
    theApp().GetHandOver().allocatedSeats = std::move(result.seats);
    WriteVerbose("m_roomIndex : %d", result.roomIndex);
    WriteVerbose("m_reason : %d", result.reason);
}

void PlayStage::CmdLeaveResult(LeaveResult result)
{
    WriteVerbose("CmdLeaveResult, reason : %d", result.reason);
    HandOver& handOver = theApp().GetHandOver();
    // Winning is judged by the account's coins now against those noted before the table, so an
    // equal amount is no win.
    handOver.hasWon = handOver.moneyBeforeTable < OwnMoney();
    // A reason beyond TIMEOUT is only logged, and the player stays on this stage.
    if (result.reason > LeaveReason::TIMEOUT)
    {
        WriteVerbose("Error, CmdLeaveResult reason : %d", result.reason);
        return;
    }

    if (result.reason == LeaveReason::FAILED || result.reason == LeaveReason::ALSO_FAILED)
        WriteVerbose("Error, leave table fail");
    // Every remaining reason but SUCCESS is handed to the lobby as expelReason.
    if (result.reason != LeaveReason::SUCCESS)
        handOver.expelReason = static_cast<std::int32_t>(result.reason);
    theApp().ChangeStage(KxMobile::STAGE_LOBBY);
}

void PlayStage::CmdEnterPlayStage()
{
    m_hand.nextHandAllowed = true;
}

void PlayStage::CmdPlayerAlready(PlayerAlready record)
{
    WriteVerbose("Player : %d is ready。", record.accountId);
}

void PlayStage::CmdPlayerContinue(PlayerContinue record)
{
    WriteVerbose("accountId : %d", record.accountId);
    WriteVerbose("seat : %d", record.seatIndex);
    WriteVerbose("state : %d", record.state);
}

/// The table has no picture for one player's gesture to another.
void PlayStage::CmdNotifyInteraction(NotifyInteraction /*record*/) {}

void PlayStage::ShowPayBackMoney()
{
    UpdateUserMoney();
    ShowPayBackMessage(m_chips->GetChips(m_localSeat));
}

void PlayStage::CmdDemandExchange(DemandExchange demand)
{
    const HandOver& handOver = theApp().GetHandOver();
    // Only a manual exchange opens the window. In automatic mode the pay-back message is left to
    // CmdDemandExchangeResult, so each mode shows it in one place.
    if (!handOver.isAutoExchange)
    {
        ShowPayBackMoney();
        m_exchange->SetExchangeRate(handOver.exchangeRate, handOver.themePlayerInfo.bringInMinimum,
                                    handOver.themePlayerInfo.bringInMaximum, OwnMoney(), handOver.exchangeLimit);
        m_exchange->OpenExchangeWnd();
        m_panels->OnExchangeOpened();
    }
    WriteVerbose("m_exchangeMoney : %d", handOver.exchangeMoney);
    WriteVerbose("m_exchangeChips : %d", handOver.tableChips);
    WriteVerbose("m_exchangeBeforeMoney: %d", demand.beforeMoney);
}

void PlayStage::CmdDemandExchangeResult(DemandExchangeResult result)
{
    if (!result.ok)
        return;
    HandOver& handOver = theApp().GetHandOver();
    if (handOver.isAutoExchange)
        ShowPayBackMoney();
    // The table chips and the exchanged money are replaced only on success; a refused exchange
    // returned above with the old values intact.
    handOver.tableChips = result.exchangeChips;
    handOver.exchangeMoney = result.exchangeMoney;
    UpdateUserMoney();
    WriteVerbose("設定兌幣金額：%d", result.exchangeMoney);
}

void PlayStage::CmdAutoExchangeAck(AutoExchangeAck answer)
{
    // Zero means success. On any other answer the automatic setting stays as it was.
    if (answer.result != 0)
    {
        WriteVerbose("Auto exchange failed: %d", answer.result);
        return;
    }
    theApp().GetHandOver().isAutoExchange = answer.isAutoExchange;
    m_frame->ShowTopUpButton(true);
}

void PlayStage::SendRequestChestInfo()
{
    SendCommand(Kx2::Command(TableToServer::REQUEST_CHEST_INFO));
}

void PlayStage::CmdPlayerChestInfo(PlayerChestInfo info)
{
    m_chest->SetPlayerChestInfo(info);
}

void PlayStage::CmdOpenChestInfo(OpenChestInfo info)
{
    m_chest->SetOpenChestInfo(info);
}
