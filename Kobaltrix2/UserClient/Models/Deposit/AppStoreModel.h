#pragma once

#include "Kobaltrix2/Common/Prize/ProductInfo.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx2
{

/// The portal's side of the app store, as far as the deposit page needs it. This game sells through the web payment
/// page and speaks no app-store protocol: the catalogue stays empty, and receipts are kept but go nowhere.
/// Any thread may call.
class AppStoreModel
{
public:
    struct Receipt
    {
        std::string receipt;
        std::string id;
    };

    [[nodiscard]] std::vector<ProductInfo> GetProductListV2() const { return {}; }

    void SendReceipt(const std::string& receipt, const std::string& id);
    [[nodiscard]] Vaskor::ConstSharedArray<Receipt> GetUnsentReceipts() const { return m_receipts.GetSnapshot(); }

    /// Marks that the store has answered a purchase.
    void SetPurchaseResponded(bool hasResponded) { m_hasPurchaseResponded = hasResponded; }
    [[nodiscard]] bool HasPurchaseResponded() const { return m_hasPurchaseResponded; }

private:
    Vaskor::ConcurrentDeque<Receipt> m_receipts;
    std::atomic<bool> m_hasPurchaseResponded{false};
};

} // namespace Kx2
