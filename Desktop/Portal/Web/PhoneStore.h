#pragma once

#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

#include <set>

namespace Portal
{

/// Stands in for the phone's store. Nothing is charged: it notes the purchases that the player confirms in the shell.
class PhoneStore : public Service
{
public:
    /// Takes the posted fields "lc" and "product", and answers an order number.
    static constexpr const char* PURCHASE_PATH = "/store/purchase";

    explicit PhoneStore(Context& context);

    /// Notes a purchase as the shell's confirmation does.
    void RecordPurchase(AccountId buyer, const std::string& productId);
    /// Whether the store sold the player this product; each purchase counts once. A service asks before it delivers.
    [[nodiscard]] bool RedeemPurchase(AccountId buyer, const std::string& productId);

private:
    [[nodiscard]] WebReply Purchase(const WebRequest& request);

    Accounts& m_accounts;
    std::multiset<std::pair<AccountId, std::string>> m_purchases;
    unsigned m_lastOrder = 0;
};

} // namespace Portal
