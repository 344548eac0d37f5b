#pragma once

#include <cstdint>
#include <string>

namespace KxMobile
{

/// A request or a piece of news that a screen, or the shell, posts to the main loop through EventManager.
struct GameEvent
{
    enum Type : std::int32_t
    {
        NONE = 100,
        /// To the stage kind in param1.
        CHANGE_STAGE = 101,
        GO_TO_STORE = 103,

        // These reach the stage's ParseEvent, and only in the lobby.
        ASK_FOR_RATING = 113,
        FIRST_LOBBY_EVENT = 119,
        BANKRUPT = 120,
        NEWS_BOARD_OPENED = 121,
        NEWS_BOARD_CLOSED = 122,
        MORE_GAMES_SHOWN = 123,
        MORE_GAMES_CLOSED = 124,
        LAST_LOBBY_EVENT = 125,

        BACK_KEY = 200
    };

    Type type = NONE;
    std::string text{};
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
};

} // namespace KxMobile
