/*
 * Plays hands directly on Hand, with no dealer or wire between, and checks turn order, bet limits
 * and the division of pots. A helper deals with fixed stacks and blinds, and another lets everyone
 * call until settlement. The tests put their scripted moves before that, since the order of moves
 * decides whose turn each one is.
 */
#include "Desktop/Portal/Poker/Hand.h"

#include <gmock/gmock.h>

namespace Portal
{
namespace
{

using enum PlayerAction;
using testing::ElementsAre;
using Share = Pot::Share;

/// The button is at seat 0 and the blinds are 100 and 200.
Hand Start(const std::array<std::uint32_t, SEAT_COUNT>& chips, const StackedDeck& deck = {})
{
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    return {chips, 0, 100, Shuffle(random, deck)};
}

/// Everyone checks or calls to the end. Gives the seats in the order they acted.
std::vector<int> CallDown(Hand& hand)
{
    std::vector<int> order;
    for (; hand.GetStreet() != Street::SETTLEMENT; hand.NextStreet())
    {
        // A street with no turn left, as when everyone is all in, skips straight to the next one.
        while (const auto turn = hand.GetTurn())
        {
            order.push_back(turn->seat);
            hand.Play(turn->Stay());
        }
    }
    return order;
}

TEST(Hand, TheBigBlindActsLastBeforeTheFlopAndTheButtonAfterIt)
{
    Hand three = Start({1000, 0, 1000, 0, 0, 1000});
    // Seats 0, 2 and 5 hold chips, so 2 and 5 post the blinds. Seat 0 opens before the flop and
    // closes each later street.
    EXPECT_THAT(CallDown(three), ElementsAre(0, 2, 5, 2, 5, 0, 2, 5, 0, 2, 5, 0));

    // With two players the button itself posts the small blind, so it acts first before the flop
    // and last afterwards.
    Hand two = Start({1000, 0, 1000});
    EXPECT_EQ(two.GetSmallBlindSeat(), 0);
    EXPECT_THAT(CallDown(two), ElementsAre(0, 2, 2, 0, 2, 0, 2, 0));
}

TEST(Hand, ARaiseMustBeAsLargeAsTheLastAndWithinTheStack)
{
    Hand hand = Start({5000, 5000, 5000});
    hand.Play({RAISE, 700});
    const Turn turn = *hand.GetTurn();
    // Chips count what a move adds. Seat 1 has 100 in and needs 600 more to match 700. The last
    // raise was 500, so the smallest is 600 + 500 = 1100, and the 4900 left is the most.
    const std::pair<Move, BetError> cases[] = {
        {{RAISE, 1100}, BetError::NONE},  {{RAISE, 1099}, BetError::MONEY},  {{RAISE, 4901}, BetError::MONEY},
        {{CALL, 600}, BetError::NONE},    {{CALL, 700}, BetError::MONEY},    {{ALL_IN, 4900}, BetError::NONE},
        {{ALL_IN, 600}, BetError::MONEY}, {{CHECK, 0}, BetError::ACTION},    {{FOLD, 1}, BetError::MONEY},
        {{NONE, 0}, BetError::ACTION},    {{BIG_BLIND, 0}, BetError::ACTION}};
    for (const auto& [move, error] : cases)
    {
        EXPECT_EQ(turn.Judge(move), error) << static_cast<int>(move.action) << " " << move.chips;
    }

    hand.Play({CALL, 600});
    hand.Play({CALL, 500});
    hand.NextStreet();
    // The raise of 500 does not carry over: a new street starts again from the big blind.
    EXPECT_EQ(hand.GetTurn()->smallestRaise, 200U);
}

TEST(Hand, OnlyAFullRaiseReopensTheBetting)
{
    for (const std::uint32_t shortStack : {999U, 1000U})
    {
        Hand hand = Start({5000, shortStack, 5000});
        hand.Play({RAISE, 600});
        // The raise from 200 to 600 was 400, so a full raise reaches 1000. At 999 seat 2 may still
        // raise, not having acted, but seat 0 may only call or fold.
        hand.Play({ALL_IN, shortStack - 100});
        EXPECT_TRUE(hand.GetTurn()->Allows(RAISE));
        hand.Play(hand.GetTurn()->Stay());
        EXPECT_EQ(hand.GetTurn()->Allows(RAISE), shortStack == 1000);
        EXPECT_EQ(hand.GetTurn()->Allows(ALL_IN), shortStack == 1000);
    }
}

TEST(Hand, AShortBigBlindLowersThePriceOnlyHeadsUp)
{
    // Three-handed the price stays 200. Heads-up nobody else can match more than 150, so 50 is
    // due, and against 60 the small blind has already paid enough.
    EXPECT_EQ(Start({1000, 1000, 150}).GetTurn()->toCall, 200U);
    EXPECT_EQ(Start({1000, 150}).GetTurn()->toCall, 50U);
    EXPECT_TRUE(Start({1000, 60}).IsBettingOver());
}

TEST(Hand, EachAllInWinsOnlyWhatItCouldMatch)
{
    Hand hand = Start({500, 5000, 1000, 3000, 2000},
                      {{{0, "As Ad"}, {2, "Ks Kd"}, {3, "Js Jd"}, {4, "Qs Qd"}}, "2c 7h 8c 3h 4d"});
    hand.Play({ALL_IN, 3000});
    hand.Play({ALL_IN, 2000});
    hand.Play({ALL_IN, 500});
    hand.Play({FOLD, 0});
    CallDown(hand);

    // The bets are 500, 100, 1000, 3000 and 2000. The main pot is 4 × 500 + 100 = 2100, then come
    // 3 × 500 and 2 × 1000, and seat 3 takes back its unmatched 1000.
    const std::vector<Pot> pots = hand.GetPots();
    ASSERT_EQ(pots.size(), 4U);
    EXPECT_THAT(pots[0].shares, ElementsAre(Share{0, 2100}));
    EXPECT_THAT(pots[1].shares, ElementsAre(Share{2, 1500}));
    EXPECT_THAT(pots[2].shares, ElementsAre(Share{4, 2000}));
    EXPECT_THAT(pots[3].shares, ElementsAre(Share{3, 1000}));
}

TEST(Hand, ASplitPotsOddChipGoesLeftOfTheButton)
{
    Hand hand = Start({1000, 1000, 1000}, {{{0, "As 2d"}, {1, "Ks 2c"}, {2, "Ad 3c"}}, "Ac Kh 9c 7d 6s"});
    hand.Play({RAISE, 401});
    CallDown(hand);
    ASSERT_EQ(hand.GetPots().size(), 1U);
    // The pot is 3 × 401 = 1203. Seats 0 and 2 tie at 601 each, and seat 2 comes first after the
    // button among the winners, so it gets the odd chip.
    EXPECT_THAT(hand.GetPots()[0].shares, ElementsAre(Share{2, 602}, Share{0, 601}));
}

TEST(Hand, AStackedDeckMayNotRepeatACard)
{
    EXPECT_THROW(Start({1000, 1000}, {{{0, "As Kd"}}, "As"}), std::invalid_argument);
}

} // namespace
} // namespace Portal
