#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"

namespace Kx2
{

/// A contest in which every score adds up.
class RankingAccumulationModel : public RankingBaseModel
{
public:
    using RankingBaseModel::RankingBaseModel;
};

} // namespace Kx2
