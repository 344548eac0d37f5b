/*
 * Follows players into and out of their seats: allocation, refusal, leaving, expulsion, top-ups,
 * the chest and entry in the middle of a hand. Most tests compare the coins before and after,
 * where one coin is worth 100 chips. Bringing in takes coins from the account, and leaving pays
 * back the chips not bet. Timeouts are reached by stepping the clock, and held hands by telling
 * the dealer where to stop.
 */
#include "DealerFixture.h"

#include "Desktop/Portal/Game/ChestService.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"

#include <algorithm>

namespace Portal
{
namespace
{

using Kx2::Command;
using testing::ElementsAre;
using testing::IsEmpty;

class Seating : public DealerFixture
{
protected:
    /// Alice loses 10,000 chips in one hand, keeping `left`, and confirms the hand's end.
    std::vector<int> LoseTo(std::uint32_t left, bool isAutoExchange = false)
    {
        // The stacked chips replace what the 100 coins bought. Seat 1 holds just enough to match
        // the raise and wins with three aces, while seat 2 folds, so Alice loses exactly 10000.
        Stack({{{{0, "2c 7d"}, {1, "As Ad"}}, "Ah Kh 9c 4d 3s"}, 0, {{0, 10000 + left}, {1, 10000}}, {{2, {FOLD}}}});
        alice.Sit(100, isAutoExchange);
        alice.Bet({PlayerAction::RAISE, 10000});
        return alice.Send(Command(14, RoundContinue()));
    }

    LeaveReason Reason() const { return alice.Last<LeaveResult>(2).reason; }
};

TEST_F(Seating, AnAllocationDebitsTheBringInAndLeadsToAHand)
{
    EXPECT_THAT(alice.Send(Command(3)), ElementsAre(5));
    const auto terms = alice.Last<ThemePlayerInfo>(5);
    EXPECT_EQ(terms.smallBlind, 100U);
    EXPECT_TRUE(terms.turnTime > 0 && terms.showCardTime > 0);

    // The hand starts without a further request because WirePlayer answers command 3 itself.
    EXPECT_THAT(alice.Sit(terms.bringInMaximum), ElementsAre(1, 3, 14, 15, 17));
    EXPECT_NE(alice.Last<AllocatedResult>(1).roomIndex, 0U);
    EXPECT_EQ(alice.money, MONEY - terms.bringInMaximum);
    EXPECT_EQ(alice.chips[0], terms.bringInMaximum * 100);
}

TEST_F(Seating, ARefusedAllocationCostsNothing)
{
    const auto refusal = [&](std::uint32_t bringIn) {
        EXPECT_THAT(alice.Sit(bringIn), ElementsAre(1));
        return alice.Last<AllocatedResult>(1).reason;
    };
    // The theme accepts 40 to 400 coins, so these two fall just outside. Neither sends any command
    // other than the refusal.
    EXPECT_EQ(refusal(39), AllocatedReason::MONEY_RANGE_ERROR);
    EXPECT_EQ(refusal(401), AllocatedReason::MONEY_RANGE_ERROR);
    portal.SetMoney(TestPortal::ALICE, 99);
    EXPECT_EQ(refusal(100), AllocatedReason::NO_MONEY);

    Script([](DealerScript& script) { script.refuseNextAllocation = AllocatedReason::WAITING; });
    EXPECT_EQ(refusal(50), AllocatedReason::WAITING);
    EXPECT_THAT(alice.Send(Command(4, RequestLeave())), ElementsAre(7));
    EXPECT_TRUE(alice.Last<CancelAllocatedAck>(7).accepted);
    // Seating the waiting players after the cancellation must pass Alice over. Had her request
    // stayed in the queue, she would be seated and charged here.
    portal.With<Dealer>([](Dealer& dealer) { dealer.SeatWaitingPlayers(); });
    EXPECT_THAT(alice.Poll(), IsEmpty());
    EXPECT_EQ(portal.GetAccount(TestPortal::ALICE).money, 99U);
}

TEST_F(Seating, LeavingPaysBackWhatIsNotBetAndAChangeOfTableGivesAnother)
{
    alice.Sit();
    const std::uint32_t firstRoom = View().roomIndex;
    alice.Bet({PlayerAction::RAISE, 450});
    EXPECT_THAT(alice.Leave(), ElementsAre(2));
    // The raise leaves 9550 of 10000 chips, worth 95.5 coins, which are paid out as 96. The 450
    // stays in the pot.
    EXPECT_EQ(alice.money, MONEY - 100 + 96);

    alice.Sit();
    EXPECT_NE(alice.Last<AllocatedResult>(1).roomIndex, firstRoom);
}

TEST_F(Seating, AKickOrALostLinkPaysBackToo)
{
    alice.Sit();
    portal.WithSession(TestPortal::ALICE, [](Session& session) { session.Kick(); });
    // Reads the link directly, because Poll passes over commands that do not come from the game.
    EXPECT_EQ(std::ranges::count(alice.link.Drain(), Kx2::B2U::KICKED_BY_ADMIN, &Kx2::Command::GetType), 1);
    EXPECT_EQ(portal.GetAccount(TestPortal::ALICE).money, MONEY);

    WirePlayer bob(portal, TestPortal::BOB);
    bob.Sit();
    // Bob has sent no request to leave. The lost connection alone must return his bring-in.
    portal.CutNow(Door::BASE, Cut::RESET);
    EXPECT_EQ(portal.GetAccount(TestPortal::BOB).money, MONEY);
}

TEST_F(Seating, APlayerWhoLeavesAllInStillGetsTheWinnings)
{
    // Holding the hand at the flop keeps it unsettled while Alice leaves with all her chips bet.
    Script([](DealerScript& script) { script.holdAt = Street::FLOP; });
    Stack({{{{0, "As Ks"}}, "Qs Js Ts"}, {}, {}, {}});
    alice.Sit();
    alice.Bet({PlayerAction::ALL_IN, 10000});
    EXPECT_THAT(alice.Leave(), ElementsAre(2));
    // Her royal flush wins 3 × 10000 chips, or 300 coins, against the 100 she brought in.
    EXPECT_EQ(alice.money, MONEY + 200);
}

TEST_F(Seating, ThreeMissedTurnsExpel)
{
    alice.continues = true;
    alice.Sit();
    // Nothing may come within 27 seconds, or a player could be timed out while the client still
    // shows the deal.
    EXPECT_THAT(Wait(27), IsEmpty()) << "the game needs the deal's time and the turn's";
    for (int turn = 0; turn < 3; ++turn)
    {
        ASSERT_TRUE(alice.GetTurn());
        // A minute outlasts the turn. Since Alice continues automatically, the next hand brings
        // her another turn to miss.
        Wait(60);
    }
    EXPECT_EQ(Reason(), LeaveReason::BET_TIMEOUT);
}

TEST_F(Seating, APlayerWhoNeverContinuesIsExpelled)
{
    alice.Sit();
    EXPECT_EQ(alice.Bet(FOLD).back(), 30);
    EXPECT_THAT(Wait(40), IsEmpty());
    // She has folded and does not continue, so no bet is pending. It takes more than 40 seconds,
    // and at most 100, until she is expelled.
    EXPECT_THAT(Wait(60), ElementsAre(2));
    EXPECT_EQ(Reason(), LeaveReason::CONTINUE_TIMEOUT);
}

TEST_F(Seating, ATopUpReplacesWhatIsLeftWithANewBringIn)
{
    EXPECT_THAT(LoseTo(150), ElementsAre(35));
    // The 150 chips left are paid back as 2 coins before the top-up is bought, so they are not
    // added to the new stack.
    EXPECT_EQ(alice.money, MONEY - 100 + 2);
    // The chips named by the client are ignored: 60 coins buy 6000, not 999999.
    alice.Send(Command(18, DemandExchangeAck{true, 60, 999999, false}));
    EXPECT_EQ(alice.Last<DemandExchangeResult>(36).exchangeChips, 6000U);
    EXPECT_EQ(alice.Last<RoomInfo>(14).players[0].playMoney, 6000U);
    EXPECT_EQ(alice.money, MONEY - 100 + 2 - 60);
}

TEST_F(Seating, AnAutomaticTopUpAsksNothing)
{
    EXPECT_THAT(LoseTo(0, true), testing::IsSupersetOf({35, 36, 3, 14}));
    // Two bring-ins of 100 have been paid and nothing came back, as the first stack was lost
    // completely.
    EXPECT_EQ(alice.money, MONEY - 200);
}

TEST_F(Seating, WithoutATopUpThePlayerLeaves)
{
    LoseTo(0);
    EXPECT_THAT(alice.Send(Command(18, DemandExchangeAck{false, 100, 10000, false})), ElementsAre(36, 2));
    EXPECT_EQ(alice.money, MONEY - 100);

    // After the bring-in of 100 only 39 coins remain, one short of the smallest bring-in, so no
    // top-up is offered and she leaves at once.
    portal.SetMoney(TestPortal::ALICE, 139);
    EXPECT_THAT(LoseTo(0), ElementsAre(2));
    EXPECT_EQ(Reason(), LeaveReason::NO_MONEY);
}

TEST_F(Seating, TheChestOpensOnceItsTimeIsUp)
{
    const auto open = [&] {
        alice.Send(Command(22));
        return alice.Last<OpenChestInfo>(40).result;
    };
    alice.Send(Command(21));
    const ChestEntry chest = alice.Last<PlayerChestInfo>(39).first;
    EXPECT_EQ(chest.state, ChestState::COUNTING);
    // Stops one second before the time is up, so that both sides of the limit are tested.
    Wait(chest.secondsLeft - 1);
    EXPECT_EQ(open(), OpenChestResult::TOO_EARLY);
    Wait(1);
    EXPECT_EQ(open(), OpenChestResult::OPENED);
    // Opening starts the wait anew, so a second request at once pays no second prize.
    EXPECT_EQ(open(), OpenChestResult::TOO_EARLY);
    EXPECT_EQ(alice.money, MONEY + ChestService::PRIZE_COINS);
}

TEST_F(Seating, MidwayEntryShowsTheBoardSoFarAndTheRestOfTheHand)
{
    const std::pair<Street, std::size_t> cases[] = {
        {Street::PRE_FLOP, 0}, {Street::FLOP, 3}, {Street::TURN, 4}, {Street::RIVER, 5}, {Street::SETTLEMENT, 5}};
    for (const auto& each : cases)
    {
        portal.Call([&](Context& context) { context.Get<Dealer>().StartBotHand(context.GetThemes()[0], each.first); });
        // Command 4 offers entry during a hand. WirePlayer accepts it with 15, which brings the
        // state of all seats in 16.
        EXPECT_THAT(alice.Sit(), ElementsAre(1, 4, 16));
        EXPECT_EQ(alice.Last<AllSeatInfo>(16).board.size(), each.second);
        EXPECT_EQ(alice.Last<AllSeatInfo>(16).isSettling, each.first == Street::SETTLEMENT);

        // Lets the held hand play to its end, so the chips Alice counted from the middle onwards
        // can be compared with the table.
        portal.With<Dealer>([](Dealer& dealer) { dealer.Release(); });
        EXPECT_EQ(alice.Poll().back(), 30);
        EXPECT_EQ(alice.chips[1], View().seats[1].chips);
        EXPECT_THAT(alice.Send(Command(14, RoundContinue())), testing::Contains(15));
        // Leaving frees her to be allocated again, to the next case's hand.
        alice.Leave();
    }
}

TEST_F(Seating, AnEntrantWhoAsksAfterTheHandGoesStraightToTheNext)
{
    portal.Call([](Context& context) { context.Get<Dealer>().StartBotHand(context.GetThemes()[0], Street::FLOP); });
    // Leaves command 4 unanswered, so the hand can end before she asks to enter.
    alice.entersMidway = false;
    alice.Sit();
    portal.With<Dealer>([](Dealer& dealer) { dealer.Release(); });
    EXPECT_THAT(alice.Poll(), IsEmpty());
    // With no hand left to show, the request is answered with 3, as for a new table, and not with
    // the seats in 16.
    EXPECT_EQ(alice.Send(Command(15)).front(), 3);
}

TEST_F(Seating, ALonePlayerWaitsAndALeaverFoldsInTurn)
{
    Script([](DealerScript& script) { script.botSeats = {}; });
    EXPECT_THAT(alice.Sit(), ElementsAre(1, 3));
    EXPECT_THAT(Wait(600), IsEmpty());

    WirePlayer bob(portal, TestPortal::BOB);
    bob.Sit();
    EXPECT_THAT(alice.Poll(), ElementsAre(14, 15, 17));
    // A bet out of turn is dropped without a refusal, so it cannot disturb Alice's turn.
    EXPECT_THAT(bob.Bet({PlayerAction::CALL, 100}), IsEmpty()) << "it is not his turn";
    bob.Leave();
    // Bob's leaving tells Alice nothing at first. His seat still gets its turn (17) after her
    // call, folds (19), and is then reported as leaving (11).
    EXPECT_THAT(alice.Bet({PlayerAction::CALL, 100}), ElementsAre(19, 17, 19, 11, 24, 25));
    EXPECT_TRUE(IsLeaving(alice.Last<GamePlayerInfo>(11).state));
}

} // namespace
} // namespace Portal
