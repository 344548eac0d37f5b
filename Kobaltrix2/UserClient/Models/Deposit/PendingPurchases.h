#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"

#include <mutex>
#include <string>
#include <vector>

namespace Kx2
{

/// Paid purchases of the deposit offer that the offer service has not been told of yet. The store has taken the money
/// for each, so none is dropped while its service client lives; one that is still waiting when this ends is traced.
/// It holds its service client weakly: the service client may hold it in turn. Any thread may call.
class PendingPurchases
{
public:
    explicit PendingPurchases(const std::shared_ptr<IServiceClientForUser>& service) : m_service(service) {}
    ~PendingPurchases();
    PendingPurchases(const PendingPurchases&) = delete;
    PendingPurchases& operator=(const PendingPurchases&) = delete;

    void Add(std::string productId);
    /// Hands every waiting purchase to `other`.
    void MoveTo(PendingPurchases& other);
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool IsFor(const std::shared_ptr<IServiceClientForUser>& service) const;
    /// Confirms every waiting purchase if the service runs. True when none is left waiting.
    bool Send();

private:
    mutable std::mutex m_mutex;
    const std::weak_ptr<IServiceClientForUser> m_service;
    std::vector<std::string> m_products;
};

} // namespace Kx2
