/*
 * Works out the standings of one contest from its list of entrants. Ranked filters and sorts them
 * afresh on every call, and RankOf, DescribeRank and DescribeNeighbours build on it, so no rank is
 * stored that could go stale after a score changes.
 */
#include "Desktop/Portal/Features/Contests/Contest.h"

#include "Vaskor/Text/Sprintf.h"

#include <algorithm>

namespace Portal
{

bool Contest::IsRunning() const
{
    // The beginning counts as running and the end does not, so setting the end to the present
    // moment stops the contest at once.
    const auto now = Vaskor::DateTime::Now();
    return info.begin <= now && now < info.end;
}

Contest::Entrant& Contest::Enter(const Account& account)
{
    const auto found =
        std::ranges::find_if(entrants, [&](const Entrant& entrant) { return entrant.player.accountId == account.id; });
    if (found != entrants.end())
        return *found;
    // The new entrant may make the vector reallocate, so a reference from an earlier call must not
    // be used after this one.
    return entrants.emplace_back(Entrant{.player = {account.id, Vaskor::WidenString(account.nickname)},
                                         .round = {.totalTurns = HANDS_PER_ROUND},
                                         .rounds = {.keptRounds = KEPT_ROUNDS}});
}

std::vector<Kx2::PlayerInfo> Contest::Ranked() const
{
    std::vector<Kx2::PlayerInfo> players;
    for (const Entrant& entrant : entrants)
    {
        if (entrant.player.score > 0)
            players.push_back(entrant.player);
    }
    // Stable, so among equal scores the one who entered first ranks higher; equal scores still get
    // ranks of their own.
    std::ranges::stable_sort(players, std::greater(), &Kx2::PlayerInfo::score);
    return players;
}

std::uint32_t Contest::RankOf(AccountId account) const
{
    const auto players = Ranked();
    const auto found = std::ranges::find(players, account, &Kx2::PlayerInfo::accountId);
    return found == players.end() ? 0 : static_cast<std::uint32_t>(found - players.begin() + 1);
}

Kx2::PlayerRankInfo Contest::DescribeRank(AccountId account) const
{
    const auto players = Ranked();
    Kx2::PlayerRankInfo standing;
    // Copies no more than either side holds; with fewer ranked players, the remaining places keep
    // their default values.
    std::copy_n(players.begin(), std::min(players.size(), standing.players.size()), standing.players.begin());
    standing.rank = RankOf(account);
    // Ranks start at 1 and the index at 0, so the player ahead of rank 3 is at index 1. The first
    // and the unranked have nobody ahead to report.
    if (standing.rank > 1)
        standing.scoreBefore = players[standing.rank - 2].score;
    return standing;
}

Kx2::PlayerRankOrder Contest::DescribeNeighbours(AccountId account) const
{
    const auto players = Ranked();
    const auto count = static_cast<std::int32_t>(players.size());
    const auto own = static_cast<std::int32_t>(RankOf(account));
    Kx2::PlayerRankOrder order{.rankingId = rankingId};
    for (std::int32_t rank = 1; rank <= count; ++rank)
    {
        const auto& player = players[static_cast<std::size_t>(rank - 1)];
        // With own rank 2 of 4 this takes ranks 1, 2 and 3. Without a rank it takes just the last,
        // 4, and the player follows below as 5 with score 0, if entered.
        if (own == 0 ? rank == count : std::abs(rank - own) <= 1)
            order.ranks.push_back({rank, static_cast<std::int32_t>(player.score), player.nickname});
    }
    // The game tells ahead from behind by the player's own rank.
    const auto entrant =
        std::ranges::find(entrants, account, [](const Entrant& each) { return each.player.accountId; });
    if (own == 0 && entrant != entrants.end())
        order.ranks.push_back({count + 1, 0, entrant->player.nickname});
    return order;
}

std::vector<Kx2::ConditionDescription> Contest::DescribeConditions() const
{
    std::vector<Kx2::ConditionDescription> descriptions;
    for (const auto& condition : conditions)
        descriptions.push_back({.text = condition.text});
    return descriptions;
}

std::vector<Kx2::AwardDescription> Contest::DescribeAwards() const
{
    std::vector<Kx2::AwardDescription> descriptions;
    for (const auto& award : awards)
        descriptions.push_back({.title = Vaskor::Sprintf(L"Ranks %u to %u", award.rankFrom, award.rankTo),
                                .text = Vaskor::Sprintf(L"%u%ls", award.count, award.description)});
    return descriptions;
}

} // namespace Portal
