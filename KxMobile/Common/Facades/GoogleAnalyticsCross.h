#pragma once

#include <string>

namespace KxMobile
{

/// The analytics service, as the shell offers it. Engine thread only.
class GoogleAnalyticsCross
{
public:
    static GoogleAnalyticsCross& Instance();

    void SetScreenName(const std::string& name);
    void SetProperty(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);
    void SendSession(const std::string& category, const std::string& action);
    void SendEvent(const std::string& category, const std::string& action, const std::string& label, int value);

    // The shell looks after these itself.
    void InitialGa() {}
    void OnResume() {}
    void OnPause() {}
    void SendPurchaseItem(const std::string& /*item*/) {}
};

} // namespace KxMobile
