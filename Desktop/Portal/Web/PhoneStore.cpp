#include "Desktop/Portal/Web/PhoneStore.h"

#include "Desktop/Portal/Web/WebSite.h"

namespace Portal
{

PhoneStore::PhoneStore(Context& context) : m_accounts(context.GetAccounts())
{
    context.Get<WebSite>().Route(PURCHASE_PATH, [this](const WebRequest& request) { return Purchase(request); });
}

WebReply PhoneStore::Purchase(const WebRequest& request)
{
    const Account* buyer = m_accounts.FindByCode(Accounts::Purpose::WEB, request.Field("lc"));
    if (!buyer)
        return WebReply::Error(WebReply::FORBIDDEN);
    RecordPurchase(buyer->id, request.Field("product"));
    return WebReply::Text(std::to_string(++m_lastOrder));
}

void PhoneStore::RecordPurchase(AccountId buyer, const std::string& productId)
{
    m_purchases.emplace(buyer, productId);
}

bool PhoneStore::RedeemPurchase(AccountId buyer, const std::string& productId)
{
    return !m_purchases.extract({buyer, productId}).empty();
}

} // namespace Portal
