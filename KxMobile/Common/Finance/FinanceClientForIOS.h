#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"
#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/Finance/FinanceRecords.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

#include <map>

namespace KxMobile
{

/// Called from inside FinanceClientForIOS::Process. Texts are UTF-8.
class FinanceClientCallbacks
{
public:
    /// The currencies of OnAttainTotalMoney.
    static constexpr unsigned LUMCOIN = 0;
    static constexpr unsigned DIAMOND = 1;

    virtual ~FinanceClientCallbacks() = default;
    virtual void OnAttainTotalLumcoin(int /*amount*/, std::string /*text*/) {}
    virtual void OnAttainTotalMoney(unsigned /*currency*/, int /*amount*/, std::string /*text*/) {}
};

/// A money prize that waits to be claimed.
struct EXCHANGE_ITEM_DATA
{
    std::uint32_t prizeId = 0;
    std::uint32_t amount = 0;
    std::string name;
    std::string prizeCode;
};

/// Claims the coins and diamonds that the portal holds for the user, and reports what arrived. Engine thread only.
/// It must be owned by a shared pointer, and from Start it keeps itself alive until Stop.
class FinanceClientForIOS : public std::enable_shared_from_this<FinanceClientForIOS>
{
public:
    FinanceClientForIOS(std::shared_ptr<Kx2::IUserClient> userClient, std::uint32_t clientNumber);
    ~FinanceClientForIOS();

    void Start();
    /// No callback follows, even for commands that are still queued.
    void Stop();
    void SetCallBackDelegate(FinanceClientCallbacks* callbacks) { m_callbacks.Set(callbacks); }

    /// Once a frame: handles every queued command, then sends the opening request or the next claim.
    void Process();

private:
    /// Worker thread.
    void OnCommand(const Kx2::Command& command) { m_incoming.PushBack(command); }

    void CommandProcess(const Kx2::Command& command);
    void OnIsHasNotPrizeType(Kx2::HAS_NOT_GOTTON_PRIZEITEM_TYPE kind);
    void OnPrizeItems(const std::vector<Kx2::PrizeItemContent>& items);
    void OnAttainTotalLumcoin(const Kx2::AttainLumcoin& attained);
    void OnGetPrizeResult(const Kx2::GetPrizeItemResult& results);
    void OnNotifySyncMoney();
    void OnAttainTotalMoney(const Kx2::AttainMoney& attained);

    void Send(const Kx2::Command& command);
    void SendOpening();
    /// Asks for the prize list, once in the client's life.
    void SendReqPacket();
    void SendClaim();

    Kx2::CallbackSlot<FinanceClientCallbacks> m_callbacks;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    std::shared_ptr<Kx2::IServiceClientForUser> m_service;
    std::uint32_t m_clientNumber;
    Vaskor::ConcurrentDeque<Kx2::Command> m_incoming;
    Kx2::SequenceCommandReceiver<Kx2::PrizeItemContent> m_prizeReceiver;
    std::map<std::uint32_t, EXCHANGE_ITEM_DATA> m_items;

    bool m_isOpeningSent = false;
    bool m_isListRequested = false;
    bool m_isClaimOutstanding = false;
    Kx2::HAS_NOT_GOTTON_PRIZEITEM_TYPE m_pendingKind = Kx2::HAS_NOT_GOTTON_PRIZEITEM_TYPE::NONE;
    Kx2::AttainLumcoin m_attained; ///< What the next money synchronisation acknowledges.
};

} // namespace KxMobile
