/*
 * Counts the hands that human players finish and turns enough of them into a timed deposit offer
 * for the account. PUPPET commands reach the handler set up in the constructor: OFFER leads to
 * SendOffer, which starts the deadline, and CONFIRM_PURCHASE leads to Confirm, which clears it and
 * pays. Both work on the account's Customer record, so a confirmation pays nothing before an offer
 * has been started.
 */
#include "Desktop/Portal/Features/OfferService.h"

#include "Desktop/Portal/Web/PaymentPages.h"
#include "Desktop/Portal/Web/PhoneStore.h"
#include "Kobaltrix2/Common/Command.h"

namespace Portal
{

OfferService::OfferService(Context& context)
    : m_context(context), m_offer{
                              .productId = "coins.offer", .amount = 30000, .bonus = 42000, .price = 99, .seconds = 300}
{
    context.HandleService(Kx2::ServiceType::PUPPET, [this](Session& session, Kx2::Command& command) {
        const auto type = command.GetTypeAs<Kx2::DepositFavorCommand>();
        if (type == Kx2::DepositFavorCommand::OFFER)
            SendOffer(session);
        else if (type == Kx2::DepositFavorCommand::CONFIRM_PURCHASE)
            Confirm(session.GetAccount(), command.ReadContent<std::string>());
    });
}

void OfferService::OnHandFinished(const HandReport& report)
{
    for (const auto& player : report.players)
    {
        if (!player.isBot)
            ++m_customers[player.account].hands;
    }
}

void OfferService::SendOffer(Session& session)
{
    Customer& customer = m_customers[session.GetAccount().id];
    const auto now = m_context.GetTimers().Now();
    // Spends the counted hands, so the next offer has to be earned afresh. An offer earned while
    // another is running replaces its deadline.
    if (customer.hands >= m_context.GetSettings().handsForOffer)
        customer = {.hands = 0, .deadline = now + std::chrono::seconds(m_offer.seconds)};

    Kx2::PlayerFavorDetailData offer;
    // An empty deadline compares as less than any time, so a player without an offer gets the
    // default record.
    if (customer.deadline > now)
    {
        offer = m_offer;
        // Rounds up: 1200 ms left are sent as 2 seconds, and a running offer is never sent as 0.
        offer.seconds =
            static_cast<std::int32_t>(std::chrono::ceil<std::chrono::seconds>(*customer.deadline - now).count());
    }
    session.SendFromService(Kx2::ServiceType::PUPPET, Kx2::Command(Kx2::DepositFavorCommand::OFFER, offer));
}

void OfferService::Confirm(Account& account, const std::string& productId)
{
    // A confirmation may come after the deadline, if the game had to hold it back.
    Customer& customer = m_customers[account.id];
    // RedeemPurchase stands last, so it is not called for a wrong product or without an offer.
    if (!customer.deadline || productId != m_offer.productId ||
        !m_context.Get<PhoneStore>().RedeemPurchase(account.id, productId))
        return;
    // Without a deadline, a repeated confirmation stops at the check above.
    customer.deadline.reset();
    m_context.Get<PaymentPages>().Deliver(account, m_offer.amount + m_offer.bonus);
}

} // namespace Portal
