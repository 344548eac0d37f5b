// Whole hands, played through taps against stacked decks.

#include "Classes/Play/Component/Components.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Table/TableFixture.h"

using namespace ResourceNames;
using enum PlayerAction;
using enum PlayStage::GameState;

namespace
{

/// Alice has the button; the bots at 1 and 3 post the blinds.
class Table : public Testing::TableFixture
{
protected:
    // A test that wants other bots calls SeatCallingBots again before it sits down.
    Table() { SeatCallingBots({1, 3}); }

    // Alice's cards go to seat 0 and the others to the bots' seats 1 and 3. Her own chips are not
    // set here, so a test that needs a different stack for her fills chips[0] itself.
    static Portal::HandScript Deck(const char* alice, const char* first, const char* second, const char* board)
    {
        Portal::HandScript hand;
        hand.deck = {{{0, alice}, {1, first}, {3, second}}, board};
        hand.chips = {{1, 10000}, {3, 10000}};
        return hand;
    }

    // The ace on the board gives Alice three aces against a pair of kings and a hand without a
    // pair.
    static Portal::HandScript AliceWins() { return Deck("As Ah", "Kd Kc", "7c 2d", "Ad 9s 5h Jc 3s"); }

    void LetBotsWait()
    {
        // The bots then stand still at their turns until PlayBot moves them, which gives a test
        // time to act in between.
        Script([](Portal::DealerScript& script) { script.botsWait = true; });
    }

    void PlayBot(Portal::Move move)
    {
        // A move that the dealer does not accept fails the test here. The half second afterwards
        // lets the result reach the table.
        ASSERT_TRUE(GetPortal().With<Portal::Dealer>([&](Portal::Dealer& dealer) { return dealer.PlayBot(move); }));
        StepSeconds(0.5);
    }
};

TEST_F(Table, ShowDownPaysTheBestHandAndNamesIt)
{
    Stack(AliceWins());
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    // Pictures are numbered by suit in steps of 13, in the order clubs, diamonds, hearts, spades,
    // with the ace first. So 40 and 27 are Alice's aces of spades and hearts. The king of
    // diamonds, 13 + 13 = 26, belongs to a bot and must stay hidden until the show-down.
    EXPECT_TRUE(FindPicture("Card_40.png") && FindPicture("Card_27.png") && FindPicture("Type_Pair_en.png"));
    EXPECT_FALSE(FindPicture("Card_26.png"));
    // 0 is the low end of the slider, which raises to 400 over a big blind of 200.
    Raise(0);
    EXPECT_EQ(LastBet(), (PlayerBet{400, RAISE}));

    for (int street = 0; street < 3; ++street)
    {
        ASSERT_TRUE(AwaitMyTurn());
        Click(BUTTON_CHECK);
    }
    ASSERT_TRUE(AwaitState(PLAY_SV_SHOW_DECISION));
    EXPECT_TRUE(FindPicture("Card_26.png") && FindPicture("ResultThreeOfAKind_en.png"));
    ASSERT_TRUE(StepUntil([&] { return FindPicture("B_Winner.png"); }));
    EXPECT_TRUE(FindText("+1,200"));
    ASSERT_TRUE(FinishHand());
    // Three players put in 400 each, so Alice gets 1,200 back for her 400 and goes from 4,000 to
    // 4,800.
    EXPECT_EQ(ShownChips(0), "4,800");
}

TEST_F(Table, WinnerOfAFoldOutChoosesWhetherToShowOrTheClockShows)
{
    // Both hands are stacked in advance, with the button fixed at Alice so that the second has the
    // same seats and blinds as the first.
    for (int hand = 0; hand < 2; ++hand)
    {
        Portal::HandScript script = AliceWins();
        script.button = 0;
        script.moves = {{1, {{FOLD, 0}}}, {3, {{FOLD, 0}}}};
        Stack(script);
    }
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    Raise(0.2F);
    Click(BUTTON_NO_SHOW);
    EXPECT_TRUE(StepUntil([&] { return FindText("Mucks"); }));
    ASSERT_TRUE(FinishHand());
    // Alice's own raise comes back and the blinds of 100 and 200 are added: 4,000 + 300.
    EXPECT_EQ(ShownChips(0), "4,300");

    ASSERT_TRUE(AwaitMyTurn());
    Raise(0);
    // Nothing is clicked this time, so the cards must be shown when the time to choose runs out.
    EXPECT_TRUE(StepUntil([&] { return FindText("Shows"); }));
    ASSERT_TRUE(FinishHand());
}

TEST_F(Table, EqualHandsSplitThePot)
{
    // Alice and the bot at 1 both play a pair of aces with king, queen and nine; their fours do
    // not count. The pot of 3 * 200 = 600 gives each of them 300, which is 100 more than they put
    // in.
    Stack(Deck("As 4h", "Ac 4d", "7c 2d", "Ad Ks Qh 9c 8s"));
    Sit();
    ASSERT_TRUE(FinishHand());
    EXPECT_EQ(ShownChips(0), "4,100");
    EXPECT_EQ(ShownChips(1), "10,100");
}

TEST_F(Table, AllInWithThreePotsPaysThemLastToFirst)
{
    SeatCallingBots({1, 3, 4});
    Portal::HandScript hand = Deck("Qs Qh", "Ah Ac", "Kd Kc", "2d 9s 5h Jc 3s");
    hand.deck.holeCards[4] = "7c 8d";
    // With Alice's 4,000 the stacks form three pots: 4 * 1,000 = 4,000 for the aces, 3 * 1,500 =
    // 4,500 for the kings and 2 * 1,500 = 3,000 for Alice's queens. The payments are awaited below
    // from the last pot to the first.
    hand.chips = {{1, 1000}, {3, 2500}, {4, 10000}};
    Stack(hand);
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    // A fraction above 1 goes past the end of the slider, which must amount to all her chips.
    Raise(1.1F);
    EXPECT_EQ(LastBet(), (PlayerBet{CHIPS, ALL_IN}));

    ASSERT_TRUE(AwaitState(PLAY_SV_DEAL_FLOP));
    EXPECT_TRUE(FindPicture("Card_26.png")) << "the hands lie open before the board comes";
    ASSERT_TRUE(AwaitState(PLAY_SV_PAY_OUT));
    for (const char* winnings : {"+3,000", "+4,500", "+4,000"})
        ASSERT_TRUE(StepUntil([&] { return FindText(winnings); }, 5)) << winnings;
    ASSERT_TRUE(FinishHand());
    EXPECT_EQ(ShownChips(0), "3,000");
}

TEST_F(Table, ShortStackCallsByGoingAllIn)
{
    Portal::HandScript hand = AliceWins();
    // With the button at 3, Alice posts the small blind of 100 from her 300. The 200 she has left
    // do not cover the raise, so she cannot raise and her call becomes an all-in of 200.
    hand.button = 3;
    hand.chips[0] = 300;
    hand.moves = {{3, {{RAISE, 900}}}};
    Stack(hand);
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    EXPECT_FALSE(Button(BUTTON_RAISE));
    Click(BUTTON_CALL);
    EXPECT_EQ(LastBet(), (PlayerBet{200, ALL_IN}));
    ASSERT_TRUE(FinishHand());
}

struct AutoCase
{
    const char* name;
    /// What the bot on the button does before Alice, the big blind, chooses; and what the small blind does after.
    Portal::Move before;
    ButtonPictures option;
    Portal::Move after;
    /// NONE: the option lapses, and Alice is asked.
    PlayerBet expected;
};

class AutomaticOption : public Table, public testing::WithParamInterface<AutoCase>
{
};

TEST_P(AutomaticOption, ActsWhenTheTurnComes)
{
    Portal::HandScript hand = AliceWins();
    // With the button at 1, the bot at 3 is the small blind and Alice the big blind, so she is the
    // last to act.
    hand.button = 1;
    hand.moves = {{1, {GetParam().before}}};
    Stack(hand);
    LetBotsWait();
    Sit();
    ASSERT_TRUE(AwaitState(PLAY_SV_WAIT_ACTION_RESULT));
    // The button's scripted move gets time to arrive, since it decides which options are offered.
    // The small blind waits for PlayBot, so the option is chosen before its turn ends.
    StepSeconds(1);
    Click(GetParam().option);
    StepSeconds(0.5);
    PlayBot(GetParam().after);
    StepSeconds(0.5);

    EXPECT_EQ(LastBet(), GetParam().expected);
    // The fold button is visible exactly when the option has lapsed and Alice must decide herself.
    EXPECT_EQ(Button(BUTTON_FOLD) != nullptr, GetParam().expected.playerAction == NONE);
}

// Amounts are the chips added, not the total. The small blind's raise of 900 on top of its 100
// makes 1,000, so Alice, with 200 posted, calls 800. The button's raise of 500 leaves her 300 to
// call. An option for one fixed amount lapses when a further raise changes it.
const AutoCase AUTO_CASES[] = {
    {"Fold", {CALL, 0}, BUTTON_AUTO_FOLD, {CALL, 0}, {0, FOLD}},
    {"CallAny", {CALL, 0}, BUTTON_AUTO_CALL_ANY, {RAISE, 900}, {800, CALL}},
    {"CheckOrFoldChecks", {CALL, 0}, BUTTON_AUTO_CHECK_FOLD, {CALL, 0}, {0, CHECK}},
    {"CheckOrFoldFolds", {CALL, 0}, BUTTON_AUTO_CHECK_FOLD, {RAISE, 900}, {0, FOLD}},
    {"CheckOnce", {CALL, 0}, BUTTON_AUTO_CHECK, {CALL, 0}, {0, CHECK}},
    {"CheckOnceLapses", {CALL, 0}, BUTTON_AUTO_CHECK, {RAISE, 900}, {0, NONE}},
    {"CallOnce", {RAISE, 500}, BUTTON_AUTO_CALL, {CALL, 0}, {300, CALL}},
    {"CallOnceLapses", {RAISE, 500}, BUTTON_AUTO_CALL, {RAISE, 1900}, {0, NONE}},
};
// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, AutomaticOption, testing::ValuesIn(AUTO_CASES),
                         [](const auto& each) { return each.param.name; });

TEST_F(Table, AnAllInBelowTheOwnBetWithdrawsTheCallOnceOffer)
{
    // The small blind is at 4 and Alice, the big blind, acts last; the button has less than her blind.
    SeatCallingBots({1, 3, 4});
    Portal::HandScript hand = AliceWins();
    hand.button = 3;
    hand.chips[3] = 150;
    hand.moves = {{1, {{RAISE, 500}}}};
    Stack(hand);
    LetBotsWait();
    Sit();
    ASSERT_TRUE(StepUntil([this] { return Button(BUTTON_AUTO_CALL) != nullptr; }, 30)) << "No offer to call the raise";
    // The raise to 500 stands against her 200, so checking is not on offer yet.
    EXPECT_FALSE(Button(BUTTON_AUTO_CHECK));

    // The button's 150 chips are less than the 200 Alice has posted. With this as the latest bet,
    // the offer to call must give way to the offer to check.
    PlayBot({ALL_IN, 0});
    StepSeconds(1);
    EXPECT_FALSE(Button(BUTTON_AUTO_CALL));
    EXPECT_TRUE(Button(BUTTON_AUTO_CHECK));
}

TEST_F(Table, AnAutomaticOptionNamesTheSeatAsTheDealerNumbersIt)
{
    constexpr char WRONG_SEAT[] = "automatic bet for seat";
    constexpr std::uint8_t DEALERS_SEAT = 2;
    Testing::TraceLog trace(Vaskor::Trace::Level::WARNING);
    Script([](Portal::DealerScript& script) { script.firstPlayerSeat = DEALERS_SEAT; });
    LetBotsWait();
    Sit();
    ASSERT_TRUE(AwaitState(PLAY_SV_WAIT_ACTION_RESULT));
    // Makes sure that Alice really sits at 2 for the dealer, since seat 0 in the command below
    // must be a wrong one.
    ASSERT_EQ(DealersView().seats.at(DEALERS_SEAT).account, GetPortal().GetAccount(Portal::TestPortal::ALICE).id);

    // The dealer does notice a seat that is not the sender's.
    KxMobile::UserApplication::sharedUserApplication().SendCommand(
        KxMobile::UserApplication::GAME_SLOT, {TableToServer::PLAYER_AUTO_BET, PlayerAutoBet{0, AutoBetMode::NONE, 0}});
    Settle();
    // Without this proof that the dealer does complain, the last check would also pass if it never
    // traced anything. The trace is then cleared so that this complaint is not found again.
    ASSERT_TRUE(trace.Contains(WRONG_SEAT));
    trace.Clear();

    Click(BUTTON_AUTO_FOLD);
    ASSERT_TRUE(StepUntil([this] { return The<RaiseBar>().GetAutoOption() == AutoOption::FOLD; }, 3));
    EXPECT_FALSE(trace.Contains(WRONG_SEAT)) << trace.Text();
}

TEST_F(Table, RefusedRaiseBringsTheTurnBack)
{
    Stack(AliceWins());
    Script([](Portal::DealerScript& script) { script.refuseNextBet = BetError::MONEY; });
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    Raise(0.5F);
    EXPECT_EQ(AwaitBox(), "That amount cannot be bet. Please choose again.");
    ConfirmBox();
    ASSERT_TRUE(AwaitMyTurn());
    Click(BUTTON_CALL);
    // The refused raise must have taken no chips: on the button Alice still owes the whole 200.
    EXPECT_EQ(LastBet(), (PlayerBet{200, CALL}));
    ASSERT_TRUE(FinishHand());
}

TEST_F(Table, ShortRecordsAndStrayIdsAreDroppedWithoutMovingTheHandOn)
{
    const Testing::TraceLog trace(Vaskor::Trace::Level::WARNING);
    Stack(AliceWins());
    // With the bots standing still, a change of state could come from nothing but the commands put
    // in below.
    LetBotsWait();
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    Click(BUTTON_CALL);
    StepSeconds(1);

    // These commands carry no content, and the result after them has one byte, too short for a
    // seat with its bet. All must be dropped while the table keeps waiting.
    for (const std::uint8_t id : {0, 12, 33, 34, 200})
        Inject(Kx2::Command(id));
    Inject({TableToClient::PLAYER_ACTION_RESULT, std::uint8_t{1}});
    StepSeconds(1);
    EXPECT_TRUE(IsIn(PLAY_SV_WAIT_ACTION_RESULT));
    EXPECT_TRUE(trace.Contains("Dropped the table command"));

    Script([](Portal::DealerScript& script) { script.botsWait = false; });
    // The bot whose turn is already open is moved by hand; the later turns are played without
    // waiting, and the hand must still finish normally.
    PlayBot({CALL, 0});
    ASSERT_TRUE(FinishHand());
}

class RandomPlay : public Testing::TableFixture, public testing::WithParamInterface<unsigned>
{
};

TEST_P(RandomPlay, NeverStallsAndShowsTheDealersChips)
{
    constexpr int HANDS = 25;
    std::mt19937 random(GetParam());
    // One parameter sets the portal's seed, the random choices here, the seat and the style of the
    // bots, so a failing run can be repeated from its number alone. It has to be set before Sit.
    portalSettings.seed = GetParam();
    Script([](Portal::DealerScript& script) {
        script.firstPlayerSeat = GetParam() % SEAT_COUNT;
        script.botStyle = GetParam() % 2 == 0 ? Portal::BotStyle::NATURAL : Portal::BotStyle::RANDOM;
    });
    Sit();
    // Stops at the first hand that does not finish and names the state it was stuck in, or -1 if
    // the table is gone.
    for (int hand = 0; hand < HANDS; ++hand)
        ASSERT_TRUE(PlayRandomHand(random))
            << "hand " << hand << " stalled in state " << (Table() ? Table()->GetState() : -1);
}

// The end of the range is left out, so the parameters are 1 to 8: four runs with each style and
// 200 hands together.
INSTANTIATE_TEST_SUITE_P(Table, RandomPlay, testing::Range(1U, 9U));

} // namespace
