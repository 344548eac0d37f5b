/*
 * Exercises the contest rules as plain calls on values built in each test, with no portal, sign-in
 * or screen. The standings keep state between updates, so their test feeds one object twice, while
 * the award, period and final attack rules take their data as arguments. The numbers sit at the
 * borders: ranks outside the tiers, the exact ends of a period, and zero life.
 */
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Lobby/Contest/ContestStandings.h"

#include <gtest/gtest.h>

using namespace KxMobile;
using Kx2::FinalAttackBonus;
using Vaskor::DateTime;

namespace
{

TEST(ContestRules, NeighboursAreTheLastListedOnEitherSideOfTheNickname)
{
    ContestStandings standings;
    // The nickname is matched by exact case, so "me" with 80 is a rival. Behind gives 50 and not
    // 60 because the last listed lower place wins, and Tie, sharing rank 3, is on neither side.
    standings.Update(
        {1, {{1, 90, L"A"}, {2, 80, L"me"}, {3, 70, L"Me"}, {3, 70, L"Tie"}, {4, 60, L"B"}, {5, 50, L"C"}}}, L"Me");
    EXPECT_EQ(standings.own.rank, 3);
    EXPECT_EQ(standings.ahead.score, 80);
    EXPECT_EQ(standings.behind.score, 50);

    standings.Update({}, L"Me");
    EXPECT_EQ(standings.own.GetRankString(), "3") << "The last known place stays";
    EXPECT_EQ(standings.ahead.GetRankString(), "--");
    EXPECT_EQ(standings.behind.GetScoreString(), "--");
}

TEST(ContestRules, ARankEarnsItsTierOrElseSeesTheBest)
{
    // The best tier is listed second, so taking the first one for ranks 0, 4 and -1 would give 10.
    const std::vector<Kx2::ExAwardData> tiers{{2, 3, Kx2::PrizeCode::DIAMOND, L"", 10},
                                              {1, 1, Kx2::PrizeCode::LUMCOIN, L"", 5000}};
    for (const auto& [rank, isBiggest, count] :
         {std::tuple{0, true, 5000U}, {1, false, 5000U}, {3, false, 10U}, {4, true, 5000U}, {-1, true, 5000U}})
    {
        Kx2::ExAwardData award;
        EXPECT_EQ(IsBiggestAward(tiers, rank, award), isBiggest) << rank;
        EXPECT_EQ(award.count, count) << rank;
    }
    Kx2::ExAwardData none;
    EXPECT_TRUE(IsBiggestAward({}, 1, none));
    EXPECT_EQ(none.prizeCode, "");
}

TEST(ContestRules, ScoresMultiplyStrictlyInsideAPeriodWithAMultiplier)
{
    const DateTime from(2030, 1, 2, 3, 4);
    const DateTime inside(2030, 1, 2, 3, 4, 1);
    const DateTime to(2030, 11, 12, 13, 14);
    EXPECT_TRUE(IsInScoreMultipleTime({2, from, to}, inside));
    EXPECT_FALSE(IsInScoreMultipleTime({2, from, to}, from));
    EXPECT_FALSE(IsInScoreMultipleTime({2, from, to}, to));
    EXPECT_FALSE(IsInScoreMultipleTime({1, from, to}, inside));

    EXPECT_EQ(ScoreMultipleText({2, from, to}), "01/02 03:04 ~ 11/12 13:14");
    EXPECT_EQ(ScoreMultipleText({1, from, to}), "--:-- ~ --:--");
    EXPECT_EQ(ScoreMultipleText({.multiple = 2}), "--:-- ~ --:--");
}

TEST(ContestRules, TheFinalAttackPaysTheShareWithItsBonusAndNothingForAMonsterWithoutLife)
{
    const auto award = [](std::uint32_t life, FinalAttackBonus bonus, std::int64_t points) {
        return FinalAttackAward({.totalLife = life, .totalAward = 5000, .bonusKind = bonus, .bonusValue = 3}, points);
    };
    // 290 of 1000 life earns 290 / 1000 * 5000 = 1450, which the bonus then turns into 1450 * 3 or
    // 1450 + 3.
    EXPECT_EQ(award(1000, FinalAttackBonus::NONE, 290), 1450);
    EXPECT_EQ(award(1000, FinalAttackBonus::MULTIPLY, 290), 4350);
    EXPECT_EQ(award(1000, FinalAttackBonus::ADD, 290), 1453);
    // With no life there is no share, and the added 3 is not paid either.
    EXPECT_EQ(award(0, FinalAttackBonus::ADD, 290), 0);
    // The product lies far above the signed 32-bit maximum and is held there.
    EXPECT_EQ(award(1, FinalAttackBonus::NONE, 0xFFFFFFFF), 0x7FFFFFFF);
    EXPECT_EQ(MonsterShare({.totalAward = 5000}, 290), 0);
    EXPECT_EQ(RemainingLife({.currentLife = 11, .totalLife = 10}), 0U);
}

} // namespace
