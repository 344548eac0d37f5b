#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingRecords.h"

namespace KxMobile
{

/// One player's place in a contest. A rank or a score of 0 is none, and reads "--".
struct RankScoreInfo : Kx2::RankInfo
{
    [[nodiscard]] std::string GetRankString() const;
    [[nodiscard]] std::string GetScoreString() const;
};

/// The player between the two neighbours in the ranking.
struct ContestStandings
{
    RankScoreInfo own;
    RankScoreInfo ahead;
    RankScoreInfo behind;

    /// The service names players by nickname only. One who is not in the order keeps the last known place.
    void Update(const Kx2::PlayerRankOrder& order, const std::wstring& nickname);
};

/// "120分", in the player's language.
[[nodiscard]] std::string ScoreText(std::int32_t score);

} // namespace KxMobile
