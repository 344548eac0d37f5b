/*
 * Tests the prize tab: how rows are sorted and labelled as progress comes in, which groups show as
 * they open and close, and how an icon is fetched and stored. Progress reaches the game in two
 * ways. PushValue only sends Alice a report, whereas AdvanceActivity changes the portal, whose
 * data the game gets when it loads the group. What EditGroup sets before EnterLobby is what the
 * tab is first built from.
 */
#include "ActivityFixture.h"
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessage.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityCell.h"

using Portal::ActivityService;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace
{

constexpr char PLAY[] = "Play 20 hands at 100/200";
constexpr char WIN[] = "Win 10 hands at 100/200";

class PrizeActivity : public Testing::ActivityFixture
{
protected:
    // Changes the service's own group in place and pushes nothing to Alice.
    void EditGroup(const std::function<void(Kx2::PrizeActivityGroup&)>& change)
    {
        GetPortal().With<ActivityService>([&](ActivityService& service) { change(service.GetGroup()); });
    }
    void OpenPrizes()
    {
        OpenPanel();
        Hit(PrizeTab());
    }
    // The value is the total so far, not a step: 20 followed by 25 leaves the row at 25.
    void PushValue(std::uint32_t groupId, std::uint32_t activityId, std::uint32_t value)
    {
        PushFrom(52, Kx2::Command(Kx2::PrizeActivityCommand::UPDATE_PLAYER_DATA,
                                  Kx2::PlayerUpdateAchievements{groupId, activityId, value}));
    }
    /// The one row of that activity; rows change places as they are sorted.
    PrizeActivityCell& CellOf(std::uint32_t groupId, std::uint32_t activityId)
    {
        // All matches are gathered, so that a row left over twice fails the test instead of hiding
        // behind the first. The group is compared too, since activity ids repeat between groups.
        std::vector<PrizeActivityCell*> rows;
        for (Engine::Node* node :
             FindAll([](Engine::Node& node) { return dynamic_cast<PrizeActivityCell*>(&node) != nullptr; }))
        {
            auto* row = static_cast<PrizeActivityCell*>(node);
            if (row->CheckGroupId(groupId) && row->CheckActivityId(activityId))
                rows.push_back(row);
        }
        EXPECT_EQ(rows.size(), 1U);
        return *rows.at(0);
    }
};

TEST_F(PrizeActivity, RowsFollowTheirProgressAndOnlyReachingTheTargetIsAnnounced)
{
    // The kind decides how the count is written: the first row shows "7 Lumcoins", the second, of
    // kind 2, "Lumcoins X 3".
    EditGroup([](auto& group) {
        group.activities[0].prizeCount = 7;
        group.activities[1].prizeCount = 3;
        group.activities[1].prizeKind = 2;
    });
    EnterLobby();
    OpenPrizes();
    EXPECT_TRUE(IsAbove(WIN, PLAY)) << "the lower target first";
    PushValue(1, 1, 4);
    EXPECT_TRUE(IsAbove(PLAY, WIN)) << "what has been begun first";
    PushValue(1, 1, 20);
    // This report lies past a target already reached and must not be announced again; the empty
    // queue at the end shows that it was not.
    PushValue(1, 1, 25);
    EXPECT_TRUE(IsAbove(WIN, PLAY)) << "what is complete last";
    EXPECT_THAT(Row(PLAY), UnorderedElementsAre(PLAY, "20/20", "7 Lumcoins", "Done"));
    EXPECT_EQ(CellOf(1, 1).GetAchievement(), 25U) << "the row keeps the value, though it shows the target";

    // The rows trade places again, and neither keeps the other's status.
    PushValue(1, 2, 10);
    // A lower value is taken as it comes: 25 falls back to 1, so the row goes from "Done" to
    // "Active".
    PushValue(1, 1, 1);
    EXPECT_THAT(Row(PLAY), Contains("Active"));
    EXPECT_THAT(Row(WIN), UnorderedElementsAre(WIN, "10/10", "Lumcoins X 3", "Done"));

    // The lobby has no marquee: the messages wait for a table.
    EXPECT_FALSE(FindPicture(ResourceNames::PIC_ACTIVITY_MESSAGE_BG));
    ClosePanel();
    TakeSeat(100, 40);
    ASSERT_TRUE(StepUntil([&] { return FindText(PLAY); }));
    // The messages play in the order they were queued, and the second follows as soon as the first
    // has had its time.
    ASSERT_TRUE(StepUntil([&] { return FindText(WIN); }, 2.8));
    EXPECT_TRUE(KxMobile::ActivityMessage::Instance()->IsEmpty());
}

TEST_F(PrizeActivity, ClosedGroupTakesNoUpdatesAndShowsAgainWhenItReopens)
{
    EnterLobby();
    OpenPrizes();
    SetOpen<ActivityService>(false);
    EXPECT_FALSE(PrizeTab());
    EXPECT_TRUE(FindText("Play 3 hands")) << "the other tab takes over";
    // The group is closed, so this report has to be dropped. The portal then counts 6 by itself,
    // and 6/20 after reopening shows that the row is built from the portal's data, not from the 4.
    PushValue(1, 1, 4);

    AdvanceActivity(1, 6);
    SetOpen<ActivityService>(true);
    Hit(PrizeTab());
    EXPECT_THAT(Row(PLAY), Contains("6/20"));
}

TEST_F(PrizeActivity, GroupThatOpensBesideAnotherShowsOnceItsDataHasComeAndLeavesNoRowsBehind)
{
    const auto notify = [&](bool isOpen) {
        PushFrom(52, Kx2::Command(Kx2::PrizeActivityCommand::NOTIFY, Kx2::PrizeActivityNotify{2, isOpen}));
    };
    EnterLobby();
    OpenPrizes();
    // The portal's one group takes on the id 2, so that its data is there when the game is told
    // that group 2 has opened.
    EditGroup([](auto& group) {
        group.groupId = 2;
        group.title = L"Second tour";
    });
    notify(true);
    Hit(PrizeTab());
    EXPECT_TRUE(FindText("Second tour"));

    notify(false);
    // A report for the group that has just closed must not bring its rows back.
    PushValue(2, 1, 4);
    // The tab stays, because only group 2 was closed.
    EXPECT_TRUE(PrizeTab());
    EXPECT_FALSE(FindText("Second tour"));
    EXPECT_FALSE(FindText(PLAY));
}

TEST_F(PrizeActivity, TabWithNothingForTheTablesThemeWithdraws)
{
    // The two activities for 100/200 are removed, and none of the rest suits the table where Alice
    // sits.
    EditGroup([](auto& group) { group.activities.erase(group.activities.begin(), group.activities.begin() + 2); });
    Sit();
    ASSERT_TRUE(AwaitMyTurn());
    OpenPrizes();
    EXPECT_FALSE(PrizeTab());
    EXPECT_FALSE(FindText("Table tour"));
    EXPECT_TRUE(FindText("Play 3 hands"));
}

TEST_F(PrizeActivity, IconNameIsOnePieceOfTheAddressAndOneFileInTheCache)
{
    // Left as it is, this name would climb a folder at "../", begin a query at "?" and offer a
    // placeholder at "%s".
    EditGroup([](auto& group) { group.activities[0].iconName = "../zq?%s"; });
    EnterLobby();
    OpenPrizes();
    // Progress on the second activity moves its row to the front; the new order must not fetch the
    // icon again.
    PushValue(1, 2, 1);

    const auto requests = WebRequests(ActivityService::ICONS);
    const auto count = [&](const char* name) {
        return std::ranges::count(requests, std::string("/rd2/Poker/PrizeActivity/Icon/") + name,
                                  &Portal::WebRequest::target);
    };
    // Within one piece of the address "/" becomes %2F, "?" becomes %3F and "%" becomes %25, while
    // the dots stay.
    EXPECT_EQ(count("..%2Fzq%3F%25s.png"), 1);
    int cached = 0;
    // The whole data folder is searched, not just the cache, so that a file saved outside it is
    // found as well.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder()))
    {
        if (file.path().filename().string().find("zq") == std::string::npos)
            continue;
        ++cached;
        EXPECT_EQ(file.path().parent_path(), shell.CacheFolder());
    }
    EXPECT_EQ(cached, 1);
}

} // namespace
