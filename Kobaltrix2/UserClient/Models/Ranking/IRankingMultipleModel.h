#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingAccumulationModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingMonsterModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingRoundModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingTicketModel.h"

namespace Kx2
{

/// All the contests of one room.
class IRankingMultipleModel
{
public:
    virtual ~IRankingMultipleModel() = default;

    virtual void SendRankingCommand(const Command& command) = 0;
    virtual void OnRankingCommand(const Command& command) = 0;
    /// Carries the commands of this model and its contests when there is no user client.
    virtual void SetRankingCmdSender(CommandHandler sender) = 0;

    /// For an unknown id, this asks the service about it and gives the empty contest.
    virtual std::shared_ptr<RankingBaseModel> GetRankingBaseModel(std::uint32_t rankingId) = 0;
    /// The running contest that began first; the empty contest if there is none.
    virtual std::shared_ptr<RankingBaseModel> GetDefaultRankingModel() = 0;

    /// Empty if the contest is unknown or of another kind.
    virtual std::shared_ptr<RankingAccumulationModel> GetAccumulationModel(std::uint32_t rankingId) = 0;
    virtual std::shared_ptr<RankingRoundModel> GetRoundModel(std::uint32_t rankingId) = 0;
    virtual std::shared_ptr<RankingTicketModel> GetTicketModel(std::uint32_t rankingId) = 0;
    virtual std::shared_ptr<RankingMonsterModel> GetMonsterModel(std::uint32_t rankingId) = 0;

    /// An empty record if the contest is not listed.
    virtual NewRankingListInfo GetRankingListInfo(std::uint32_t rankingId) = 0;
    virtual std::shared_ptr<RankingBaseModel> GetRankingModelByOrderId(std::uint32_t orderId) = 0;
    virtual NewRankingListInfo GetRankingListInfoByOrderId(std::uint32_t orderId) = 0;
    /// Of the active contests at a position, the one that began first; 0 if there is none.
    virtual std::uint32_t GetRankingId(std::uint32_t orderId) = 0;
};

} // namespace Kx2
