#pragma once

#include <cstdint>

namespace KxMobile
{

/// One network event on its way from a portal thread to the main loop.
struct NetNotify
{
    enum Type : std::uint32_t
    {
        NONE = 0,

        // From the older central and game adapters.
        CENTRAL_READY = 1,
        CENTRAL_DISCONNECTED = 3,
        GAME_CONNECTED = 4,
        GAME_READY = 5,
        GAME_DISCONNECTED = 6,

        CONNECTED = 7,
        CONNECT_FAILED = 8,
        ACCESS_DENIED = 9,
        DISCONNECTED = 10,
        FOUND_THEMES = 11,
        CAREER_STATS = 12,
        WEB_PAGE = 13,
        LC_ENCODE = 14,
        SERVICE_EVENT = 15,
        JOINED = 17,
        JOIN_FAILED = 18,
        LEFT = 19,
        MONEY_CHANGED = 20
    };

    Type type = NONE;
    /// The game slot, for JOINED, JOIN_FAILED and LEFT.
    std::int32_t param = 0;
};

} // namespace KxMobile
