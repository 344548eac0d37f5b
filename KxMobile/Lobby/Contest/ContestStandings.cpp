/*
 * Finds the player and the neighbours in a ranking list by nickname, and turns ranks and scores
 * into text.
 */
#include "KxMobile/Lobby/Contest/ContestStandings.h"

#include "KxMobile/Lobby/ResourceNames/Contest.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/FillTemplate.h"

#include <algorithm>

using namespace ResourceNames;

namespace KxMobile
{

std::string RankScoreInfo::GetRankString() const
{
    return rank > 0 ? std::to_string(rank) : TEXT_NO_FIGURE;
}

std::string RankScoreInfo::GetScoreString() const
{
    return score > 0 ? ScoreText(score) : TEXT_NO_FIGURE;
}

void ContestStandings::Update(const Kx2::PlayerRankOrder& order, const std::wstring& nickname)
{
    // The neighbours are cleared at each update, so one who has dropped out does not linger.
    ahead = {};
    behind = {};
    if (const auto found = std::ranges::find(order.ranks, nickname, &Kx2::RankInfo::nickname);
        found != order.ranks.end())
        own = {*found};

    // Needs own.rank settled first. With own rank 5, an entry of rank 4 goes ahead and one of rank
    // 6 behind; an equal rank is neither.
    for (const Kx2::RankInfo& entry : order.ranks)
    {
        if (entry.rank > own.rank)
            behind = {entry};
        else if (entry.rank < own.rank)
            ahead = {entry};
    }
}

std::string ScoreText(std::int32_t score)
{
    return Vaskor::FillTemplate(LocalizedText(SCORE_FORMAT), score);
}

} // namespace KxMobile
