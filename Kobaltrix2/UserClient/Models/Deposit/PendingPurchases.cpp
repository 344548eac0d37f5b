/*
 * Holds product ids until the service can take them, then sends the whole list in one go. Both the
 * list and the sending are guarded by m_mutex.
 */
#include "Kobaltrix2/UserClient/Models/Deposit/PendingPurchases.h"

#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorRecords.h"
#include "Vaskor/Trace.h"

#include <algorithm>
#include <iterator>

namespace Kx2
{

PendingPurchases::~PendingPurchases()
{
    for (const std::string& productId : m_products)
        Vaskor::Trace::WriteWarning("A paid purchase was never confirmed to the service, productId: %s", productId);
}

void PendingPurchases::Add(std::string productId)
{
    const std::lock_guard lock(m_mutex);
    m_products.push_back(std::move(productId));
}

void PendingPurchases::MoveTo(PendingPurchases& other)
{
    // Takes both locks without deadlock, even if two lists are moved into each other at once. The
    // other list must not be this one, as std::mutex cannot be locked twice.
    const std::scoped_lock lock(m_mutex, other.m_mutex);
    std::ranges::move(m_products, std::back_inserter(other.m_products));
    m_products.clear();
}

bool PendingPurchases::IsEmpty() const
{
    const std::lock_guard lock(m_mutex);
    return m_products.empty();
}

bool PendingPurchases::IsFor(const std::shared_ptr<IServiceClientForUser>& service) const
{
    return m_service.lock() == service;
}

bool PendingPurchases::Send()
{
    const std::lock_guard lock(m_mutex);
    const auto service = m_service.lock();
    // A detached client would swallow the command.
    if (!service || !service->GetUserClient() || service->GetState() != ServiceUserState::AVAILABLE)
        return m_products.empty();
    // The lock spans the loop and the clear; otherwise an id added in between would be erased
    // unsent.
    for (const std::string& productId : m_products)
        service->SendCommand(Command(DepositFavorCommand::CONFIRM_PURCHASE, productId));
    m_products.clear();
    return true;
}

} // namespace Kx2
