#pragma once

#include "Kobaltrix2/UserClient/Models/Deposit/IPurchaseStore.h"
#include "KxMobile/Platform/Java/UrlConnect.h"

namespace KxMobile::Java
{

/// The phone's store as the shell offers it. DeploymentSettings::Install hands one to the deposit offer's model.
class PurchaseStore final : public Kx2::IPurchaseStore
{
public:
    void SetUserLC(const std::string& code) override { setUserLC(code); }
    void SendRequestPurchase(const std::string& productId) override { sendRequestPurchase(productId); }
};

} // namespace KxMobile::Java
