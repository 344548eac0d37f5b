#pragma once

#include "Desktop/Portal/Poker/Hand.h"

namespace Portal
{

enum class BotStyle
{
    /// Plays its cards: loose before the flop, betting good hands, bluffing now and then.
    NATURAL,
    /// Checks and calls everything.
    CALLING,
    /// Folds at its first turn.
    FOLDING,
    /// Any legal move, all-ins included.
    RANDOM
};

/// A legal move for the turn. A bot looks only at its own cards and the board.
[[nodiscard]] Move ChooseMove(BotStyle style, const Hand& hand, const Turn& turn, std::mt19937& random);

} // namespace Portal
