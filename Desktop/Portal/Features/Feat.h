#pragma once

#include "Desktop/Portal/HandReport.h"

namespace Portal
{

/// Something that a player can do in a hand, and that a task or an activity counts.
enum class Feat
{
    PLAY,
    WIN,
    SHOW_DOWN,
    ALL_IN,
    TWO_PAIRS_OR_BETTER
};

inline bool HasDone(const HandReport::Player& player, Feat feat)
{
    constexpr std::uint8_t TWO_PAIRS = 2;
    switch (feat)
    {
    case Feat::PLAY:
        return true;
    case Feat::WIN:
        return player.Net() > 0;
    case Feat::SHOW_DOWN:
        return player.reachedShowDown;
    case Feat::ALL_IN:
        return player.wentAllIn;
    case Feat::TWO_PAIRS_OR_BETTER:
        return player.handKind >= TWO_PAIRS;
    }
    return false;
}

} // namespace Portal
