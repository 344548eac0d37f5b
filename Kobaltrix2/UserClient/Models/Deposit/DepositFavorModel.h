#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"
#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorRecords.h"
#include "Kobaltrix2/UserClient/Models/Deposit/IPurchaseStore.h"
#include "Kobaltrix2/UserClient/Models/Deposit/PendingPurchases.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/Singleton.h"

#include <optional>
#include <vector>

namespace Kx2
{

/// Called from Process, except that FavorResultOK may come on the thread that reports the purchase.
class DepositFavorModelCallbacks
{
public:
    virtual ~DepositFavorModelCallbacks() = default;
    virtual void FavorTimeStart() {}
    virtual void FavorTimeEnd() {}
    /// The purchase has been confirmed to the service.
    virtual void FavorResultOK() {}
    virtual void RequestCloseMsg() {}
};

/// The time-limited deposit offer: its timer, its purchase in the phone's store, and the confirmation to the portal.
/// Any thread may call; Process belongs to the engine thread.
class DepositFavorModel : public Vaskor::Singleton<DepositFavorModel>
{
public:
    static constexpr std::int32_t NO_TIME = -1;

    ~DepositFavorModel() { End(); }

    /// The store stays through Init and End.
    void SetStore(std::shared_ptr<IPurchaseStore> store);

    /// Does nothing if it is initialised with this very client. Otherwise it clears the callback object too.
    void Init(std::shared_ptr<IUserClient> userClient, std::uint16_t lcKind);
    /// A paid purchase that the service has not been told of yet is left with the service client, which sends it
    /// once the service runs.
    void End();
    void SetCallBackDelegate(DepositFavorModelCallbacks* callbacks);

    /// Once a frame: takes one command, watches the timer, and moves a purchase on.
    void Process();

    void ReqFavorInfo();
    /// Whether an offer is running.
    [[nodiscard]] bool IsAllow() const;
    /// Milliseconds left; 0 once the offer is over, and NO_TIME before the first.
    [[nodiscard]] std::int32_t GetRemainTime() const;
    [[nodiscard]] PlayerFavorDetailData GetPlayerFavorDetailData() const;

    /// Begins the purchase by asking for a login code, which must be passed on to OnReplyLcEncode.
    void ReqPurchase();
    void OnReplyLcEncode(const std::string& code);
    /// The store's answer. While the service is down, the confirmation of a paid purchase waits for it.
    void OnGooglePlayResult(GoogleResponseCode code, const std::string& description,
                            const GoogleRequestPurchase& purchase);

    void RequestCloseMsg();

private:
    enum class LcState
    {
        IDLE,
        WAITING,
        RECEIVED
    };

    void OnCommand(const Command& command) { m_incoming.PushBack(command); }
    /// False, with a trace line, unless the service runs.
    bool SendCommand(const Command& command);
    void TakeOffer(const Command& command);
    void EndOffer();
    /// Hands the login code to the store and starts its purchase of the offer.
    void RequestGooglePlayPurchase();
    void OnResultOK();
    void ConfirmPurchase();
    void TraceUnavailable() const;
    /// Leaves the purchases that wait with the service client.
    void HandOverPending();

    Vaskor::ConcurrentDeque<Command> m_incoming;

    mutable Vaskor::Mutex m_mutex; ///< Guards all below, and is held over the callbacks.
    CallbackSlot<DepositFavorModelCallbacks> m_callbacks;
    std::shared_ptr<IPurchaseStore> m_store;
    std::shared_ptr<IUserClient> m_userClient;
    std::shared_ptr<IServiceClientForUser> m_service;
    std::uint8_t m_lcKind = 0;
    LcState m_lcState = LcState::IDLE;
    std::string m_lcCode;
    PlayerFavorDetailData m_offer;
    std::uint32_t m_startTick = 0;
    std::optional<std::uint32_t> m_durationMs;
    std::shared_ptr<PendingPurchases> m_pending;
    /// What End left with service clients that still had purchases to send, one for each.
    std::vector<std::weak_ptr<PendingPurchases>> m_handedOver;
};

} // namespace Kx2
