#include "Kobaltrix2/Common/Records/ServiceEvent.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace Kx2
{
namespace
{

constexpr std::array<std::uint8_t, 6> KNOWN_TYPES{ServiceEvent::ROULETTE, ServiceEvent::CONTEST, 7, 8, 11,
                                                  ServiceEvent::FAKE};

/// Calls `visit` with each field that the event has on the wire.
template <class Visit>
void ForEachField(ServiceEvent& event, Visit visit)
{
    visit(event.type);
    visit(event.service);
    visit(event.payload);
    if (event.type == ServiceEvent::ROULETTE)
        visit(event.rouletteValue);
    if (event.type == ServiceEvent::CONTEST)
        visit(event.contestValues);
}

} // namespace

std::shared_ptr<ServiceEvent> ServiceEvent::CreateFake()
{
    return std::make_shared<ServiceEvent>();
}

void ServiceEventList::WriteToStream(Vaskor::MemoryWriter& writer) const
{
    writer.WriteUint16(static_cast<std::uint16_t>(events.size()));
    for (const auto& event : events)
    {
        if (!event)
            VASKOR_THROW(Vaskor::Exception::INVALID_ARGUMENT);
        ForEachField(*event, [&](const auto& field) { writer(field); });
    }
}

void ServiceEventList::ReadFromStream(Vaskor::MemoryReader& reader)
{
    events.clear();
    for (unsigned count = reader.ReadUint16(); count > 0; --count)
    {
        const std::uint8_t type = reader.PeekUint8();
        if (std::find(KNOWN_TYPES.begin(), KNOWN_TYPES.end(), type) == KNOWN_TYPES.end())
        {
            Vaskor::Trace::Warn(__func__, "Unknown service event type", {Vaskor::Sprintf("  type: %u", type)});
            events.emplace_back();
            return;
        }
        events.push_back(std::make_shared<ServiceEvent>());
        ForEachField(*events.back(), [&](auto& field) { reader(field); });
    }
}

} // namespace Kx2
