#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"

#include <deque>
#include <map>

namespace Kx2
{

/// What a model knows of a monster contest. Engine thread only.
class MonsterStandings
{
public:
    [[nodiscard]] MonsterLocation GetMonsterLocation() const { return m_location; }
    /// Of the newest monster; all zero before the first.
    [[nodiscard]] MonsterSetting GetMonsterSetting() const;

    /// Takes the oldest final attack. False if there is none, or if its monster is unknown.
    bool GetMonsterFinalAttack(MonsterFinalAttack& attack, MonsterSetting& setting);

    /// Against the newest monster that the player has points for; empty if there is none.
    [[nodiscard]] MonsterAttackPoint GetMonsterPlayerAttackPoint() const;
    [[nodiscard]] std::int32_t GetMonsterPlayerScore() const { return GetMonsterPlayerAttackPoint().points.score; }
    [[nodiscard]] std::int32_t GetMonsterPlayerScore(std::uint32_t monsterId) const;

    /// Whether there is any.
    bool GetMonsterAttackHistoryList(std::vector<MonsterAttackHistory>& history) const;

private:
    friend class RankingRouter;

    /// False if the monster is unknown.
    bool SetLife(const MonsterLife& life);
    void TakeBack(const MonsterAttackPoint& points);

    MonsterLocation m_location;
    std::map<std::uint32_t, MonsterSetting> m_settings;
    std::map<std::uint32_t, MonsterAttackPoint> m_points;
    std::deque<MonsterFinalAttack> m_finalAttacks;
    std::vector<MonsterAttackHistory> m_attacks;
};

} // namespace Kx2
