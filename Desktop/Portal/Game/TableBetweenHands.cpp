/*
 * Leads a table from the end of one hand to the start of the next. EndHand frees the seats of
 * those who left and waits for the rest to continue; Continue then invites a player or has it top
 * up first, and StartHandIfReady starts once nobody is left to wait for. Waits go through Await,
 * which sets the stage together with a deadline, so a player who does not answer is removed.
 */
#include "Desktop/Portal/Game/Table.h"

#include <algorithm>

namespace Portal
{
namespace
{

using namespace std::chrono_literals;

// How long the game takes to show a settlement.
constexpr auto SETTLEMENT_TIME = 7s;
constexpr auto POT_TIME = 4s;

constexpr auto CONTINUE_LIMIT = 30s;
constexpr auto TOP_UP_LIMIT = 60s;
constexpr auto READY_LIMIT = 60s;

/// A bot with fewer big blinds buys in again.
constexpr std::uint32_t BOT_REBUY_BLINDS = 10;

} // namespace

void Table::EndHand()
{
    m_step.reset();
    // A held hand comes back through this function from the top, so a step that must happen once
    // belongs below this check.
    if (Hold([this] { EndHand(); }))
    {
        return;
    }
    // Two pots allow 7 + 2 * 4 = 15 seconds. This goes into the backlog that lengthens the
    // continue limit below.
    AllowFor(SETTLEMENT_TIME + POT_TIME * static_cast<int>(m_moneyResult.pools.size()));
    m_hand.reset();

    for (const Seat seat : GetSeatsAt(Stage::GONE))
    {
        AnnounceLeave(seat);
        m_seats[seat].reset();
    }

    // The list is completed before Await changes the stages it is drawn from, and each recipient
    // gets the same one.
    EndGameRound end{GetSeatsAt(Stage::FOLLOWING)};
    for (const Seat seat : GetSeatsAt(Stage::AWAITING_END))
    {
        end.seats.push_back(seat);
    }
    for (const Seat seat : end.seats)
    {
        Await(seat, Stage::CONTINUING, GetBacklog() + CONTINUE_LIMIT, LeaveReason::CONTINUE_TIMEOUT);
        Tell(seat, Kx2::Command(TableToClient::END_GAME_ROUND, end));
    }
}

void Table::Await(Seat seat, Stage stage, Duration limit, LeaveReason reason)
{
    Occupant& player = At(seat);
    player.stage = stage;
    // Holds the account rather than the seat, which may have another occupant by then. A new wait
    // replaces the old deadline.
    player.deadline =
        m_context.GetTimers().After(limit, [this, account = player.account, reason] { Remove(account, reason); });
}

void Table::Continue(Seat seat)
{
    Occupant& player = At(seat);
    // One big blind is enough to go on: with a small blind of 50, 100 chips.
    if (player.chips >= 2 * m_theme.smallBlind)
    {
        Invite(seat);
        return;
    }

    // The game treats a top-up as a new bring-in, after which what was left counts as paid back.
    PayBack(player, std::exchange(player.chips, 0));
    // Read after the pay-back, so that what was left counts: 90 in the account and 12 paid back
    // meet a minimum of 100.
    const std::uint32_t money = m_context.GetAccounts().Find(player.account)->money;
    if (money < m_theme.minimumBringIn)
    {
        Remove(player.account, LeaveReason::NO_MONEY);
        return;
    }

    const std::uint32_t offer = std::min(player.bringIn, money);
    Tell(seat,
         Kx2::Command(TableToClient::DEMAND_EXCHANGE, DemandExchange{offer, offer * m_theme.exchangeRate, money}));
    if (player.isAutoExchange)
    {
        // The demand has been sent all the same, but its answer is not awaited.
        TopUp(seat, offer);
    }
    else
    {
        Await(seat, Stage::TOPPING_UP, TOP_UP_LIMIT, LeaveReason::TIMEOUT);
    }
}

void Table::OnExchangeAck(Seat seat, const DemandExchangeAck& ack)
{
    if (ack.agree)
    {
        At(seat).isAutoExchange = ack.isAutoExchange;
        TopUp(seat, ack.exchangeMoney);
        return;
    }
    Tell(seat, Kx2::Command(TableToClient::DEMAND_EXCHANGE_RESULT, DemandExchangeResult{}));
    Remove(At(seat).account, LeaveReason::SUCCESS);
}

void Table::TopUp(Seat seat, std::uint32_t money)
{
    Occupant& player = At(seat);
    // The debit stands last, so an amount outside the limits takes no money.
    if (money < m_theme.minimumBringIn || money > m_theme.maximumBringIn ||
        !m_context.Debit(*m_context.GetAccounts().Find(player.account), money))
    {
        Tell(seat, Kx2::Command(TableToClient::DEMAND_EXCHANGE_RESULT, DemandExchangeResult{}));
        Remove(player.account, LeaveReason::NO_MONEY);
        return;
    }
    BuyChips(player, money);
    Tell(seat, Kx2::Command(TableToClient::DEMAND_EXCHANGE_RESULT, DemandExchangeResult{true, money, player.chips}));
    Invite(seat);
}

void Table::Invite(Seat seat)
{
    Await(seat, Stage::INVITED, READY_LIMIT, LeaveReason::TIMEOUT);
    Tell(seat, Kx2::Command(LobbyToClient::ENTER_PLAY_STAGE));
}

void Table::StartHandIfReady()
{
    std::size_t ready = 0;
    for (const Seat seat : GetTakenSeats())
    {
        const Stage stage = At(seat).stage;
        // A player still entering holds nobody up. Bots count towards the two, but a hand needs a
        // ready player as well, so they do not start one among themselves.
        if (stage != Stage::READY && stage != Stage::ENTERING)
        {
            return;
        }
        ready += stage == Stage::READY ? 1 : 0;
    }
    if (ready >= 2 && !GetSeatsAt(Stage::READY).empty())
    {
        StartHand();
    }
}

void Table::PrepareHand()
{
    m_handScript = {};
    if (!m_script.hands.empty())
    {
        m_handScript = std::move(m_script.hands.front());
        m_script.hands.pop_front();
    }

    for (const Seat seat : GetTakenSeats())
    {
        Occupant& occupant = At(seat);
        if (const auto chips = m_handScript.chips.find(seat); chips != m_handScript.chips.end() && chips->second > 0)
        {
            // Keeps the tally in step with the replaced chips: going from 1000 to 300 takes off
            // 700. A scripted count of 0 is ignored.
            m_chipsBroughtIn += std::int64_t{chips->second} - occupant.chips;
            occupant.chips = chips->second;
        }
        else if (occupant.isBot && occupant.chips < BOT_REBUY_BLINDS * 2 * m_theme.smallBlind)
        {
            // With a small blind of 50, a bot below 1000 chips buys in. Scripted chips rule this
            // out, so a short stack stays as scripted.
            BuyChips(occupant, occupant.bringIn);
        }
    }
}

} // namespace Portal
