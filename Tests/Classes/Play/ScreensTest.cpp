// Every phase of a hand at a full table, saved under screenshots/ in the build folder for a person to look at. The
// fixture fails the test if any picture, sound or text is missing.

#include "Desktop/Portal/Game/ChestService.h"
#include "Tests/Support/Table/TableFixture.h"

using namespace ResourceNames;
using enum PlayStage::GameState;

namespace
{

struct Device
{
    const char* name;
    KxMobile::LANGUAGE_TYPE language;
    Engine::Size screen;
};

class Screens : public Testing::TableFixture, public testing::WithParamInterface<Device>
{
protected:
    void Save(const std::string& phase) { SaveScreenshot("table-" + std::string(GetParam().name) + "-" + phase); }
};

TEST_P(Screens, OfAHandLackNothing)
{
    shell.language = GetParam().language;
    screen = GetParam().screen;
    SeatCallingBots({1, 2, 3, 4, 5, 6});
    Portal::HandScript hand;
    hand.deck = {{{0, "As Ks"}, {1, "Qd Qc"}, {2, "9h 9d"}, {3, "7c 2d"}, {4, "Jd Jh"}, {5, "8c 3d"}, {6, "Ad 5c"}},
                 "Qs 9s 5h 4c 2s"};
    hand.chips = {{1, 25000}, {2, 18000}, {4, 600}, {6, 1200000}};
    hand.moves = {{3, {{PlayerAction::FOLD, 0}}}, {4, {{PlayerAction::ALL_IN, 0}}}, {5, {{PlayerAction::FOLD, 0}}}};
    Stack(hand);
    Sit();

    ASSERT_TRUE(AwaitMyTurn());
    StepSeconds(1);
    Save("1-turn");
    Click(BUTTON_RAISE);
    Click(BUTTON_RAISE_PLUS);
    StepSeconds(1);
    Save("2-raise");
    Click(BUTTON_RAISE_CONFIRM);
    ASSERT_TRUE(AwaitState(PLAY_SV_DEAL_FLOP));
    for (int street = 0; street < 3; ++street)
    {
        ASSERT_TRUE(AwaitMyTurn());
        Click(BUTTON_CHECK);
        if (street != 1)
            continue;
        StepSeconds(1);
        Save("3-waiting");
    }
    ASSERT_TRUE(AwaitState(PLAY_SV_SHOW_DECISION));
    Save("4-showdown");
    ASSERT_TRUE(StepUntil([&] { return FindPicture("B_Rice_08.png"); }));
    Save("5-win");
    ASSERT_TRUE(FinishHand());

    ASSERT_TRUE(AwaitMyTurn());
    Click(BUTTON_FOLD);
    ASSERT_TRUE(StepUntil([&] { return FindPicture(PIC_RESULT_WINNER); }));
    StepSeconds(1.5);
    Save("6-lost");
}

TEST_P(Screens, OfTheShowChoiceTheChestAndTheTopUpLackNothing)
{
    shell.language = GetParam().language;
    screen = GetParam().screen;
    SeatCallingBots({1, 3});
    const auto alice = GetPortal().GetAccount(Portal::TestPortal::ALICE).id;
    GetPortal().With<Portal::ChestService>([&](auto& chests) { chests.SetTimeLeft(alice, std::chrono::seconds(3)); });
    Portal::HandScript foldOut;
    foldOut.deck = {{{0, "Ts 9s"}, {1, "Kd 4c"}, {3, "7c 2d"}}, "Ad 9d 5h Jc 3s"};
    foldOut.button = 0;
    foldOut.moves = {{1, {{PlayerAction::FOLD, 0}}}, {3, {{PlayerAction::FOLD, 0}}}};
    Stack(foldOut);
    // Alice, the first to act, can only call her last 200, and loses them.
    Portal::HandScript bust;
    bust.deck = {{{0, "7c 2d"}, {1, "As Ah"}, {3, "Kd Kc"}}, "Ad 9s 5h Jc 3s"};
    bust.chips = {{0, 200}};
    bust.button = 0;
    Stack(bust);
    Sit();

    ASSERT_TRUE(AwaitState(PLAY_SV_DEAL_HOLE_CARDS));
    // The button has slid, and the cards are on their way.
    StepSeconds(2.8);
    Save("0-deal");
    ASSERT_TRUE(AwaitMyTurn());
    Raise(0.2F);
    ASSERT_TRUE(StepUntil([&] { return Button(BUTTON_NO_SHOW) && Button(BUTTON_SHOW_CARD); }));
    StepSeconds(0.5);
    Save("7-show-choice");
    Click(BUTTON_SHOW_CARD);
    ASSERT_TRUE(FinishHand());

    ASSERT_TRUE(StepUntil([&] { return FindPicture(PIC_CHEST_FINGER); }));
    Save("8-chest");
    Tap(FindPicture(PIC_CHEST_BOUNCE));
    StepSeconds(1.5);
    Save("9-chest-prize");

    ASSERT_TRUE(FinishHand());
    ASSERT_TRUE(StepUntil([&] { return Button(BUTTON_CONFIRM_EXCHANGE); }));
    StepSeconds(1);
    Save("10-exchange");
}

TEST_P(Screens, OfThreePotsAndTheCallOnceOfferLackNothing)
{
    shell.language = GetParam().language;
    screen = GetParam().screen;
    SeatCallingBots({1, 3, 4});
    // Alice's all-in against two shorter stacks and a longer one leaves a main pot and two side pots.
    Portal::HandScript allIn;
    allIn.deck = {{{0, "Qs Qh"}, {1, "Ah Ac"}, {3, "Kd Kc"}, {4, "7c 8d"}}, "2d 9s 5h Jc 3s"};
    allIn.chips = {{1, 1000}, {3, 2500}, {4, 10000}};
    allIn.moves = {{1, {{PlayerAction::CALL, 0}}},
                   {3, {{PlayerAction::CALL, 0}}},
                   {4, {{PlayerAction::CALL, 0}, {PlayerAction::CALL, 0}}}};
    Stack(allIn);
    // The first bot raises and the next one thinks, while Alice, the big blind, waits with a call to make.
    Portal::HandScript raised;
    raised.deck = {{{0, "As Ah"}, {1, "Kd Kc"}, {3, "7c 2d"}, {4, "8c 3d"}}, "Ad 9s 5h Jc 3s"};
    raised.button = 3;
    raised.moves = {{1, {{PlayerAction::RAISE, 500}}}};
    Stack(raised);
    Script([](Portal::DealerScript& script) { script.botsWait = true; });
    Sit();

    ASSERT_TRUE(AwaitMyTurn());
    Raise(1.1F);
    ASSERT_TRUE(AwaitState(PLAY_SV_PAY_OUT));
    EXPECT_TRUE(StepUntil([&] { return FindText("+4,000") && FindText("+4,500") && FindText("+3,000"); }, 1));
    Save("11-three-pots");
    ASSERT_TRUE(FinishHand());

    ASSERT_TRUE(AwaitState(PLAY_SV_WAIT_ACTION_RESULT));
    ASSERT_TRUE(StepUntil([&] { return Button(BUTTON_AUTO_CALL); }));
    StepSeconds(1);
    Save("12-call-once");
    // A raise while the offer is shown changes the amount in place.
    ASSERT_TRUE(GetPortal().With<Portal::Dealer>([](Portal::Dealer& dealer) {
        return dealer.PlayBot({PlayerAction::RAISE, 900});
    }));
    ASSERT_TRUE(StepUntil([&] { return FindText("700"); }));
    StepSeconds(1);
    Save("13-call-once-raised");
}

const Device DEVICES[] = {
    {"en_3x2", KxMobile::LANGUAGE_ENGLISH, {960, 640}},
    {"en_16x9", KxMobile::LANGUAGE_ENGLISH, {1280, 720}},
    {"cht_3x2", KxMobile::LANGUAGE_TRADITIONAL_CHINESE, {960, 640}},
    {"chs_16x9", KxMobile::LANGUAGE_SIMPLIFIED_CHINESE, {1280, 720}},
};
INSTANTIATE_TEST_SUITE_P(Table, Screens, testing::ValuesIn(DEVICES), [](const auto& each) { return each.param.name; });

} // namespace
