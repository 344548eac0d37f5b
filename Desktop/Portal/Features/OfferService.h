#pragma once

#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorRecords.h"

namespace Portal
{

/// The time-limited deposit offer. A player earns it by playing some hands, and it is made when the game next asks.
/// A purchase that the game confirms is paid out if the phone's store has sold it.
class OfferService : public Service
{
public:
    explicit OfferService(Context& context);

    void OnHandFinished(const HandReport& report) override;

    /// Earns the account the offer at once.
    void Grant(AccountId account) { m_customers[account].hands = m_context.GetSettings().handsForOffer; }
    [[nodiscard]] Kx2::PlayerFavorDetailData& GetOffer() { return m_offer; }

private:
    struct Customer
    {
        unsigned hands = 0;
        /// When the offer that has not been bought ends, or ended.
        std::optional<std::chrono::milliseconds> deadline;
    };

    void SendOffer(Session& session);
    void Confirm(Account& account, const std::string& productId);

    Context& m_context;
    Kx2::PlayerFavorDetailData m_offer;
    std::map<AccountId, Customer> m_customers;
};

} // namespace Portal
