#pragma once

#include "KxMobile/Lobby/DepositStore/IStoreCallbacks.h"

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KxMobile
{

using ZovThreadMutex = std::recursive_mutex;

/// A receipt of the phone's store that the portal has yet to see.
struct AppStoreRequestEntry
{
    static constexpr int MAX_RECEIPT_BYTES = 7000;
    static constexpr int MAX_TEXT_BYTES = 255;

    std::string receipt;
    /// The buyer's name, a comma and the purchase's id.
    std::string purchaseText;

    [[nodiscard]] std::string GetName() const;
    /// Nothing when the text has no comma.
    [[nodiscard]] std::optional<std::string> GetId() const;
};

} // namespace KxMobile

/// Relays the phone's store to the pages that listen, and holds its receipts until a page takes them.
/// Listeners and broadcasts belong to the engine thread; any thread may call the rest.
class AppStoreProvider
{
public:
    AppStoreProvider() = delete;

    /// A listener removes itself before it goes away, which it may do during a broadcast.
    static void AddStoreCallback(KxMobile::IStoreCallbacks* listener) { s_listeners.insert(listener); }
    static void RemoveStoreCallback(KxMobile::IStoreCallbacks* listener) { s_listeners.erase(listener); }

    static void UserCancelPurchase() { Broadcast(&KxMobile::IStoreCallbacks::OnUserCancelPurchase); }
    static void NotifyRechargeLoading() { Broadcast(&KxMobile::IStoreCallbacks::OnNotifyRechargeLoading); }
    static void UnlockLobbyButton() { Broadcast(&KxMobile::IStoreCallbacks::OnUnlockLobbyButton); }
    static void PurchaseResponds() { Broadcast(&KxMobile::IStoreCallbacks::PurchaseResponds); }
    static void BuyProductComplete(const char* text);
    static void TransactionsResult(int /*result*/, const char* /*text*/) {}

    /// Says who is buying, and what if that is known.
    static void SetPurchase(const std::string& name, int accountId, const std::string& productId = {});
    static void GetPurchaseName(std::string& out);
    /// Leaves `out` as it is when no product is known.
    static void GetPurchaseProductId(std::string& out);
    static void GetPurchaseAccountId(int& out);

    /// Keeps a receipt of the present buyer, once. One that is too long is refused with a trace line.
    static void PrepareReceipt(const char* text, const char* receipt, int textLength, int receiptLength);
    /// Oldest first.
    [[nodiscard]] static std::vector<KxMobile::AppStoreRequestEntry> TakeReceipts();

private:
    static void Broadcast(void (KxMobile::IStoreCallbacks::*event)());

    static inline std::set<KxMobile::IStoreCallbacks*> s_listeners;

    /// Guards all that follows.
    static inline KxMobile::ZovThreadMutex s_receiptMutex;
    static inline std::string s_purchaseName;
    static inline std::string s_productId;
    static inline int s_accountId = 0;
    static inline std::vector<KxMobile::AppStoreRequestEntry> s_receiptTable;
};
