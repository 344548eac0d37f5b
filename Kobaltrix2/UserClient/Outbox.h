#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/ServiceType.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx2
{

class BaseTransceiver;

/// Commands that wait for the socket thread. Any thread may add; only the socket thread sends.
/// Game and service clients share it, so that they can outlive their user client.
class Outbox
{
public:
    enum class Route
    {
        BASE,
        GAME,
        GAME_PASS,
        SERVICE,
        SERVICE_PASS,
    };

    void ToBase(const Command& command) { Add(Route::BASE, 0, command); }
    void ToService(ServiceType service, const Command& command);
    /// `target` is the game index or the service type.
    void Add(Route route, std::uint32_t target, const Command& command);

    /// Hands over all that waits. Without a link it is dropped.
    void SendAll(BaseTransceiver* link);
    /// Drops what waits, and all that is added later.
    void Close();

private:
    struct Entry
    {
        Route route = Route::BASE;
        std::uint32_t target = 0;
        Command command;
    };

    static void Send(BaseTransceiver& link, const Entry& entry);

    Vaskor::ConcurrentDeque<Entry> m_entries;
    std::atomic<bool> m_closed = false;
};

} // namespace Kx2
