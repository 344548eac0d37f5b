/*
 * Puts a PokerRankingPanel on a live table and checks its texts, its life bar and its sum of money
 * as contests change. SitWith seats Alice, retires the table's own panel and connects the new one
 * to the game client's ranking model. Follow then switches that model to a contest and refreshes
 * the panel, so it can be called again for another kind. Scores are made in the portal and reach
 * the panel through the listener and the model.
 */
#include "KxMobile/Lobby/Contest/PokerRankingPanel.h"
#include "../ContestFixture.h"
#include "Kobaltrix2/UserClient/Models/GamePassListener.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterCountDownBadge.h"
#include "KxMobile/Lobby/Contest/RankingPanel.h"

using namespace KxMobile;
using Kx2::RankingCommand;
using testing::AllOf;
using testing::HasSubstr;

namespace
{

constexpr char PIC_LIFE_BAR[] = "SpecialContest_Bar.9.png";

/// The panel in place of the table's own, on the game client's single-contest model.
class PokerRanking : public Testing::ContestFixture
{
protected:
    void SitWith(std::uint32_t id)
    {
        SeatCallingBots({1});
        Sit();
        ASSERT_TRUE(AwaitMyTurn());
        // Takes the table's own panel out of play before the new one stands in its place.
        The<RankingPanel>().OnLeaveGame();

        UserApplication& hub = UserApplication::sharedUserApplication();
        model = hub.GetGameClient(UserApplication::GAME_SLOT)->RequireRankingModel();
        // Has to listen before Follow asks for a contest, because the answers reach the model
        // through it. The callback holds its own share of the model.
        m_listener.emplace(hub.GetUserClient(), Kx2::RANKING_PASS_TYPE);
        m_listener->Start([contest = model](const Kx2::Command& command) { contest->OnCommand(command); });

        panel = Scene().add(Engine::makeRef<PokerRankingPanel>(model, Engine::Point(0.364, 0.858)), 1);
        panel->setPlayerNickname(L"Alice");
        panel->SetIsShowRankingIcon(true);
        Follow(id);
    }

    // The contest is staged before the model asks for it. The answers are digested before
    // UpdateRankingData, which works on what the model then holds.
    void Follow(std::uint32_t id)
    {
        Stage({id});
        model->SetRankingListInfo({.rankingId = id});
        model->RequestStart();
        Digest();
        panel->UpdateRankingData();
        Digest();
    }

    void Look(const std::string& name)
    {
        Hold();
        SaveScreenshot("poker-ranking-" + name);
        LetGo();
    }

    std::shared_ptr<Kx2::RankingModel> model;
    PokerRankingPanel* panel = nullptr;

private:
    std::optional<Kx2::GamePassListener> m_listener;
};

TEST_F(PokerRanking, ShowsTheStandingsAndIsRebuiltForAnotherKind)
{
    Change(ACCUMULATION, [](Portal::Contest& contest) {
        AddBonuses(contest);
        contest.awards = {{1, 3, "00030001", L" bars of gold", 2}};
    });
    // With the bonuses on, these 100 points stand as 200. That lies between the rivals' 350 and
    // 150, so she is third and within the award for places 1 to 3.
    Score(ACCUMULATION, 100);
    ASSERT_NO_FATAL_FAILURE(SitWith(ACCUMULATION));
    EXPECT_TRUE(FindPicture(ResourceNames::RIBBON_RANK.normal));
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("100%|Starlight Cup|Your prize|2 bars of gold|"),
                                   testing::EndsWith("Rank:|3|Score:|200 pts|Ahead:|350 pts|Behind:|150 pts|")));
    EXPECT_EQ(panel->GetPlayerRank(), 3);
    // False means that there is no sum to show, as here in a contest without a monster.
    EXPECT_FALSE(panel->SetMoney(&Scene(), 1));

    Score(ROUND, 50);
    Follow(ROUND);
    EXPECT_THAT(ReadPanel(), AllOf(HasSubstr("Best Rounds|"), HasSubstr("Round:|2/5|So far:|50 pts|")));
    Look("round");

    panel->OnLeaveGame();
    Step();
    EXPECT_FALSE(Icon());
}

TEST_F(PokerRanking, FollowsAMonsterFromFullLifeToTheCountDown)
{
    ASSERT_NO_FATAL_FAILURE(SitWith(MONSTER));
    EXPECT_FALSE(panel->SetMoney(&Scene(), 0));
    EXPECT_TRUE(FindText("0 coins"));
    EXPECT_EQ(ThePicture(PIC_LIFE_BAR).getContentSize().width, 388);

    Score(MONSTER, 250);
    Digest();
    // 250 of 1000 lives are gone, so the bar is 388 * 750 / 1000 = 291 wide.
    EXPECT_EQ(ThePicture(PIC_LIFE_BAR).getContentSize().width, 291);
    EXPECT_TRUE(panel->SetMoney(&Scene(), 0));
    // Her share is 5,000 * 250 / 1000 = 1,250 coins. The number closes a tenth of the gap each
    // frame: 125 first, then 125 + 112 = 237.
    for (const char* text : {"125 coins", "237 coins"})
    {
        Step();
        EXPECT_TRUE(FindText(text)) << text;
    }
    EXPECT_TRUE(StepUntil([&] { return FindText("1,250 coins"); }, 2));
    SaveScreenshot("poker-ranking-share");
    EXPECT_THAT(ReadPanel(), HasSubstr("Your favour|250|Left to win|750 / 1000|"));
    Look("monster");

    // Bob's 750 and her 250 make up the full 1000, so the monster falls.
    Score(MONSTER, 750, Portal::TestPortal::BOB);
    Digest();
    EXPECT_FALSE(panel->SetMoney(&Scene(), 0));
    EXPECT_FALSE(FindText("1,250 coins"));
    EXPECT_FALSE(FindPicture(PIC_LIFE_BAR));
    EXPECT_TRUE(Find<MonsterCountDownBadge>());
    EXPECT_EQ(ReadPanel(), "") << "It stays shut until the next monster";
    SaveScreenshot("poker-ranking-count-down");

    panel->ShowMonsterFinalAttack();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"courted Little Star", "1,250 coins"}));
}

TEST_F(PokerRanking, AMonsterWithoutLifeSharesNothingAndADeadPanelHearsNothing)
{
    Score(MONSTER, 250);
    // A share is worked out against the total life, so a total of 0 has to give 0 coins.
    Change(MONSTER, [](Portal::Contest& contest) { contest.monster.totalLife = 0; });
    ASSERT_NO_FATAL_FAILURE(SitWith(MONSTER));
    EXPECT_FALSE(panel->SetMoney(&Scene(), 0));
    EXPECT_TRUE(FindText("0 coins"));

    const Engine::WeakRef<PokerRankingPanel> gone(panel);
    panel->removeFromParent();
    // Makes sure that the panel is really destroyed, and not just off the screen, before the model
    // gets news.
    ASSERT_FALSE(gone.get());
    Tell({RankingCommand::MONSTER_LIFE, Kx2::MonsterLife{MONSTER, 1, 5}});
    model->CommandProcess();
    EXPECT_EQ(model->GetMonsterSetting().currentLife, 5U);
}

} // namespace
