#pragma once

#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/Emotion/EmotionRecords.h"
#include "Kobaltrix2/UserClient/Models/GamePassListener.h"
#include "Kobaltrix2/UserClient/Models/GamePassSender.h"
#include "Vaskor/Concurrent/AtomicScalar.h"

namespace Kx2
{

/// Called on the worker thread: copy what arrives into a queue, and touch no node.
class EmotionModelCallbacks
{
public:
    virtual ~EmotionModelCallbacks() = default;
    virtual void OnEmotionRoleInfo(const std::vector<NewRoleData>&) {}
    virtual void OnEmotionPaidRoleInfo(const std::vector<RolePaidInfo>&) {}
    virtual void OnEmotionInfo(EmotionInfo) {}
    virtual void OnEmotionRefuse(EmotionRefuse) {}
};

/// The emoticons of one visit to a table. It keeps neither client alive. Init, End and SetCallBackDelegate belong
/// to the owner's thread, and wait for a callback in progress: hold no lock that a callback takes.
/// Any thread may call the rest.
class EmotionModel
{
public:
    /// Either client may be absent; nothing is sent then.
    EmotionModel(const std::shared_ptr<IUserClient>& userClient, const std::shared_ptr<IGameClient>& gameClient);
    ~EmotionModel() { End(); }

    void SetCallBackDelegate(EmotionModelCallbacks* callbacks);
    /// Begins to listen and asks for the roles; the paid roles follow by themselves.
    void Init();
    /// No callback runs after this has returned.
    void End() { m_listener.Stop(); }

    void SendEmotionCommand(const Command& command) const { m_sender.Send(command); }
    void RequestRoleInfo() const;
    void RequestPaidRoleInfo() const;

    /// Each sends nothing unless CanUseTheRole.
    void SendEmotiomToAll(std::uint8_t roleId, std::uint8_t faceId) const;
    void SendEmotiomToGroup(std::uint8_t roleId, std::uint8_t faceId) const;
    void SendEmotiomToSomeone(std::uint8_t roleId, std::uint8_t faceId, std::uint32_t targetId) const;

    [[nodiscard]] std::vector<NewRoleData> GetRoleDataList() const { return m_roles; }
    [[nodiscard]] std::vector<RolePaidInfo> GetRolePaidInfoList() const { return m_paidRoles; }
    /// An empty record if there is none.
    [[nodiscard]] NewRoleData GetRoleData(std::uint8_t roleId) const;
    [[nodiscard]] RolePaidInfo GetRolePaidInfo(std::uint8_t roleId) const;

    [[nodiscard]] bool IsNeedToPay(std::uint8_t roleId) const;
    [[nodiscard]] bool IsPaidRole(std::uint8_t roleId) const;
    [[nodiscard]] bool CanUseTheRole(std::uint8_t roleId) const { return !IsNeedToPay(roleId) || IsPaidRole(roleId); }

private:
    void OnEmotionCommand(const Command& command);

    GamePassSender m_sender;
    Vaskor::AtomicScalar<std::vector<NewRoleData>> m_roles;
    Vaskor::AtomicScalar<std::vector<RolePaidInfo>> m_paidRoles;
    Vaskor::Mutex m_callbackMutex;
    CallbackSlot<EmotionModelCallbacks> m_callbacks;
    GamePassListener m_listener;
};

} // namespace Kx2
