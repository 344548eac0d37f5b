/*
 * Holds settings and points by monster id, and a queue of final attacks that readers take one at a
 * time. RankingRouter fills these members directly as a friend, while SetLife and TakeBack adjust
 * records that already exist and never create one.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/MonsterStandings.h"

#include "Kobaltrix2/UserClient/Models/Ranking/Score.h"

namespace Kx2
{

MonsterSetting MonsterStandings::GetMonsterSetting() const
{
    // The map is ordered by id, so the newest monster is the one with the highest id: of 3 and 5,
    // this gives 5, whichever arrived last.
    return m_settings.empty() ? MonsterSetting() : m_settings.rbegin()->second;
}

bool MonsterStandings::GetMonsterFinalAttack(MonsterFinalAttack& attack, MonsterSetting& setting)
{
    if (m_finalAttacks.empty())
        return false;
    // The attack leaves the queue before its monster is looked up, so a false result for an
    // unknown monster still fills the attack and uses it up.
    attack = std::move(m_finalAttacks.front());
    m_finalAttacks.pop_front();
    const auto found = m_settings.find(attack.monsterId);
    if (found == m_settings.end())
        return false;
    setting = found->second;
    return true;
}

MonsterAttackPoint MonsterStandings::GetMonsterPlayerAttackPoint() const
{
    return m_points.empty() ? MonsterAttackPoint() : m_points.rbegin()->second;
}

std::int32_t MonsterStandings::GetMonsterPlayerScore(std::uint32_t monsterId) const
{
    const auto found = m_points.find(monsterId);
    return found == m_points.end() ? 0 : found->second.points.score;
}

bool MonsterStandings::GetMonsterAttackHistoryList(std::vector<MonsterAttackHistory>& history) const
{
    history = m_attacks;
    return !history.empty();
}

bool MonsterStandings::SetLife(const MonsterLife& life)
{
    const auto found = m_settings.find(life.monsterId);
    if (found == m_settings.end())
        return false;
    found->second.currentLife = life.currentLife;
    return true;
}

void MonsterStandings::TakeBack(const MonsterAttackPoint& points)
{
    // The subtraction is done in 64 bits so that it cannot overflow before ToScore; 50 less 20
    // hands it 30.
    if (const auto found = m_points.find(points.monsterId); found != m_points.end())
        found->second.points.score = ToScore(std::int64_t{found->second.points.score} - points.points.score);
}

} // namespace Kx2
