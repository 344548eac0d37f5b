#pragma once

#include <cstdint>

namespace KxMobile
{

enum GAME_STAGE : std::uint32_t
{
    STAGE_INIT = 0,
    STAGE_LOADING = 1,
    STAGE_LOGIN = 2,
    STAGE_LOBBY = 3,
    STAGE_STORE = 4,
    STAGE_PLAY = 5,
    /// Also means that no stage runs yet.
    STAGE_MAX = 6
};

} // namespace KxMobile
