/*
 * Turns each dealing round into work for the board cards and the hole cards, taking the pictures
 * from the card store. The flop and the turn are reported to the stage at once, without waiting
 * for the cards to finish turning, while PlayerCardMgr reports the hole cards when the last one
 * lands.
 */
#include "Classes/Play/Component/Cards/Dealer.h"

#include "Classes/Play/Component/Cards/PokerController.h"

#include <algorithm>

using namespace Engine;

namespace
{
constexpr int FLOP_CARDS = 3;
constexpr int TURN_CARD = 3;
constexpr int RIVER_CARD = 4;
constexpr float FLOP_STEP_SECONDS = 0.15F;
} // namespace

Dealer::Dealer(StarvelliumCallbacks& stage, const PokerController& cards) : m_stage(stage), m_store(cards)
{
    CreateParts();
}

void Dealer::CreateParts()
{
    removeAllChildren();
    // Made first because both managers keep a reference to it. As a child it outlives this local
    // reference.
    const auto turner = makeRef<TurnCardMgr>();
    m_board = add(makeRef<PublicCardMgr>(m_stage, *turner));
    m_holeCards = add(makeRef<PlayerCardMgr>(m_stage, *turner, m_store));
    addChild(turner);
}

void Dealer::InitData(const SeatStates& states, int localSeat, int smallBlindSeat)
{
    // The new managers start empty, so hands given to SetOpenAllCard before this call are gone.
    CreateParts();
    m_holeCards->InitData(states, localSeat, smallBlindSeat);
}

void Dealer::DealRound(DealingRound round)
{
    switch (round)
    {
    case DealingRound::HOLE_CARDS:
        m_holeCards->DealToAllPlayer();
        break;
    case DealingRound::FLOP:
        // The cards start at 0, 0.15 and 0.3 seconds.
        for (int index = 0; index < FLOP_CARDS; ++index)
            OpenBoardCard(index, static_cast<float>(index) * FLOP_STEP_SECONDS);
        m_stage.OnDealRoundEnd(round);
        break;
    case DealingRound::TURN:
        OpenBoardCard(TURN_CARD, 0);
        m_stage.OnDealRoundEnd(round);
        break;
    case DealingRound::RIVER:
        m_board->OpenRiverCard(m_store.GetPublicCardFrameNum(RIVER_CARD));
        break;
    case DealingRound::NOTHING:
        break;
    case DealingRound::CLEAR_AFTER_FLOP:
    case DealingRound::CLEAR_BEFORE_FLOP:
        m_board->ClearAllCard();
        m_holeCards->ClearAllCard();
        m_stage.OnDealerActionStop();
        break;
    }
}

void Dealer::OpenPublicCard(int count)
{
    // A count above the board's size is cut down, and zero or less opens nothing.
    for (int index = 0; index < std::min(count, BOARD_CARD_COUNT); ++index)
        OpenBoardCard(index, 0);
}

void Dealer::OpenBoardCard(int index, float delay)
{
    m_board->ClearAndOpenCard(index, m_store.GetPublicCardFrameNum(index), delay);
}

void Dealer::StopShockCard()
{
    m_holeCards->StopShockCard();
    m_board->StopShockCard();
}
