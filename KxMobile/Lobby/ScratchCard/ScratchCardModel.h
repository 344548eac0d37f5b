#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/Common/Json/JsonCommand.h"
#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace KxMobile
{

/// A command as the older links hand it over. The bytes are borrowed.
struct CommandEntry
{
    std::uint8_t type = 0;
    const void* content = nullptr;
    std::uint16_t length = 0;
};

/// Called from inside ScratchCardModel::Process.
class IScratchCardCallbacks
{
public:
    virtual void OnReplyPromotionInfo(const Kx2::ScratchCardNextCard& card) = 0;
    virtual void OnReplyNextCard(const Kx2::ScratchCardNextCard& card) = 0;
    virtual void OnPermitClaimNext(const Kx2::ScratchCardClaimNextPermission& permission) = 0;
    virtual void OnPermitClaimAll(const Kx2::ScratchCardClaimAllPermission& permission) = 0;
    virtual void OnDemandWebPrize(const Kx2::ScratchCardNextCard& card) = 0;
    /// For whoever learns that the number of cards has changed; the model never calls it.
    virtual void OnUpdateScratchCardInfo(int change) = 0;

protected:
    ~IScratchCardCallbacks() = default;
};

/// Talks to the finance service about scratch cards. Engine thread only, but for the two OnCommand functions.
/// It must be owned by a shared pointer, and from Start it keeps itself alive until Stop.
class ScratchCardModel : public std::enable_shared_from_this<ScratchCardModel>
{
public:
    /// The callbacks are not owned, and may be null.
    explicit ScratchCardModel(IScratchCardCallbacks* callbacks) : m_callbacks(callbacks) {}
    ~ScratchCardModel() { Stop(); }

    void Start(std::shared_ptr<Kx2::IUserClient> userClient, const Kx2::UserClientKey& key);
    /// Replies that are still queued are dropped.
    void Stop();
    /// Once a frame: handles at most one reply. One that cannot be read is dropped.
    void Process();

    // A request that is made while the model is stopped, or is too long for a command, is traced and not sent.
    void QueryPromotionInfo(const Kx2::UserClientKey& key);
    void QueryNextCard();
    void QueryClaimNextPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement);
    void QueryClaimAllPrize();
    void QueryAgreeWebPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement);

    /// Passes over the finance service's other commands.
    void OnCommand_Kx2(const Kx2::Command& command);
    void OnCommand_Kx1(const CommandEntry& entry);

private:
    void SendCommand_Kx2(const Kx2::Command& command);
    void SendMember(Kx2::ScratchCardCommand type, const std::string& key, const Kx2::JsonValue& member);
    void ProcessCommand(const Kx2::JsonCommand& command);

    IScratchCardCallbacks* m_callbacks;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    Kx2::UserClientKey m_key;
    std::shared_ptr<Kx2::IServiceClientForUser> m_service;
    Vaskor::ConcurrentDeque<Kx2::Command> m_replies;
};

} // namespace KxMobile
