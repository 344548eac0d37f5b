#pragma once

#include "Kobaltrix2/Common/Table/CardData.h"
#include "Kobaltrix2/Common/Table/TableCodes.h"

#include <array>

// A hand from the deal to the river.

struct PlayerActionResult
{
    std::uint8_t seatIndex = 0;
    /// The seat's total for the whole hand, after the action.
    std::uint32_t bet = 0;
    PlayerAction playerAction = PlayerAction::NONE;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, bet, playerAction);
    }
};

struct StartGameRound
{
    std::uint8_t dealerSeat = 0;
    std::uint8_t smallBlindSeat = 0;
    std::uint8_t bigBlindSeat = 0;
    /// The receiver's own hole cards.
    CardData firstCard;
    CardData secondCard;
    PlayerActionResult smallBlind;
    PlayerActionResult bigBlind;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(dealerSeat, smallBlindSeat, bigBlindSeat, firstCard, secondCard, smallBlind, bigBlind);
    }
};

/// Whose turn it is.
struct NotifyPlayerAction
{
    std::uint8_t seatIndex = 0;
    /// The mask of allowed actions.
    std::uint8_t seatAction = 0;
    /// The bet to match, as a total for the whole hand.
    std::uint32_t standard = 0;
    /// Everyone's bets together.
    std::uint32_t totalBet = 0;
    /// The smallest raise is to standard + raiseIncrement.
    std::uint32_t raiseIncrement = 0;
    /// standard + allInIncrement - the seat's bet gives its chips. The sum wraps for a seat too short to call.
    std::uint32_t allInIncrement = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, seatAction, standard, totalBet, raiseIncrement, allInIncrement);
    }
};

/// To the server.
struct PlayerBet
{
    /// The chips that this action adds.
    std::uint32_t bet = 0;
    PlayerAction playerAction = PlayerAction::NONE;

    bool operator==(const PlayerBet&) const = default;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(bet, playerAction);
    }
};

struct BetFail
{
    BetError result = BetError::NONE;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result);
    }
};

struct FlopInfo
{
    std::array<CardData, 3> cards;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(cards);
    }
};

struct OneCardInfo
{
    CardData card;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(card);
    }
};

/// To the server.
struct PlayerAutoBet
{
    /// The player's own seat, as the server numbers it.
    std::uint8_t seatIndex = 0;
    AutoBetMode mode = AutoBetMode::NONE;
    std::uint32_t amount = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(seatIndex, mode, amount);
    }
};

struct PlayerAutoBetResult
{
    /// 0 when accepted.
    std::uint8_t result = 0;
    std::uint8_t seatIndex = 0;
    AutoBetMode mode = AutoBetMode::NONE;
    std::uint32_t bet = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, seatIndex, mode, bet);
    }
};
