#pragma once

#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

/// The coin store's pages. Nothing is charged: choosing an offer credits it to the holder of the login code.
class PaymentPages : public Service
{
public:
    static constexpr const char* BANK_PATH = "/Games/Mobile/FreePlay/Android/Bank/index.aspx";
    /// Takes the posted fields "lc" and "coins".
    static constexpr const char* PAY_PATH = "/Games/Mobile/FreePlay/Android/Bank/Pay.aspx";

    explicit PaymentPages(Context& context);

    /// Credits a purchase, and tells the player by a money notice and through the finance service.
    void Deliver(Account& account, std::uint32_t coins, std::uint32_t diamonds = 0);

private:
    [[nodiscard]] WebReply ShowOffers(const WebRequest& request, const std::string& notice);
    [[nodiscard]] WebReply Pay(const WebRequest& request);
    [[nodiscard]] Account* FindBuyer(const WebRequest& request);

    Context& m_context;
};

} // namespace Portal
