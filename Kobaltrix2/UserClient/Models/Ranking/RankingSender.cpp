/*
 * Offers each ranking command to the joined game first, and falls back on the function only when
 * the result says that there is no user client.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/RankingSender.h"

#include "Kobaltrix2/UserClient/Models/Ranking/RankingCommands.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

RankingSender::RankingSender(const std::shared_ptr<IUserClient>& userClient,
                             const std::shared_ptr<IGameClient>& gameClient)
    : m_game(userClient, gameClient, RANKING_PASS_TYPE)
{
}

void RankingSender::Send(const Command& command) const
{
    const auto result = m_game.Send(command);
    // A game that was left ends the attempt: the command is traced, and the function isn't tried
    // in its place.
    if (result == GamePassSender::Result::GAME_LEFT)
        Vaskor::Trace::WriteInfo("RankingCmdSender gameClient left!! Cmd : %d", command.GetType());
    else if (result == GamePassSender::Result::NO_USER_CLIENT && m_function &&
             !Vaskor::CallGuarded(m_function, command))
        Vaskor::Trace::WriteInfo("RankingCmdSender Fail!! Cmd : %d", command.GetType());
}

} // namespace Kx2
