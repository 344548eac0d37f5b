#pragma once

#include "Kobaltrix2/UserClient/Models/GamePassSender.h"

namespace Kx2
{

/// Where ranking commands go: to the joined game if there is a user client, else to a function, else nowhere.
class RankingSender
{
public:
    RankingSender() = default;
    RankingSender(const std::shared_ptr<IUserClient>& userClient, const std::shared_ptr<IGameClient>& gameClient);

    void SetFunction(CommandHandler function) { m_function = std::move(function); }
    void Send(const Command& command) const;

private:
    GamePassSender m_game;
    CommandHandler m_function;
};

} // namespace Kx2
