/*
 * Runs the prize activity model against the local portal, first by playing hands and then by
 * pushing raw bytes. The played test checks progress and the prize held at the portal; the byte
 * test silences the portal, so the model's state comes from the pushed commands alone, and checks
 * the requests it sends.
 */
#include "Desktop/Portal/Features/ActivityService.h"
#include "Desktop/Portal/Features/FinanceService.h"
#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityModel.h"
#include "PokerFixture.h"

namespace Kx2
{

namespace
{

class Activity : public PokerFixture<52>
{
protected:
    std::uint32_t ValueOf(std::uint32_t groupId, std::uint32_t activityId)
    {
        PlayerAchievements achievement;
        model->GetAchievements(groupId, activityId, achievement);
        return achievement.value;
    }

    std::shared_ptr<PrizeActivityModel> model = manager.GetPrizeActivityModel();
};

TEST_F(Activity, AdvancesAtItsOwnThemeAndEarnsItsPrizeOnce)
{
    // Long enough to need several commands.
    portal.With<Portal::ActivityService>(
        [](auto& service) { service.GetGroup().activities.back().text.assign(400, L'長'); });
    // The long text must be in place before the model starts to ask for the activities.
    model->Start();
    RunFrames();
    PrizeActivityGroup group;
    ASSERT_TRUE(model->IsOpen() && model->GetGroupSetting(1, group));
    EXPECT_EQ(group.activities.size(), 10U);

    // One hand more than ten: activity 1 counts all 11, activity 2 stays at 10, activity 3 does
    // not move, and still only one prize is held.
    for (int hand = 0; hand < 11; ++hand)
        FinishHand(0, true);
    RunFrames();
    EXPECT_EQ(ValueOf(1, 1), 11U);
    EXPECT_EQ(ValueOf(1, 2), 10U);
    EXPECT_EQ(ValueOf(1, 3), 0U);
    EXPECT_EQ(portal.With<Portal::FinanceService>([&](auto& finance) { return finance.GetHeld(aliceId).size(); }), 1U);
}

TEST_F(Activity, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    PushCutThenWhole(6, "01");
    // 34 is 52, the fixture's number; 03 00 counts the bytes that follow; 07 00 00 is command 7
    // with no content.
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 34 03 00 07 00 00", "0A: 34 03 00 08 00 00"));

    PushCutThenWhole(
        7, "01 00 00 00 01 01 00  02 00 00 00 01 00 69 05 00 00 00 00 00 00 01 00 54 00 0A 00 00 00 00 00 00 00 "
           "02 01 00 50 00 64 00 00 00  03 00 00 00 01 00 47 00 00 00 00 01 00 61 00 01 00 62 00");
    // The order here is activity 5, value 4, group 3; the single update below has group 3,
    // activity 5, value 6.
    PushCutThenWhole(8, "02 00 00 00 01 01 00 05 00 00 00 04 00 00 00 03 00 00 00");
    PrizeActivityGroup group;
    ASSERT_TRUE(model->GetGroupSetting(3, group));
    EXPECT_EQ(group.title + group.startText + group.endText, L"Gab");
    EXPECT_THAT(group.activities, ElementsAre(testing::FieldsAre(2, "i", 5, L"", 0, L"T", 10, 0, 2, L"P", 100)));
    EXPECT_EQ(ValueOf(3, 5), 4U);

    PushCutThenWhole(4, "03 00 00 00 05 00 00 00 06 00 00 00");
    // Takes group 3 out of the settings, while the value reached in it can still be read.
    PushCutThenWhole(11, "03 00 00 00 00");
    EXPECT_FALSE(model->GetGroupSetting(3, group));
    EXPECT_EQ(ValueOf(3, 5), 6U);
}

} // namespace

} // namespace Kx2
