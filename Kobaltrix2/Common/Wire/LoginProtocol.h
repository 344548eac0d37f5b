#pragma once

#include "Kobaltrix2/Common/PortalCodes.h"

// The second hop of a login: the login server hands the user over to a base server.

namespace Kx2
{

/// Commands from the user to the login server.
namespace U2L
{
enum : std::uint8_t
{
    REQUEST_TRANSFER = 0x11, ///< TransferRequest
};
} // namespace U2L

/// Commands from the login server to the user.
namespace L2U
{
enum : std::uint8_t
{
    PERMIT_TRANSFER = 0x11, ///< TransferPermit
    CANCEL_TRANSFER = 0x13,
    COMPLETE_TRANSFER = 0x14,
};
} // namespace L2U

struct TransferRequest
{
    static constexpr std::uint32_t ANY_BASE = 0xFFFFFFFF;

    std::uint32_t baseId = ANY_BASE;
    std::string gameName;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(baseId, gameName);
    }
};

struct TransferPermit
{
    TransferResult result = TransferResult::UNDEF;
    std::string address;
    std::uint16_t port = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, address, port);
    }
};

} // namespace Kx2
