/*
 * Plays a hand over m_players without storing whose move it is: GetTurn works that out afresh from
 * m_lastToAct, the bets and each player's actedAt. A caller repeats GetTurn and Play until no turn
 * comes back, then calls NextStreet, and goes on so until SETTLEMENT, where GetPots divides the
 * chips. Bets are not reset between streets, so m_standard grows through the whole hand and side
 * pots can be cut from the bets alone.
 */
#include "Desktop/Portal/Poker/Hand.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace Portal
{
namespace
{

// A std::size_t, so that std::max in NextStreet compares it with m_boardSize + 1 in one type.
constexpr std::size_t FLOP_SIZE = 3;

Seat Clockwise(Seat seat, unsigned steps)
{
    return static_cast<Seat>((seat + steps) % SEAT_COUNT);
}

} // namespace

// A move that is not allowed gives ACTION, an allowed one with the wrong chips MONEY. With toCall
// 300 and 120 chips, a CALL must carry 120, the same amount as ALL_IN.
BetError Turn::Judge(Move move) const
{
    bool isRightAmount = false;
    switch (move.action)
    {
    case PlayerAction::FOLD:
    case PlayerAction::CHECK:
        isRightAmount = move.chips == 0;
        break;
    case PlayerAction::CALL:
        isRightAmount = move.chips == std::min(toCall, chips);
        break;
    case PlayerAction::RAISE:
        isRightAmount = move.chips >= smallestRaise && move.chips <= chips;
        break;
    case PlayerAction::ALL_IN:
        isRightAmount = move.chips == chips;
        break;
    default:
        return BetError::ACTION;
    }
    if (!Allows(move.action))
    {
        return BetError::ACTION;
    }
    return isRightAmount ? BetError::NONE : BetError::MONEY;
}

// With toCall equal to the player's chips this is ALL_IN, not CALL; MakeTurn allows both then.
Move Turn::Stay() const
{
    if (toCall == 0)
    {
        return {PlayerAction::CHECK, 0};
    }
    return toCall < chips ? Move{PlayerAction::CALL, toCall} : Move{PlayerAction::ALL_IN, chips};
}

// With toCall 20, smallestRaise 40 and 500 chips, 25 becomes a raise of 40 and 600 becomes all-in
// for 500. Where raising is barred and the chips exceed toCall, ALL_IN is barred too, and Stay
// gives the answer.
Move Turn::RaiseBy(std::uint32_t added) const
{
    added = std::max(added, smallestRaise);
    if (added < chips && Allows(PlayerAction::RAISE))
    {
        return {PlayerAction::RAISE, added};
    }
    return Allows(PlayerAction::ALL_IN) ? Move{PlayerAction::ALL_IN, chips} : Stay();
}

// m_standard and m_fullRaise are initialized from m_bigBlind, so it must stay declared before
// them.
Hand::Hand(const std::array<std::uint32_t, SEAT_COUNT>& chips, Seat button, std::uint32_t smallBlind, const Deal& deal)
    : m_deal(deal), m_bigBlind(2 * smallBlind), m_standard(m_bigBlind), m_fullRaise(m_bigBlind)
{
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat)
    {
        m_players[seat].isDealtIn = chips[seat] > 0;
        m_players[seat].chips = chips[seat];
    }
    const std::size_t players = GetLiveSeats().size();
    // With no seat dealt in, NextDealtIn would never return.
    assert(players >= 2);

    // SEAT_COUNT - 1 steps clockwise is one step back, so the search begins at `button` itself.
    m_button = NextDealtIn(Clockwise(button, SEAT_COUNT - 1));
    // With two players the button posts the small blind.
    m_smallBlindSeat = players == 2 ? m_button : NextDealtIn(m_button);
    m_bigBlindSeat = NextDealtIn(m_smallBlindSeat);
    // The search for a turn starts after this seat, so the big blind comes last before the flop.
    m_lastToAct = m_bigBlindSeat;
    // Blinds go through Bet rather than Play, which leaves actedAt empty: the big blind still gets
    // a turn when all others just call. A short stack posts what it has, while m_standard stays at
    // the full big blind.
    Bet(m_smallBlindSeat, std::min(smallBlind, chips[m_smallBlindSeat]));
    Bet(m_bigBlindSeat, std::min(m_bigBlind, chips[m_bigBlindSeat]));
}

std::vector<CardData> Hand::GetBoard() const
{
    return {m_deal.board.begin(), m_deal.board.begin() + m_boardSize};
}

std::uint32_t Hand::GetPotTotal() const
{
    std::uint32_t total = 0;
    for (const Player& player : m_players)
    {
        total += player.bet;
    }
    return total;
}

// The button's own seat comes last. Divide relies on this order for the odd chips.
std::vector<Seat> Hand::GetLiveSeats() const
{
    std::vector<Seat> seats;
    for (unsigned steps = 1; steps <= SEAT_COUNT; ++steps)
    {
        if (const Seat seat = Clockwise(m_button, steps); m_players[seat].IsLive())
        {
            seats.push_back(seat);
        }
    }
    return seats;
}

bool Hand::IsBettingOver() const
{
    return !GetTurn() &&
           std::count_if(m_players.begin(), m_players.end(), [](auto& each) { return each.CanBet(); }) < 2;
}

// The last step comes back to m_lastToAct itself, so that seat is asked again only after the rest.
std::optional<Turn> Hand::GetTurn() const
{
    if (m_street == Street::SETTLEMENT || GetLiveSeats().size() < 2)
    {
        return std::nullopt;
    }
    for (unsigned steps = 1; steps <= SEAT_COUNT; ++steps)
    {
        const Seat seat = Clockwise(m_lastToAct, steps);
        const Player& player = m_players[seat];
        // A player acts when short of the standard, or when yet to act this street with somebody
        // left to bet against. Facing only all-ins, one who owes nothing is passed over.
        if (player.CanBet() && (player.bet < StandardFor(seat) || (!player.actedAt && CanAnotherBet(seat))))
        {
            return MakeTurn(seat);
        }
    }
    return std::nullopt;
}

void Hand::Play(Move move)
{
    const std::optional<Turn> turn = GetTurn();
    assert(turn && turn->Judge(move) == BetError::NONE);

    Player& player = m_players[turn->seat];
    player.hasFolded = move.action == PlayerAction::FOLD;
    Bet(turn->seat, move.chips);
    if (player.bet > m_standard)
    {
        // Must come before m_standard is overwritten. From 20, a bet of 60 makes the full raise
        // 40; an all-in to 70 then moves the standard to 70 but leaves the full raise at 40.
        m_fullRaise = std::max(m_fullRaise, player.bet - m_standard);
        m_standard = player.bet;
    }
    player.actedAt = m_standard;
    m_lastToAct = turn->seat;
}

// m_lastToAct stays as it is, so if the seat was due to act, GetTurn moves on to the next one.
void Hand::Forfeit(Seat seat)
{
    m_players.at(seat).hasFolded = true;
    assert(!GetLiveSeats().empty());
}

void Hand::NextStreet()
{
    assert(m_street != Street::SETTLEMENT && !GetTurn());
    if (m_street == Street::RIVER || GetLiveSeats().size() < 2)
    {
        m_street = Street::SETTLEMENT;
        return;
    }

    m_street = static_cast<Street>(static_cast<int>(m_street) + 1);
    // Gives 3, 4 and 5 cards in turn.
    m_boardSize = std::max(FLOP_SIZE, m_boardSize + 1);
    m_lastToAct = m_button;
    // The size of raises starts anew on each street, but m_standard stays, as the bets are totals.
    m_fullRaise = m_bigBlind;
    for (Player& player : m_players)
    {
        player.actedAt.reset();
    }
}

HandValue Hand::GetValue(Seat seat) const
{
    std::vector<CardData> cards = GetBoard();
    // The hole cards go in front because Rank takes cards of equal number in the order given, so
    // `best` prefers them to the board.
    cards.insert(cards.begin(), GetHoleCards(seat).begin(), GetHoleCards(seat).end());
    return Rank(cards);
}

// Cuts the bets at each distinct live bet. With 50, 100 and 100 live and 20 folded, level 50
// gathers 170 for three contenders and level 100 the remaining 100 for two. A bet nobody matched
// ends as a pot with one contender, who gets it back.
std::vector<Pot> Hand::GetPots() const
{
    std::vector<Seat> contenders = GetLiveSeats();
    std::set<std::uint32_t> levels;
    for (const Seat seat : contenders)
    {
        levels.insert(m_players[seat].bet);
    }

    std::vector<Pot> pots;
    std::uint32_t placed = 0;
    for (const std::uint32_t level : levels)
    {
        // The last pot also takes what folded players put in above every live bet.
        std::uint32_t upToLevel = 0;
        for (const Player& player : m_players)
        {
            upToLevel += level == *levels.rbegin() ? player.bet : std::min(player.bet, level);
        }
        std::erase_if(contenders, [&](Seat seat) { return m_players[seat].bet < level; });
        if (upToLevel > placed)
        {
            pots.push_back({upToLevel - placed, Divide(upToLevel - placed, contenders)});
        }
        placed = upToLevel;
    }
    return pots;
}

std::vector<Pot::Share> Hand::Divide(std::uint32_t chips, std::vector<Seat> contenders) const
{
    // A lone contender wins without GetValue, which could not rank a hand that ended before the
    // flop.
    if (contenders.size() > 1)
    {
        std::uint32_t best = 0;
        for (const Seat seat : contenders)
        {
            best = std::max(best, GetValue(seat).strength);
        }
        std::erase_if(contenders, [&](Seat seat) { return GetValue(seat).strength < best; });
    }

    const auto winners = static_cast<std::uint32_t>(contenders.size());
    std::vector<Pot::Share> shares;
    for (const Seat seat : contenders)
    {
        // shares.size() is the winner's index: 101 chips among three give 34, 34 and 33.
        const std::uint32_t oddChip = shares.size() < chips % winners ? 1 : 0;
        shares.push_back({seat, chips / winners + oddChip});
    }
    return shares;
}

Seat Hand::NextDealtIn(Seat after) const
{
    Seat seat = Clockwise(after, 1);
    while (!m_players[seat].isDealtIn)
    {
        seat = Clockwise(seat, 1);
    }
    return seat;
}

bool Hand::CanAnotherBet(Seat seat) const
{
    // Players are told apart by address, so the lambda must take them by reference.
    return std::any_of(m_players.begin(), m_players.end(),
                       [&](const Player& other) { return &other != &m_players[seat] && other.CanBet(); });
}

// The result is never below the seat's own bet, so the subtraction in MakeTurn cannot wrap. If the
// big blind is all-in for 5 and the small blind has put in 10, the small blind owes nothing.
std::uint32_t Hand::StandardFor(Seat seat) const
{
    if (CanAnotherBet(seat))
    {
        return m_standard;
    }
    // Against all-ins alone there is no more to match than they put in, even if that is short of the big blind.
    std::uint32_t highest = 0;
    for (const Seat live : GetLiveSeats())
    {
        highest = std::max(highest, m_players[live].bet);
    }
    return highest;
}

Turn Hand::MakeTurn(Seat seat) const
{
    const Player& player = m_players[seat];
    Turn turn;
    turn.seat = seat;
    turn.toCall = StandardFor(seat) - player.bet;
    turn.smallestRaise = turn.toCall + m_fullRaise;
    turn.chips = player.chips;

    // An all-in of less than a full raise does not let those who have already acted raise again.
    const bool mayRaise = CanAnotherBet(seat) && (!player.actedAt || m_standard - *player.actedAt >= m_fullRaise);
    const auto allow = [&](PlayerAction action, bool condition) {
        turn.allowed |= condition ? static_cast<std::uint8_t>(action) : 0;
    };
    allow(PlayerAction::FOLD, true);
    allow(PlayerAction::CHECK, turn.toCall == 0);
    allow(PlayerAction::CALL, turn.toCall > 0);
    // A raise must leave chips behind. With toCall 20, smallestRaise 40 and 30 chips, the choices
    // are to fold, call or, if raising is open, go all-in.
    allow(PlayerAction::RAISE, mayRaise && turn.chips > turn.smallestRaise);
    allow(PlayerAction::ALL_IN, mayRaise || turn.chips <= turn.toCall);
    return turn;
}

// The chips must not exceed what the player holds, or the unsigned subtraction wraps; the
// constructor caps the blinds and Judge caps the moves. Raising m_standard is left to Play.
void Hand::Bet(Seat seat, std::uint32_t chips)
{
    m_players[seat].chips -= chips;
    m_players[seat].bet += chips;
}

} // namespace Portal
