#pragma once

#include "Kobaltrix2/Common/ServiceType.h"
#include "Vaskor/MemoryReader.h"
#include "Vaskor/MemoryWriter.h"
#include "Vaskor/SharedBuffer.h"

#include <array>
#include <memory>
#include <vector>

namespace Kx2
{

/// Something that a service announces to its users. It is not changed once it has been read.
struct ServiceEvent
{
    static constexpr std::uint8_t ROULETTE = 2;
    static constexpr std::uint8_t CONTEST = 5;
    static constexpr std::uint8_t FAKE = 254;

    [[nodiscard]] static std::shared_ptr<ServiceEvent> CreateFake();

    std::uint8_t type = FAKE;
    ServiceType service{};
    Vaskor::SharedBuffer payload;
    std::uint16_t rouletteValue = 0;              ///< On the wire in a ROULETTE event only.
    std::array<std::uint32_t, 5> contestValues{}; ///< On the wire in a CONTEST event only.
};

/// An event of an unknown type has an unknown length: it is read as one empty entry, which ends the list.
struct ServiceEventList
{
    std::vector<std::shared_ptr<ServiceEvent>> events;

    /// Throws on an empty entry.
    void WriteToStream(Vaskor::MemoryWriter& writer) const;
    void ReadFromStream(Vaskor::MemoryReader& reader);
};

} // namespace Kx2
