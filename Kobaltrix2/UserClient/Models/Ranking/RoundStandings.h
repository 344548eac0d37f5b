#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RoundRecords.h"

namespace Kx2
{

/// What a model knows of a round contest. Engine thread only.
class RoundStandings
{
public:
    [[nodiscard]] std::int32_t GetCurrentRoundScore() const { return m_round.score; }
    /// From 0.
    [[nodiscard]] std::int32_t GetTurnIndex() const { return m_round.turnIndex; }
    [[nodiscard]] std::int32_t GetTotalTurn() const { return m_round.totalTurns; }
    [[nodiscard]] std::vector<std::int32_t> GetRoundScroeHistory() const { return m_history.scores; }

private:
    friend class RankingRouter;

    /// Enters a finished round, drops the worst if too many are kept, and returns the sum of the rest.
    std::int32_t AddRound(std::int32_t score);

    RankingRoundCurScore m_round;
    RoundScoreHistory m_history;
};

} // namespace Kx2
