/*
 * Holds the latest user facts behind one mutex, so a reader on another thread gets a copy of
 * complete values and not a half-written record. Each public method locks for its whole body,
 * while FindCurrency and ReplaceRefill work on guarded data and rely on the caller's lock. Setters
 * either replace a part whole or patch the currency list by type. A daily refill also carries a
 * pending flag, which stays set until it is taken or replaced by none.
 */
#include "Kobaltrix2/UserClient/UserData.h"

#include "Vaskor/Trace.h"

#include <algorithm>
#include <utility>

namespace Kx2
{
namespace
{

// Works on const and mutable lists alike. The pointer leads into the list itself, so it may be
// used only while the lock is held, and it is null when the type is not listed.
template <class Currencies>
auto* FindCurrency(Currencies& currencies, CurrencyType type)
{
    const auto found = std::ranges::find(currencies, type, &Currency::type);
    return found == currencies.end() ? nullptr : &*found;
}

} // namespace

UserInfo UserData::GetInfo() const
{
    const std::lock_guard lock(m_mutex);
    return m_info;
}

std::uint32_t UserData::GetMoney(CurrencyType type) const
{
    const std::lock_guard lock(m_mutex);
    // Coins have a field of their own; other types are looked up in the list and count as 0 when
    // absent.
    if (type == CurrencyType::COIN)
        return m_info.money;
    const Currency* currency = FindCurrency(m_info.currencies, type);
    return currency ? currency->amount : 0;
}

ServiceUserState UserData::GetServiceState(ServiceType service) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_serviceStates.find(service);
    return found == m_serviceStates.end() ? ServiceUserState::INITIAL : found->second;
}

// Fills the result whether or not a refill is pending. After one refill, the first call returns
// true and the second false, both with the same data.
bool UserData::TakeDailyRefillResult(DailyRefillResult& result)
{
    const std::lock_guard lock(m_mutex);
    result = m_info.refill;
    return std::exchange(m_refillPending, false);
}

void UserData::SetAccountName(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    m_info.profile.accountName = name;
}

void UserData::SetUserInfo(const UserInfo& info)
{
    const std::lock_guard lock(m_mutex);
    // Replaces the entire record, so an earlier account name, currency list and status give way to
    // what comes with it.
    m_info = info;
    if (ReplaceRefill(info.refill))
        Vaskor::Trace::Warn("OnCommand B2U_USER_INFO ", "refill info does not take!!!!");
}

void UserData::SetCurrencyDetails(const std::vector<CurrencyDetail>& details)
{
    const std::lock_guard lock(m_mutex);
    for (const CurrencyDetail& detail : details)
    {
        // Only describes currencies already listed: a detail of another type is skipped, and
        // amounts stay as they are.
        if (Currency* currency = FindCurrency(m_info.currencies, detail.type))
        {
            currency->name = detail.name;
            currency->code = detail.code;
            currency->reserved32 = detail.reserved32;
            currency->reserved64 = detail.reserved64;
        }
    }
}

void UserData::SetMoney(const MoneyNotice& notice)
{
    const std::lock_guard lock(m_mutex);
    m_info.money = notice.money;
    for (const Currency& changed : notice.currencies)
    {
        // A listed currency changes only its amount, which keeps the name and code from
        // SetCurrencyDetails. Currencies that the notice omits keep their amounts.
        if (Currency* currency = FindCurrency(m_info.currencies, changed.type))
            currency->amount = changed.amount;
        else
            m_info.currencies.push_back(changed);
    }
}

void UserData::SetStatus(const UserStatus& status)
{
    const std::lock_guard lock(m_mutex);
    m_info.status = status;
}

void UserData::SetContestRecharge(const ContestRecharge& recharge)
{
    const std::lock_guard lock(m_mutex);
    m_info.recharge = recharge;
}

void UserData::SetRefillOnLeaving(const DailyRefillResult& refill)
{
    const std::lock_guard lock(m_mutex);
    if (ReplaceRefill(refill))
        Vaskor::Trace::WriteWarning("OnCommand B2U_PERMIT_LEAVE_GAME refill info does not take!!!!");
}

// The caller must hold m_mutex, which cannot be locked twice by one thread. True only when a
// pending refill gives way to NO_REFILL; a newer refill replacing an untaken one gives false.
bool UserData::ReplaceRefill(const DailyRefillResult& refill)
{
    m_info.refill = refill;
    const bool wasPending = std::exchange(m_refillPending, refill.amount != DailyRefillResult::NO_REFILL);
    return wasPending && !m_refillPending;
}

void UserData::SetServiceState(const ServiceStateReport& report)
{
    const std::lock_guard lock(m_mutex);
    m_serviceStates[report.service] = report.state;
}

} // namespace Kx2
