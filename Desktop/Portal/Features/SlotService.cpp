/*
 * Runs a slot machine with a single mode and bet size, and one jackpot shared by all players. A
 * pull goes through Bet: Charge checks and debits it, Spin picks the reels, SendOutcome turns them
 * into winnings and a message, and Bet then credits the coins and sends the new jackpot to every
 * session. The box level is kept for each account and lasts from pull to pull.
 */
#include "Desktop/Portal/Features/SlotService.h"

#include <algorithm>
#include <utility>

namespace Portal
{

namespace
{

using Kx2::Command;
using Kx2::PokerSlotCommand;

// A number of coins, not a percentage: each bet of 1000 adds 50 to the jackpot.
constexpr std::uint32_t JACKPOT_SHARE_OF_BET = 50;
constexpr std::uint32_t FULL_BAR = 3;
/// The chance of three of each symbol, in percent, and last the chance of losing.
constexpr std::array<int, SlotService::PAYOUTS.size() + 1> CHANCES = {1, 9, 2, 2, 3, 4, 4, 6, 6, 63};

} // namespace

SlotService::SlotService(Context& context)
    : PokerFeature(context, Kx2::PokerServiceType::POKER_SLOT), m_random(context.MakeRandom("slot"))
{
}

void SlotService::Handle(Session& session, const Command& command)
{
    const auto type = command.GetTypeAs<PokerSlotCommand>();
    if (type == PokerSlotCommand::BET)
        Bet(session, command.ReadContent<Kx2::PokerSlotPlayerBetData>());
    else if (type == PokerSlotCommand::RUNNING)
    {
        Kx2::PokerSlotPlayerSlotSetting settings;
        // A stopped machine sends an empty settings list.
        if (m_isRunning)
            settings.push_back({MODE, BET, m_jackpot, m_diamondLevels[session.GetAccount().id]});
        Send(session, {Command(type, m_isRunning), Command(PokerSlotCommand::SETTINGS, settings)});
    }
}

void SlotService::Bet(Session& session, const Kx2::PokerSlotPlayerBetData& bet)
{
    Account& account = session.GetAccount();
    if (const auto error = Charge(account, bet); error != Kx2::PokerSlotBetError::NONE)
        return Send(session,
                    Command(PokerSlotCommand::BET, Kx2::PokerSlotPlayerBetDataResult{{bet.mode, bet.bet}, error}));

    // Raised before the spin, so the bet counts towards its own win: a jackpot on the first pull
    // pays 20050.
    m_jackpot += JACKPOT_SHARE_OF_BET;
    Send(session, Command(PokerSlotCommand::DECREASE_MONEY, Kx2::PokerSlotPlayerDecreaseMoney{{MODE, BET}}));
    const std::uint32_t won = SendOutcome(session, Spin());
    Send(session, Command(PokerSlotCommand::INCREASE_MONEY, Kx2::PokerSlotPlayerIncreaseMoney{{MODE, won}}));
    GetContext().Credit(account, won);
    for (Session* other : GetContext().GetSessions())
        Send(*other, Command(PokerSlotCommand::JACKPOTS, Kx2::PokerSlotJP{{MODE, m_jackpot}}));
}

Kx2::PokerSlotBetError SlotService::Charge(Account& account, const Kx2::PokerSlotPlayerBetData& bet)
{
    if (!m_isRunning)
        return Kx2::PokerSlotBetError::SERVICE_STOPPED;
    if (bet.mode != MODE || bet.bet != BET)
        return Kx2::PokerSlotBetError::UNKNOWN_BET;
    // The debit comes last, so a refused bet costs nothing.
    return GetContext().Debit(account, BET) ? Kx2::PokerSlotBetError::NONE : Kx2::PokerSlotBetError::NO_MONEY;
}

SlotService::Reels SlotService::Spin()
{
    // Stacked outcomes are used up in order before chance decides again, and they draw nothing
    // from the generator.
    if (!m_stacked.empty())
    {
        const Reels reels = m_stacked.front();
        m_stacked.pop_front();
        return reels;
    }
    // Yields an index into CHANCES: 0 to 8 name the symbol of a triple, and 9 means a loss.
    const auto outcome = std::discrete_distribution<std::uint32_t>(CHANCES.begin(), CHANCES.end())(m_random);
    if (outcome < PAYOUTS.size())
        return {outcome, outcome, outcome};

    std::uniform_int_distribution<std::uint32_t> symbol(0, PAYOUTS.size() - 1);
    Reels reels{};
    // The reels start as three zeros, so the loop runs at least once. It draws again whenever
    // chance makes a triple, which would otherwise turn a loss into a win.
    while (reels[0] == reels[1] && reels[1] == reels[2])
        std::ranges::generate(reels, [&] { return symbol(m_random); });
    return reels;
}

std::uint32_t SlotService::SendOutcome(Session& session, const Reels& reels)
{
    const std::uint32_t symbol = reels.front();
    const bool isTriple = reels == Reels{symbol, symbol, symbol};
    if (isTriple && symbol == JACKPOT_SYMBOL)
    {
        // Pays the whole jackpot and starts the next one at 20000.
        const std::uint32_t won = std::exchange(m_jackpot, PAYOUTS[JACKPOT_SYMBOL]);
        Send(session, Command(PokerSlotCommand::GOT_JACKPOT, Kx2::PokerSlotPlayerGotJP{.mode = MODE, .money = won}));
        return won;
    }
    if (isTriple && symbol == BOX_SYMBOL)
    {
        auto& level = m_diamondLevels[session.GetAccount().id];
        // The first two boxes pay 500 each and bring the level to 1 and 2; the third pays 5000.
        const std::uint32_t won = ++level == FULL_BAR ? FULL_BAR_PAYOUT : PAYOUTS[BOX_SYMBOL];
        Send(session, Command(PokerSlotCommand::GOT_BOX,
                              Kx2::PokerSlotPlayerGotBox{.mode = MODE, .money = won, .diamondLevel = level}));
        // Wraps only after sending, so the game sees the full level 3 before it returns to 0.
        level %= FULL_BAR;
        return won;
    }
    const std::uint32_t won = isTriple ? PAYOUTS.at(symbol) : 0;
    Send(session, Command(PokerSlotCommand::PRIZE,
                          Kx2::PokerSlotPlayerBetPrize{
                              .mode = MODE, .code = 0, .symbols = {reels.begin(), reels.end()}, .money = won}));
    return won;
}

} // namespace Portal
