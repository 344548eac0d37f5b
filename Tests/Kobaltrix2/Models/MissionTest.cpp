/*
 * Drives BoxMissionModel through the poker service manager, first against a portal that plays
 * along and then against a silent one fed with chosen bytes. Pushes go out under outer type 51,
 * which is the 33 seen in the request bytes. The model takes in what was pushed only when frames
 * run, so a request or a finished hand is followed by RunFrames before its result is read. A
 * setting has to arrive before the achievements that belong to it.
 */
#include "Desktop/Portal/Features/MissionService.h"
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionModel.h"
#include "PokerFixture.h"

namespace Kx2
{

namespace
{

class Mission : public PokerFixture<51>
{
protected:
    void ChangeState(std::uint32_t taskId, BoxMissionTaskState state)
    {
        const BoxMissionRequestItem request{1, taskId, state};
        model->RequestChangeState(&request);
        RunFrames();
    }

    // The model's return value is dropped. When it has nothing for this mission the caller gets
    // the record as it was constructed, which is why a test can expect a score of 0.
    BoxMissionAchievementsData Achievements(std::uint32_t missionId = 1)
    {
        BoxMissionAchievementsData achievements;
        model->GetMissionAchievements(missionId, achievements);
        return achievements;
    }

    // The base class constructor has already called Init on the manager, so the model exists when
    // this initializer runs.
    std::shared_ptr<BoxMissionModel> model = manager.GetBoxMissionModel();
};

TEST_F(Mission, ATaskIsAcceptedAdvancesWithPlayAndOpensABox)
{
    model->Start();
    RunFrames();
    ASSERT_TRUE(model->IsOpen());
    ASSERT_EQ(model->GetCurrentSetting().awards.back().scoreNeeded, 100U);

    ChangeState(1, BoxMissionTaskState::ACCEPTED);
    FinishHand(0, true);
    RunFrames();
    EXPECT_EQ(Achievements().tasks[0].progress, 1U);
    EXPECT_EQ(Achievements().tasks[1].progress, 0U) << "A task that was not accepted does not count";

    // Giving a task up discards its progress, so the three hands below count from 0 again. They
    // are lost hands, and they count too.
    ChangeState(1, BoxMissionTaskState::NOT_ACCEPTED);
    EXPECT_EQ(Achievements().tasks[0].progress, 0U);
    ChangeState(1, BoxMissionTaskState::ACCEPTED);
    for (int hand = 0; hand < 3; ++hand)
        FinishHand(0, false);
    RunFrames();
    std::vector<BoxMissionBoxState> boxes;
    ASSERT_TRUE(model->GetCanReceiveBox(1, boxes));
    ASSERT_EQ(boxes.size(), 1U);

    // The same box is claimed twice and box 2 once, yet the coins may grow by only 100 in all.
    for (const std::uint32_t box : {boxes[0].awardId, boxes[0].awardId, 2U})
        model->ReqMissionAward(box);
    RunFrames();
    EXPECT_FALSE(model->GetCanReceiveBox(1, boxes));
    EXPECT_EQ(Coins(), TestPortal::MONEY + 100);
}

TEST_F(Mission, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    // 96 is 150, the score. The same text is pushed before and after the setting, and only the
    // later push may take effect.
    const std::string achievements =
        "09 00 00 00 96 00 00 00  01 00 04 00 00 00 02 00 00 00 01 00 00 00 01 00 00 00  01 00 01 00 00 00 00 00 00 00";
    Push(2, achievements);
    EXPECT_EQ(Achievements(9).score, 0U) << "Achievements before any setting are ignored";

    PushCutThenWhole(7, "01");
    PushCutThenWhole(1, "09 00 00 00 01 00 4D 00 03 00 00 00 00 00 00 00 00 00 00 "
                        "01 00 04 00 00 00 00 01 00 54 00 05 00 00 00 14 00 00 00 "
                        "01 00 01 00 00 00 64 00 00 00 02 00 00 00 00 01 00 41 00 07 00 00 00");
    PushCutThenWhole(2, achievements);
    // Task 4 is put together from both records: the name T and the 20 (hex 14) come from the
    // setting, the accepted state from the achievements.
    EXPECT_THAT(model->GetCurrentTasks(),
                ElementsAre(testing::FieldsAre(5, 1, BoxMissionTaskState::ACCEPTED, 4, 5, "T", 20)));
    EXPECT_THAT(model->GetCurrentSetting().awards, ElementsAre(testing::FieldsAre(1, 100, 2, 0, L"A", 7)));
    EXPECT_EQ(Achievements(9).score, 150U);

    model->ReqMissionAward(1);
    ChangeState(4, BoxMissionTaskState::ACCEPTED);
    // The award request carries mission 9, taken from the current setting. The state change
    // carries mission 1, because ChangeState fills that in and the model sends the item as given.
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 33 03 00 01 00 00", "0A: 33 07 00 02 04 00 09 00 00 00",
                                            "0A: 33 0B 00 03 08 00 09 00 00 00 01 00 00 00",
                                            "0A: 33 0F 00 09 0C 00 01 00 00 00 04 00 00 00 01 00 00 00"));

    // The only award has id 1, so 0 and 2 lie just outside the list on either side and must leave
    // its box unreceived.
    for (const std::uint32_t outsideTheList : {0U, 2U})
        Push(Command(3, BoxMissionAwardResult{9, outsideTheList, BoxMissionClaimResult::CLAIMED}));
    EXPECT_EQ(model->GetCurrentBoxes()[0].received, 0U);
}

TEST_F(Mission, TheLastSettingIsCurrentUntilANoticeChangesAll)
{
    SilencePortal();
    Push(Command(1, BoxMissionSetting{.missionId = 8}));
    Push(Command(1, BoxMissionSetting{.missionId = 3}));
    std::vector<std::uint32_t> ids;
    model->GetMissionId(ids);
    // Ids come back in ascending order, although 8 arrived first. The current setting follows
    // arrival instead.
    EXPECT_THAT(ids, ElementsAre(3, 8));
    EXPECT_EQ(model->GetCurrentSetting().missionId, 3U);
    EXPECT_EQ(TakeRequests().size(), 2U);

    // This notice drops the stored settings without asking for new ones. After the notice ending
    // in 06, the same bytes lead to one new request.
    Push(10, "00 00 00 00 03");
    BoxMissionSetting setting;
    EXPECT_FALSE(model->GetMissionSetting(3, setting));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Push(10, "00 00 00 00 06");
    Push(10, "00 00 00 00 03");
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 33 03 00 01 00 00"));
    Push(10, "00 00 00 00 05");
    EXPECT_FALSE(model->IsOpen());
}

TEST_F(Mission, KeepsTheLatest31Messages)
{
    // Handed straight to the model, without the portal. With room for 31, the 32nd message pushes
    // out number 1, so the first one read is number 2.
    for (std::uint32_t number = 1; number <= 32; ++number)
        model->OnCommand(Command(6, BoxMissionPlayMsg{number, L""}));
    RunFrames();
    BoxMissionPlayMsg message;
    ASSERT_TRUE(model->GetPlayMsg(message));
    EXPECT_EQ(message.reserved, 2U);
}

} // namespace

} // namespace Kx2
