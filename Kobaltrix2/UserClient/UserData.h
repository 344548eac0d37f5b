#pragma once

#include "Kobaltrix2/Common/Wire/BaseProtocol.h"

#include <map>
#include <mutex>

namespace Kx2
{

/// What the base server has told about the user and the services. Any thread may call.
class UserData
{
public:
    [[nodiscard]] UserInfo GetInfo() const;
    [[nodiscard]] std::uint32_t GetMoney(CurrencyType type) const;
    [[nodiscard]] ServiceUserState GetServiceState(ServiceType service) const;
    bool TakeDailyRefillResult(DailyRefillResult& result);

    void SetAccountName(const std::string& name);
    void SetUserInfo(const UserInfo& info);
    void SetCurrencyDetails(const std::vector<CurrencyDetail>& details);
    void SetMoney(const MoneyNotice& notice);
    void SetStatus(const UserStatus& status);
    void SetContestRecharge(const ContestRecharge& recharge);
    void SetRefillOnLeaving(const DailyRefillResult& refill);
    void SetServiceState(const ServiceStateReport& report);

private:
    /// Whether this replaced a refill that nobody had taken by none.
    bool ReplaceRefill(const DailyRefillResult& refill);

    mutable std::mutex m_mutex;
    UserInfo m_info;
    bool m_refillPending = false;
    std::map<ServiceType, ServiceUserState> m_serviceStates;
};

} // namespace Kx2
