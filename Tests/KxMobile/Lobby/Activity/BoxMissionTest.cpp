/*
 * Follows box missions between the portal and the panel: a tap on a row takes a task or gives it
 * up, hands played or pushed reports move it on, and boxes are claimed from the list or by the
 * icon at the table. What EditMission sets before EnterLobby is what the panel starts with. Set
 * later, it stays unknown to the game until an answer or a pushed command brings it, and the test
 * of the refused task relies on that.
 */
#include "ActivityFixture.h"

using namespace ResourceNames;
using Kx2::BoxMissionCommand;
using Portal::MissionService;
using Portal::TestPortal;
using testing::Contains;
using testing::UnorderedElementsAre;
using enum Kx2::BoxMissionTaskState;

namespace
{

constexpr char PLAY_TASK[] = "Play 3 hands";
constexpr char WIN_TASK[] = "Win 2 hands";

class BoxMission : public Testing::ActivityFixture
{
protected:
    // Returns a copy to alter and push, so a test can change what Alice is told while the service
    // keeps its own setting.
    Kx2::BoxMissionSetting PortalsSetting()
    {
        return GetPortal().With<MissionService>([](MissionService& service) { return service.GetSetting(); });
    }
    /// The chest in the list, which is drawn after the icon's.
    [[nodiscard]] Engine::Node* GetBoxButton() const { return FindPicture(PIC_BOX_MISSION_BOX_GET); }
};

TEST_F(BoxMission, AcceptedTaskAdvancesWithHandsIsAnnouncedAndPaysItsBoxOnce)
{
    SeatCallingBots({1});
    EnterLobby();
    OpenPanel();
    Hit(FindText(PLAY_TASK));
    EXPECT_THAT(Row(PLAY_TASK), UnorderedElementsAre(PLAY_TASK, "0/3", "+20 pts", "Active"));
    ClosePanel();

    TakeSeat(100, 40);
    ASSERT_TRUE(FinishHand());
    ASSERT_TRUE(AwaitMyTurn());
    OpenPanel();
    EXPECT_THAT(Row(PLAY_TASK), Contains("1/3"));
    // A task that was not taken has no status text and no progress.
    EXPECT_THAT(Row(WIN_TASK), UnorderedElementsAre(WIN_TASK, "0/2", "+20 pts"));
    Hit(PrizeTab());
    // The prize activity needs no accepting: the same hand counts there by itself.
    EXPECT_THAT(Row("Play 20 hands at 100/200"), Contains("1/20"));
    ClosePanel();

    ASSERT_TRUE(FinishHand());
    // FinishHand has ended two hands, and the third is played here. The loop acts for Alice
    // whenever it is her turn and stops as soon as the marquee shows, while its texts can still be
    // read.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (IsIn(PlayStage::PLAY_SV_MY_TURN) && AwaitMyTurn())
                CheckOrCall();
            return FindPicture(PIC_ACTIVITY_MESSAGE_BG);
        },
        120));
    // The panel is closed, so these two texts are the marquee's; a row in the list would show its
    // status too.
    EXPECT_THAT(Row(PLAY_TASK), UnorderedElementsAre(PLAY_TASK, "3/3"));
    EXPECT_TRUE(StepUntil([&] { return !Icon(); })) << "the icon gives way to the winner";

    ASSERT_TRUE(AwaitMyTurn());
    // Read right before the claim, so that the difference is the box alone: the 20 points of the
    // finished task open the first one, worth 100.
    const std::uint32_t money = Money();
    EXPECT_FALSE(FindPicture(PIC_ACTIVITY_ICON_HOT));
    Hit(FindPicture(PIC_ACTIVITY_ICON_GET));
    EXPECT_EQ(Money(), money + 100);
    EXPECT_TRUE(IsOpen()) << "there are more boxes to work for";
    EXPECT_FALSE(FindPicture(PIC_ACTIVITY_ICON_GET));
    EXPECT_FALSE(GetBoxButton());
}

TEST_F(BoxMission, RefusedAcceptChangesNothingAndGivingUpAsksFirst)
{
    EnterLobby();
    OpenPanel();
    // The portal now refuses the second task while the row still looks free to take. The tap sends
    // the request all the same, and the row must come out of the refusal unchanged.
    EditMission([](auto& mission) { mission.tasks[1].state = NOT_SELECTABLE; });
    Hit(FindText(WIN_TASK));
    EXPECT_THAT(Row(WIN_TASK), UnorderedElementsAre(WIN_TASK, "0/2", "+20 pts"));

    Hit(FindText(PLAY_TASK));
    // A report of 9 for a target of 3 shows as 3/3. The state is still ACCEPTED, so the next tap
    // offers to give the task up.
    Push(BoxMissionCommand::TASK_POINT, Kx2::BoxMissionSingleTaskPoint{1, {1, 9, ACCEPTED, 0}});
    EXPECT_THAT(Row(PLAY_TASK), Contains("3/3"));
    Hit(FindText(PLAY_TASK));
    EXPECT_EQ(AwaitBox(), "Your progress will be lost.\nGive up this task?");
    CancelBox();
    EXPECT_EQ(PortalsState(1), ACCEPTED);

    Hit(FindText(PLAY_TASK));
    ConfirmBox();
    Rest();
    // Giving up clears the progress as well: the row goes from 3/3 back to 0/3 and loses its
    // status.
    EXPECT_EQ(PortalsState(1), NOT_ACCEPTED);
    EXPECT_THAT(Row(PLAY_TASK), UnorderedElementsAre(PLAY_TASK, "0/3", "+20 pts"));
}

TEST_F(BoxMission, AcceptedTasksComeFirstAndHoldTheirPlacesUntilTheyAreDone)
{
    // Tasks 3 to 5 use up the limit of 3, so the first task cannot be taken until one of them is
    // done.
    EditMission(
        [](auto& mission) { mission.tasks[2].state = mission.tasks[3].state = mission.tasks[4].state = ACCEPTED; });
    EnterLobby();
    OpenPanel();
    EXPECT_TRUE(IsAbove("Reach 3 show-downs", "Go all in"));
    // The accepted tasks push the first one down the list, so it has to be scrolled into reach.
    // The two seconds let the list come to rest before the tap.
    Drag({480, 100}, {480, 400}, 60);
    StepSeconds(2);
    Hit(FindText(PLAY_TASK));
    EXPECT_EQ(AwaitBox(), "You can take at most 3 tasks at a time.");
    ConfirmBox();

    // This completes task 5 and so frees one of the three places; the same tap that was turned
    // down above is then accepted.
    GetPortal().With<MissionService>([id = Alice()](MissionService& service) { service.Advance(id, 5); });
    Rest();
    Push(BoxMissionCommand::TASK_POINT, Kx2::BoxMissionSingleTaskPoint{1, {5, 0, ACCEPTED, 0}});
    EXPECT_THAT(Row("Show two pairs or better"), Contains("Done")) << "a completed task ignores later reports";
    Hit(FindText(PLAY_TASK));
    EXPECT_EQ(PortalsState(1), ACCEPTED);
}

TEST_F(BoxMission, ListClaimsOneBoxAndTheIconAllOfTheMissionThatIsShown)
{
    // 60 points open three boxes, worth 100, 200 and 300. The list claims the first, which leaves
    // 200 + 300 to the icon.
    EditMission([](auto& mission) { mission.score = 60; });
    EnterLobby();
    OpenPanel();
    Hit(GetBoxButton());
    EXPECT_EQ(Money(), TestPortal::MONEY + 100);
    ClosePanel();

    // The table's list shows the first mission, though another came later.
    auto other = PortalsSetting();
    other.missionId = 2;
    // Only the id differs, so the game now knows two missions with the same boxes, and the icon
    // must claim those of the first.
    Push(BoxMissionCommand::SETTING, other);
    TakeSeat(100, 40);
    ASSERT_TRUE(AwaitMyTurn());
    const std::uint32_t money = Money();
    Hit(FindPicture(PIC_ACTIVITY_ICON_GET));
    EXPECT_EQ(Money(), money + 200 + 300);
}

TEST_F(BoxMission, AnyListOfAwardsStaysOnTheBarAndInThePopup)
{
    // More than 2'147'483'647, the largest signed 32-bit number, so a signed step in the sums
    // would turn it negative.
    EditMission([](auto& mission) { mission.score = 4'000'000'000; });
    EnterLobby();
    OpenPanel();
    // Splitters stand between awards, so two awards give 1 and a single one gives 0; eight give
    // only 4, as many as five would. The bar is full at 1 once the score passes what the awards
    // need, and stays at 0 if there are no awards or they need 0 points.
    const struct
    {
        std::vector<std::uint32_t> scores;
        std::size_t splitters;
        float barScale;
    } cases[] = {{{}, 0, 0}, {{0, 0}, 1, 0}, {{1, 2, 3, 4, 5, 6, 7, 8}, 4, 1}, {{50}, 0, 1}};
    for (const auto& [scores, splitters, barScale] : cases)
    {
        auto setting = PortalsSetting();
        setting.awards.clear();
        for (const std::uint32_t score : scores)
            setting.awards.push_back(
                {.awardId = score, .scoreNeeded = score, .kind = 5, .name = L"A scratch card of gold", .count = 2});
        Push(BoxMissionCommand::SETTING, setting);

        const auto isSplitter = [](Engine::Node& node) {
            const auto* sprite = dynamic_cast<Engine::Sprite*>(&node);
            return sprite && sprite->getPictureName() == PIC_BOX_MISSION_PROGRESS_SPLITTER;
        };
        EXPECT_EQ(FindAll(isSplitter).size(), splitters);
        EXPECT_EQ(ThePicture(PIC_BOX_MISSION_PROGRESS_BAR).getScaleX(), barScale);

        const Engine::Point rules = TheText("Rules").getWorldBoundingBox().getCenter();
        Press(rules);
        Rest();
        EXPECT_EQ(FindText("X 2") != nullptr, !scores.empty());
        // The name is fitted to nine tenths of 156, which is 140.4 wide.
        if (const Engine::Node* name = FindText("A scratch card of gold"))
            EXPECT_NEAR(name->getWorldBoundingBox().size.width, 0.9 * 156, 0.5);
        Release(rules);
        Rest();
        EXPECT_FALSE(FindPicture(PIC_BOX_MISSION_HELP_BACKGROUND));
    }
}

} // namespace
