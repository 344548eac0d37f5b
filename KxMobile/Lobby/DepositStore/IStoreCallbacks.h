/*
 * Lets a page follow purchases, for as long as it is registered with AppStoreProvider, as
 * DepositView is from Create to Destroy.
 */
#pragma once

namespace KxMobile
{

/// What the phone's store reports through AppStoreProvider. Called on the engine thread.
class IStoreCallbacks
{
public:
    virtual ~IStoreCallbacks() = default;

    virtual void OnUserCancelPurchase() = 0;
    virtual void OnNotifyRechargeLoading() = 0;
    virtual void OnUnlockLobbyButton() = 0;
    virtual void OnNotifyUpdatePurchaseData() = 0;
    virtual void QueryPurchaseData() = 0;
    virtual void OnUpdateLumcoins(int coins) = 0;
    virtual void OnRechargeFailed() = 0;
    virtual void OnRechargeTimeout() = 0;
    virtual void OnRechargeServiceNotAvailable() = 0;
    virtual void OnRechargeEnter() = 0;
    virtual void OnReceiveQuotaCheckFails(int reason) = 0;
    virtual void PurchaseResponds() = 0;
    // This report and the next have empty bodies, so an implementer may leave them out.
    virtual void BuyProductComplete() {}
    virtual void OnUpDateDiamonds(int /*diamonds*/) {}
};

} // namespace KxMobile
