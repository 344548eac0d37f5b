/*
 * Plays hands at a real table and checks the contest icon, the panel that opens while the icon is
 * held, and the announcements of fallen monsters. A test sets up the portal's contests first and
 * then sits down, since the table learns of them from there. Later changes come from scores and
 * finished hands, or from Tell, which sends a command as the ranking service would. ReadPanel
 * holds the icon, gathers the texts and lets go, so it also takes up game time.
 */
#include "KxMobile/Lobby/Contest/RankingPanel.h"
#include "ContestFixture.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterCountDownBadge.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterFinalAttackPanel.h"

using namespace KxMobile;
using namespace ResourceNames;
using Kx2::Command;
using Kx2::RankingCommand;
using testing::AllOf;
using testing::HasSubstr;

namespace
{

class ContestIcon : public Testing::ContestFixture
{
protected:
    ContestIcon() { SeatCallingBots({1}); }

    void SitAndWait()
    {
        Sit();
        ASSERT_TRUE(AwaitMyTurn());
    }

    void FoldToTheNextHand()
    {
        ASSERT_TRUE(FinishHand([this] { Click(BUTTON_FOLD); }));
        ASSERT_TRUE(AwaitMyTurn());
    }

    // The move leads through the lobby stage, so it is complete once the new table gives her the
    // turn.
    void ChangeTable()
    {
        Click(BUTTON_CHANGE_TABLE);
        ASSERT_NE(AwaitBox(), "");
        ConfirmBox();
        ASSERT_TRUE(StepUntilStage(STAGE_LOBBY));
        ASSERT_TRUE(AwaitMyTurn());
    }

    // Looked up at every call and not kept, since ChangeTable leaves the stage that the panel
    // belongs to.
    [[nodiscard]] RankingPanel& Panel() const { return The<RankingPanel>(); }
};

TEST_F(ContestIcon, ShowsOnlyAtAQualifyingBlindWhileTheContestLasts)
{
    Change(ACCUMULATION, [](Portal::Contest& contest) { contest.conditions = {{.low = 101, .high = 500}}; });
    SitAndWait();
    EXPECT_FALSE(Icon());

    // The table's blind is 100: the range from 101 shuts it out, and 100 to 100 lets it in, so
    // both ends count.
    Change(ACCUMULATION, [](Portal::Contest& contest) { contest.conditions = {{.low = 100, .high = 100}}; });
    Panel().RequestList();
    EXPECT_TRUE(StepUntil([&] { return Icon(); }, 5));

    GetPortal().With<Portal::RankingService>([](Portal::RankingService& service) { service.Finish(ACCUMULATION); });
    Digest();
    EXPECT_FALSE(Icon());
}

TEST_F(ContestIcon, AccumulatedScoreMovesWithEachHandAndSurvivesATableChange)
{
    // 145 lies between the rivals' 150 and 40, which makes her fourth. The folded hand adds 10,
    // and 155 passes 150, which makes her third.
    Score(ACCUMULATION, 145);
    SitAndWait();
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("Starlight Cup|"), HasSubstr("--:-- ~ --:--|Top-up bonus:|~|"),
                                   HasSubstr("Top prize|5000 coins|"),
                                   HasSubstr("Rank:|4|Score:|145 pts|Ahead:|150 pts|Behind:|40 pts|")));
    EXPECT_FALSE(Board()) << "Letting go anywhere closes it";
    EXPECT_EQ(shell.Last("SendEvent").Text(2), "Play_ContestIcon");

    ASSERT_TRUE(FinishHand([this] { Click(BUTTON_FOLD); }));
    EXPECT_FALSE(Icon()) << "It makes way for the winner";
    ASSERT_TRUE(AwaitMyTurn());
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("Your prize|10 diamonds|"),
                                   HasSubstr("Rank:|3|Score:|155 pts|Ahead:|350 pts|Behind:|150 pts|")));

    ChangeTable();
    EXPECT_THAT(ReadPanel(), HasSubstr("Rank:|3|"));
    EXPECT_EQ(Panel().GetPlayerRank(), 3);
}

TEST_F(ContestIcon, RoundContestCountsTheHandsOfTheRound)
{
    Stage({ROUND});
    SitAndWait();
    // No round is finished, so the score is still "--" and she stands behind all four rivals.
    // Points of the current round show separately under "So far".
    EXPECT_THAT(ReadPanel(), HasSubstr("Rank:|5|Score:|--|Ahead:|40 pts|Behind:|--|Round:|1/5|So far:|0 pts|"));
    FoldToTheNextHand();
    EXPECT_THAT(ReadPanel(), HasSubstr("Round:|2/5|So far:|10 pts|"));
    ChangeTable();
    // The hand and the points are left open here; the check is that the panel is back with the
    // same contest.
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("Best Rounds|"), HasSubstr("/5|So far:|")));
}

TEST_F(ContestIcon, MonsterLosesLifeWithEachHand)
{
    Stage({MONSTER});
    Score(MONSTER, 240);
    SitAndWait();
    FoldToTheNextHand();
    // The 240 points and 10 for the hand make 250, which leaves 750 of 1000. The dots stand for
    // the "|" between the texts, which a regular expression would read as "or".
    EXPECT_THAT(ReadPanel(), testing::ContainsRegex("Time left.7[12] : .. : ...Your favour.250.Left to win.750 / 1000."
                                                    "Your share.1,250 coins.Total award.5,000 coins"));
    ChangeTable();
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("Comet Chase|"), HasSubstr(" / 1000|")));

    // Half the life gives half of 388, which is 194. With 1 of 1,000,000 left the bar stops at its
    // least width of 29, and a total of 0 gives 29 too instead of a division by zero.
    for (const auto& [taken, total, width] :
         {std::tuple{0U, 1000U, 388}, {500U, 1000U, 194}, {999'999U, 1'000'000U, 29}, {0U, 0U, 29}})
    {
        Tell({RankingCommand::MONSTER_SETTING, Kx2::MonsterSetting{MONSTER, 9, 1, taken, total}});
        Panel().SetIsShowRankingPanel(true);
        EXPECT_EQ(ThePicture("SpecialContest_Bar.9.png").getContentSize().width, width);
        EXPECT_EQ(TheText("Your share").getOpacity(), Engine::OPAQUE);
    }
}

TEST_F(ContestIcon, FallenMonstersAreAnnouncedInTurnAndTheNextIsCountedDown)
{
    Stage({MONSTER});
    SitAndWait();
    Score(MONSTER, 300);
    // 300 and 700 use up the monster's 1000, which brings the first announcement. The command
    // below adds a second.
    Score(MONSTER, 700, Portal::TestPortal::BOB);
    Tell({RankingCommand::MONSTER_FINAL_ATTACK,
          Kx2::MonsterFinalAttack{MONSTER, GetPortal().GetAccount("alice").id, L"Alice", 1, 0, 400, L""}});
    Panel().UpdateRankingData();
    EXPECT_TRUE(Find<MonsterCountDownBadge>());
    EXPECT_THAT(ReadPanel(), HasSubstr("Your favour|--|Left to win|--|Your share|--|Total award|--|"));

    // Asked for twice, the announcements still come one after the other. The first shows her
    // share, 5,000 * 300 / 1000 = 1,500 coins, and a tap brings the next.
    Panel().ShowMonsterFinalAttack();
    Panel().ShowMonsterFinalAttack();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Alice", "courted Little Star", "1,500 coins"}));
    Tap(DESIGN_SIZE.pointAt({0.5, 0.5}));
    StepSeconds(0.3);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"won Little Star's heart", "4,000 coins"}));
    Tap(DESIGN_SIZE.pointAt({0.5, 0.5}));
    StepSeconds(0.3);
    EXPECT_FALSE(Find<MonsterFinalAttackPanel>());

    // A monster on stage again ends the count-down at the next update.
    Tell({RankingCommand::MONSTER_LOCATION, Kx2::MonsterLocation{MONSTER, 0, Kx2::MonsterState::ON_STAGE}});
    Panel().UpdateRankingData();
    EXPECT_FALSE(Find<MonsterCountDownBadge>());
}

TEST_F(ContestIcon, AnotherContestGetsAPanelOfItsOwnAndTheOldOneHearsNoMore)
{
    Stage({ROUND, MONSTER});
    Change(MONSTER, [](Portal::Contest& contest) {
        // The contest that began first is the one shown. The monster starts with 2020, gives way
        // to the round contest at 2019, and comes back at 2018.
        contest.info.begin = {2020, 1, 1};
        contest.location.state = Kx2::MonsterState::COUNT_DOWN;
    });
    SitAndWait();
    Panel().UpdateRankingData();
    ASSERT_TRUE(Find<MonsterCountDownBadge>());

    const auto bringForward = [&](Kx2::RankingType type, std::uint32_t id, int year) {
        Tell({RankingCommand::INFO, Kx2::RankingInfo{.type = type, .begin = {year, 1, 1}}, id});
    };
    bringForward(Kx2::RankingType::ROUND, ROUND, 2019);
    EXPECT_FALSE(Find<MonsterCountDownBadge>());
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("Best Rounds|"), HasSubstr("Round:|1/5|"), Not(HasSubstr("favour"))));
    // The monster's model lives on, and would tell its listener of this.
    Tell({RankingCommand::MONSTER_LIFE, Kx2::MonsterLife{MONSTER, 1, 5}});

    bringForward(Kx2::RankingType::MONSTER, MONSTER, 2018);
    EXPECT_THAT(ReadPanel(), HasSubstr("Comet Chase|"));
}

// The icon still answers to holding and reports its event, but no board opens, so ReadPanel finds
// no texts.
TEST_F(ContestIcon, ATicketContestHasAnIconButNoPanel)
{
    Change(ACCUMULATION, [](Portal::Contest& contest) { contest.info.type = Kx2::RankingType::TICKET; });
    SitAndWait();
    EXPECT_EQ(ReadPanel(), "");
    EXPECT_EQ(shell.Last("SendEvent").Text(2), "Play_ContestIcon");
}

TEST_F(ContestIcon, DoubleScoresLightTheRibbonAndFlashAfterFortySeconds)
{
    Change(ACCUMULATION, AddBonuses);
    SitAndWait();
    EXPECT_THAT(ReadPanel(), HasSubstr("01/02 03:04 ~ 12/24 20:30|Top-up bonus:|100%|"));
    EXPECT_TRUE(FindPicture(RIBBON_RANK.normal));

    // The button's picture has one child as a rule; a second one is the flash.
    const auto hasFlash = [&] { return ThePicture(ResourceNames::BUTTON_RANK.normal).getChildrenCount() > 1; };
    // One long frame of 30 seconds stays below forty even with the time that ReadPanel took. The
    // next 10 seconds pass the mark.
    StepOneFrameOf(30'000);
    EXPECT_FALSE(hasFlash());
    StepOneFrameOf(10'000);
    EXPECT_TRUE(hasFlash());

    // An empty multiple ends the double scores, which must put out the ribbon and stop the
    // scheduled flash.
    Tell({RankingCommand::SCORE_MULTIPLE, Kx2::RankingInfoScoreMultipleDataOnly{ACCUMULATION, {}}});
    EXPECT_TRUE(StepUntil([&] { return Icon(); })) << "Her turn has timed out, so it is back with the next hand";
    EXPECT_FALSE(FindPicture(RIBBON_RANK.normal));
    EXPECT_FALSE(Panel().isScheduled("RankinButtonEffect"));
}

} // namespace
