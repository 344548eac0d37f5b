#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Kx2
{

/// A round that has ended.
struct RankingRoundInfo
{
    std::int32_t score = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(score);
    }
};

/// The round in progress.
struct RankingRoundCurScore
{
    std::int32_t turnIndex = 0; ///< From 0.
    std::int32_t totalTurns = 0;
    std::int32_t score = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(turnIndex, totalTurns, score);
    }
};

/// The best rounds, whose sum is the player's score.
struct RoundScoreHistory
{
    std::int32_t keptRounds = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> scores;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(keptRounds, scores);
    }
};

} // namespace Kx2
