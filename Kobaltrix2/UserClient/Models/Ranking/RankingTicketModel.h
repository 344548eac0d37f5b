#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"

namespace Kx2
{

/// A contest entered with tickets. Nothing of its own is kept.
class RankingTicketModel : public RankingBaseModel
{
public:
    using RankingBaseModel::RankingBaseModel;
};

} // namespace Kx2
