#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterStandings.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingRouter.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RoundStandings.h"

namespace Kx2
{

using RankingModelCallbacks = RankingBaseModelCallbacks;

/// The older model, for a service that runs a single contest of any kind.
class RankingModel final : public RankingBaseModel, public RoundStandings, public MonsterStandings
{
public:
    /// Without clients, its commands go to the function given to SetRankingCmdSender.
    explicit RankingModel(const std::shared_ptr<IUserClient>& userClient = nullptr,
                          const std::shared_ptr<IGameClient>& gameClient = nullptr);

    /// Any thread. What sets the contest up is applied at once; the rest waits for CommandProcess.
    void OnCommand(const Command& command);
    /// Engine thread: applies all waiting commands.
    void CommandProcess();

    [[nodiscard]] RankingType GetRankingType() const override { return GetRankingInfo().type; }
    void RequestCurrentRoundScore() const { Request(RankingRequest::ROUND_SCORE); }

    static std::uint32_t GetConsumeLevelPercent(const ConsumeScoreSetting& setting, const ContestRecharge& recharge,
                                                unsigned extra);

private:
    RankingRouter m_router;
    Vaskor::ConcurrentDeque<Command> m_incoming;
};

} // namespace Kx2
