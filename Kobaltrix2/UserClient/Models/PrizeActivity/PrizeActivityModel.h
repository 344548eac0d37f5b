#pragma once

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"
#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityRecords.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

namespace Kx2
{

/// Each is called after the model has applied what it reports.
class PrizeActivityModelCallbacks
{
public:
    virtual ~PrizeActivityModelCallbacks() = default;
    /// A group's achievements have arrived.
    virtual void UpdateDisplay() {}
    virtual void UpdatePlayerDataCallbacks(const PlayerUpdateAchievements&) {}
    virtual void OnRecvActivityNotify(const PrizeActivityNotify&) {}
};

/// The prize activities, and the player's progress in them.
class PrizeActivityModel final : public PokerServiceModel
{
public:
    explicit PrizeActivityModel(std::shared_ptr<IServiceClientForUser> service);

    void Start() override { RequestPrizeActivity(); }
    void Stop() override;
    void SetCallBackDelegate(PrizeActivityModelCallbacks* callbacks) { m_callbacks.Set(callbacks); }
    [[nodiscard]] PrizeActivityModelCallbacks* GetCallBackDelegate() const { return m_callbacks.Get(); }

    /// Asks whether there are activities; settings and achievements follow by themselves.
    void RequestPrizeActivity();
    /// Asks about one group. Only the first call does.
    void RequestPrizeActivity(std::uint32_t groupId);

    /// Whether the service has activities.
    [[nodiscard]] bool IsOpen() const { return m_isOpen; }
    /// Replaces the list with the ids, ascending.
    void GetGroupId(std::vector<std::uint32_t>& ids) const;
    bool GetGroupSetting(std::uint32_t groupId, PrizeActivityGroup& group) const
    {
        return m_groups.Find(groupId, group);
    }
    /// False, with a value of 0, when there is none.
    bool GetAchievements(std::uint32_t groupId, std::uint32_t activityId, PlayerAchievements& achievement) const;

private:
    void Handle(const Command& command) override;
    void OnUpdate(const PlayerUpdateAchievements& update);
    void OnSettings(const Command& part);
    void OnAchievements(const Command& part);
    void OnNotify(const PrizeActivityNotify& notice);
    void SetOpen(bool isOpen);
    [[nodiscard]] bool CheckRunning() const;

    CallbackSlot<PrizeActivityModelCallbacks> m_callbacks;
    bool m_isOpen = false;
    bool m_hasAskedForGroup = false;
    Vaskor::ConcurrentMap<std::uint32_t, PrizeActivityGroup> m_groups;
    Vaskor::ConcurrentMap<std::uint32_t, PrizeActivityAchievementsData> m_achievements;
    SequenceCommandReceiver<PrizeActivityData, PrizeActivityGroupData> m_settingsReceiver;
    SequenceCommandReceiver<PlayerAchievements, std::uint32_t> m_achievementsReceiver;
};

} // namespace Kx2
