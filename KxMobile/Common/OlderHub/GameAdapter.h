#pragma once

#include "Kobaltrix2/Kx1on2UserClient/GameTransmitter.h"

namespace KxMobile
{

/// The older hub's link to one game server.
class GameAdapter final : public Kx1on2::GameTransmitter
{
public:
    explicit GameAdapter(std::shared_ptr<Kx1on2::IUserClientAdapter> user) : GameTransmitter(std::move(user)) {}

    /// Takes the oldest command received since the last Connect; false when there is none.
    bool TakeCommand(Kx2::Command& command) { return m_commands.TryPopFront(command); }

private:
    void HostInitialize() override { m_commands.Clear(); }
    void OnCommand(const Kx2::Command& command) override { m_commands.PushBack(command); }

    Vaskor::ConcurrentDeque<Kx2::Command> m_commands;
};

} // namespace KxMobile
