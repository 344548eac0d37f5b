#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/ServiceType.h"

#include <functional>
#include <memory>
#include <string>

namespace Kx2
{

class IUserClient;

using CommandHandler = std::function<void(const Command&)>;

/// The user's end of one portal service. Any thread may call.
///
/// Removing or replacing a handler waits for a call of it that is running on another thread, so what the handler uses
/// may be destroyed right afterwards. For the same reason, never do so while holding a lock that a handler takes.
class IServiceClientForUser
{
public:
    using ChangeStateHandler = std::function<void(ServiceUserState)>;

    virtual ~IServiceClientForUser() = default;

    [[nodiscard]] virtual ServiceType GetType() const = 0;
    /// Empty once the user client has let go of this service, or is gone.
    [[nodiscard]] virtual std::shared_ptr<IUserClient> GetUserClient() const = 0;
    [[nodiscard]] virtual ServiceUserState GetState() const = 0;

    /// Dropped, not kept for later, unless the service is available.
    virtual void SendCommand(const Command& command) = 0;

    /// Every handler gets its own copy of each command, on the worker thread. Throws when the name is taken.
    virtual void AddCommandHandler(const std::string& name, CommandHandler handler) = 0;
    virtual bool RemoveCommandHandler(const std::string& name) = 0;
    /// The handler runs on the socket thread.
    virtual void SetChangeStateHandler(ChangeStateHandler handler) = 0;
};

} // namespace Kx2
