/*
 * Finds the best poker hand kind by looking at the cards in two independent ways, straights and
 * flushes in one and equal numbers in the other, and taking the higher result. The second way
 * needs sorted cards, so BestHandKind sorts before it asks.
 */
#include "Classes/Play/Component/Cards/HandKinds.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int HAND_SIZE = 5;
constexpr int ANY_SUIT = 0;

/// The suit of which there are five or more cards, or ANY_SUIT.
int FlushSuit(std::span<const CardData> cards)
{
    // One place more than there are suits, since suits count from 1 and 0 stands for ANY_SUIT.
    std::array<int, CardData::SUIT_COUNT + 1> counts{};
    for (const CardData card : cards)
        if (++counts[card.suit] == HAND_SIZE)
            return card.suit;
    return ANY_SUIT;
}

/// The highest number of the best straight in the suit, or 0.
int TopOfStraight(std::span<const CardData> cards, int suit)
{
    constexpr unsigned RUN = (1U << HAND_SIZE) - 1;
    constexpr unsigned LOW_ACE = 1U << 1;

    unsigned numbers = 0;
    for (const CardData card : cards)
        if (suit == ANY_SUIT || card.suit == suit)
            numbers |= 1U << card.number | (card.number == CardData::ACE ? LOW_ACE : 0);

    // For top 9 the shift is 5, which brings bits 5 to 9 under RUN. Starting from the ace makes
    // the first match the best.
    for (int top = CardData::ACE; top >= HAND_SIZE; --top)
        if ((numbers >> (top - HAND_SIZE + 1) & RUN) == RUN)
            return top;
    return 0;
}

HandKind StraightAndFlushKind(std::span<const CardData> cards)
{
    const int suit = FlushSuit(cards);
    // With a flush, the straight is sought in its suit alone, as a mixed straight ranks lower than
    // the flush.
    const int top = TopOfStraight(cards, suit);
    if (suit == ANY_SUIT)
        return top != 0 ? HandKind::STRAIGHT : HandKind::HIGH_CARD;
    if (top == 0)
        return HandKind::FLUSH;
    return top == CardData::ACE ? HandKind::ROYAL_FLUSH : HandKind::STRAIGHT_FLUSH;
}

HandKind GroupKind(std::span<const CardData> sorted)
{
    int pairs = 0;
    int threes = 0;
    for (std::size_t start = 0, end = 0; start < sorted.size(); start = end)
    {
        // Equal numbers must be neighbours, or one group would be counted as several.
        while (end < sorted.size() && sorted[end].number == sorted[start].number)
            ++end;
        if (end - start == 4)
            return HandKind::FOUR_OF_A_KIND;
        threes += end - start == 3;
        pairs += end - start == 2;
    }
    if (threes > 0)
        return threes + pairs > 1 ? HandKind::FULL_HOUSE : HandKind::THREE_OF_A_KIND;
    if (pairs > 0)
        return pairs > 1 ? HandKind::TWO_PAIRS : HandKind::ONE_PAIR;
    return HandKind::HIGH_CARD;
}
} // namespace

int CardCompare(CardData a, CardData b)
{
    if (a.number != b.number)
        return a.number > b.number ? -1 : 1;
    return a.suit >= b.suit ? -1 : 1;
}

HandKind BestHandKind(std::span<CardData> cards)
{
    if (cards.size() < HAND_SIZE)
        return cards.size() == 2 && cards[0].number == cards[1].number ? HandKind::ONE_PAIR : HandKind::HIGH_CARD;

    // CardCompare never returns 0. Swapping the arguments makes equal cards compare false, as
    // std::sort requires.
    std::sort(cards.begin(), cards.end(), [](CardData a, CardData b) { return CardCompare(b, a) > 0; });
    // Relies on HandKind running from weakest to strongest.
    return std::max(StraightAndFlushKind(cards), GroupKind(cards));
}

const char* GetCardKindMsg(HandKind kind)
{
    constexpr std::array NAMES{"高牌", "一對", "兩對", "三條", "順子", "同花", "葫蘆", "四條", "同花順", "皇家同花順"};
    const auto index = static_cast<std::size_t>(kind);
    return index < NAMES.size() ? NAMES[index] : "Unknown";
}
