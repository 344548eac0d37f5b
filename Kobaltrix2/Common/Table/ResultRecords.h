#pragma once

#include "Kobaltrix2/Common/Table/CardData.h"

#include <array>
#include <string>
#include <vector>

// How a hand ends.

struct HandCardInfo
{
    std::uint8_t seatIndex = 0;
    CardData firstCard;
    CardData secondCard;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, firstCard, secondCard);
    }
};

struct WinnerCardInfo
{
    std::uint8_t seatIndex = 0;
    /// The best five.
    std::array<CardData, 5> cards;
    HandKind kind = HandKind::HIGH_CARD;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, cards, kind);
    }
};

/// The hands turned up when all-ins end the betting before the river.
struct OpenAllHand
{
    std::vector<HandCardInfo> hands;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(hands);
    }
};

/// The show-down.
struct CardResultInfo
{
    std::vector<HandCardInfo> hands;
    /// Of the main pot.
    std::vector<WinnerCardInfo> winners;
    /// Those who win side pots only.
    std::vector<WinnerCardInfo> sideWinners;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(hands, winners, sideWinners);
    }
};

struct SeatMoneyResult
{
    std::uint8_t seatIndex = 0;
    /// The player may choose whether to show the hand.
    bool mayShow = false;
    std::uint32_t reserved = 0;
    /// From all pots together.
    std::uint32_t received = 0;
    std::int32_t net = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, mayShow, reserved, received, net);
    }
};

struct WinPool
{
    std::uint32_t poolId = 0;
    std::uint32_t amount = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(poolId, amount);
    }
};

struct PlayerGotPool
{
    std::uint8_t seatIndex = 0;
    std::uint32_t poolId = 0;
    std::uint32_t amount = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, poolId, amount);
    }
};

struct MoneyResultInfo
{
    std::vector<SeatMoneyResult> seats;
    /// The main pot first.
    std::vector<WinPool> pools;
    std::vector<PlayerGotPool> shares;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seats, pools, shares);
    }
};

/// To the server.
struct ChooseOpenCard
{
    bool show = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(show);
    }
};

/// Whether the winner of a hand without a show-down shows it.
struct OpenCardResult
{
    std::uint8_t seatIndex = 0;
    bool isOpen = false;
    CardData firstCard;
    CardData secondCard;
    MoneyResultInfo money;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, isOpen, firstCard, secondCard, money);
    }
};

struct EndGameRound
{
    /// Those that must answer with RoundContinue.
    std::vector<std::uint8_t> seats;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seats);
    }
};

/// To the server.
struct RoundContinue
{
    bool continues = true;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(continues);
    }
};

/// The end of a contest table. The game reads it, but shows none of its values.
struct ContestResult
{
    std::uint8_t result = 0;
    std::array<std::uint32_t, 3> values{};
    std::array<std::wstring, 2> texts;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, values, texts);
    }
};
