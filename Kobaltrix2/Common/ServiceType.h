#pragma once

#include <cstdint>

namespace Kx2
{

/// One byte on the wire, except as the target of a redirect.
enum class ServiceType : std::uint8_t
{
    NONE = 0,
    MESSAGE = 1,
    ADMIN = 2,
    JACKPOT = 4,
    FINANCE = 5,
    INVENTORY = 6,
    WEIBO = 8,
    PILLAR = 9,
    POKER = 10,
    PUPPET = 11,
    GOLD_RUSH = 12,
    BINGO = 13,
};

enum class ServiceUserState : std::uint8_t
{
    INITIAL = 0,
    AVAILABLE = 1,
    UNCHANGED = 2, ///< May be reported; a service client keeps the state that it had.
};

} // namespace Kx2
