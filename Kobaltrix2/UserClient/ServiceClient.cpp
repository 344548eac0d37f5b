#include "Kobaltrix2/UserClient/ServiceClient.h"

#include "Vaskor/Exception.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

ServiceClient::ServiceClient(std::shared_ptr<ClientContext> context, ServiceType type)
    : m_context(std::move(context)), m_type(type)
{
    SetState(m_context->data.GetServiceState(m_type));
}

std::shared_ptr<IUserClient> ServiceClient::GetUserClient() const
{
    return m_attached ? m_context->userClient.lock() : nullptr;
}

void ServiceClient::SendCommand(const Command& command)
{
    if (!m_attached)
        return;
    if (GetState() == ServiceUserState::AVAILABLE)
        m_context->outbox.ToService(m_type, command);
    else
        Vaskor::Trace::Warn(__func__, "Service is not available!!!", {Vaskor::Sprintf("service type : %d", m_type)});
}

void ServiceClient::AddCommandHandler(const std::string& name, CommandHandler handler)
{
    if (!m_handlers.Add(name, handler))
        VASKOR_THROW("Duplicate keyName");
}

void ServiceClient::SetState(ServiceUserState state)
{
    if (state == ServiceUserState::UNCHANGED)
        return;
    m_state = state;
    m_changeStateHandler.With([state](const ChangeStateHandler& handler) { Vaskor::CallGuarded(handler, state); });
}

} // namespace Kx2
