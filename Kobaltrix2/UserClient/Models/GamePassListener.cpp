/*
 * Registers one handler per listener with the user client and wraps it in a gate, which Stop
 * closes before it removes the registration.
 */
#include "Kobaltrix2/UserClient/Models/GamePassListener.h"

#include "Vaskor/ExceptionCatcher.h"

#include <utility>

namespace Kx2
{

GamePassListener::GamePassListener(const std::shared_ptr<IUserClient>& userClient, std::uint8_t passType)
    : m_userClient(userClient), m_passType(passType)
{
}

void GamePassListener::Start(CommandHandler handler)
{
    Stop();
    const auto userClient = m_userClient.lock();
    if (!userClient)
        return;
    const auto gate = std::make_shared<Gate>(std::move(handler));
    m_gate = gate;
    userClient->SetPassCommandHandlers(m_passType, [gate](const Command& command) {
        gate->With([&](const CommandHandler& target) { Vaskor::CallGuarded(target, command); });
    });
}

void GamePassListener::Stop()
{
    // Only the registered lambda owns the gate, so a failed lock means there is no registration of
    // this listener left to remove.
    const auto gate = std::exchange(m_gate, {}).lock();
    if (!gate)
        return;
    gate->Set(nullptr);
    if (const auto userClient = m_userClient.lock())
        userClient->RemovePassCommandHandlers(m_passType);
}

} // namespace Kx2
