/*
 * Waits until the user is connected and then asks to join the set theme on each step; every
 * Connect starts again with the wait.
 */
#include "Kobaltrix2/Kx1on2UserClient/GameTransmitter.h"

namespace Kx1on2
{

GameTransmitter::GameTransmitter(std::shared_ptr<IUserClientAdapter> user)
    : Transmitter(std::move(user), Kx2::GameServerType::GAME)
{
}

void GameTransmitter::StepTowardsJoin(bool isFirst)
{
    if (isFirst)
        m_gameState = GameState::WAITING_FOR_USER;

    if (m_gameState.Tick() == GameState::JOINING)
        JoinTheme(m_themeName);
    else if (User().IsConnected())
        m_gameState = GameState::JOINING;
}

} // namespace Kx1on2
