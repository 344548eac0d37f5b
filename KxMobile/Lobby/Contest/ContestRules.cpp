/*
 * Turns contest records into the texts and amounts that the panels show. The functions keep no
 * state, and missing players, empty tier lists and monsters without life have defined results.
 * FinalAttackAward builds on MonsterShare, so a change in how shares are rounded reaches both.
 */
#include "KxMobile/Lobby/Contest/ContestRules.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"
#include "Kobaltrix2/UserClient/Models/Ranking/Score.h"
#include "Vaskor/Text/Sprintf.h"

using Kx2::Poker::PokerCommon;
using Vaskor::DateTime;

namespace KxMobile
{

bool IsInScoreMultipleTime(const Kx2::ScoreMultipleData& period, DateTime now)
{
    return period.multiple > 1 && period.from < now && now < period.to;
}

std::string ScoreMultipleText(const Kx2::ScoreMultipleData& period)
{
    // Only the year is compared, so a start anywhere in the last representable year counts as no
    // period.
    if (period.multiple <= 1 || period.from.Year() == DateTime::MaxValue().Year())
        return "--:-- ~ --:--";
    const auto format = [](DateTime time) {
        return Vaskor::Sprintf("%02u/%02u %02u:%02u", time.Month(), time.Day(), time.Hour(), time.Minute());
    };
    return format(period.from) + " ~ " + format(period.to);
}

std::string RechargeScoreText(const Kx2::ConsumeScoreSetting& setting, const Kx2::IUserClient* player)
{
    if (setting.kind == Kx2::ConsumeScoreKind::NONE)
        return "~";
    // Without a player the percentage is that of an empty recharge record.
    const auto recharge = player ? player->GetContestRecharge() : Kx2::ContestRecharge();
    return Vaskor::Sprintf("%d%%", PokerCommon::GetConsumeLevelPercent(setting, recharge, 0));
}

bool IsBiggestAward(std::vector<Kx2::ExAwardData> tiers, std::int32_t rank, Kx2::ExAwardData& award)
{
    // Leaves `award` as the caller passed it.
    if (tiers.empty())
        return true;
    // `tiers` is a copy, so sorting leaves the caller's list alone. The fallback below relies on
    // the best tier coming first.
    PokerCommon::SortExAward(tiers);
    const auto place = static_cast<std::uint32_t>(rank);
    // Both bounds are inclusive. With tiers 1-1 and 2-10, rank 5 earns the second; rank 11 earns
    // none and gets the first tier with true.
    const auto earned = std::ranges::find_if(
        tiers, [place](const Kx2::ExAwardData& tier) { return tier.rankFrom <= place && place <= tier.rankTo; });
    award = earned == tiers.end() ? tiers.front() : *earned;
    return earned == tiers.end();
}

std::uint32_t RemainingLife(const Kx2::MonsterSetting& monster)
{
    // currentLife counts up towards totalLife: 30 of 100 leaves 70. The cap keeps 130 of 100 from
    // wrapping below zero.
    return monster.totalLife - std::min(monster.currentLife, monster.totalLife);
}

std::int32_t MonsterShare(const Kx2::MonsterSetting& monster, std::int64_t points)
{
    // In whole numbers, so that the screen never shows a coin less than is paid.
    if (monster.totalLife == 0)
        return 0;
    // Multiplying first keeps the precision: 50 points, an award of 1000 and a life of 300 give
    // 50000 / 300 = 166, where dividing first would give 0. The product is formed in 64 bits.
    return Kx2::ToScore(std::int64_t{Kx2::ToScore(points)} * monster.totalAward / monster.totalLife);
}

std::int64_t FinalAttackAward(const Kx2::MonsterSetting& monster, std::int64_t points)
{
    // Returns before the bonus, since ADD would otherwise pay its value on a share of 0.
    if (monster.totalLife == 0)
        return 0;
    const std::int64_t share = MonsterShare(monster, points);
    switch (monster.bonusKind)
    {
    case Kx2::FinalAttackBonus::MULTIPLY:
        return share * monster.bonusValue;
    case Kx2::FinalAttackBonus::ADD:
        return share + monster.bonusValue;
    default:
        return share;
    }
}

} // namespace KxMobile
