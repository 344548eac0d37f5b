/*
 * Carries mail commands between a callback and one of two links, registering under the same
 * handler name on either. MakeHandler stores the callback under the mutex, and OnCommand holds
 * that mutex while it delivers, so Stop waits for a delivery in progress before it clears the
 * callback, and later commands are dropped.
 */
#include "KxMobile/Lobby/Mail/MailConnector.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/Common/Mail/MailProtocol.h"
#include "KxMobile/Common/OlderHub/CentralAdapter.h"

#include <utility>

namespace KxMobile
{

namespace
{
constexpr const char* HANDLER_NAME = "MAIL_MODEL";
}

void MailConnector::Init(const std::shared_ptr<Kx2::IUserClient>& userClient, MailConnectorCallback* callback)
{
    auto service = userClient->CreateServiceClient(Kx2::ServiceType::MESSAGE);
    service->AddCommandHandler(HANDLER_NAME, MakeHandler(callback, false));
    // Kept only once the handler is registered. Should registering throw, m_service stays null,
    // and Stop will not remove the handler of the connector that holds the name.
    m_service = std::move(service);
}

void MailConnector::Init(const std::shared_ptr<CentralAdapter>& central, MailConnectorCallback* callback)
{
    central->AddCommandHandler(HANDLER_NAME, MakeHandler(callback, true));
    m_central = central;
}

Kx2::CommandHandler MailConnector::MakeHandler(MailConnectorCallback* callback, bool isCentral)
{
    const std::lock_guard lock(m_mutex);
    m_callback = callback;
    m_isCentral = isCentral;
    // The captured shared pointer keeps the connector alive while it is registered, so letting go
    // of the last outside pointer does not end it; Stop must be called.
    return [self = shared_from_this()](const Kx2::Command& command) { self->OnCommand(command); };
}

void MailConnector::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_callback = nullptr;
    }
    // Removing waits for a running handler, so it is done outside the lock; and only once, since by a second call the
    // name may be a successor's.
    const auto service = std::exchange(m_service, nullptr);
    const auto central = std::exchange(m_central, nullptr);
    if (service)
        service->RemoveCommandHandler(HANDLER_NAME);
    if (central)
        central->RemoveCommandHandler(HANDLER_NAME);
}

void MailConnector::SendCommand(const Kx2::Command& command)
{
    if (m_service)
        m_service->SendCommand(Kx2::Command(MailEnvelope::TO_SERVICE, command));
    else if (m_central)
        m_central->SendData(command.GetType(), command.GetContent().data(),
                            static_cast<std::uint16_t>(command.GetContentLength()));
}

void MailConnector::OnCommand(const Kx2::Command& command)
{
    const std::lock_guard lock(m_mutex);
    if (!m_callback)
        return;
    // The central server's commands are passed on as they come, while the service's are unwrapped
    // from their envelope, and other envelope types are ignored.
    if (m_isCentral)
        m_callback->OnCommand(command);
    else if (command.GetTypeAs<MailEnvelope>() == MailEnvelope::FROM_SERVICE)
        m_callback->OnCommand(command.ReadContent<Kx2::Command>());
}

} // namespace KxMobile
