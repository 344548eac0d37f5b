/*
 * Acts as a game client that checks what it is told. Poll drains the link, stores each game
 * command, checks that it may follow the one before, and then updates chips, bets and board from
 * it. Some commands are answered on the spot, and Poll continues until those answers bring nothing
 * more. The order of commands is state too: GetTurn offers a turn only while the last ordered
 * command is 17.
 */
#include "WirePlayer.h"

#include "Kobaltrix2/Common/Wire/BaseProtocol.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace Portal
{

using Kx2::Command;

WirePlayer::WirePlayer(TestPortal& portal, const std::string& name)
    : link(portal.GetPorts().base), account(portal.GetAccount(name).id), money(portal.GetAccount(name).money)
{
    link.SignIn(name, TestPortal::PASSWORD);
    link.Send(Command(Kx2::U2B::JOIN_GAME, Kx2::JoinGameRequest{"SV_6_100", {}}));
    // Takes in the replies to signing in and joining, so they do not appear among the ids of the
    // first request.
    Poll();
}

std::vector<int> WirePlayer::Send(const Command& command)
{
    Post(command);
    return Poll();
}

std::vector<int> WirePlayer::Sit(std::uint32_t bringIn, bool isAutoExchange)
{
    return Send(Command(1, RequestAllocated{.bringInMoney = bringIn, .isAutoExchange = isAutoExchange}));
}

std::vector<int> WirePlayer::Bet(Move move)
{
    // The record takes the chips first and the action second, the reverse of Move.
    return Send(Command(12, PlayerBet{move.chips, move.action}));
}

std::vector<int> WirePlayer::Leave()
{
    return Send(Command(2, RequestLeave()));
}

std::vector<int> WirePlayer::Poll()
{
    std::vector<int> ids;
    // Handling a frame may post an answer, whose replies arrive after this batch. Hence it drains
    // again until nothing comes.
    for (auto frames = link.Drain(); !frames.empty(); frames = link.Drain())
    {
        for (const Command& frame : frames)
        {
            if (frame.GetType() == Kx2::B2U::MONEY_CHANGE)
            {
                money = frame.ReadContent<Kx2::MoneyNotice>().money;
            }
            else if (frame.GetType() == Kx2::B2U::FROM_GAME)
            {
                const Command command = frame.ReadContent<Kx2::Redirect>().command;
                ids.push_back(command.GetType());
                // Stored before it is handled, because the case for 19 reads the new record back
                // through Last.
                m_latest[command.GetType()] = command;
                CheckOrder(command.GetType());
                Handle(command);
            }
        }
    }
    return ids;
}

std::optional<Turn> WirePlayer::GetTurn() const
{
    // The id is tested first, since Last throws if no 17 has come yet.
    if (m_lastId != 17 || Last<NotifyPlayerAction>(17).seatIndex != seat)
    {
        return std::nullopt;
    }
    const auto notice = Last<NotifyPlayerAction>(17);
    // Standard is the total a seat must have bet. With 700 to match and 100 already in, 600 is
    // due, and an increment of 500 makes the smallest raise 1100.
    const std::uint32_t toCall = notice.standard - bets[seat];
    return Turn{seat, notice.seatAction, toCall, toCall + notice.raiseIncrement, chips[seat]};
}

void WirePlayer::Post(const Command& command)
{
    // Sends without polling, so Handle can answer from within Poll without starting a second one.
    link.Send(Command(Kx2::U2B::TO_GAME, Kx2::Redirect{0, command}));
}

void WirePlayer::CheckOrder(int id)
{
    // These may come between any two others. They leave the last id alone, so one arriving during
    // a turn does not hide it from GetTurn.
    static const std::set<int> ANY_TIME{5, 7, 11, 37, 38, 39, 40};
    static const std::set<int> BETTING{17, 20, 21, 22, 23, 24, 29};
    // Maps the last command to those that may follow it. A leave result (2) is accepted after all
    // of them, so it is not listed.
    static const std::map<int, std::set<int>> SUCCESSORS{
        {0, {1}},      {1, {1, 3, 4}}, {2, {1}},       {3, {14}},          {4, {3, 16}},   {14, {15}},
        {15, BETTING}, {16, BETTING},  {17, {18, 19}}, {18, {17}},         {19, BETTING},  {20, BETTING},
        {21, BETTING}, {22, BETTING},  {23, {24}},     {29, {20, 21, 22}}, {24, {25, 26}}, {25, {26}},
        {26, {30}},    {30, {3, 35}},  {35, {36}},     {36, {3}}};

    EXPECT_TRUE(m_lastId != 2 || id == 1) << id << " came after the leave result";
    if (ANY_TIME.contains(id))
    {
        return;
    }
    // After a showdown's money result, or on entering a hand that is being settled, the end (30)
    // must follow directly. After other money results, 25 or 26 comes first.
    const bool isEndDue = (m_lastId == 24 && m_isShowDown) || (m_lastId == 16 && Last<AllSeatInfo>(16).isSettling);
    EXPECT_TRUE(id == 2 || (isEndDue ? id == 30 : SUCCESSORS.at(m_lastId).contains(id))) << id << " after " << m_lastId;
    // Must be set before the last id is overwritten, as it depends on 24 having come straight
    // after 23.
    m_isShowDown = id == 24 && m_lastId == 23;
    m_lastId = id;
}

void WirePlayer::Handle(const Command& command)
{
    switch (command.GetType())
    {
    case 1:
        // A result without seats leaves the old seat unchanged.
        for (const Seat given : command.ReadContent<AllocatedResult>().seats)
        {
            seat = given;
        }
        break;
    case 3:
        Post(Command(11));
        break;
    case 4:
        if (entersMidway)
        {
            Post(Command(15));
        }
        break;
    case 14:
        chips = bets = {};
        m_boardSize = 0;
        for (const GamePlayerInfo& player : command.ReadContent<RoomInfo>().players)
        {
            chips.at(player.seatIndex) = player.playMoney;
        }
        break;
    case 15: {
        const auto start = command.ReadContent<StartGameRound>();
        // Blinds are counted like any other bet, so later totals for those seats build on them.
        Count(start.smallBlind);
        Count(start.bigBlind);
        break;
    }
    case 16: {
        const auto info = command.ReadContent<AllSeatInfo>();
        chips = bets = {};
        m_boardSize = info.board.size();
        for (const SeatInfo& entry : info.seats)
        {
            chips.at(entry.seatIndex) = entry.money;
            bets.at(entry.seatIndex) = entry.bet;
        }
        break;
    }
    case 17: {
        const auto turn = command.ReadContent<NotifyPlayerAction>();
        if (turn.seatIndex == seat)
        {
            // Going all in must use up exactly the chips counted here, which ties the game's offer
            // to this count.
            EXPECT_EQ(turn.standard + turn.allInIncrement - bets[seat], chips[seat]);
        }
        // A lower standard would make the unsigned amount to call wrap round to a huge number.
        EXPECT_GE(turn.standard, bets.at(turn.seatIndex));
        break;
    }
    case 19:
        EXPECT_EQ(Last<PlayerActionResult>(19).seatIndex, Last<NotifyPlayerAction>(17).seatIndex);
        Count(command.ReadContent<PlayerActionResult>());
        break;
    case 20:
        // The flop must come on an empty board. The exchange checks the old size and sets the new
        // one together.
        EXPECT_EQ(std::exchange(m_boardSize, 3), 0U);
        break;
    case 21:
    case 22:
        EXPECT_EQ(++m_boardSize, command.GetType() == 21 ? 4U : 5U);
        break;
    case 23:
        EXPECT_EQ(m_boardSize, 5U);
        break;
    case 24:
        Count(command.ReadContent<MoneyResultInfo>());
        break;
    case 30:
        EXPECT_EQ(std::ranges::count(command.ReadContent<EndGameRound>().seats, seat), 1);
        if (continues)
        {
            Post(Command(14, RoundContinue()));
        }
        break;
    default:
        break;
    }
}

void WirePlayer::Count(const PlayerActionResult& action)
{
    // A bet is the seat's total for the whole hand: a small blind that calls 700 adds 600. A total
    // lower than before wraps to a huge number and fails the next check too.
    const std::uint32_t added = action.bet - bets.at(action.seatIndex);
    EXPECT_TRUE(added <= chips[action.seatIndex]) << added << " is more than the seat has";
    chips[action.seatIndex] -= added;
    bets[action.seatIndex] = action.bet;
}

void WirePlayer::Count(const MoneyResultInfo& result)
{
    std::uint32_t total = 0;
    std::array<std::uint32_t, SEAT_COUNT> won{};
    for (const WinPool& pool : result.pools)
    {
        std::uint32_t shared = 0;
        for (const PlayerGotPool& share : result.shares)
        {
            const std::uint32_t amount = share.poolId == pool.poolId ? share.amount : 0;
            shared += amount;
            won.at(share.seatIndex) += amount;
        }
        // Every pool must be paid out in full, odd chips included, and an empty pool is an error.
        EXPECT_TRUE(shared == pool.amount && shared > 0);
        total += pool.amount;
    }
    // Bets are kept across streets, so their sum is all that was staked in the hand, and the pools
    // must account for it exactly.
    EXPECT_EQ(total, std::accumulate(bets.begin(), bets.end(), 0U));

    for (const SeatMoneyResult& entry : result.seats)
    {
        EXPECT_EQ(entry.received, won.at(entry.seatIndex));
        // Widened to a signed type because a loss is negative: 7000 received on a bet of 10000
        // gives -3000.
        EXPECT_EQ(entry.net, std::int64_t{entry.received} - bets[entry.seatIndex]);
        // The bets were taken off as they were made, so only the winnings are added.
        chips[entry.seatIndex] += entry.received;
    }
}

} // namespace Portal
