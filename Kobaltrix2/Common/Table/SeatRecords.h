/*
 * Describes the players at a table, from one player's change of state to the whole table. RoomInfo
 * lists GamePlayerInfo entries as a hand opens, while AllSeatInfo lists SeatInfo entries, which
 * add bets and flags, for someone who arrives later. Each Fields fixes the order in which an
 * archive visits the members, so sender and receiver must change together.
 */
#pragma once

#include "Kobaltrix2/Common/Table/CardData.h"
#include "Kobaltrix2/Common/Table/TableCodes.h"

#include <string>
#include <vector>

// Who sits at the table.

struct GamePlayerInfo
{
    static constexpr std::uint8_t AVATAR_MAN = 'M';
    static constexpr std::uint8_t AVATAR_WOMAN = 'F';

    std::uint32_t accountId = 0;
    std::wstring nickname;
    std::string avatarLink;
    /// Chips at the table.
    std::uint32_t playMoney = 0;
    std::uint32_t secondMoney = 0;
    // The default differs from EMPTY, which is 0; IsWaiting and IsLeaving are both false for
    // either.
    SeatState state = SeatState::NO_PLAYER;
    std::uint8_t seatIndex = 0;
    std::uint8_t avatarNumber = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(accountId, nickname, avatarLink, playMoney, secondMoney, state, seatIndex, avatarNumber);
    }
};

/// Opens every hand; chips are those before the blinds.
struct RoomInfo
{
    static constexpr std::uint32_t NO_LIMIT = 999999999;

    std::uint32_t roomValue = 0;
    std::uint32_t smallBlind = 0;
    std::uint32_t betLimit = 0;
    std::vector<GamePlayerInfo> players;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(roomValue, smallBlind, betLimit, players);
    }
};

// Money here already lacks the bet, unlike playMoney in RoomInfo: 900 with a bet of 100 means 1000
// before the betting.
struct SeatInfo
{
    /// A bit of `flags`.
    static constexpr std::uint8_t HOLDS_NO_CARDS = 8;

    std::uint8_t seatIndex = 0;
    std::uint32_t accountId = 0;
    std::wstring nickname;
    /// Chips at the table, without the bet.
    std::uint32_t money = 0;
    std::uint32_t secondMoney = 0;
    /// For the whole hand.
    std::uint32_t bet = 0;
    std::uint32_t reserved = 0;
    SeatState state = SeatState::NO_PLAYER;
    // Test single bits with a mask: a value of 9 includes HOLDS_NO_CARDS, though it does not equal
    // 8.
    std::uint8_t flags = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, accountId, nickname, money, secondMoney, bet, reserved, state, flags);
    }
};

/// A running hand, for a player who enters in the middle of it.
struct AllSeatInfo
{
    std::uint8_t dealerSeat = 0;
    std::uint8_t smallBlindSeat = 0;
    std::uint8_t bigBlindSeat = 0;
    std::uint8_t requesterSeat = 0;
    bool isSettling = false;
    // The length varies, and cards arrive unchecked, so ask IsValid of each before using it as an
    // index.
    std::vector<CardData> board;
    std::vector<SeatInfo> seats;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(dealerSeat, smallBlindSeat, bigBlindSeat, requesterSeat, isSettling, board, seats);
    }
};

struct PlayerAlready
{
    std::uint32_t accountId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(accountId);
    }
};

struct PlayerContinue
{
    std::uint32_t accountId = 0;
    std::uint8_t seatIndex = 0;
    SeatState state = SeatState::NO_PLAYER;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(accountId, seatIndex, state);
    }
};

struct NotifyInteraction
{
    std::uint8_t seatIndex = 0;
    std::uint8_t value = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, value);
    }
};
