#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RoundStandings.h"

namespace Kx2
{

/// A contest played in rounds of several hands, of which the best count.
class RankingRoundModel : public RankingBaseModel, public RoundStandings
{
public:
    using RankingBaseModel::RankingBaseModel;

    void RequestCurrentRoundScore() const { Request(RankingRequest::ROUND_SCORE); }
};

} // namespace Kx2
