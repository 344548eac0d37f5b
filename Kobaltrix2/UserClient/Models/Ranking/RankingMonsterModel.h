#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterStandings.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"

namespace Kx2
{

/// A contest in which all players attack one monster after another.
class RankingMonsterModel : public RankingBaseModel, public MonsterStandings
{
public:
    using RankingBaseModel::RankingBaseModel;
};

} // namespace Kx2
