#pragma once

#include <cstdint>

// The numbers of the table protocol. It shares one space of command ids with the lobby protocol (Lobby/LobbyRecords.h).
// A server may send values that have no name here.

/// Seats on the wire are the server's, 0 to 6.
inline constexpr std::uint8_t SEAT_COUNT = 7;

/// The ids that the game server sends to a table, named after their records.
namespace TableToClient
{
enum : std::uint8_t
{
    PLAYER_CHANGE = 11, ///< GamePlayerInfo
    PLAYER_ALREADY = 13,
    ROOM_INFO = 14,
    START_GAME_ROUND = 15,
    ALL_SEAT_INFO = 16,
    NOTIFY_PLAYER_ACTION = 17,
    BET_FAIL = 18,
    PLAYER_ACTION_RESULT = 19,
    FLOP_INFO = 20,
    TURN_INFO = 21,  ///< OneCardInfo
    RIVER_INFO = 22, ///< OneCardInfo
    CARD_RESULT_INFO = 23,
    MONEY_RESULT_INFO = 24,
    CHOOSE_OPEN_CARD = 25, ///< Empty.
    OPEN_CARD_RESULT = 26,
    NOTIFY_INTERACTION = 28,
    OPEN_ALL_HAND = 29,
    END_GAME_ROUND = 30,
    PLAYER_CONTINUE = 31,
    CONTEST_RESULT = 32,
    DEMAND_EXCHANGE = 35,
    DEMAND_EXCHANGE_RESULT = 36,
    PLAYER_AUTO_BET_RESULT = 37,
    AUTO_EXCHANGE_ACK = 38,
    PLAYER_CHEST_INFO = 39,
    OPEN_CHEST_INFO = 40,
};
} // namespace TableToClient

namespace TableToServer
{
enum : std::uint8_t
{
    REQUEST_READY = 11, ///< Empty.
    PLAYER_BET = 12,
    CHOOSE_OPEN_CARD = 13,
    ROUND_CONTINUE = 14,
    REQUEST_MIDWAY_ENTER = 15, ///< Empty.
    DEMAND_EXCHANGE_ACK = 18,
    PLAYER_AUTO_BET = 19,
    AUTO_EXCHANGE = 20,
    REQUEST_CHEST_INFO = 21, ///< Empty.
    OPEN_CHEST = 22,         ///< Empty.
};
} // namespace TableToServer

/// CALL to ALL_IN are also the bits of the mask of allowed actions.
enum class PlayerAction : std::uint8_t
{
    NONE = 0,
    CALL = 1,
    CHECK = 2,
    RAISE = 4,
    FOLD = 8,
    ALL_IN = 16,
    SMALL_BLIND = 17,
    BIG_BLIND = 18,
    WAITING_TO_SHOW = 19,
    SHOW_CARDS = 20,
    NO_SHOW = 21,
};

[[nodiscard]] constexpr bool IsAllowed(std::uint8_t mask, PlayerAction action)
{
    return (mask & static_cast<std::uint8_t>(action)) != 0;
}

enum class SeatState : std::uint8_t
{
    EMPTY = 0,
    PLAYING = 3,
    WAITING = 4,
    ENTERING = 5,
    LEAVING = 6, ///< 6 to 9 all mean leaving.
    LAST_LEAVING = 9,
    ALSO_WAITING = 11,
    NO_PLAYER = 127,
};

/// Seated, and waiting for the next hand.
[[nodiscard]] constexpr bool IsWaiting(SeatState state)
{
    return state == SeatState::WAITING || state == SeatState::ALSO_WAITING;
}

[[nodiscard]] constexpr bool IsLeaving(SeatState state)
{
    return state >= SeatState::LEAVING && state <= SeatState::LAST_LEAVING;
}

/// Why the server refused a bet.
enum class BetError : std::uint8_t
{
    NONE = 0,
    MONEY = 1,
    ACTION = 2,
};

/// What the table is to do for the player when the turn comes. The server's answer is read as bits.
enum class AutoBetMode : std::uint8_t
{
    NONE = 0,
    CALL_ANY = 1,
    CHECK_OR_FOLD = 2,
    FOLD = 4,
    ONCE = 8, ///< Call the given amount once; with amount 0, check once.
};

enum class ChestState : std::uint8_t
{
    NONE = 0,
    COUNTING = 1,
    PAUSED = 2,
    READY = 3,
    FINISHED = 4,
};

enum class OpenChestResult : std::uint8_t
{
    OPENED = 0,
    TOO_EARLY = 1,
};

enum class ChestPrizeKind : std::uint8_t
{
    COINS = 0,
    ITEMS = 1,
};
