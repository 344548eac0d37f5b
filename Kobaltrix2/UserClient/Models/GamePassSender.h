#pragma once

#include "Kobaltrix2/Common/IUserClient.h"

namespace Kx2
{

/// Sends commands to one feature of a joined game, nested in the feature's pass command. It keeps neither client
/// alive, and either may be absent. Any thread may call.
class GamePassSender
{
public:
    enum class Result
    {
        SENT,
        NO_USER_CLIENT,
        GAME_LEFT
    };

    GamePassSender() = default;
    GamePassSender(const std::shared_ptr<IUserClient>& userClient, const std::shared_ptr<IGameClient>& gameClient,
                   std::uint8_t passType);

    Result Send(const Command& command) const;

private:
    std::weak_ptr<IUserClient> m_userClient;
    std::weak_ptr<IGameClient> m_gameClient;
    std::uint8_t m_passType = 0;
};

} // namespace Kx2
