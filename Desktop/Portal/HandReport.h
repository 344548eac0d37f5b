#pragma once

#include "Desktop/Portal/Session.h"

#include <vector>

namespace Portal
{

/// How one hand went, for the services that advance with play.
struct HandReport
{
    struct Player
    {
        AccountId account = 0;
        /// UTF-8.
        std::string nickname;
        bool isBot = false;
        bool folded = false;
        bool wentAllIn = false;
        bool reachedShowDown = false;
        /// From 0, high card, to 9, royal flush; 0 unless the player reached the show-down.
        std::uint8_t handKind = 0;
        std::uint32_t chipsBet = 0;
        std::uint32_t chipsReceived = 0;

        [[nodiscard]] std::int64_t Net() const { return std::int64_t{chipsReceived} - chipsBet; }
    };

    Theme theme;
    /// Everyone who was dealt in.
    std::vector<Player> players;
};

} // namespace Portal
