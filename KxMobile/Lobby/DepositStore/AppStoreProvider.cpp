/*
 * Passes store events to registered pages and keeps receipts for the current buyer. SetPurchase
 * has to come before PrepareReceipt, which compares the receipt's name with the stored one.
 * Accepted receipts wait in a table until TakeReceipts empties it. One mutex covers purchase and
 * table, while the listener set has no lock.
 */
#include "KxMobile/Lobby/DepositStore/AppStoreProvider.h"

#include "Vaskor/Trace.h"

#include <algorithm>
#include <iostream>
#include <utility>

using KxMobile::AppStoreRequestEntry;
using KxMobile::IStoreCallbacks;

std::string AppStoreRequestEntry::GetName() const
{
    // Without a comma the search gives npos, and the whole text is the name.
    return purchaseText.substr(0, purchaseText.find(','));
}

std::optional<std::string> AppStoreRequestEntry::GetId() const
{
    const std::size_t comma = purchaseText.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const std::string rest = purchaseText.substr(comma + 1);
    // Ends at a second comma if there is one: "ann,42,x" gives "42".
    return rest.substr(0, rest.find(','));
}

void AppStoreProvider::Broadcast(void (IStoreCallbacks::*event)())
{
    // Walks a copy, so a listener may add or remove entries during its call. The test against the
    // live set skips those removed meanwhile, and those added wait for the next event.
    for (IStoreCallbacks* listener : std::set(s_listeners))
    {
        if (s_listeners.contains(listener))
            (listener->*event)();
    }
}

void AppStoreProvider::BuyProductComplete(const char* text)
{
    // Null is printed as empty text, because streaming a null char pointer is undefined.
    std::cout << "BuyProductComplete!! : " << (text ? text : "") << '\n';
    Broadcast(&IStoreCallbacks::BuyProductComplete);
}

void AppStoreProvider::SetPurchase(const std::string& name, int accountId, const std::string& productId)
{
    const std::scoped_lock lock(s_receiptMutex);
    s_purchaseName = name;
    s_accountId = accountId;
    s_productId = productId;
}

void AppStoreProvider::GetPurchaseName(std::string& out)
{
    const std::scoped_lock lock(s_receiptMutex);
    out = s_purchaseName;
}

void AppStoreProvider::GetPurchaseProductId(std::string& out)
{
    const std::scoped_lock lock(s_receiptMutex);
    if (!s_productId.empty())
        out = s_productId;
}

void AppStoreProvider::GetPurchaseAccountId(int& out)
{
    const std::scoped_lock lock(s_receiptMutex);
    out = s_accountId;
}

void AppStoreProvider::PrepareReceipt(const char* text, const char* receipt, int textLength, int receiptLength)
{
    // The lengths are checked before they are used to form the ranges below.
    if (!text || !receipt || textLength < 0 || textLength > AppStoreRequestEntry::MAX_TEXT_BYTES || receiptLength < 0 ||
        receiptLength > AppStoreRequestEntry::MAX_RECEIPT_BYTES)
    {
        return Vaskor::Trace::Warn("PrepareReceipt", "Receipt refused",
                                   {Vaskor::Sprintf("  text: %d bytes, receipt: %d bytes", textLength, receiptLength)});
    }

    // The receipt is copied by length and may contain zero bytes. The text ends at its first zero,
    // so "ann,42" padded to 8 bytes is kept as 6.
    const AppStoreRequestEntry entry{{receipt, receipt + receiptLength},
                                     {text, std::find(text, text + textLength, '\0')}};
    // The receipt bytes are not compared. Two texts without a comma match when their names do,
    // since both ids are empty.
    const auto isSamePurchase = [&entry](const AppStoreRequestEntry& known) {
        return known.GetName() == entry.GetName() && known.GetId() == entry.GetId();
    };
    const std::scoped_lock lock(s_receiptMutex);
    // A receipt for another name is dropped without a trace. Duplicates are sought only among
    // receipts still waiting, not among those already taken.
    if (entry.GetName() == s_purchaseName && std::ranges::none_of(s_receiptTable, isSamePurchase))
        s_receiptTable.push_back(entry);
}

std::vector<AppStoreRequestEntry> AppStoreProvider::TakeReceipts()
{
    const std::scoped_lock lock(s_receiptMutex);
    // Emptying the table under the same lock means two callers cannot take the same entry.
    return std::exchange(s_receiptTable, {});
}
