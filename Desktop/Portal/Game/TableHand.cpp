/*
 * Plays one hand at a table, from the deal to the payout, as a chain of timed steps. StartHand
 * builds m_hand and calls Advance, which picks what comes next: a turn, another street or the
 * settlement. Player bets, bot moves and timeouts meet in Play, which leads back to Advance.
 * Settle pays the pots and ends the hand, after an offer to show the cards when a single player is
 * left. m_step holds the pending timer, and m_shownBy the moment by which the clients' animations
 * should be over.
 */
#include "Desktop/Portal/Game/HandRecords.h"
#include "Desktop/Portal/Game/Table.h"

namespace Portal
{
namespace
{

using namespace std::chrono_literals;

// How long the game takes to show things.
constexpr auto DEAL_TIME = 7s;
constexpr auto ACTION_TIME = 300ms;
constexpr auto OPEN_HANDS_TIME = 1500ms;
constexpr auto FLOP_TIME = 2s;
constexpr auto TURN_CARD_TIME = 1s;
constexpr auto RIVER_TIME = 4s;

/// The game folds by itself when its clock runs out; the dealer steps in only this much later.
constexpr auto GRACE = 10s;
constexpr auto STREET_PAUSE = 400ms;
constexpr int QUICKEST_THOUGHT_MS = 400;
constexpr int SLOWEST_THOUGHT_MS = 1500;
constexpr auto SHOW_THOUGHT = 800ms;
constexpr double BOT_SHOW_RATE = 0.25;

// Counted in a row: a bet that the table accepts sets the count back to 0.
constexpr unsigned MOST_MISSED_TURNS = 3;
constexpr unsigned MOST_REFUSED_BETS = 3;

constexpr Move FOLD{PlayerAction::FOLD, 0};

// An all-in is asked for as a raise by turn.chips, and whatever is neither a fold nor a raise
// becomes Stay, so that its own chips are ignored.
Move NearestLegal(const Turn& turn, Move move)
{
    switch (move.action)
    {
    case PlayerAction::FOLD:
        return FOLD;
    case PlayerAction::RAISE:
        return turn.RaiseBy(move.chips);
    case PlayerAction::ALL_IN:
        return turn.RaiseBy(turn.chips);
    default:
        return turn.Stay();
    }
}

} // namespace

void Table::StartHand()
{
    PrepareHand();

    // Seats that are not READY keep 0 chips in the hand, while the room info still lists their
    // players as WAITING.
    std::array<std::uint32_t, SEAT_COUNT> chips{};
    RoomInfo room{m_roomIndex, m_theme.smallBlind, RoomInfo::NO_LIMIT, {}};
    for (const Seat seat : GetTakenSeats())
    {
        const bool plays = At(seat).stage == Stage::READY;
        chips[seat] = plays ? At(seat).chips : 0;
        room.players.push_back(Describe(seat, plays ? SeatState::PLAYING : SeatState::WAITING));
    }
    m_hand.emplace(chips, m_handScript.button.value_or(m_nextButton), m_theme.smallBlind,
                   Shuffle(m_shuffler, m_handScript.deck));
    // Counted from the button the hand reports, so a scripted button also decides where the next
    // hand goes on. The last seat wraps round to 0.
    m_nextButton = (m_hand->GetButton() + 1) % SEAT_COUNT;
    m_areHandsOpen = false;

    for (const Seat seat : GetSeatsAt(Stage::READY))
    {
        At(seat).stage = Stage::FOLLOWING;
        At(seat).knowsSeats = true;
        Tell(seat, Kx2::Command(TableToClient::ROOM_INFO, room));
        Tell(seat, Kx2::Command(TableToClient::START_GAME_ROUND, DescribeStart(*m_hand, seat)));
    }
    // Set outright rather than through AllowFor, so that no backlog of an earlier hand is added to
    // the deal.
    m_shownBy = m_context.GetTimers().Now() + DEAL_TIME;
    Advance();
}

// Drops the pending step first, so that a step meant for the old state cannot run against the new
// one. Without a turn, a hand on the river or with one live seat is settled; any other gets its
// next street, which is also how an all-in hand runs out its board.
void Table::Advance()
{
    m_step.reset();
    if (Hold([this] { Advance(); }))
    {
        return;
    }
    m_turn = m_hand->GetTurn();
    if (m_turn)
    {
        OpenTurn();
    }
    else if (m_hand->GetStreet() == Street::RIVER || m_hand->GetLiveSeats().size() == 1)
    {
        Schedule(STREET_PAUSE, [this] { Settle(); });
    }
    else
    {
        Schedule(STREET_PAUSE, [this] { DealStreet(); });
    }
}

// True means that the hand stops at this street and the caller must return; the continuation then
// waits for Release. A deserted table is not held.
bool Table::Hold(std::function<void()> continuation)
{
    if (m_isDeserted || m_script.holdAt != m_hand->GetStreet())
    {
        return false;
    }
    m_heldStep = std::move(continuation);
    return true;
}

void Table::Release()
{
    if (m_heldStep)
    {
        // Emptied before the call, because the continuation runs Advance, which may hold again and
        // store a new step.
        std::exchange(m_heldStep, nullptr)();
    }
}

void Table::OpenTurn()
{
    TellFollowers(Kx2::Command(TableToClient::NOTIFY_PLAYER_ACTION, DescribeTurn(*m_hand, *m_turn)));
    // The count belongs to one turn, so OnBet repeats the notice itself instead of coming back
    // here, which would start the count afresh.
    m_refusedBets = 0;

    const Occupant& occupant = At(m_turn->seat);
    if (occupant.isBot)
    {
        const Duration thought(std::uniform_int_distribution(QUICKEST_THOUGHT_MS, SLOWEST_THOUGHT_MS)(m_random));
        Schedule(thought, [this] { MoveBot(); });
    }
    else if (occupant.stage == Stage::GONE)
    {
        Play(FOLD);
    }
    else
    {
        AwaitBet();
    }
}

void Table::AwaitBet()
{
    // The backlog comes on top because the client is still showing earlier events. With 2s of
    // backlog and a turn time of 15s, the dealer steps in after 2 + 15 + 10 = 27s.
    m_step = m_context.GetTimers().After(GetBacklog() + m_script.turnTime + GRACE, [this] { OnTurnMissed(); });
}

// Scripted moves go first, one a turn. Before the street to hold at, the bot stays in, so that its
// fold does not end the hand early. With botsWait the turn is left open for PlayBot, unless the
// table is deserted.
void Table::MoveBot()
{
    if (std::deque<Move>& moves = m_handScript.moves[m_turn->seat]; !moves.empty())
    {
        const Move move = moves.front();
        moves.pop_front();
        Play(NearestLegal(*m_turn, move));
    }
    else if (m_script.holdAt > m_hand->GetStreet())
    {
        Play(m_turn->Stay());
    }
    else if (!m_script.botsWait || m_isDeserted)
    {
        Play(ChooseMove(m_script.botStyle, *m_hand, *m_turn, m_random));
    }
}

// Returns false when no bot is to move. A thought still pending for this turn is dropped by
// Advance, so the bot does not move twice.
bool Table::PlayBot(Move move)
{
    if (!m_turn || !At(m_turn->seat).isBot)
    {
        return false;
    }
    Play(NearestLegal(*m_turn, move));
    return true;
}

void Table::OnBet(AccountId account, const PlayerBet& bet)
{
    const Seat seat = FindSeat(account).value();
    // A bet that comes after its turn has passed gets no answer.
    if (!m_turn || m_turn->seat != seat)
    {
        return;
    }

    const Move move{bet.playerAction, bet.bet};
    const std::optional<BetError> scripted = std::exchange(m_script.refuseNextBet, std::nullopt);
    const BetError error = scripted.value_or(m_turn->Judge(move));
    // A scripted error refuses the bet even if its value is NONE, and is used up by it. The first
    // two refusals of a turn bring BET_FAIL and a new clock; the third removes the player.
    if (!scripted && error == BetError::NONE)
    {
        At(seat).missedTurns = 0;
        Play(move);
    }
    else if (++m_refusedBets == MOST_REFUSED_BETS)
    {
        Remove(account, error == BetError::MONEY ? LeaveReason::BET_MONEY_ERROR : LeaveReason::BET_ACTION_ERROR);
    }
    else
    {
        // The others are still waiting for this turn's result, and must not be told of the turn again.
        Tell(seat, Kx2::Command(TableToClient::BET_FAIL, BetFail{error}));
        Tell(seat, Kx2::Command(TableToClient::NOTIFY_PLAYER_ACTION, DescribeTurn(*m_hand, *m_turn)));
        AwaitBet();
    }
}

// Needs an open turn, and closes it before anything else happens. A leaver's departure is
// announced only after the result of the last move, so that the others see the two in order.
void Table::Play(Move move)
{
    const Seat seat = std::exchange(m_turn, std::nullopt)->seat;
    m_hand->Play(move);

    const Hand::Player& player = m_hand->GetPlayer(seat);
    // Whatever the move was called, it is told as an all-in once it has taken the last chip.
    const PlayerAction action = player.chips == 0 ? PlayerAction::ALL_IN : move.action;
    TellFollowers(Kx2::Command(TableToClient::PLAYER_ACTION_RESULT, PlayerActionResult{seat, player.bet, action}));
    if (At(seat).stage == Stage::GONE)
    {
        AnnounceLeave(seat);
    }
    AllowFor(ACTION_TIME);
    Advance();
}

void Table::OnTurnMissed()
{
    Occupant& player = At(m_turn->seat);
    // Read before Play moves the hand on. The fold comes before the removal, so that the seat no
    // longer has the turn when its player goes.
    const AccountId account = player.account;
    const bool isExpelled = ++player.missedTurns == MOST_MISSED_TURNS;
    Play(FOLD);
    if (isExpelled)
    {
        Remove(account, LeaveReason::BET_TIMEOUT);
    }
}

void Table::DealStreet()
{
    // The flag is only touched once betting is over, so the hands are opened a single time, before
    // the first street dealt without bets. If that is the flop and there is no backlog, 1500ms and
    // 2s add up to 3500ms, and a paced table takes its next step at 3900ms.
    if (m_hand->IsBettingOver() && !std::exchange(m_areHandsOpen, true))
    {
        TellFollowers(Kx2::Command(TableToClient::OPEN_ALL_HAND, OpenAllHand{DescribeLiveHands(*m_hand)}));
        AllowFor(OPEN_HANDS_TIME);
    }

    m_hand->NextStreet();
    const std::vector<CardData> board = m_hand->GetBoard();
    switch (m_hand->GetStreet())
    {
    case Street::FLOP:
        TellFollowers(Kx2::Command(TableToClient::FLOP_INFO, FlopInfo{{board[0], board[1], board[2]}}));
        AllowFor(FLOP_TIME);
        break;
    case Street::TURN:
        TellFollowers(Kx2::Command(TableToClient::TURN_INFO, OneCardInfo{board.back()}));
        AllowFor(TURN_CARD_TIME);
        break;
    default:
        TellFollowers(Kx2::Command(TableToClient::RIVER_INFO, OneCardInfo{board.back()}));
        AllowFor(RIVER_TIME);
    }
    Advance();
}

void Table::Settle()
{
    m_hand->NextStreet();
    const std::vector<Seat> live = m_hand->GetLiveSeats();
    // Kept in a member because Show sends the same result again after the pots are paid.
    m_moneyResult = DescribeMoney(*m_hand);
    if (live.size() > 1)
    {
        TellFollowers(Kx2::Command(TableToClient::CARD_RESULT_INFO, DescribeShowDown(*m_hand)));
    }
    TellFollowers(Kx2::Command(TableToClient::MONEY_RESULT_INFO, m_moneyResult));
    Pay();
    live.size() > 1 ? EndHand() : OfferShow(live.front());
}

void Table::Pay()
{
    const bool isShowDown = m_hand->GetLiveSeats().size() > 1;
    HandReport report{m_theme, {}};
    for (const SeatMoneyResult& result : m_moneyResult.seats)
    {
        Occupant& occupant = At(result.seatIndex);
        const Hand::Player& player = m_hand->GetPlayer(result.seatIndex);
        if (occupant.stage != Stage::GONE)
        {
            // Replaces the stack, since the hand has kept its own count while it ran. A player who
            // came with 1000, bet 300 and receives 600 ends with 700 + 600 = 1300.
            occupant.chips = player.chips + result.received;
        }
        else if (result.received > 0)
        {
            PayBack(occupant, result.received);
        }

        HandReport::Player& entry = report.players.emplace_back();
        entry.account = occupant.account;
        entry.nickname = occupant.nickname;
        entry.isBot = occupant.isBot;
        entry.folded = player.hasFolded;
        // Judged by the chips left in the hand, before winnings, so a winner who was all-in still
        // counts.
        entry.wentAllIn = player.chips == 0;
        entry.reachedShowDown = isShowDown && player.IsLive();
        entry.handKind = entry.reachedShowDown ? static_cast<std::uint8_t>(m_hand->GetValue(result.seatIndex).kind) : 0;
        entry.chipsBet = player.bet;
        entry.chipsReceived = result.received;
    }
    ++m_handsFinished;
    m_context.FinishHand(report);
}

void Table::OfferShow(Seat winner)
{
    m_chooser = winner;
    if (At(winner).isBot || At(winner).stage == Stage::GONE)
    {
        // Only a NATURAL bot may show, one time in four; for a leaver the cards stay hidden.
        const bool shows = At(winner).isBot && m_script.botStyle == BotStyle::NATURAL &&
                           std::bernoulli_distribution(BOT_SHOW_RATE)(m_random);
        Schedule(SHOW_THOUGHT, [this, shows] { Show(shows); });
        return;
    }
    Tell(winner, Kx2::Command(TableToClient::CHOOSE_OPEN_CARD));
    m_step = m_context.GetTimers().After(GetBacklog() + m_script.showCardTime + GRACE, [this] { Show(false); });
}

void Table::Show(bool isOpen)
{
    // Clears the chooser, so each offer can be answered only once; a second call would throw.
    const Seat winner = std::exchange(m_chooser, std::nullopt).value();
    for (const Seat seat : GetSeatsAt(Stage::FOLLOWING))
    {
        // The winner gets the real cards even when they stay hidden; the others then get blank
        // ones.
        const HoleCards cards = isOpen || seat == winner ? m_hand->GetHoleCards(winner) : HoleCards();
        Tell(seat, Kx2::Command(TableToClient::OPEN_CARD_RESULT,
                                OpenCardResult{winner, isOpen, cards[0], cards[1], m_moneyResult}));
    }
    EndHand();
}

void Table::OnPlayerGone(Seat seat)
{
    if (m_isDeserted && IsBeingBet())
    {
        // With nobody watching, the hand is only played out for the sake of a leaver who is all-in.
        for (const Seat gone : GetSeatsAt(Stage::GONE))
        {
            // The live seats are counted anew for each leaver, so that forfeits stop while one
            // seat is still left to take the pots.
            if (m_hand->GetPlayer(gone).CanBet() && m_hand->GetLiveSeats().size() > 1)
            {
                m_hand->Forfeit(gone);
            }
        }
        m_heldStep = nullptr;
        Advance();
    }
    else if (m_turn && m_turn->seat == seat)
    {
        Play(FOLD);
    }
    else if (m_chooser == seat)
    {
        Show(false);
    }
    else if (m_isDeserted)
    {
        Release();
    }
}

// Adds to what is still being shown instead of replacing it, so several calls in one step queue
// up.
void Table::AllowFor(Duration animation)
{
    m_shownBy = m_context.GetTimers().Now() + GetBacklog() + animation;
}

Table::Duration Table::GetBacklog()
{
    return std::max(m_shownBy - m_context.GetTimers().Now(), Duration::zero());
}

// Without pacing, or with no players at the table, both the backlog and the pause are skipped.
void Table::Schedule(Duration pause, std::function<void()> step)
{
    const bool isPaced = m_script.isPaced && !GetPlayers().empty();
    m_step = m_context.GetTimers().After(isPaced ? GetBacklog() + pause : Duration::zero(), std::move(step));
}

} // namespace Portal
