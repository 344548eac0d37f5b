/*
 * Plays whole hands through the dealer over the wire and checks the exact run of command ids Alice
 * receives, along with chips and hand reports. Most tests stack a hand before she sits, because
 * sitting starts it. The later ones leave the cards to chance: one measures how natural bots
 * behave, and the last lets two players make random decisions until enough hands are finished,
 * comparing their counted chips with the dealer's.
 */
#include "DealerFixture.h"

namespace Portal
{
namespace
{

using Kx2::Command;
using testing::ElementsAre;
using testing::IsEmpty;

using Play = DealerFixture;

// Collects the report of each finished hand. It lives in the portal's context, so tests add it
// through Call and take a copy of the reports through With.
struct HandCounter : Service
{
    explicit HandCounter(Context&) {}
    void OnHandFinished(const HandReport& report) override { reports.push_back(report); }

    std::vector<HandReport> reports;
};

TEST_F(Play, AnAllInTurnsTheHandsUpBeforeTheBoardAndPaysThreePots)
{
    portal.Call([](Context& context) { context.Add<HandCounter>(); });
    Stack({{{{0, "Qs Qd"}, {1, "As Ad"}, {2, "Ks Kd"}}, "2c 7h 8c 3h Jd"}, 0, {{1, 1000}, {2, 3000}}, {}});
    alice.Sit();
    // Both bots call all in, so no more turns come. The hands (29) must precede the flop, turn and
    // river (20, 21, 22), and nobody is asked whether to show.
    EXPECT_THAT(alice.Bet({PlayerAction::ALL_IN, 10000}), ElementsAre(19, 17, 19, 17, 19, 29, 20, 21, 22, 23, 24, 30));
    // The bets are 10000, 1000 and 3000. The aces win 3 × 1000, the kings win 2 × 2000, and the
    // 7000 nobody matched goes back to Alice.
    EXPECT_THAT(alice.chips, ElementsAre(7000, 3000, 4000, 0, 0, 0, 0));

    const auto cards = alice.Last<CardResultInfo>(23);
    ASSERT_EQ(cards.winners.size(), 1U);
    EXPECT_EQ(cards.winners[0].seatIndex, 1);
    EXPECT_THAT(cards.winners[0].cards, testing::UnorderedElementsAreArray(ParseCards("As Ad Jd 8c 7h")));
    EXPECT_EQ(cards.sideWinners.size(), 2U);

    const auto reports = portal.With<HandCounter>([](HandCounter& counter) { return counter.reports; });
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].players[0].account, alice.account);
    // The returned 7000 counts as received, so the loss is 3000 and not the whole 10000.
    EXPECT_EQ(reports[0].players[0].Net(), -3000);
    EXPECT_EQ(reports[0].players[0].handKind, 1);
}

TEST_F(Play, TheLastPlayerStandingChoosesWhetherToShow)
{
    Stack({{{{0, "2c 7d"}}, ""}, 0, {}, {{1, {FOLD}}, {2, {FOLD}}}});
    alice.Sit();
    // Both bots fold, so the money result (24) comes with no board or card result before it. Then
    // 25 asks Alice for her choice, and the hand waits for it.
    EXPECT_THAT(alice.Bet({PlayerAction::RAISE, 400}), ElementsAre(19, 17, 19, 17, 19, 24, 25));
    EXPECT_THAT(alice.Send(Command(13, ChooseOpenCard{true})), ElementsAre(26, 30));
    EXPECT_TRUE(alice.Last<OpenCardResult>(26).isOpen);
    EXPECT_EQ(alice.Last<OpenCardResult>(26).firstCard, ParseCards("2c")[0]);
}

TEST_F(Play, MuckedCardsStaySecret)
{
    Stack({{}, 0, {}, {{1, {FOLD}}}});
    alice.Sit();
    // A bot wins here, so Alice is asked nothing and 26 follows at once. Its cards must be
    // invalid, or her client would learn what the bot held.
    EXPECT_THAT(alice.Bet(FOLD), ElementsAre(19, 17, 19, 24, 26, 30));
    const auto result = alice.Last<OpenCardResult>(26);
    EXPECT_FALSE(result.isOpen || result.firstCard.IsValid() || result.secondCard.IsValid());
}

TEST_F(Play, ARefusedBetBringsTheTurnAgainUntilTheThird)
{
    alice.Sit();
    EXPECT_THAT(alice.Bet({PlayerAction::CHECK, 0}), ElementsAre(18, 17));
    EXPECT_EQ(alice.Last<BetFail>(18).result, BetError::ACTION);
    // This drop does not count as a refusal. If it did, the raise below would be the third and
    // would already expel her.
    EXPECT_THAT(alice.Send(Command(12)), IsEmpty()) << "a short record is dropped";
    EXPECT_THAT(alice.Bet({PlayerAction::RAISE, 10001}), ElementsAre(18, 17));
    EXPECT_THAT(alice.Bet({PlayerAction::CALL, 1}), ElementsAre(2));
    // The reason comes from the third refusal, a call of 1 where 200 is due, and not from the
    // first, which was an action error.
    EXPECT_EQ(alice.Last<LeaveResult>(2).reason, LeaveReason::BET_MONEY_ERROR);
}

TEST_F(Play, APacedBotThinksUntilTheDealHasBeenShown)
{
    Script([](DealerScript& script) { script.isPaced = true; });
    // With the button at seat 1 the big blind falls to seat 0, so a bot is first to act and its
    // thinking time can be observed.
    Stack({{}, 1, {}, {}});
    alice.Sit();
    EXPECT_THAT(Wait(7), IsEmpty());
    // Nine seconds have now passed in all: the first bot has acted and the turn has moved on.
    EXPECT_THAT(Wait(2), ElementsAre(19, 17));
}

TEST_F(Play, NaturalBotsSeeMostFlopsAndRarelyGoAllIn)
{
    constexpr unsigned HANDS = 40;
    portal.Call([](Context& context) { context.Add<HandCounter>(); });
    Script([](DealerScript& script) {
        // Clears the calling style and the seats set by the fixture, leaving the script's
        // defaults. Pacing is turned off because this loop never steps the clock.
        script = {};
        script.isPaced = false;
    });
    alice.continues = true;
    unsigned flops = 0;
    for (std::vector<int> ids = alice.Sit(400); View().handsFinished < HANDS;)
    {
        flops += static_cast<unsigned>(std::ranges::count(ids, 20));
        // Alice folds every turn. If she is not to act, the hand is waiting for her choice to
        // show, which comes up when all the bots fold before her.
        ids = alice.GetTurn() ? alice.Bet(FOLD) : alice.Send(Command(13, ChooseOpenCard{false}));
    }

    unsigned allIns = 0;
    unsigned folds = 0;
    for (const HandReport& report : portal.With<HandCounter>([](HandCounter& counter) { return counter.reports; }))
    {
        // A hand adds at most one here, however many players went all in, so the limits below
        // compare hands with hands.
        allIns += std::ranges::any_of(report.players, &HandReport::Player::wentAllIn);
        folds += std::ranges::any_of(report.players, [](auto& player) { return player.isBot && player.folded; });
    }
    EXPECT_GT(flops, HANDS / 2);
    EXPECT_GT(folds, HANDS / 2);
    EXPECT_LT(allIns, HANDS / 4);
}

// Lets a player answer whatever its last command asks for, with a random choice. Bets and leaving
// happen at random too, so hands are broken off at many different points.
class RandomPlay : public DealerFixture, public testing::WithParamInterface<std::vector<Seat>>
{
protected:
    /// Makes whatever decision is due. False if none is.
    bool Step(WirePlayer& player)
    {
        // Commands that ask for no decision still count as progress, so a player who is only
        // watching is not taken for stalled.
        const bool hasHeard = !player.Poll().empty();
        if (player.LastId() == 0 || player.LastId() == 2)
        {
            // Leaving the theme would do the same: it lets the player be given the last table again.
            portal.Call(
                [&](Context& context) { context.Get<Dealer>().OnLeaving(*context.FindSession(player.account)); });
            // Asks for 40 to 139 coins, all within the theme's range, with automatic top-up about
            // half the time.
            player.Sit(40 + random() % 100, random() % 2);
        }
        else if (random() % 60 == 0)
        {
            player.Leave();
        }
        else if (const auto turn = player.GetTurn())
        {
            // Staying in fills three of the five places, so many hands reach the later streets.
            // The moves are built from the turn as the wire describes it, so a refusal (18) means
            // that the two sides disagree.
            const Move moves[] = {FOLD, turn->Stay(), turn->Stay(), turn->Stay(), turn->RaiseBy(random() % 3000)};
            EXPECT_THAT(player.Bet(moves[random() % std::size(moves)]), testing::Not(testing::Contains(18)));
        }
        else if (player.LastId() == 25)
        {
            player.Send(Command(13, ChooseOpenCard{random() % 2 == 0}));
        }
        else if (player.LastId() == 35)
        {
            player.Send(Command(18, DemandExchangeAck{true, 50, 5000, false}));
        }
        else if (player.LastId() == 30)
        {
            // The chips must be compared before continuing, since the next hand may start at once
            // and change them.
            CheckChips(player);
            player.Send(Command(14, RoundContinue()));
        }
        else
        {
            return hasHeard;
        }
        return true;
    }

    void CheckChips(const WirePlayer& player)
    {
        const TableView view = portal.With<Dealer>([&](Dealer& dealer) { return dealer.GetTableOf(player.account); });
        std::int64_t total = 0;
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat)
        {
            total += view.seats[seat].chips;
            // The other player may already have topped up or left.
            if (view.seats[seat].isBot || seat == player.seat)
            {
                EXPECT_EQ(player.chips[seat], view.seats[seat].chips);
            }
        }
        // Bets only move chips between seats, so the sum must equal what was brought in. One chip
        // lost or doubled in any pot would show here.
        EXPECT_EQ(total, view.chipsBroughtIn);
    }

    std::mt19937 random{7};
};

TEST_P(RandomPlay, NoHandStallsAndEveryChipIsAccountedFor)
{
    constexpr std::size_t HANDS = 150;
    portal.Call([](Context& context) { context.Add<HandCounter>(); });
    Script([](DealerScript& script) {
        script.botSeats = GetParam();
        script.botStyle = BotStyle::RANDOM;
    });
    WirePlayer bob(portal, TestPortal::BOB);
    while (portal.With<HandCounter>([](HandCounter& counter) { return counter.reports.size(); }) < HANDS)
    {
        const bool hasAliceMoved = Step(alice);
        // Alice's step is stored first so that both players move in every round. Written directly
        // after the ||, it would be skipped whenever Bob had moved.
        ASSERT_TRUE(Step(bob) || hasAliceMoved) << "stalled after " << alice.LastId() << " and " << bob.LastId();
        // The wire checks inside WirePlayer do not stop a test by themselves. This ends it at the
        // first failure, before later hands bury the cause.
        ASSERT_FALSE(HasFailure());
    }
}

// Covers Alice and Bob alone, with one bot, and with five, which fills all seven seats. The bot
// count names each case.
INSTANTIATE_TEST_SUITE_P(Bots, RandomPlay,
                         testing::Values(std::vector<Seat>{}, std::vector<Seat>{4}, std::vector<Seat>{1, 2, 4, 5, 6}),
                         [](const auto& each) { return std::to_string(each.param.size()); });

} // namespace
} // namespace Portal
