#pragma once

#include "Kobaltrix2/UserClient/Outbox.h"
#include "Kobaltrix2/UserClient/UserData.h"

#include <memory>

namespace Kx2
{

class IUserClient;

/// What a user client shares with its game, service and chat clients. They work through this and never hold the
/// user client itself, so its life is up to its users alone.
struct ClientContext
{
    std::weak_ptr<IUserClient> userClient; ///< Set once, before any other thread can see it.
    Outbox outbox;
    UserData data;
};

} // namespace Kx2
