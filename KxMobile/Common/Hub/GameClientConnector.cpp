/*
 * Makes a game client that calls back to this connector, and cuts that link again when the
 * connector goes.
 */
#include "KxMobile/Common/Hub/GameClientConnector.h"

#include "Kobaltrix2/Common/IUserClient.h"

namespace KxMobile
{

GameClientConnector::GameClientConnector(Kx2::IUserClient& userClient, int slot,
                                         GameClientConnectorCallbacks& callbacks)
    : m_slot(slot), m_callbacks(callbacks), m_game(userClient.CreateGameClient(this))
{
}

GameClientConnector::~GameClientConnector()
{
    // Others may share the game client and keep it alive, so it must lose its pointer to this
    // object first.
    m_game->DetachCallbacks();
}

} // namespace KxMobile
