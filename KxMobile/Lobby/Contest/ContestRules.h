#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"

namespace Kx2
{
class IUserClient;
}

// What the contest panels work out from a contest's records.
namespace KxMobile
{

/// Whether scores count several times at that moment. The period's first and last instants are outside it.
[[nodiscard]] bool IsInScoreMultipleTime(const Kx2::ScoreMultipleData& period, Vaskor::DateTime now);
/// "12/24 18:00 ~ 12/24 20:00", or dashes when there is no such period.
[[nodiscard]] std::string ScoreMultipleText(const Kx2::ScoreMultipleData& period);

/// The percentage at which the player's scores count, or "~" in a contest that takes no account of recharging.
[[nodiscard]] std::string RechargeScoreText(const Kx2::ConsumeScoreSetting& setting, const Kx2::IUserClient* player);

/// Finds the tier that a rank earns, and answers false. Failing that it answers true, with the tier of the best ranks
/// if there is any.
bool IsBiggestAward(std::vector<Kx2::ExAwardData> tiers, std::int32_t rank, Kx2::ExAwardData& award);

/// The life that the monster has left.
[[nodiscard]] std::uint32_t RemainingLife(const Kx2::MonsterSetting& monster);
/// A player's share of a monster's award, in proportion to the points; 0 for a monster without life.
[[nodiscard]] std::int32_t MonsterShare(const Kx2::MonsterSetting& monster, std::int64_t points);
/// The share with the bonus of the final attack.
[[nodiscard]] std::int64_t FinalAttackAward(const Kx2::MonsterSetting& monster, std::int64_t points);

} // namespace KxMobile
