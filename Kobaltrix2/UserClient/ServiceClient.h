#pragma once

#include "Kobaltrix2/UserClient/ClientContext.h"
#include "Kobaltrix2/UserClient/HandlerTable.h"

namespace Kx2
{

class ServiceClient final : public IServiceClientForUser
{
public:
    /// Starts in the last state that the base server reported for the type.
    ServiceClient(std::shared_ptr<ClientContext> context, ServiceType type);

    [[nodiscard]] ServiceType GetType() const override { return m_type; }
    [[nodiscard]] std::shared_ptr<IUserClient> GetUserClient() const override;
    [[nodiscard]] ServiceUserState GetState() const override { return m_state; }
    void SendCommand(const Command& command) override;
    void AddCommandHandler(const std::string& name, CommandHandler handler) override;
    bool RemoveCommandHandler(const std::string& name) override { return m_handlers.Remove(name); }
    void SetChangeStateHandler(ChangeStateHandler handler) override { m_changeStateHandler.Set(std::move(handler)); }

    // For the user client.
    void OnCommand(const Command& command) const { m_handlers.CallAll(command); }
    /// Takes a reported state and tells the change-state handler of it; a report of 2 changes nothing.
    void SetState(ServiceUserState state);
    /// Nothing is sent afterwards.
    void Disconnect() { m_attached = false; }

private:
    const std::shared_ptr<ClientContext> m_context;
    const ServiceType m_type;
    std::atomic<bool> m_attached = true;
    std::atomic<ServiceUserState> m_state = ServiceUserState::INITIAL;
    HandlerTable<std::string> m_handlers;
    CallGate<ChangeStateHandler> m_changeStateHandler;
};

} // namespace Kx2
