#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"

#include <mutex>

namespace KxMobile
{

class CentralAdapter;

class MailConnectorCallback
{
public:
    virtual ~MailConnectorCallback() = default;

    /// Gets each mail command, on the portal client's worker thread. It must do no more than queue it.
    virtual void OnCommand(const Kx2::Command& command) = 0;
};

/// Carries mail commands to and from the message service, or over the older link to the central server.
/// It must be owned by a shared pointer, and stays alive from Init until Stop. For the engine thread.
class MailConnector : public std::enable_shared_from_this<MailConnector>
{
public:
    ~MailConnector() { Stop(); }

    /// Both throw while another connector runs on the same link.
    void Init(const std::shared_ptr<Kx2::IUserClient>& userClient, MailConnectorCallback* callback);
    void Init(const std::shared_ptr<CentralAdapter>& central, MailConnectorCallback* callback);
    /// No callback is made once it returns. A second call does nothing.
    void Stop();

    void SendCommand(const Kx2::Command& command);

private:
    void OnCommand(const Kx2::Command& command);
    [[nodiscard]] Kx2::CommandHandler MakeHandler(MailConnectorCallback* callback, bool isCentral);

    /// One of these is set while the handler is registered with it.
    std::shared_ptr<Kx2::IServiceClientForUser> m_service;
    std::shared_ptr<CentralAdapter> m_central;

    std::mutex m_mutex; ///< Guards the two below, and is held over a delivery.
    MailConnectorCallback* m_callback = nullptr;
    bool m_isCentral = false;
};

} // namespace KxMobile
