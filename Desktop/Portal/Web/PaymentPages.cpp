#include "Desktop/Portal/Web/PaymentPages.h"

#include "Desktop/Portal/Web/Page.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/UserClient/Models/Finance/FinanceRecords.h"

#include <algorithm>
#include <array>

namespace Portal
{
namespace
{

constexpr std::array<std::uint32_t, 4> OFFERS{1000, 5000, 20000, 100000};
constexpr const char* TEXT_MESSAGE_PATH = "/Games/Mobile/FreePlay/Android/Bank/Sms/explain.aspx";

WebReply Refusal()
{
    return Page("Coin store", "<p>Your sign-in is no longer valid. Go back and open the store again.</p>",
                WebReply::FORBIDDEN);
}

} // namespace

PaymentPages::PaymentPages(Context& context) : m_context(context)
{
    auto& site = context.Get<WebSite>();
    site.Route(BANK_PATH, [this](const WebRequest& request) { return ShowOffers(request, ""); });
    site.Route(PAY_PATH, [this](const WebRequest& request) { return Pay(request); });
    // The page for a player who has run out of coins. There are no text messages here, so it makes the same offers.
    site.Route(TEXT_MESSAGE_PATH, [this](const WebRequest& request) { return ShowOffers(request, "Out of coins?"); });
}

Account* PaymentPages::FindBuyer(const WebRequest& request)
{
    return m_context.GetAccounts().FindByCode(Accounts::Purpose::WEB, request.Field("lc"));
}

WebReply PaymentPages::ShowOffers(const WebRequest& request, const std::string& notice)
{
    const Account* buyer = FindBuyer(request);
    if (!buyer)
        return Refusal();

    std::string markup = "<p>" + EscapeMarkup(notice) + " You have " + std::to_string(buyer->money) +
                         " Lumcoins. This store charges nothing.</p><table cellpadding=\"6\">";
    for (const std::uint32_t coins : OFFERS)
    {
        markup += "<tr><td align=\"right\">" + std::to_string(coins) +
                  " Lumcoins</td><td><form method=\"post\" action=\"" + PAY_PATH + "\">" +
                  HiddenField("lc", request.Field("lc")) + HiddenField("coins", std::to_string(coins)) +
                  "<input type=\"submit\" value=\"Buy\"></form></td></tr>";
    }
    return Page("Coin store", markup + "</table>");
}

WebReply PaymentPages::Pay(const WebRequest& request)
{
    Account* buyer = FindBuyer(request);
    if (!buyer)
        return Refusal();
    const auto offer = std::find_if(OFFERS.begin(), OFFERS.end(), [&request](std::uint32_t coins) {
        return std::to_string(coins) == request.Field("coins");
    });
    if (request.method != "POST" || offer == OFFERS.end())
        return WebReply::Error(WebReply::BAD_REQUEST);

    Deliver(*buyer, *offer);
    return ShowOffers(request, "Thank you!");
}

void PaymentPages::Deliver(Account& account, std::uint32_t coins, std::uint32_t diamonds)
{
    m_context.Credit(account, coins, diamonds);
    if (Session* session = m_context.FindSession(account.id))
    {
        Kx2::AttainMoney attained;
        attained.coins = {static_cast<std::int32_t>(coins), coins > 0 ? 1 : 0};
        attained.diamondAmount = static_cast<std::int32_t>(diamonds);
        attained.diamondCount = diamonds > 0 ? 1 : 0;
        session->SendFromService(Kx2::ServiceType::FINANCE, Kx2::Command(Kx2::FinanceCommand::ATTAIN_MONEY, attained));
    }
}

} // namespace Portal
