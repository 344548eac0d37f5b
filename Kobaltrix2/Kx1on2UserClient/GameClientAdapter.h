/*
 * Connects two sides that may run on different threads: the private callbacks write m_state and
 * m_commands, and the polling methods read them. Commands queue up in OnCommand until TakeCommand
 * fetches them, so none is handled inside a callback. Outgoing commands go straight to m_game.
 */
#pragma once

#include "Kobaltrix2/Kx1on2UserClient/IGameClientAdapter.h"
#include "Kobaltrix2/Kx1on2UserClient/IUserClientAdapter.h"
#include "Vaskor/Concurrent/AtomicScalar.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx1on2
{

class GameClientAdapter final : public IGameClientAdapter, private Kx2::IGameClientCallbacks
{
public:
    GameClientAdapter(std::shared_ptr<IUserClientAdapter> user, Kx2::GameServerType serverType);
    /// Leaves the game if it is still joined.
    ~GameClientAdapter() override;

    [[nodiscard]] State GetState() const override { return m_state; }
    [[nodiscard]] std::shared_ptr<Kx2::IGameClient> GetGameClient() const override { return m_game; }
    void Join(const std::string& themeName, const Kx2::ReleaseVersion& version) override;
    void Leave() override;
    void SendCommand(const Kx2::Command& command) override { m_game->SendCommand(command); }
    bool TakeCommand(Kx2::Command& command) override { return m_commands.TryPopFront(command); }

private:
    void OnJoined() override;
    void OnJoinFailed() override;
    void OnLeft() override;
    void OnCurrencyExchanged(const Kx2::ExchangeReply&) override {}
    void OnCommand(const Kx2::Command& command) override { m_commands.PushBack(command); }

    void CountJoin(int change);

    const std::shared_ptr<IUserClientAdapter> m_user;
    const Kx2::GameServerType m_serverType;
    Vaskor::AtomicEnum<State> m_state = State::INITIAL;
    Vaskor::ConcurrentDeque<Kx2::Command> m_commands;
    // Has to stay last: its initializer passes this adapter to CreateGameClient, and by then the
    // user, the state and the queue that a callback would touch exist. It is also the first to be
    // destroyed.
    const std::shared_ptr<Kx2::IGameClient> m_game;
};

} // namespace Kx1on2
