/*
 * Checks of the table's calculations that need no running app: naming hands, numbering card
 * pictures, building chip stacks, limiting amounts and colouring the turn clock. Hand kinds are
 * tested against known totals, against the portal's own ranking and against chosen hard cases.
 */
#include "Classes/Play/Component/Betting/AmountRange.h"
#include "Classes/Play/Component/Cards/HandKinds.h"
#include "Classes/Play/Component/Cards/PokerController.h"
#include "Classes/Play/Component/Chips/ChipStack.h"
#include "Classes/Play/Component/Seats/ClockMgr.h"
#include "Desktop/Portal/Poker/Deal.h"
#include "Desktop/Portal/Poker/Ranker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

TEST(HandKinds, AllFiveCardHandsMatchThePublishedCounts)
{
    const std::vector<CardData> cards = Portal::FullDeck();
    const CardData* deck = cards.data();
    std::array<int, 10> counts{};
    // Every index starts above the one before it, so each of the 2,598,960 sets of five cards
    // comes up exactly once.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                    {
                        CardData hand[] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        // The kind's value is used as the index, from 0 for a high card to 9 for a
                        // royal flush; at() throws for a value beyond that.
                        ++counts.at(static_cast<std::size_t>(BestHandKind(hand)));
                    }
    EXPECT_EQ(counts, (std::array{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
}

TEST(HandKinds, AgreeWithTheDealerOnSevenCards)
{
    // The fixed seed makes a failing hand number repeatable.
    std::mt19937 random(7);
    std::vector<CardData> deck = Portal::FullDeck();
    for (int hand = 0; hand < 20000; ++hand)
    {
        // Half of the hands come from two suits, where straight flushes are common.
        std::vector<CardData> cards;
        // The partition moves the two suits to the front and returns where they end. It reorders
        // the deck but loses no card, so the next even hand can again draw from the whole of it.
        const auto end = hand % 2 == 0
                             ? deck.end()
                             : std::partition(deck.begin(), deck.end(), [](CardData card) { return card.suit <= 2; });
        std::sample(deck.begin(), end, std::back_inserter(cards), 7, random);
        const HandKind expected = Portal::Rank(cards).kind;
        ASSERT_EQ(BestHandKind(cards), expected) << "hand " << hand;
    }
}

TEST(HandKinds, NameTheAwkwardHands)
{
    // Two cards can make a pair but no straight. The ace counts low in 5-4-3-2-A even when a king
    // and queen of another suit are there. Without the king, the spades Q-J-T-9-8 are a plain
    // straight flush despite the ace. A straight up to the ace with a king of another suit is just
    // a flush. Two threes of a kind make a full house, and of three pairs two count.
    const std::pair<const char*, const char*> cases[] = {
        {"9h 9c", "一對"},
        {"9h Tc", "高牌"},
        {"As 2s 3s 4s 5s Kd Qd", "同花順"},
        {"As Qs Js Ts 9s 8s", "同花順"},
        {"As Ks Qs Js Ts 9s 8s", "皇家同花順"},
        {"As Kd Qs Js Ts 2s", "同花"},
        {"4c 4d 4h 9c 9d 9h 2s", "葫蘆"},
        {"4c 4d 9c 9d Kc Kd 2s", "兩對"},
    };
    for (const auto& [text, name] : cases)
    {
        std::vector<CardData> cards = Portal::ParseCards(text);
        EXPECT_STREQ(GetCardKindMsg(BestHandKind(cards)), name) << text;
    }
}

TEST(CardStore, KeepsBoardCardsInPlaceAroundOneThatIsNoCard)
{
    PokerController store;
    // Frames run through the suits in steps of 13 with the ace first: {4, 13} is 3 * 13 + 13 = 52
    // and {2, 2} is 13 + 2 = 15. Suit 9 and rank 15 are no cards, yet they keep their places with
    // frame 0, so the later cards do not move up. The sixth card finds no place on a board of
    // five.
    for (const CardData card :
         {CardData{1, 14}, CardData{9, 3}, CardData{4, 13}, CardData{2, 2}, CardData{1, 15}, CardData{3, 3}})
        store.SetPublicCard(card);

    std::vector<int> frames;
    for (int index = 0; index < 6; ++index)
        frames.push_back(store.GetPublicCardFrameNum(index));
    EXPECT_EQ(frames, (std::vector{1, 0, 52, 15, 0, 0}));
}

TEST(ChipStack, PicturesAnAmountWithFewChips)
{
    EXPECT_EQ(ChipStack::Of(5, 10, 10), (ChipStack{.blue = 1}));
    EXPECT_EQ(ChipStack::Of(25, 10, 10), (ChipStack{.green = 1}));
    EXPECT_EQ(ChipStack::Of(100, 10, 10), (ChipStack{3, 1, 1, 0}));
    EXPECT_EQ(ChipStack::Of(250, 10, 10), (ChipStack{3, 1, 2, 1}));
    // The last argument limits the chips of one colour: 2000 gives ten of the fourth kind with a
    // limit of 10, and one of each with a limit of 1. A middle argument of 0 must still give a
    // stack, not a division by zero.
    EXPECT_EQ(ChipStack::Of(2000, 10, 10), (ChipStack{3, 1, 1, 10}));
    EXPECT_EQ(ChipStack::Of(2000, 10, 1), (ChipStack{1, 1, 1, 1}));
    EXPECT_EQ(ChipStack::Of(2000, 0, 10), (ChipStack{.blue = 1}));
}

TEST(AmountRange, HitsItsEndsExactlyWithAmountsThatAFloatCannotHold)
{
    // The nearest float to 4,000,000,001 is 4,000,000,000, so a calculation in float would miss
    // the upper end by one.
    const AmountRange range{201, 4'000'000'001};
    EXPECT_EQ(range.At(1), range.highest);
    EXPECT_EQ(range.At(1.5), range.highest);
    // The sum is 5,000,000,000, which would wrap to 705,032,704 in 32 bits. The next line goes
    // below zero, to -700, and must stop at 201.
    EXPECT_EQ(range.Moved(range.highest - 1, 1'000'000'000), range.highest);
    EXPECT_EQ(range.Moved(300, -1000), range.lowest);
}

TEST(TurnClock, RunsFromGreenThroughYellowAndOrangeToRed)
{
    // The values fit a straight change of one channel at a time. At 0.375, half way from 0.25 to
    // 0.5, red is half of 255, cut to 127; at 0.75 green has fallen by the same half.
    const std::pair<float, Engine::Color3> cases[] = {{0.1F, {0, 255, 0}},
                                                      {0.375F, {127, 255, 0}},
                                                      {0.5F, {255, 255, 0}},
                                                      {0.75F, {255, 127, 0}},
                                                      {1.0F, {255, 0, 0}}};
    for (const auto& [fraction, color] : cases)
        EXPECT_EQ(ClockMgr::GetFrameColor(fraction), color) << fraction;
}

} // namespace
