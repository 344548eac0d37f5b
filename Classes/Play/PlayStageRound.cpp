// The commands of the deal and the betting rounds.

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/TableFrame.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "Vaskor/Trace.h"

using namespace ResourceNames;
using Vaskor::Trace::WriteVerbose;

namespace
{
// Applies the server's deal and betting commands to the table. The start of a round sets the
// blinds, the local hole cards and the hand detector; each turn notice then stores its limits in
// m_hand.turn, and the action result that follows reads them to throw chips and recognise an
// all-in. A refused bet restores the local player's flags from the per-seat tables and the chips.
// Board cards all pass through AddBoardCard, and the river callbacks add shaking and sound.
const char* KeyOf(BetError error)
{
    if (error == BetError::MONEY)
        return "STRING_BET_RESULT_MONEY_ERROR";
    return error == BetError::ACTION ? "STRING_BET_RESULT_ACTION_ERROR" : "STRING_BET_RESULT_UNKNOWN";
}
} // namespace

void PlayStage::CmdStartGameRound(StartGameRound round)
{
    m_blinds->InitData(
        {TransformSeat(round.dealerSeat), TransformSeat(round.smallBlindSeat), TransformSeat(round.bigBlindSeat)});
    WriteVerbose("DD pos : %d", m_blinds->DdIndex());
    WriteVerbose("SB pos : %d", m_blinds->SbIndex());
    WriteVerbose("BB pos : %d", m_blinds->BbIndex());

    // The blinds are copied, so rotating the seat leaves the record untouched. m_ownBet changes
    // only if the local seat posted one of them.
    for (PlayerActionResult blind : {round.smallBlind, round.bigBlind})
    {
        blind.seatIndex = TransformSeat(blind.seatIndex);
        m_lastActions.at(blind.seatIndex) = blind;
        if (blind.seatIndex == m_localSeat)
            m_ownBet = blind.bet;
    }

    // The card store and the detector are both reset before the new hole cards go in; resetting
    // them later would lose those cards.
    m_cards.Init();
    m_cards.SetUserCard(HoleSlotsOf(m_localSeat)[0], round.firstCard);
    m_cards.SetUserCard(HoleSlotsOf(m_localSeat)[1], round.secondCard);
    m_detector->InitData();
    m_detector->AddCard(round.firstCard);
    m_detector->AddCard(round.secondCard);

    PlayBGMusic();
    m_hand.roundStarted = true;
}

void PlayStage::CmdNotifyPlayerAction(NotifyPlayerAction turn)
{
    const int seat = TransformSeat(turn.seatIndex);
    const std::uint32_t bet = m_chips->GetBet(seat);
    m_hand.actingSeat = seat;
    // raiseStandard is a total, while allInBound is what the seat still has to add. With standard
    // 100, raise increment 100, all-in increment 900 and 40 already bet, they are 200 and 960. The
    // last subtraction needs a bet no larger than standard plus all-in increment.
    m_hand.turn = {.allowed = turn.seatAction,
                   .standard = turn.standard,
                   .raiseStandard = turn.standard + turn.raiseIncrement,
                   .allInBound = turn.standard + turn.allInIncrement - bet};

    WriteVerbose("standard : %d", turn.standard);
    WriteVerbose("raiseStandard : %d", m_hand.turn.raiseStandard);
    WriteVerbose("allinBound : %d", m_hand.turn.allInBound);
    WriteVerbose("seatIndex : %d", seat);
    WriteVerbose("seatAction : %d", turn.seatAction);
    WriteVerbose("totalBet : %d", turn.totalBet);
    WriteVerbose("lastBet : %d", bet);

    // The limits are stored for other seats as well, because CmdPlayerActionResult needs
    // allInBound for whoever acted; only the buttons and the sound are for the local player.
    if (seat != m_localSeat)
        return;
    m_raiseBar->SetStandard(m_hand.turn, bet, GetBigBlind());
    PlayEffect(SOUND_CHANGE_BET);
}

void PlayStage::CmdBetFail(BetFail failure)
{
    WriteVerbose("result : %d", failure.result);
    m_clock->Stop();

    // The bet did not happen: the turn comes again, with fresh buttons.
    m_hand.betRefused = true;
    // m_folded is written by FoldSeat when a result arrives, so it still holds the state before
    // the refused action. The all-in flag and the own bet are likewise taken again from the chips.
    m_hand.localFold = m_folded.at(m_localSeat);
    m_allIn.at(m_localSeat) = m_chips->GetChips(m_localSeat) == 0;
    m_ownBet = m_chips->GetBet(m_localSeat);
    m_raiseBar->PlayBtnSwitcher(RaiseBar::Panel::NONE);
    // NONE still undoes the turn above but shows no message.
    if (failure.result == BetError::NONE)
        return;

    KxMobile::MsgBoxMgr::GetInstance().RequestMsgBox(KxMobile::MsgBoxKind::CONFIRM,
                                                     KxMobile::LocalizedText(KeyOf(failure.result)));
    WriteVerbose("金額錯誤。result : %d", failure.result);
}

void PlayStage::CmdPlayerActionResult(PlayerActionResult result)
{
    // The rotated seat is written back into the record, because the whole record is kept in
    // m_lastActions below.
    const int seat = result.seatIndex = TransformSeat(result.seatIndex);
    const PlayerAction action = result.playerAction;
    const bool isLocal = seat == m_localSeat;
    WriteVerbose("seatIndex : %d", seat);
    WriteVerbose("bet : %d", result.bet);
    WriteVerbose("playerAction : %d", action);

    if (isLocal)
    {
        UpdateBetInfo(result.bet);
        m_raiseBar->ShowAutoCallOnce(false);
        m_raiseBar->SetCallOnceMoney(0);
        m_frame->ShowChangeTableButton(true);
    }
    m_clock->Stop();
    m_dealer->StopShockCard();
    m_lastActions.at(seat) = result;
    m_seatPanels->SetPlayerAction(seat, action);
    // The difference is taken in signed 64 bits, so a bet of 100 against an own bet of 150 gives
    // -50 and does not wrap around.
    if (!isLocal && action != PlayerAction::CHECK && action != PlayerAction::FOLD)
        ShowCallOnceText(std::int64_t{result.bet} - m_ownBet);

    if (action == PlayerAction::CALL || action == PlayerAction::RAISE || action == PlayerAction::ALL_IN)
    {
        // result.bet is the seat's total, so only the part above its present bet is thrown: 300
        // over 100 adds 200. The minimum turns a total below the present bet into 0. GetBet must
        // be read before ThrowChip.
        const std::uint32_t added = result.bet - std::min(result.bet, m_chips->GetBet(seat));
        m_chips->ThrowChip(seat, m_hand.turn.allInBound, added);
        // Besides the plain ALL_IN action, a call or raise that leaves no chips counts, and so
        // does a raise that adds exactly allInBound, such as 960 of 960.
        if (action == PlayerAction::ALL_IN || m_chips->GetChips(seat) == 0 ||
            (action == PlayerAction::RAISE && added == m_hand.turn.allInBound))
            MarkAllIn(seat);
    }
    else if (action == PlayerAction::CHECK)
        PlayEffect(SOUND_CHECK);
    else if (action == PlayerAction::FOLD)
        FoldSeat(seat);

    // This comes last because CanStillAct reads the fold and all-in flags that the branches above
    // may just have set.
    if (isLocal)
        m_raiseBar->PlayBtnSwitcher(CanStillAct() ? RaiseBar::Panel::AUTOMATIC : RaiseBar::Panel::NONE);
}

void PlayStage::FoldSeat(int seat)
{
    // localFold is kept beside m_folded because the result frames and the closing music read it.
    if (seat == m_localSeat)
        m_hand.localFold = true;
    m_folded.at(seat) = true;
    m_dealer->FoldCard(seat);
    m_seatPanels->FoldCard(seat);
    PlayEffect(SOUND_FOLD);
}

void PlayStage::MarkAllIn(int seat)
{
    m_allIn.at(seat) = true;
    // PlayAllInMusic sets the flag, so a second all-in in the same hand does not start the music
    // again.
    if (!m_hand.allInMusicStarted)
        PlayAllInMusic();
}

bool PlayStage::CanStillAct() const
{
    return m_seatStates.at(m_localSeat) == SeatState::PLAYING && !m_allIn.at(m_localSeat) && !m_folded.at(m_localSeat);
}

// The bet is taken off the playMoney in m_room, which is not changed, so ownBet must be the whole
// bet and not an increment. With 1000 and a bet of 250, tableChips becomes 750; a larger bet than
// the money gives 0.
void PlayStage::UpdateBetInfo(std::uint32_t ownBet)
{
    m_ownBet = ownBet;
    for (const GamePlayerInfo& player : m_room.players)
        if (player.seatIndex == m_localSeat)
            theApp().GetHandOver().tableChips = player.playMoney - std::min(ownBet, player.playMoney);
}

void PlayStage::CmdPlayerAutoBetResult(PlayerAutoBetResult result)
{
    WriteVerbose("result : %d", result.result);
    WriteVerbose("bet : %d", result.bet);
    m_raiseBar->ChangePlayerBetMode(result);
}

void PlayStage::CmdFlopInfo(FlopInfo flop)
{
    AddBoardCard(flop.cards[0], "card1");
    AddBoardCard(flop.cards[1], "card2");
    AddBoardCard(flop.cards[2], "card3");
}

void PlayStage::CmdTurnInfo(OneCardInfo turn)
{
    AddBoardCard(turn.card, "card");
}

void PlayStage::CmdRiverInfo(OneCardInfo river)
{
    AddBoardCard(river.card, "card");
}

void PlayStage::AddBoardCard(CardData card, const char* name)
{
    WriteVerbose("%s, number : %d, suit :%d", name, card.number, card.suit);
    // The length is tested before the card is stored, so the last board card still reaches the
    // detector, while a card beyond a full board does not.
    if (m_cards.PublicCardLength() < BOARD_CARD_COUNT)
        m_detector->AddCard(card);
    m_cards.SetPublicCard(card);
    m_clock->Stop();
}

void PlayStage::PlayBGMusic()
{
    SoundController::Instance().PlayBackGroundMusic(MUSIC_PLAY);
}

void PlayStage::PlayAllInMusic()
{
    m_hand.allInMusicStarted = true;
    SoundController::Instance().PlayBackGroundMusic(MUSIC_ALLIN);
}

void PlayStage::OnRiverCardEffectEnd()
{
    std::vector<int> seats;
    // Only seats that are playing and have not folded are shaken.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_seatStates.at(seat) == SeatState::PLAYING && !m_folded.at(seat))
        {
            WriteVerbose("SHOCK CARD INDEX: %d", seat);
            seats.push_back(seat);
        }
    m_dealer->ShockPlayerCard(seats, ShockMode::JOLT);
    m_dealer->ShockPublicCard();
    if (!m_waitNotice->IsShown())
        Vibrate();
    PlayEffect(m_hand.cardsTurnedUp ? SOUND_GUN : SOUND_PIANO);
}

void PlayStage::OnRiverCardDelayEnd()
{
    // With the cards already up, the music is left as it is. Otherwise it starts even if no one is
    // all-in, and its flag stops MarkAllIn from starting it again.
    if (!m_hand.cardsTurnedUp)
        PlayAllInMusic();
}
