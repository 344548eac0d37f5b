/*
 * Splits the commands of a single contest by urgency: four kinds are routed inside OnCommand on
 * the caller's thread, while the others queue in m_incoming until CommandProcess drains them. Both
 * paths end in the same router, whose lookup answers with this model whatever id it is given.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"

#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

RankingModel::RankingModel(const std::shared_ptr<IUserClient>& userClient,
                           const std::shared_ptr<IGameClient>& gameClient)
    : RankingBaseModel(RankingSender(userClient, gameClient)),
      // Every command is for this model, which the router must not own.
      m_router([this](std::uint32_t) { return std::shared_ptr<RankingBaseModel>(std::shared_ptr<void>(), this); },
               RankingRouter::TrailingId::ABSENT)
{
}

void RankingModel::OnCommand(const Command& command)
{
    Vaskor::Trace::WriteInfo("RankingModel::OnCommand Cmd : %d", command.GetType());
    switch (command.GetTypeAs<RankingCommand>())
    {
    // These bypass the queue, so they can overtake commands that came earlier and still wait in
    // it.
    case RankingCommand::HAVE_RANKING:
    case RankingCommand::INFO:
    case RankingCommand::RUNNING:
    case RankingCommand::CONDITIONS:
        m_router.Route(command);
        break;
    default:
        m_incoming.PushBack(command);
    }
}

void RankingModel::CommandProcess()
{
    // Commands pushed while the loop runs are taken too.
    for (Command command; m_incoming.TryPopFront(command);)
        m_router.Route(command);
}

std::uint32_t RankingModel::GetConsumeLevelPercent(const ConsumeScoreSetting& setting, const ContestRecharge& recharge,
                                                   unsigned extra)
{
    return Poker::PokerCommon::GetConsumeLevelPercent(setting, recharge, extra);
}

} // namespace Kx2
