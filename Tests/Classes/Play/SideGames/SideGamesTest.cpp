// The emoticons and the slot machine as the table drives them. Screenshots go to screenshots/ in the build folder.

#include "Classes/ResourceNames/TableLayout.h"
#include "Desktop/Portal/Features/SlotService.h"
#include "Kobaltrix2/UserClient/Models/Emotion/EmotionRecords.h"
#include "KxMobile/Lobby/Emoticon/EmoticonPanel.h"
#include "KxMobile/Lobby/Slot/PokerSlot.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Tests/Support/Table/TableFixture.h"

using KxMobile::PokerSlot;

namespace
{

constexpr char ICON[] = "Emoticon_Icon_Normal.png";

class SideGames : public Testing::TableFixture
{
protected:
    // Waiting for Alice's turn gives every test the same starting point, with a hand in play and
    // the table waiting for her.
    void SitAtFullTable()
    {
        SeatCallingBots({1, 2, 3, 4, 5, 6});
        Sit();
        ASSERT_TRUE(AwaitMyTurn());
    }

    /// A point of the machine's artwork.
    static Engine::Point OnMachine(Engine::Point point) { return GetVisibleOrigin() + RescalePoint(point); }

    // The machine is started by a long press, so the finger stays down for a second. The last step
    // lets the release take effect.
    void HoldMachine()
    {
        Press(OnMachine({120, 100}));
        StepSeconds(1);
        Release(OnMachine({120, 100}));
        Step();
    }

    // An emoticon is recognised only by being an armature exactly at the seat's point. The point
    // is computed from the layout table here, so any offset added by the game would make this
    // fail.
    bool PlaysAt(int displaySeat)
    {
        const Engine::Point seat = DisplayFix::Percent(ResourceNames::EMOTICON_POINTS.at(displaySeat));
        const auto isThere = [&](Engine::Node& node) {
            return dynamic_cast<Engine::Armature*>(&node) && node.getPosition() == seat;
        };
        return StepUntil([&] { return !FindAll(isThere).empty(); }, 1);
    }

    // The panel must already be open, since the face is picked from it. Display seat 3 is where
    // Alice's own emoticon plays.
    void SendFace()
    {
        Tap(FindPicture("Star_Cry.png"));
        EXPECT_TRUE(PlaysAt(3));
    }
};

TEST_F(SideGames, TheOpenPanelCoversTheMachineAndGoesWhenTheWinnerIsShown)
{
    SitAtFullTable();
    Tap(FindPicture(ICON));
    HoldMachine();
    // The same hold would start a spin on an uncovered machine, so READY shows that the panel kept
    // the touch from it.
    EXPECT_EQ(The<PokerSlot>().GetState(), PokerSlot::State::READY);
    Tap(DisplayFix::Percent({0.5, 0.7}));

    ASSERT_TRUE(FinishHand());
    EXPECT_FALSE(FindPicture(ICON));
    ASSERT_TRUE(AwaitMyTurn());
    EXPECT_TRUE(FindPicture(ICON));
}

TEST_F(SideGames, BothWorkAfterATableChangeInMidSpin)
{
    SitAtFullTable();
    // The spin is still running when the table is left, so the new table must not inherit a busy
    // machine or a dead panel.
    HoldMachine();
    Click(ResourceNames::BUTTON_CHANGE_TABLE);
    ASSERT_NE(AwaitBox(), "");
    ConfirmBox();
    ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
    ASSERT_TRUE(AwaitMyTurn());

    Tap(FindPicture(ICON));
    SendFace();
    HoldMachine();
    EXPECT_TRUE(StepUntil([&] { return The<PokerSlot>().GetState() == PokerSlot::State::SHOWING_RESULT; }, 4));
}

// The name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, and of the screenshot names.
struct Device
{
    const char* name;
    KxMobile::LANGUAGE_TYPE language;
    Engine::Size screen;
};

class SideGameScreens : public SideGames, public testing::WithParamInterface<Device>
{
protected:
    void Save(const std::string& phase) { SaveScreenshot("side-" + std::string(GetParam().name) + "-" + phase); }
};

TEST_P(SideGameScreens, LackNothing)
{
    // Language and screen are set before sitting down, so that the table is built with them.
    shell.language = GetParam().language;
    screen = GetParam().screen;
    SitAtFullTable();
    Tap(OnMachine({100, 60}));
    Save("1-rest");

    Tap(FindPicture(ICON));
    StepSeconds(0.5);
    Save("2-panel");
    SendFace();
    // The bots send no emoticons here, so one is passed through Alice's session under the account
    // at seat 2. TransformSeat then turns that table seat into the display seat where it must
    // play.
    const Kx2::EmotionInfo fromBot{DealersView().seats[2].account, 1, 6};
    GetPortal().WithSession(Portal::TestPortal::ALICE, [&](Portal::Session& session) {
        session.SendPassFromGame(Kx2::EMOTION_PASS_TYPE, Kx2::Command(Kx2::EmotionCommand::TO_GROUP, fromBot));
    });
    EXPECT_TRUE(PlaysAt(TheTable().TransformSeat(2)));
    // The result is stacked before the spin, so that the win of 500 is certain. The picture after
    // 0.7 seconds catches the reels still turning.
    GetPortal().With<Portal::SlotService>([](Portal::SlotService& slot) { slot.Stack({1, 1, 1}); });
    HoldMachine();
    StepSeconds(0.7);
    Save("3-playing");

    StepSeconds(5.5);
    EXPECT_TRUE(FindTextContaining("500"));
    Save("4-won");
    StepSeconds(3);
    Tap(OnMachine({90, 165}));
    Save("5-chart");
}

// With the empty prefix the tests are named by suite and device alone, as in
// SideGameScreens.LackNothing/en.
INSTANTIATE_TEST_SUITE_P(, SideGameScreens,
                         testing::Values(Device{"en", KxMobile::LANGUAGE_ENGLISH, {960, 640}},
                                         Device{"en_wide", KxMobile::LANGUAGE_ENGLISH, {1280, 720}},
                                         Device{"cht", KxMobile::LANGUAGE_TRADITIONAL_CHINESE, {960, 640}},
                                         Device{"chs_wide", KxMobile::LANGUAGE_SIMPLIFIED_CHINESE, {1280, 720}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
