/*
 * Keeps the hole cards by slot and the board cards in order of arrival, and turns either into a
 * picture number. Both setters go through one check that swaps a bad card for an empty one, so the
 * getters can hand out what is stored. Only Init empties the board, so call it before a new hand.
 */
#include "Classes/Play/Component/Cards/PokerController.h"

#include "Vaskor/Trace.h"

namespace
{
constexpr int CARDS_IN_SUIT = 13;

CardData Checked(CardData card)
{
    if (!card.IsValid() && card.suit != CardData::NO_CARD)
        Vaskor::Trace::WriteWarning("Not a card: suit %d, number %d", card.suit, card.number);
    return card.IsValid() ? card : CardData();
}

int FrameNumber(CardData card)
{
    if (!card.IsValid())
        return PokerController::NO_FRAME;
    // Suits count from 1 and the ace counts as 1: suit 2, number 5 gives 13 + 5 = 18.
    return (card.suit - 1) * CARDS_IN_SUIT + (card.number == CardData::ACE ? 1 : card.number);
}
} // namespace

void PokerController::Init()
{
    m_publicCards.clear();
    m_userCards.fill({});
}

void PokerController::SetUserCard(int slot, CardData card)
{
    m_userCards.at(slot) = Checked(card);
}

void PokerController::SetPublicCard(CardData card)
{
    if (PublicCardLength() < BOARD_CARD_COUNT)
        m_publicCards.push_back(Checked(card));
    else
        Vaskor::Trace::WriteWarning("The board is full: skipped suit %d, number %d", card.suit, card.number);
}

CardData PokerController::GetPublicCard(int index) const
{
    return index < PublicCardLength() ? m_publicCards.at(index) : CardData();
}

int PokerController::GetUserCardFrameNum(int slot) const
{
    return FrameNumber(GetUserCard(slot));
}

int PokerController::GetPublicCardFrameNum(int index) const
{
    return FrameNumber(GetPublicCard(index));
}
