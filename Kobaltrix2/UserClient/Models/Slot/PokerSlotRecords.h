/*
 * Defines the commands and records of the slot machine's exchange. Each record hands its members
 * to an archive in the order of their declaration, so that order is part of the format and both
 * ends must share it. A bet takes its mode and stake from a PokerSlotSetting, and the outcome
 * comes back in records of its own.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The table's slot machine. Fields named `reserved` are carried as received.

namespace Kx2
{

// The values are written out because they identify the commands in the exchange, and renumbering
// one would break it. BET and RUNNING carry different content in each direction, so the reader
// must know which way a command went.
enum class PokerSlotCommand : std::uint8_t
{
    BET = 1,            ///< PokerSlotPlayerBetData; PokerSlotPlayerBetDataResult comes back only if the bet fails.
    PRIZE = 2,          ///< PokerSlotPlayerBetPrize
    GOT_JACKPOT = 3,    ///< PokerSlotPlayerGotJP
    GOT_BOX = 4,        ///< PokerSlotPlayerGotBox
    SETTINGS = 6,       ///< PokerSlotPlayerSlotSetting
    DECREASE_MONEY = 7, ///< PokerSlotPlayerDecreaseMoney
    INCREASE_MONEY = 8, ///< PokerSlotPlayerIncreaseMoney
    JACKPOTS = 9,       ///< PokerSlotJP
    SCORE_DOUBLE = 10,  ///< A flag.
    RUNNING = 11,       ///< Empty; a flag comes back.
    RANKING = 101,      ///< A nested ranking command, in either direction.
};

/// Names one of the service's machines.
using PokerSlotMode = std::uint32_t;

// The fixed underlying type can hold an unlisted code, such as -4, so a switch over it needs a
// default.
enum class PokerSlotBetError : std::int32_t
{
    NONE = 0,
    NO_MONEY = -1,
    CHARGE_FAILED = -2,
    UNKNOWN_BET = -3,
    SERVICE_STOPPED = -7
};

struct PokerSlotSetting
{
    PokerSlotMode mode = 0;
    std::uint32_t bet = 0;
    std::uint32_t jackpot = 0;
    std::uint32_t diamondLevel = 0; ///< 0 to 3.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(mode, bet, jackpot, diamondLevel);
    }
};

using PokerSlotPlayerSlotSetting = std::vector<PokerSlotSetting>;

// PlayerBet fills both members from one setting, so the stake matches the mode.
struct PokerSlotPlayerBetData
{
    PokerSlotMode mode = 0;
    std::uint32_t bet = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(mode, bet);
    }
};

struct PokerSlotPlayerBetDataResult
{
    std::array<std::uint32_t, 2> reserved{};
    PokerSlotBetError result = PokerSlotBetError::NONE;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, result);
    }
};

struct PokerSlotPlayerBetPrize
{
    PokerSlotMode mode = 0;
    // Can't be left out although nothing reads it by name: the archive goes by position, and each
    // later field would shift.
    std::uint32_t reserved1 = 0;
    std::int32_t code = -1;             ///< Quoted by the machine's error text.
    // The length comes with the record, so check it before taking a symbol by its reel.
    std::vector<std::uint32_t> symbols; ///< One for each reel, from 0.
    std::uint32_t money = 0;
    std::string reservedText1;
    std::uint32_t reserved2 = 0;
    std::wstring reservedText2;
    std::uint32_t reserved3 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(mode, reserved1, code, symbols, money, reservedText1, reserved2, reservedText2, reserved3);
    }
};

struct PokerSlotPlayerGotJP
{
    PokerSlotMode mode = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t money = 0;
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(mode, reserved1, money, reserved2);
    }
};

struct PokerSlotPlayerGotBox
{
    PokerSlotMode mode = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t money = 0;
    bool reservedFlag = false;
    std::uint32_t diamondLevel = 0;
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(mode, reserved1, money, reservedFlag, diamondLevel, reserved2);
    }
};

// Has the same layout as PokerSlotPlayerIncreaseMoney, but is a separate type, so that each has
// its own callback signature, from which Report deduces what to read.
struct PokerSlotPlayerDecreaseMoney
{
    std::array<std::uint32_t, 2> reserved{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved);
    }
};

struct PokerSlotPlayerIncreaseMoney
{
    std::array<std::uint32_t, 2> reserved{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved);
    }
};

// One command may bring several of these, and nothing here keeps their modes unique.
struct PokerSlotJPAmount
{
    PokerSlotMode mode = 0;
    std::uint32_t amount = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(mode, amount);
    }
};

using PokerSlotJP = std::vector<PokerSlotJPAmount>;

} // namespace Kx2
