#pragma once

#include <cstdint>
#include <vector>

// From a joined theme to a seat, and back. A server may send values that have no name here.

/// The ids that the game server sends to the lobby, named after their records. A table gets 1 to 3 as well.
namespace LobbyToClient
{
enum : std::uint8_t
{
    ALLOCATED_RESULT = 1,
    LEAVE_RESULT = 2,
    ENTER_PLAY_STAGE = 3, ///< Empty.
    MIDWAY_ENTER = 4,     ///< Empty.
    THEME_PLAYER_INFO = 5,
    UPDATE_ONLINE_JP = 6, ///< Empty.
    CANCEL_ALLOCATED_ACK = 7,
};
} // namespace LobbyToClient

namespace LobbyToServer
{
enum : std::uint8_t
{
    REQUEST_ALLOCATED = 1,
    REQUEST_LEAVE = 2,             ///< Once a seat has been allocated.
    REQUEST_THEME_PLAYER_INFO = 3, ///< Empty.
    CANCEL_ALLOCATED = 4,          ///< RequestLeave, before a seat has been allocated.
};
} // namespace LobbyToServer

/// The extra data of an entry in the theme list.
struct ThemeExtraData
{
    /// Chips for one unit of money.
    std::uint32_t exchangeRate = 0;
    std::uint32_t minimumMoney = 0;
    /// 0 for no limit.
    std::uint32_t maximumMoney = 0;
    std::uint32_t smallBlind = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(exchangeRate, minimumMoney, maximumMoney, smallBlind);
    }
};

/// The terms of the joined theme.
struct ThemePlayerInfo
{
    /// When not 0, tables cannot be changed and the bet limit is the first listed player's chips.
    std::uint8_t themeFlag = 0;
    std::vector<std::int32_t> firstList;
    std::vector<std::int32_t> secondList;
    std::uint32_t reserved1 = 0;
    std::uint32_t smallBlind = 0;
    std::uint8_t reserved2 = 0;
    std::uint32_t reserved3 = 0;
    std::uint32_t reserved4 = 0;
    std::uint32_t slotTipAmount = 0;
    std::uint32_t reserved5 = 0;
    /// Both in milliseconds.
    std::uint32_t turnTime = 0;
    std::uint32_t showCardTime = 0;
    /// Both in money.
    std::uint32_t bringInMinimum = 0;
    std::uint32_t bringInMaximum = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(themeFlag, firstList, secondList, reserved1, smallBlind, reserved2, reserved3, reserved4, slotTipAmount,
                reserved5, turnTime, showCardTime, bringInMinimum, bringInMaximum);
    }
};

/// To the server.
struct RequestAllocated
{
    std::uint8_t request = 1;
    std::uint8_t themeFlag = 0;
    std::uint8_t reserved1 = 0;
    std::uint32_t bringInMoney = 0;
    std::uint8_t reserved2 = 0;
    bool isAutoExchange = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(request, themeFlag, reserved1, bringInMoney, reserved2, isAutoExchange);
    }
};

enum class AllocatedReason : std::uint8_t
{
    SUCCESS = 0,
    FAILED = 1,
    WAITING = 2,
    NO_MONEY = 3,
    SERVER_TYPE_ERROR = 4,
    ROOM_PARAMETERS_ERROR = 5,
    ROOM_NOT_USING_AUTO = 6,
    CONTEST_TIME_END = 7,
    MONEY_RANGE_ERROR = 8,
};

struct AllocatedResult
{
    AllocatedReason reason = AllocatedReason::SUCCESS;
    /// Not 0 on success.
    std::uint32_t roomIndex = 0;
    std::vector<std::uint8_t> seats;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reason, roomIndex, seats);
    }
};

/// To the server.
struct RequestLeave
{
    std::uint32_t roomIndex = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(roomIndex);
    }
};

/// Why a player no longer has a seat. Above TIMEOUT, the player stays.
enum class LeaveReason : std::uint8_t
{
    SUCCESS = 0,
    FAILED = 1,
    ALSO_FAILED = 2,
    BET_TIMEOUT = 3,
    CONTINUE_TIMEOUT = 4,
    BET_ACTION_ERROR = 5,
    BET_MONEY_ERROR = 6,
    NO_MONEY = 7,
    CONTEST_END = 8,
    TIMEOUT = 9,
};

struct LeaveResult
{
    LeaveReason reason = LeaveReason::SUCCESS;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reason);
    }
};

struct CancelAllocatedAck
{
    bool accepted = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(accepted);
    }
};
