#pragma once

#include "Desktop/Portal/Features/PokerFeature.h"
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotRecords.h"

#include <deque>

namespace Portal
{

/// The table's slot machine. Three of a symbol pay; a jackpot grows with every bet; every third box pays more.
class SlotService : public PokerFeature
{
public:
    using Reels = std::array<std::uint32_t, 3>;

    static constexpr Kx2::PokerSlotMode MODE = 1;
    static constexpr std::uint32_t BET = 1000;
    static constexpr std::uint32_t JACKPOT_SYMBOL = 0;
    static constexpr std::uint32_t BOX_SYMBOL = 1;
    /// What three of each symbol pay. The jackpot pays at least its entry.
    static constexpr std::array<std::uint32_t, 9> PAYOUTS = {20000, 500, 5000, 4000, 3000, 2000, 2000, 1000, 1000};
    static constexpr std::uint32_t FULL_BAR_PAYOUT = 5000;

    explicit SlotService(Context& context);

    /// A stopped machine refuses bets.
    void SetRunning(bool isRunning) { m_isRunning = isRunning; }
    /// Fixes the outcome of a coming pull.
    void Stack(const Reels& reels) { m_stacked.push_back(reels); }
    [[nodiscard]] std::uint32_t GetJackpot() const { return m_jackpot; }

private:
    void Handle(Session& session, const Kx2::Command& command) override;
    void Bet(Session& session, const Kx2::PokerSlotPlayerBetData& bet);
    [[nodiscard]] Kx2::PokerSlotBetError Charge(Account& account, const Kx2::PokerSlotPlayerBetData& bet);
    [[nodiscard]] Reels Spin();
    /// Tells the player the outcome, and returns the coins that it wins.
    std::uint32_t SendOutcome(Session& session, const Reels& reels);

    bool m_isRunning = true;
    std::uint32_t m_jackpot = PAYOUTS[JACKPOT_SYMBOL];
    std::map<AccountId, std::uint32_t> m_diamondLevels;
    std::deque<Reels> m_stacked;
    std::mt19937 m_random;
};

} // namespace Portal
