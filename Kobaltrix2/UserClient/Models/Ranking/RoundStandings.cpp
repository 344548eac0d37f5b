/*
 * Keeps the scores in descending order, so that the last is the one to drop.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/RoundStandings.h"

#include "Kobaltrix2/UserClient/Models/Ranking/Score.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace Kx2
{

std::int32_t RoundStandings::AddRound(std::int32_t score)
{
    auto& scores = m_history.scores;
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    if (std::ssize(scores) > m_history.keptRounds)
        scores.pop_back();
    // Keeping 3, a 45 added to 50, 40, 30 gives 135.
    return ToScore(std::accumulate(scores.begin(), scores.end(), std::int64_t{0}));
}

} // namespace Kx2
