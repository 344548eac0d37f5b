#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"

#include <deque>
#include <string>
#include <vector>

/// What one stage leaves for the next, chiefly the lobby for the table and back. Money is in the portal's coins.
struct HandOver
{
    /// Values of expelReason besides the game server's LeaveReason.
    static constexpr std::int32_t NOT_EXPELLED = 0;
    static constexpr std::int32_t EXPELLED_BY_DISCONNECT = 1000;

    // From the login stage to the lobby.

    /// The lobby has yet to connect after this login.
    bool isFirstConnect = true;
    /// A text that came with the authentication, for the lobby to show once.
    std::string pendingMessage;

    // From the lobby to the table.

    ThemePlayerInfo themePlayerInfo;
    /// Chips for one unit of money.
    std::uint32_t exchangeRate = 0;
    /// The theme's small blind.
    std::uint32_t exchangeLimit = 0;
    /// The bring-in.
    std::uint32_t exchangeMoney = 0;
    /// The table keeps this current.
    std::uint32_t tableChips = 0;
    /// Including the bring-in.
    std::uint32_t moneyBeforeTable = 0;
    /// 0 while no table is allocated.
    std::uint32_t allocatedRoomIndex = 0;
    std::vector<std::uint8_t> allocatedSeats;
    /// A hand was running when the seat was given.
    bool isMidwayEntry = false;
    /// Table commands that came while the lobby still ran, oldest first.
    std::deque<Kx2::Command> keptCommands;

    // From the table to the lobby.

    /// Why the player last left a table.
    std::int32_t expelReason = NOT_EXPELLED;
    /// The player left with more money than before.
    bool hasWon = false;
    /// The lobby is to ask for another table with the same bring-in.
    bool isChangeTable = false;

    // From table to table.

    /// The automatic top-up, as the game server last confirmed it.
    bool isAutoExchange = false;
    bool isChestHintShown = false;
};
