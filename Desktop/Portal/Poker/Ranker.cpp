/*
 * Sorts the cards into bit sets of their numbers, tests for hand kinds from the strongest down,
 * and lets a Picker collect the five cards of the first kind that fits. While collecting, the
 * Picker also builds the strength: the kind on top, then five digits of four bits, so one integer
 * comparison decides between hands. This needs HandKind values that rise with the hands and card
 * numbers below 16.
 */
#include "Desktop/Portal/Poker/Ranker.h"

#include <bit>
#include <cassert>

namespace Portal
{
namespace
{

constexpr unsigned HAND_SIZE = 5;
constexpr unsigned BITS_PER_NUMBER = 4;
// Real suits count from 1, which leaves 0 free.
constexpr unsigned ANY_SUIT = 0;

/// Sets of card numbers: bit n stands for number n.
using Numbers = unsigned;

// The set must not be empty, or the result wraps round to the largest unsigned value.
unsigned Highest(Numbers numbers)
{
    return static_cast<unsigned>(std::bit_width(numbers)) - 1;
}

/// The top number of the best straight, or 0.
unsigned StraightTop(Numbers numbers)
{
    // Copies the ace to bit 1, so that ace, 2, 3, 4 and 5 form a run with top 5.
    const Numbers lowAce = (numbers >> CardData::ACE & 1U) << 1;
    numbers |= lowAce;
    // Bit n survives only if n and the four numbers below it are all present. With 5 to 10 in the
    // set, 9 and 10 survive and the top is 10.
    const Numbers tops = numbers & numbers << 1 & numbers << 2 & numbers << 3 & numbers << 4;
    return tops == 0 ? 0 : Highest(tops);
}

/// Picks a hand's cards in order of weight, so that their numbers, read as digits, compare as the hands do.
class Picker
{
public:
    Picker(std::span<const CardData> cards, HandKind kind) : m_cards(cards)
    {
        m_value.kind = kind;
        m_value.strength = static_cast<std::uint32_t>(kind);
    }

    // Takes up to `count` cards of a number, in the order of m_cards. The number is then marked as
    // used, so FillFrom does not take a leftover card of it.
    Picker& Take(unsigned number, unsigned count, unsigned suit = ANY_SUIT)
    {
        for (const CardData& card : m_cards)
        {
            if (count > 0 && card.number == number && (suit == ANY_SUIT || card.suit == suit))
            {
                m_value.best[m_taken++] = card;
                m_value.strength = m_value.strength << BITS_PER_NUMBER | number;
                --count;
            }
        }
        m_used |= 1U << number;
        return *this;
    }

    HandValue Straight(unsigned top, unsigned suit = ANY_SUIT)
    {
        for (unsigned number = top; m_taken < HAND_SIZE; --number)
        {
            // In the lowest straight the ace is taken last, after 5, 4, 3 and 2, so its high digit
            // cannot lift the hand above a straight to 6.
            Take(number == 1 ? CardData::ACE : number, 1, suit);
        }
        return m_value;
    }

    // `numbers` must hold enough unused numbers for the places still open, since Highest cannot
    // take an empty set.
    HandValue FillFrom(Numbers numbers, unsigned suit = ANY_SUIT)
    {
        while (m_taken < HAND_SIZE)
        {
            Take(Highest(numbers & ~m_used), 1, suit);
        }
        return m_value;
    }

private:
    std::span<const CardData> m_cards;
    HandValue m_value;
    unsigned m_taken = 0;
    Numbers m_used = 0;
};

} // namespace

HandValue Rank(std::span<const CardData> cards)
{
    assert(cards.size() >= HAND_SIZE && cards.size() <= 7);

    Numbers bySuit[CardData::SUIT_COUNT + 1] = {};
    Numbers all = 0;
    Numbers pairs = 0;
    Numbers threes = 0;
    Numbers fours = 0;
    for (const CardData& card : cards)
    {
        const Numbers bit = 1U << card.number;
        // The sets are updated from fours down to `all`, so a card lifts its number by one level
        // only. In the opposite order a single king would count as four.
        fours |= threes & bit;
        threes |= pairs & bit;
        pairs |= all & bit;
        all |= bit;
        bySuit[card.suit] |= bit;
    }

    // Seven cards that hold a flush cannot also hold a full house or four of a kind.
    for (unsigned suit = 1; suit <= CardData::SUIT_COUNT; ++suit)
    {
        if (static_cast<unsigned>(std::popcount(bySuit[suit])) < HAND_SIZE)
        {
            continue;
        }
        if (const unsigned top = StraightTop(bySuit[suit]))
        {
            const HandKind kind = top == CardData::ACE ? HandKind::ROYAL_FLUSH : HandKind::STRAIGHT_FLUSH;
            return Picker(cards, kind).Straight(top, suit);
        }
        return Picker(cards, HandKind::FLUSH).FillFrom(bySuit[suit], suit);
    }

    if (fours != 0)
    {
        return Picker(cards, HandKind::FOUR_OF_A_KIND).Take(Highest(fours), 4).FillFrom(all);
    }
    // With three kings and three nines, top is the king and the nines remain in otherPairs, which
    // makes a full house. Without a pair, top is 0, a bit that no card uses.
    const unsigned top = pairs == 0 ? 0 : Highest(threes != 0 ? threes : pairs);
    const Numbers otherPairs = pairs & ~(1U << top);
    if (threes != 0 && otherPairs != 0)
    {
        // Five cards are already taken here, so FillFrom only returns the value.
        return Picker(cards, HandKind::FULL_HOUSE).Take(top, 3).Take(Highest(otherPairs), 2).FillFrom(all);
    }
    if (const unsigned straightTop = StraightTop(all))
    {
        return Picker(cards, HandKind::STRAIGHT).Straight(straightTop);
    }
    if (threes != 0)
    {
        return Picker(cards, HandKind::THREE_OF_A_KIND).Take(top, 3).FillFrom(all);
    }
    if (otherPairs != 0)
    {
        return Picker(cards, HandKind::TWO_PAIRS).Take(top, 2).Take(Highest(otherPairs), 2).FillFrom(all);
    }
    if (pairs != 0)
    {
        return Picker(cards, HandKind::ONE_PAIR).Take(top, 2).FillFrom(all);
    }
    return Picker(cards, HandKind::HIGH_CARD).FillFrom(all);
}

} // namespace Portal
