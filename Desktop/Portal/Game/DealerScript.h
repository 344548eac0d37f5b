#pragma once

#include "Desktop/Portal/Poker/Bot.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"

#include <chrono>
#include <deque>

namespace Portal
{

/// One hand, fixed in advance as far as wanted.
struct HandScript
{
    StackedDeck deck;
    /// Otherwise the button moves on by one player; a new table's first hand gives it to the lowest seat.
    std::optional<Seat> button;
    /// Replaces the chips of these seats, a player's too, before the blinds.
    std::map<Seat, std::uint32_t> chips;
    /// Each bot's moves in order, after which it follows DealerScript::botStyle. Only a raise needs its chips (those
    /// added). A move that is not legal becomes the nearest one that is.
    std::map<Seat, std::deque<Move>> moves;
};

/// How the dealer behaves. The defaults make a game for a person; tests change them through Dealer::GetScript.
struct DealerScript
{
    /// Bots think, and wait for the game's animations. Otherwise nothing but a time-out needs the clock.
    bool isPaced = true;
    /// Where a new table's bots sit.
    std::vector<Seat> botSeats{1, 3, 4, 6};
    /// A player takes the first free seat from this one on.
    Seat firstPlayerSeat = 0;
    BotStyle botStyle = BotStyle::NATURAL;
    /// A bot with no scripted move keeps its turn until Dealer::PlayBot.
    bool botsWait = false;

    /// Hands stop as this street opens, until Dealer::Release; unscripted bots call their way there.
    /// At SETTLEMENT the pots have been paid, but the hand has not been ended.
    std::optional<Street> holdAt;

    /// Each is used once. After WAITING, the player is seated by Dealer::SeatWaitingPlayers.
    std::optional<AllocatedReason> refuseNextAllocation;
    std::optional<BetError> refuseNextBet;

    /// The game is told these on joining a theme.
    std::chrono::milliseconds turnTime{20000};
    std::chrono::milliseconds showCardTime{6000};

    /// For the coming hands, at whichever table starts one. Add to it with Dealer::Stack.
    std::deque<HandScript> hands;
};

} // namespace Portal
