#pragma once

#include "Desktop/Portal/Poker/Deal.h"
#include "Desktop/Portal/Poker/Ranker.h"

#include <optional>

namespace Portal
{

enum class Street
{
    PRE_FLOP,
    FLOP,
    TURN,
    RIVER,
    SETTLEMENT
};

/// What a player does, with the chips that it adds to the pot.
struct Move
{
    PlayerAction action = PlayerAction::FOLD;
    std::uint32_t chips = 0;

    bool operator==(const Move&) const = default;
};

/// The choice before the player to act. Amounts are chips to add.
struct Turn
{
    Seat seat = 0;
    /// The PlayerAction bits.
    std::uint8_t allowed = 0;
    /// May exceed the player's chips; calling then means going all-in.
    std::uint32_t toCall = 0;
    std::uint32_t smallestRaise = 0;
    std::uint32_t chips = 0;

    [[nodiscard]] bool Allows(PlayerAction action) const { return IsAllowed(allowed, action); }
    [[nodiscard]] BetError Judge(Move move) const;
    /// A check, a call, or all-in for less.
    [[nodiscard]] Move Stay() const;
    /// The legal move nearest to adding so many chips as a raise.
    [[nodiscard]] Move RaiseBy(std::uint32_t added) const;
};

struct Pot
{
    struct Share
    {
        Seat seat = 0;
        std::uint32_t chips = 0;

        bool operator==(const Share&) const = default;
    };

    std::uint32_t chips = 0;
    std::vector<Share> shares;
};

/// The rules of one hand of no-limit Texas Hold'em, from the blinds to the pots. Bets are totals for the whole hand.
class Hand
{
public:
    struct Player
    {
        bool isDealtIn = false;
        bool hasFolded = false;
        /// Not yet bet.
        std::uint32_t chips = 0;
        std::uint32_t bet = 0;
        /// The standard as the player's last move of this street left it.
        std::optional<std::uint32_t> actedAt;

        [[nodiscard]] bool IsLive() const { return isDealtIn && !hasFolded; }
        [[nodiscard]] bool CanBet() const { return IsLive() && chips > 0; }
    };

    /// Deals in the seats with chips, of which there must be two, and posts the blinds.
    /// The button goes to the first such seat from `button` on.
    Hand(const std::array<std::uint32_t, SEAT_COUNT>& chips, Seat button, std::uint32_t smallBlind, const Deal& deal);

    [[nodiscard]] Seat GetButton() const { return m_button; }
    [[nodiscard]] Seat GetSmallBlindSeat() const { return m_smallBlindSeat; }
    [[nodiscard]] Seat GetBigBlindSeat() const { return m_bigBlindSeat; }
    [[nodiscard]] std::uint32_t GetBigBlind() const { return m_bigBlind; }
    [[nodiscard]] Street GetStreet() const { return m_street; }
    [[nodiscard]] const Player& GetPlayer(Seat seat) const { return m_players.at(seat); }
    [[nodiscard]] const HoleCards& GetHoleCards(Seat seat) const { return m_deal.holeCards.at(seat); }
    /// The cards turned up so far.
    [[nodiscard]] std::vector<CardData> GetBoard() const;
    [[nodiscard]] std::uint32_t GetPotTotal() const;
    /// Those who have not folded, from the button's left.
    [[nodiscard]] std::vector<Seat> GetLiveSeats() const;
    /// Whether all-ins have left nobody to bet against.
    [[nodiscard]] bool IsBettingOver() const;

    /// Empty when the street's betting is complete.
    [[nodiscard]] std::optional<Turn> GetTurn() const;
    /// Makes the move of the player to act, which Turn::Judge must accept.
    void Play(Move move);
    /// Folds a player out of turn. Another must still be live.
    void Forfeit(Seat seat);
    /// Once no turn is left: the next street, or the settlement after the river or when one player remains.
    void NextStreet();

    /// Needs the flop.
    [[nodiscard]] HandValue GetValue(Seat seat) const;
    /// The main pot first. Odd chips go one each to the winners nearest the button's left.
    [[nodiscard]] std::vector<Pot> GetPots() const;

private:
    [[nodiscard]] Seat NextDealtIn(Seat after) const;
    [[nodiscard]] bool CanAnotherBet(Seat seat) const;
    [[nodiscard]] std::uint32_t StandardFor(Seat seat) const;
    [[nodiscard]] Turn MakeTurn(Seat seat) const;
    [[nodiscard]] std::vector<Pot::Share> Divide(std::uint32_t chips, std::vector<Seat> contenders) const;
    void Bet(Seat seat, std::uint32_t chips);

    Deal m_deal;
    std::array<Player, SEAT_COUNT> m_players;
    std::uint32_t m_bigBlind;
    Seat m_button = 0;
    Seat m_smallBlindSeat = 0;
    Seat m_bigBlindSeat = 0;
    Seat m_lastToAct = 0;
    Street m_street = Street::PRE_FLOP;
    std::size_t m_boardSize = 0;
    /// The bet to match, and the least by which it can be raised.
    std::uint32_t m_standard;
    std::uint32_t m_fullRaise;
};

} // namespace Portal
