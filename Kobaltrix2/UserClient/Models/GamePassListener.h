#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/UserClient/CallGate.h"

namespace Kx2
{

/// A model's registration for one type of game pass command. It does not keep the user client alive.
class GamePassListener
{
public:
    GamePassListener(const std::shared_ptr<IUserClient>& userClient, std::uint8_t passType);
    GamePassListener(const GamePassListener&) = delete;
    GamePassListener& operator=(const GamePassListener&) = delete;
    ~GamePassListener() { Stop(); }

    /// The handler runs on the worker thread. What it throws is traced.
    void Start(CommandHandler handler);

    /// Waits for a call in progress; none follows. A newer model that has taken over the pass type keeps it.
    void Stop();

private:
    using Gate = CallGate<CommandHandler>;

    std::weak_ptr<IUserClient> m_userClient;
    std::uint8_t m_passType;
    std::weak_ptr<Gate> m_gate; ///< Owned by the registered handler, so it expires when that is replaced.
};

} // namespace Kx2
