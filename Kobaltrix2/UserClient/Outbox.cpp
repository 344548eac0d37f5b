#include "Kobaltrix2/UserClient/Outbox.h"

#include "Kobaltrix2/UserClient/Transceivers/BaseTransceiver.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

void Outbox::ToService(ServiceType service, const Command& command)
{
    Add(Route::SERVICE, static_cast<std::uint32_t>(service), command);
}

void Outbox::Add(Route route, std::uint32_t target, const Command& command)
{
    if (!m_closed)
        m_entries.PushBack({route, target, command});
}

void Outbox::Close()
{
    m_closed = true;
    m_entries.Clear();
}

void Outbox::SendAll(BaseTransceiver* link)
{
    Entry entry;
    while (m_entries.TryPopFront(entry))
    {
        // A command that is too long to be wrapped throws; it must not hold up those behind it.
        if (link)
            Vaskor::CallGuarded([&] { Send(*link, entry); });
        else
            Vaskor::Trace::Warn(__func__, "Not connected", {"  command: " + entry.command.ToString()});
    }
}

void Outbox::Send(BaseTransceiver& link, const Entry& entry)
{
    switch (entry.route)
    {
    case Route::BASE:
        link.SendCommand(entry.command);
        return;
    case Route::GAME:
        return link.SendCommandToGame(entry.target, entry.command);
    case Route::GAME_PASS:
        return link.SendPassCommandToGame(entry.target, entry.command);
    case Route::SERVICE:
        return link.SendCommandToService(static_cast<ServiceType>(entry.target), entry.command);
    case Route::SERVICE_PASS:
        return link.SendPassCommandToService(static_cast<ServiceType>(entry.target), entry.command);
    }
}

} // namespace Kx2
