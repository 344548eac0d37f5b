#pragma once

#include "Desktop/Portal/Session.h"
#include "Desktop/Portal/Timers.h"
#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RoundRecords.h"

namespace Portal
{

/// One contest, held at one theme, and everyone's standing in it.
struct Contest
{
    struct Entrant
    {
        Kx2::PlayerInfo player;
        Kx2::RankingRoundCurScore round; ///< Round contests only, as is the next.
        Kx2::RoundScoreHistory rounds;
        std::int32_t monsterPoints = 0; ///< Against the present monster.
    };

    static constexpr std::int32_t HANDS_PER_ROUND = 5;
    static constexpr std::int32_t KEPT_ROUNDS = 3;

    std::uint32_t rankingId = 0;
    Theme theme;
    Kx2::RankingInfo info;
    std::vector<Kx2::ExAwardData> awards;
    std::vector<Kx2::ConditionData> conditions;
    std::vector<Entrant> entrants;

    Kx2::MonsterSetting monster; ///< Monster contests only, as are the next two.
    Kx2::MonsterLocation location;
    Timer nextMonster;

    [[nodiscard]] bool IsRunning() const;
    /// Enters the account, with no score, if it is new.
    Entrant& Enter(const Account& account);

    /// Those who have scored, best first.
    [[nodiscard]] std::vector<Kx2::PlayerInfo> Ranked() const;
    /// From 1; 0 without a score.
    [[nodiscard]] std::uint32_t RankOf(AccountId account) const;
    [[nodiscard]] Kx2::PlayerRankInfo DescribeRank(AccountId account) const;
    /// The player between the two neighbours; one without a score comes after the last of the ranked.
    [[nodiscard]] Kx2::PlayerRankOrder DescribeNeighbours(AccountId account) const;
    [[nodiscard]] std::vector<Kx2::ConditionDescription> DescribeConditions() const;
    [[nodiscard]] std::vector<Kx2::AwardDescription> DescribeAwards() const;
};

} // namespace Portal
