/*
 * Nests a command in the pass type and sends it to the game's index, if both clients still exist
 * and the game has not been left.
 */
#include "Kobaltrix2/UserClient/Models/GamePassSender.h"

namespace Kx2
{

GamePassSender::GamePassSender(const std::shared_ptr<IUserClient>& userClient,
                               const std::shared_ptr<IGameClient>& gameClient, std::uint8_t passType)
    : m_userClient(userClient), m_gameClient(gameClient), m_passType(passType)
{
}

GamePassSender::Result GamePassSender::Send(const Command& command) const
{
    const auto userClient = m_userClient.lock();
    if (!userClient)
        return Result::NO_USER_CLIENT;
    const auto gameClient = m_gameClient.lock();
    if (!gameClient || gameClient->IsLeft())
        return Result::GAME_LEFT;
    // SENT reports the hand-over to the user client, not an arrival at the game.
    userClient->SendPassCommandToGame(gameClient->GetGameIndex(), Command(m_passType, command));
    return Result::SENT;
}

} // namespace Kx2
