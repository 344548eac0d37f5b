/*
 * Checks the hand ranker in three ways: against the known totals for all five-card hands, against
 * a list of hands in rising order, and for seven cards against the best of their five-card
 * subsets. The third relies on five-card ranking being right, which the first two establish.
 */
#include "Desktop/Portal/Poker/Ranker.h"

#include "Desktop/Portal/Poker/Deal.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace Portal
{
namespace
{

TEST(Ranker, AllFiveCardHandsFallIntoThePublishedKindsAnd7462Strengths)
{
    const std::vector<CardData> cards = FullDeck();
    const CardData* deck = cards.data();
    // One bit per possible strength, about 2 MB. A strength serves directly as the index, so it
    // must stay below 2^24.
    std::vector<bool> isSeen(1 << 24);
    unsigned kinds[10] = {};
    // Each index stays below the one before it, so each of the 2,598,960 hands comes up once,
    // whatever the order of its cards.
    for (int a = 0; a < 52; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d)
                    for (int e = 0; e < d; ++e)
                    {
                        const CardData hand[] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        const HandValue value = Rank(hand);
                        isSeen[value.strength] = true;
                        ++kinds[static_cast<int>(value.kind)];
                    }
    // The kinds run from high card to royal flush. The 4 royal flushes are counted apart from the
    // 36 other straight flushes.
    EXPECT_THAT(kinds, testing::ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
    // Hands that differ only in suits tie, so they must share a strength. More distinct values
    // would mean that suits break ties.
    EXPECT_EQ(std::count(isSeen.begin(), isSeen.end(), true), 7462);
}

TEST(Ranker, KindsThenKickersDecide)
{
    // Neighbours differ where mistakes are likely: in the last kicker, in the ace-low straight
    // below the six-high one, and in threes full of twos above twos full of aces.
    const char* rising[] = {"7c 5d 4h 3s 2c", "Ac Kd Qh Js 9c", "2c 2d Ah Ks Qc", "3c 3d 6h 5s 2c", "3c 3d 6h 5s 4c",
                            "Kc Kd Qh Qs Ac", "Ac Ad 2h 2s 3c", "Ac Ad 2h 2s 4c", "2c 2d 2h 4s 3c", "Ac 2d 3h 4s 5c",
                            "2c 3d 4h 5s 6c", "Ac Kd Qh Js Tc", "Ac Kc Qc Jc 8c", "Ad Kd Qd Jd 9d", "2c 2d 2h As Ac",
                            "3c 3d 3h 2s 2c", "2c 2d 2h 2s 3c", "Ac 2c 3c 4c 5c", "Kc Qc Jc Tc 9c", "As Ks Qs Js Ts"};
    std::uint32_t previous = 0;
    for (const char* hand : rising)
    {
        // The exchange hands over the old strength and stores the new one, so each hand must be
        // strictly stronger than the one before it.
        EXPECT_LT(std::exchange(previous, Rank(ParseCards(hand)).strength), Rank(ParseCards(hand)).strength) << hand;
    }
}

TEST(Ranker, SevenCardsRankAsTheirBestFive)
{
    std::mt19937 random(1);
    // A short deck makes the rare kinds, and their clashes, common.
    std::vector<CardData> shortDeck = FullDeck();
    std::erase_if(shortDeck, [](CardData card) { return card.number > 7 && card.number < CardData::ACE; });
    for (std::vector<CardData> deck : {FullDeck(), shortDeck})
    {
        for (int round = 0; round < 3000; ++round)
        {
            std::shuffle(deck.begin(), deck.end(), random);
            const std::vector<CardData> seven(deck.begin(), deck.begin() + 7);
            std::uint32_t best = 0;
            for (int first = 1; first < 7; ++first)
            {
                for (int second = 0; second < first; ++second)
                {
                    std::vector<CardData> five = seven;
                    // The higher index goes first, so the lower one still points at the right
                    // card. The loops drop each of the 21 pairs once.
                    five.erase(five.begin() + first);
                    five.erase(five.begin() + second);
                    best = std::max(best, Rank(five).strength);
                }
            }
            ASSERT_EQ(Rank(seven).strength, best);
            // Ranking the returned five again catches a correct strength that is reported with the
            // wrong cards.
            ASSERT_EQ(Rank(Rank(seven).best).strength, best);
        }
    }
}

} // namespace
} // namespace Portal
