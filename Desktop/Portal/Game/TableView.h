#pragma once

#include "Desktop/Portal/Accounts/Account.h"
#include "Desktop/Portal/Poker/Hand.h"

namespace Portal
{

/// A copy of what the dealer knows about one table.
struct TableView
{
    struct Place
    {
        /// 0 for an empty seat.
        AccountId account = 0;
        bool isBot = false;
        /// Without the bet.
        std::uint32_t chips = 0;
        /// In the running hand; 0 once the pots are paid.
        std::uint32_t bet = 0;
    };

    std::uint32_t roomIndex = 0;
    std::array<Place, SEAT_COUNT> seats;
    /// Empty between hands.
    std::optional<Street> street;
    std::optional<Turn> turn;
    unsigned handsFinished = 0;
    /// All that bots and players have brought to the table, less all that players have taken away.
    std::int64_t chipsBroughtIn = 0;
};

} // namespace Portal
