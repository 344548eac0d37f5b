#pragma once

#include "Desktop/Portal/Features/PokerFeature.h"
#include "Desktop/Portal/Sequences.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelRecords.h"

#include <optional>
#include <set>

namespace Portal
{

/// The refill wheel: one free spin for each account, and any number of paid spins.
class WheelService : public PokerFeature
{
public:
    static constexpr std::uint32_t SLOT_COUNT = 16;
    static constexpr std::uint32_t PRICE_IN_DIAMONDS = 5;
    static constexpr std::uint32_t USER_GROUP = 1;

    explicit WheelService(Context& context);

    void OnSignedOut(Session& session) override;

    /// Fixes the slot of every fall drawn from now on; none draws them at random again.
    void FixFall(std::optional<std::uint32_t> slot) { m_fixedFall = slot; }
    /// Prices the paid spins in coins; none prices them in diamonds again.
    void SetCoinPrice(std::optional<std::uint32_t> coins) { m_coinPrice = coins; }
    /// The wheel's slots, then the extra boxes. A change shows when the plate is next sent.
    [[nodiscard]] std::vector<Kx2::RefillWheelPrizeInfo>& GetFreePrizes() { return m_freePrizes; }
    [[nodiscard]] std::vector<Kx2::RefillWheelPrizeInfo>& GetValuablePrizes() { return m_valuablePrizes; }

private:
    struct FreeSpin
    {
        std::optional<std::uint32_t> fall; ///< Drawn when the plate is first sent.
        bool isUsed = false;
    };

    void Handle(Session& session, const Kx2::Command& command) override;
    void SendFreePlate(Session& session);
    void PayFreeSpin(Account& account);
    void SellSpin(Session& session);
    [[nodiscard]] std::uint32_t DrawFall();
    [[nodiscard]] Kx2::RefillWheelPlateHint ValuableHint(std::uint32_t fall) const;

    std::vector<Kx2::RefillWheelPrizeInfo> m_freePrizes;
    std::vector<Kx2::RefillWheelPrizeInfo> m_valuablePrizes;
    std::map<AccountId, FreeSpin> m_freeSpins;
    std::set<AccountId> m_greeted;
    std::optional<std::uint32_t> m_fixedFall;
    std::optional<std::uint32_t> m_coinPrice;
    Sequences m_sequences;
    std::mt19937 m_random;
};

} // namespace Portal
