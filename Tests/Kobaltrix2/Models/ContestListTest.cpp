/*
 * Checks how the contest model gathers its list and the details of each contest, and in which
 * order it reports them. The fixture is itself the model's listener and appends each callback to
 * one string, so a single comparison covers the order, the repeats and the omissions. Two tests
 * use the portal's own contests; the last one silences the portal and pushes bytes.
 */
#include "Desktop/Portal/Features/Contests/ContestService.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageModel.h"
#include "PokerFixture.h"

namespace Kx2
{

namespace
{

class ContestList : public PokerFixture<55>, public PassMessageModelCallbacks
{
protected:
    // The model is a member with an initializer, so it exists before this body runs.
    ContestList() { model->SetCallBackDelegate(this); }

    void OnContestCompleted(std::uint32_t rankingId) override { heard += std::to_string(rankingId) + ' '; }
    void OnAllDone() override { heard += "done "; }
    void OnThemeStatNotify(const ThemeStatNotify&) override { heard += "notice "; }

    std::shared_ptr<PassMessageModel> model = manager.GetPassMessageModel();
    std::string heard;
};

TEST_F(ContestList, WalksEveryContestAndKeepsThoseWithConditions)
{
    // Without conditions, contest 102 is walked through but neither reported nor kept, which
    // leaves 101 and 103.
    portal.With<Portal::ContestService>([](auto& service) { service.Find(102)->conditions.clear(); });
    model->Start();
    alice.Settle();
    Queue(Command(21, ThemeStatNotify()));
    // What has arrived is not handled until frames run. The notice was queued last and so is heard
    // after "done".
    EXPECT_FALSE(model->IsFinished());
    RunFrames();
    EXPECT_TRUE(model->IsFinished());
    EXPECT_EQ(heard, "101 103 done notice ");

    ASSERT_EQ(model->GetCompletedList().size(), 2U);
    const PreRankingInfo& first = model->GetCompletedList().front();
    EXPECT_EQ(first.themeName, GetTheme(0).name);
    EXPECT_TRUE(first.info.begin < first.referenceTime && first.referenceTime < first.info.end);
    EXPECT_EQ(model->GetContestDetails(101).ranking.topPlayers[0].nickname, L"Vega");
}

TEST_F(ContestList, AskingTwiceInARowListsEachContestOnce)
{
    // While the portal stalls, both requests go out before an answer can come, so the second falls
    // into an unfinished walk.
    portal.CutNow(Portal::Door::BASE, Portal::Cut::STALL);
    model->Start();
    model->RequsetPreRankingInfo();
    portal.Resume(Portal::Door::BASE);
    RunFrames();
    EXPECT_EQ(heard, "101 102 103 done ");
    EXPECT_EQ(model->GetCompletedList().size(), 3U);
}

TEST_F(ContestList, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    // The year takes two bytes; month, day, hour, minute and second take one each, so 17 3B 3A is
    // 23:59:58. The leading blank lets it be appended to other hex text.
    const std::string date = " DE 07 07 1F 17 3B 3A";
    // Stops short of the contest's last field, a time, so that a bad and a good one can be put
    // behind the same bytes.
    const std::string allButTheTime = "01 00 00 00 01 01 00  05 00 00 00 01 00 74 09 00 00 00 01 00 00 01 00 6B "
                                      "01 00 01 00 00 00 02 00 00 00 01 00 63 01 00 44 00 03 00 00 00  01 01 00 4E 00" +
                                      date + date + " 02 00 00 00" + date + date +
                                      " 01 6E 00 00 00 78 00 00 00 82 00 00 00 8C 00 00 00";
    // 0D makes the month 13. The contest is refused with a trace message, and the same list with a
    // valid time is accepted afterwards.
    Push(1, allButTheTime + " DE 07 0D 01 00 00 00");
    EXPECT_TRUE(trace.Contains("Month number is out of range"));
    PushCutThenWhole(1, allButTheTime + date);

    PreRankingInfo contest;
    EXPECT_FALSE(model->GetPreRankingInfo(8, contest));
    ASSERT_TRUE(model->GetPreRankingInfo(9, contest));
    EXPECT_EQ(contest.themeName + contest.linkKey, "tk");
    EXPECT_THAT(contest.exAwards, ElementsAre(testing::FieldsAre(1, 2, "c", L"D", 3)));
    // 6E, 78, 82 and 8C, each in four bytes.
    EXPECT_THAT(contest.info.consumeScore.percents, ElementsAre(110, 120, 130, 140));

    Push(Command(2, std::uint32_t{9}, std::array<std::uint8_t, 74>{}));
    // The answers follow the order of the requests expected below: 2, 4, 3, 5 and then 6. Each of
    // these has an empty list, 00 00, before contest 9.
    for (const std::uint8_t type : {4, 3, 5})
        PushCutThenWhole(type, "01 00 00 00 01 00 00 09 00 00 00");
    PushCutThenWhole(6, "01 00 00 00 01 01 00  0A 00 00 00 14 00 00 00 00 00 00 00 00 00 00  09 00 00 00");
    // 37 is 55, the fixture's number; 07 00 counts the seven bytes after it: the command, its
    // content length 04 00, and contest 9.
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 37 07 00 02 04 00 09 00 00 00", "0A: 37 07 00 04 04 00 09 00 00 00",
                                            "0A: 37 07 00 03 04 00 09 00 00 00", "0A: 37 07 00 05 04 00 09 00 00 00",
                                            "0A: 37 07 00 06 04 00 09 00 00 00"));
    EXPECT_EQ(heard, "9 done ");

    // An empty list is finished at once and clears the contest kept before.
    Push(1, "02 00 00 00 01 00 00");
    EXPECT_TRUE(model->IsFinished() && model->GetCompletedList().empty());
}

} // namespace

} // namespace Kx2
