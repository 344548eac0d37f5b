/*
 * Plays a PokerSlot panel against the test portal, with touches, stepped time and messages sent
 * into ALICE's session. The fixture binds the service manager to the user client, shows the panel
 * and schedules the manager's command processing on the scene, so answers reach the panel only
 * while frames are stepped. Some tests start the manager and stack the service's reels before a
 * pull. Others make the portal ignore bets and push the answers themselves. Results are read from
 * the panel's state, the sprites and texts on screen, the message boxes and the portal's account.
 */
#include "KxMobile/Lobby/Slot/PokerSlot.h"

#include "Desktop/Portal/Features/SlotService.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Labels/RollNumber.h"
#include "Tests/Support/Game/GameFixture.h"
#include "Vaskor/Text/FillTemplate.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

using Kx2::PokerSlotCommand;
using Portal::SlotService;
using Portal::TestPortal;
using enum PokerSlot::State;

constexpr Engine::Point MACHINE{100, 70};
constexpr Engine::Point CREST{90, 165};
constexpr std::uint8_t SLOT_OUTER_TYPE = 54;

class SlotMachine : public Testing::GameFixture
{
protected:
    void SetUp() override
    {
        LaunchWithoutStages();
        ConnectAs(TestPortal::ALICE);
        manager.Init(UserApplication::sharedUserApplication().GetUserClient());
        Build();
        // Commands that came in wait in the manager until ProcessCommand runs, so this schedule
        // has to be in place before a test expects an answer.
        Scene().schedule("Services", [this](float) { manager.ProcessCommand(); });
    }

    // The manager is a shared instance that outlives the fixture, so it is stopped here lest it
    // run on into the next test.
    void TearDown() override { manager.Stop(); }

    // May be called again within a test to stand for the next table. The slot pointer is then
    // overwritten, so the old panel must be taken off the scene first.
    void Build()
    {
        slot = Show(Engine::makeRef<PokerSlot>(UserApplication::sharedUserApplication().GetUserClient(), 3, 2199));
        slot->StartTimer();
    }

    void Open()
    {
        // A failed ASSERT inside this helper leaves only the helper, and the test body goes on.
        manager.Start();
        ASSERT_TRUE(AwaitState(READY));
    }

    // The default of 0.9 seconds is long enough for a pull, while 0.65 brings only a tip. The step
    // after the release gives the panel a frame to act on it.
    void Hold(double seconds = 0.9)
    {
        Press(MACHINE);
        StepSeconds(seconds);
        Release(MACHINE);
        Step();
    }

    void PullFor(const SlotService::Reels& reels)
    {
        // The reels have to be stacked before the hold, because the bet goes out with the pull.
        GetPortal().With<SlotService>([&](SlotService& service) { service.Stack(reels); });
        Hold();
    }

    template <class Record>
    void Push(PokerSlotCommand type, const Record& record)
    {
        GetPortal().WithSession(TestPortal::ALICE, [&](Portal::Session& session) {
            session.SendFromPoker(SLOT_OUTER_TYPE, Kx2::Command(type, record));
        });
        // The message must first arrive, and then frames must run for the scheduled ProcessCommand
        // to hand it on.
        Settle();
        Step(2);
    }

    // Drops only what the client sends to the service. Push still works afterwards, since it
    // writes straight into the session.
    void Silence() { GetPortal().Ignore(Portal::Door::BASE, Kx2::U2B::TO_SERVICE); }
    bool AwaitState(PokerSlot::State state)
    {
        // The limit of 70 lies above the roughly 60 after which an unanswered bet gives its
        // time-out box.
        return StepUntil([&] { return slot->GetState() == state; }, 70);
    }
    // Reads the portal's own account, not the sum shown on screen, so it proves what was really
    // charged.
    std::uint32_t Coins() { return GetPortal().GetAccount(TestPortal::ALICE).money; }

    /// The symbols at rest in the window, from the left.
    std::vector<int> Reels() const
    {
        std::vector<int> symbols;
        for (const Engine::Node* node :
             FindAll([](Engine::Node& each) { return dynamic_cast<Engine::Sprite*>(&each); }))
        {
            const std::string& name = static_cast<const Engine::Sprite*>(node)->getPictureName();
            // The prefix has eight characters and pictures count from 1, symbols from 0:
            // "Rod_Item3" gives 3, hence symbol 2. Sprites centred at a height of 40 or less are
            // not counted as part of the window.
            if (name.starts_with("Rod_Item") && node->getWorldBoundingBox().getCenter().y > 40)
                symbols.push_back(std::stoi(name.substr(8)) - 1);
        }
        return symbols;
    }

    Kx2::PokerServiceManager& manager = *Kx2::PokerServiceManager::Instance();
    PokerSlot* slot = nullptr;
};

TEST_F(SlotMachine, ShowsOnlyOnceItsStakeIsOfferedAndKeepsItForTheNextTable)
{
    // A setting for mode 4 alone does not bring the machine up, and a hold on the hidden panel
    // must change nothing.
    Push(PokerSlotCommand::SETTINGS, Kx2::PokerSlotPlayerSlotSetting{{.mode = 4, .bet = 500}});
    Hold();
    EXPECT_FALSE(slot->isVisible());
    EXPECT_EQ(slot->GetState(), NOT_SHOWN);

    Push(PokerSlotCommand::SETTINGS, Kx2::PokerSlotPlayerSlotSetting{{4, 500, 9}, {7, 1000, 6000}});
    EXPECT_EQ(Reels(), (std::vector{3, 3, 3}));
    Push(PokerSlotCommand::JACKPOTS, Kx2::PokerSlotJP{{4, 1}, {7, 12000}});
    StepSeconds(6);
    // After six seconds the number has climbed about 600 from the 6000 in the settings row and is
    // far from the 12000 announced, so it rolls instead of jumping.
    EXPECT_NEAR(static_cast<double>(The<RollNumber>().GetValue()), 6600, 20);

    // The new panel is READY although the last settings were empty and none follow, so the offer
    // must be kept outside the panel object.
    Push(PokerSlotCommand::SETTINGS, Kx2::PokerSlotPlayerSlotSetting{});
    slot->removeFromParent();
    Build();
    EXPECT_EQ(slot->GetState(), READY);
}

TEST_F(SlotMachine, APullSendsOneBetAndStopsOnThePortalsSymbols)
{
    Open();
    PullFor({2, 5, 7});
    // A second pull during the spin must send no bet, which the single stake of 1000 missing at
    // the end proves. Its 0.9 seconds and the 1.8 that follow make 2.7, just short of the
    // three-second spin.
    Hold();
    StepSeconds(1.8);
    EXPECT_EQ(slot->GetState(), SPINNING) << "the answer has come, but a spin takes three seconds";
    EXPECT_TRUE(Reels().empty());

    ASSERT_TRUE(AwaitState(READY));
    EXPECT_EQ(Reels(), (std::vector{2, 5, 7}));
    EXPECT_EQ(Coins(), TestPortal::MONEY - 1000);
    EXPECT_FALSE(FindTextContaining("Won"));
}

TEST_F(SlotMachine, AJackpotIsShownAndAThrowingMoneyCallbackDoesNoHarm)
{
    Open();
    int calls = 0;
    // The counter goes up before the throw, so calls that end in an exception are counted too.
    slot->SetMoneyCallback([&] { throw std::runtime_error(std::to_string(++calls)); });
    PullFor({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return FindText("Won 20050"); }));
    EXPECT_EQ(Reels(), (std::vector{0, 0, 0}));
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(AwaitState(READY));
    EXPECT_FALSE(FindTextContaining("Won"));
}

TEST_F(SlotMachine, ThreeBoxesFillTheBarWhichThenEmpties)
{
    Open();
    // The same node is read in each round, so the panel has to rescale its mark and not replace
    // it. The scale is the part of the bar still covered: 0.6, 0.3 and 0 after the three wins,
    // then 1 again once the bar has emptied.
    const Engine::Node* mark = FindPicture("SlotBarMark.png");
    for (const float covered : {0.6F, 0.3F, 0.0F})
    {
        PullFor({1, 1, 1});
        ASSERT_TRUE(StepUntil([&] { return FindTextContaining("Won"); }));
        EXPECT_NEAR(mark->getScaleX(), covered, 0.001);
        ASSERT_TRUE(AwaitState(READY));
    }
    EXPECT_EQ(mark->getScaleX(), 1);
}

TEST_F(SlotMachine, APullNeedsTheRodDownAndThreeStakes)
{
    Open();
    Hold(0.65);
    EXPECT_TRUE(FindPicture("SlotTip2_en.png"));
    Press(MACHINE);
    StepSeconds(1);
    // Resetting the rod during the press voids the pull although the press lasted long enough. Had
    // it counted, the next hold would meet a running spin and bring no box.
    slot->ResetRodAct();
    Release(MACHINE);

    // One coin short of three stakes of 1000. The pull is refused before anything is charged, and
    // the box names the single stake. With exactly 3000 it goes through and leaves 2000.
    GetPortal().SetMoney(TestPortal::ALICE, 2999);
    Hold();
    EXPECT_EQ(AwaitBox(), Vaskor::FillTemplate(SystemText("STRING_POKERSLOT_NO_MONEY"), 1000));
    StepSeconds(1);
    ConfirmBox();
    EXPECT_EQ(slot->GetState(), READY);
    EXPECT_EQ(Coins(), 2999U);

    GetPortal().SetMoney(TestPortal::ALICE, 3000);
    PullFor({2, 3, 4});
    ASSERT_TRUE(AwaitState(SHOWING_RESULT));
    EXPECT_EQ(Coins(), 2000U);
}

TEST_F(SlotMachine, ARefusalAfterAWinShowsNoWin)
{
    Open();
    PullFor({2, 2, 2});
    ASSERT_TRUE(StepUntil([&] { return FindText("Won 5000"); }));
    ASSERT_TRUE(AwaitState(READY));

    GetPortal().With<SlotService>([](SlotService& service) { service.SetRunning(false); });
    Hold();
    EXPECT_EQ(AwaitBox(), SystemText("STRING_POKERSLOT_SERVICE_STOP"));
    StepSeconds(1);
    // Watches the whole span, so even a brief flash of the old win or of resting symbols would
    // fail the test.
    EXPECT_FALSE(StepUntil([&] { return FindTextContaining("Won") || !Reels().empty(); }, 10));
}

TEST_F(SlotMachine, SilenceGivesTheTimeOutBoxAndALosingRow)
{
    Open();
    Silence();
    Hold();
    // This prize bears a mode that is not the machine's, so it must neither end the wait nor set
    // the reels.
    Push(PokerSlotCommand::PRIZE, Kx2::PokerSlotPlayerBetPrize{.mode = 9, .symbols = {2, 2, 2}, .money = 5});
    // The two waits bracket the time-out: no box during the first 59, then one within the next 2.
    EXPECT_EQ(AwaitBox(59), "");
    EXPECT_EQ(AwaitBox(2), SystemText("STRING_POKERSLOT_TIMEOUT"));
    ASSERT_TRUE(AwaitState(READY));
    EXPECT_EQ(Reels(), (std::vector{8, 7, 6}));
}

TEST_F(SlotMachine, TheServicesLackOfMoneyEndsTheSpinAtOnce)
{
    Open();
    Silence();
    Hold();
    Push(PokerSlotCommand::BET, Kx2::PokerSlotPlayerBetDataResult{.result = Kx2::PokerSlotBetError::CHARGE_FAILED});
    EXPECT_EQ(AwaitBox(), Vaskor::FillTemplate(SystemText("STRING_POKERSLOT_NO_MONEY"), 1000));
    // Two seconds are less than a full spin of three, so READY here shows that the refusal cut the
    // spin short.
    StepSeconds(2);
    EXPECT_EQ(slot->GetState(), READY);
    EXPECT_EQ(Reels(), (std::vector{8, 7, 6}));
}

TEST_F(SlotMachine, AnAnswerOfNoErrorToABetIsStillAnError)
{
    Open();
    Silence();
    Hold();
    // A bet that goes through is answered by its prize, never by a bet result.
    Push(PokerSlotCommand::BET, Kx2::PokerSlotPlayerBetDataResult{.result = Kx2::PokerSlotBetError::NONE});
    // Only the text before the placeholder is compared, which leaves the inserted value open.
    // Without a '%' the whole text would be taken.
    const std::string fault = SystemText("STRING_POKERSLOT_SERVICE_ERROR");
    EXPECT_THAT(AwaitBox(), testing::StartsWith(fault.substr(0, fault.find('%'))));
    StepSeconds(2);
    EXPECT_FALSE(FindTextContaining("Won"));
}

TEST_F(SlotMachine, SurvivesBadSymbolsAndASettingDroppedDuringAResult)
{
    Open();
    Silence();
    Hold();
    Push(PokerSlotCommand::PRIZE,
         Kx2::PokerSlotPlayerBetPrize{.mode = SlotService::MODE, .code = 42, .symbols = {4, 99}, .money = 5});
    ASSERT_TRUE(StepUntil([&] { return FindText("Won 5"); }));
    // Each place falls back by itself: 4 is kept, while 99 and the symbol left out give way to 7
    // and 6, the entries of the losing row 8, 7, 6 at those places.
    EXPECT_EQ(Reels(), (std::vector{4, 7, 6}));

    // The stake is withdrawn while the win is still on show. The panel must finish the result and
    // reach READY before it hides.
    Push(PokerSlotCommand::SETTINGS, Kx2::PokerSlotPlayerSlotSetting{});
    Push(PokerSlotCommand::BET, Kx2::PokerSlotPlayerBetDataResult{});
    EXPECT_EQ(AwaitBox(), "The slot machine has a fault (42).");
    ASSERT_TRUE(AwaitState(READY));
    EXPECT_FALSE(slot->isVisible());
}

TEST_F(SlotMachine, OnlyTheChartsPictureClosesIt)
{
    Open();
    Tap(CREST);
    // Pressed as long as a pull would need, but beside the chart, so it must neither close the
    // chart nor start a spin.
    Press({20, 20});
    StepSeconds(1);
    Release({20, 20});
    EXPECT_EQ(slot->GetState(), READY);
    Tap(FindPicture("RewardChart_en.png"));
    EXPECT_FALSE(FindPicture("RewardChart_en.png"));
    Hold();
    EXPECT_EQ(slot->GetState(), SPINNING);
}

} // namespace
} // namespace KxMobile
