#pragma once

#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionRecords.h"
#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

#include <map>

namespace Kx2
{

/// Each is called after the model has applied what it reports.
class BoxMissionModelCallbacks
{
public:
    virtual ~BoxMissionModelCallbacks() = default;
    virtual void ModelRequestLockMission(int /*taskId*/) {}
    virtual void OnRecvMissionReportResultCallback(const BoxMissionAwardResult*) {}
    virtual void OnRefreshUI() {}
    virtual void OnRecvMissionSetting(const BoxMissionSetting&) {}
    virtual void OnRecvMissionAchievements(const BoxMissionAchievementsData&) {}
    virtual void OnRecvMissionAwardResult(const BoxMissionAwardResult&) {}
    virtual void OnRecvMissionSingleTaskPoint(const BoxMissionSingleTaskPoint&) {}
    virtual void OnRecvMissionSingleBoxScore(const BoxMissionSingleBoxScore&) {}
    virtual void OnRecvMissionPlayMsg(const BoxMissionPlayMsg&) {}
    virtual void OnRecvMission(bool /*isOpen*/) {}
    virtual void OnRecvMissionChangeResult(const BoxMissionResultItem&) {}
    virtual void OnRecvMissionNotify(const BoxMissionNotify&) {}
};

/// The player's box missions. The mission whose setting came last is the current one.
class BoxMissionModel final : public PokerServiceModel
{
public:
    /// One task of the current mission, with the player's state in it.
    struct MissionSetEntry
    {
        std::uint32_t progress = 0;
        std::uint32_t completed = 0;
        BoxMissionTaskState state = BoxMissionTaskState::NOT_ACCEPTED;
        std::uint32_t taskId = 0;
        std::uint32_t target = 0;
        std::string text;
        std::uint32_t points = 0;
    };

    explicit BoxMissionModel(std::shared_ptr<IServiceClientForUser> service);

    void Start() override { RequestBoxMission(); }
    void Stop() override;
    void SetCallBackDelegate(BoxMissionModelCallbacks* callbacks) { m_callbacks.Set(callbacks); }
    [[nodiscard]] BoxMissionModelCallbacks* GetCallBackDelegate() const { return m_callbacks.Get(); }

    /// Asks, once, whether there are missions; settings and achievements follow by themselves.
    void RequestBoxMission();
    /// Forgets the missions and asks again.
    void ReCheckMission();
    void CheckCashMission();
    void RequestAchievment(std::uint32_t missionId);
    void RequestChangeState(const BoxMissionRequestItem* request);
    void ReqMissionAward(const BoxMissionAwardRequest& request);
    /// A box of the current mission.
    void ReqMissionAward(std::uint32_t awardId);

    /// Whether the service has missions for the player.
    [[nodiscard]] bool IsOpen() const { return m_isOpen; }
    /// Appends the ids, ascending.
    void GetMissionId(std::vector<std::uint32_t>& ids) const;
    /// False, with the output untouched, when there is none.
    bool GetMissionSetting(std::uint32_t missionId, BoxMissionSetting& setting) const;
    bool GetMissionAchievements(std::uint32_t missionId, BoxMissionAchievementsData& achievements) const;
    /// Takes the oldest of the latest 31 messages.
    bool GetPlayMsg(BoxMissionPlayMsg& message) { return m_playMessages.TryPopFront(message); }
    /// The boxes that are reached and not yet claimed, and whether there are any.
    bool GetCanReceiveBox(std::uint32_t missionId, std::vector<BoxMissionBoxState>& boxes) const;

    [[nodiscard]] const BoxMissionSetting& GetCurrentSetting() const { return m_currentSetting; }
    /// As of the last full report of achievements.
    [[nodiscard]] std::uint32_t GetCurrentScore() const { return m_currentScore; }
    [[nodiscard]] const std::vector<BoxMissionBoxState>& GetCurrentBoxes() const { return m_currentBoxes; }
    [[nodiscard]] const std::vector<MissionSetEntry>& GetCurrentTasks() const { return m_currentTasks; }

    /// Higher for the tasks that the player should see first.
    static int GetPriority(const MissionSetEntry* entry);
    static bool SortMissionByState(const MissionSetEntry& a, const MissionSetEntry& b)
    {
        return GetPriority(&a) > GetPriority(&b);
    }

private:
    void Handle(const Command& command) override;
    void OnSetting(const BoxMissionSetting& setting);
    void OnAchievements(const BoxMissionAchievementsData& achievements);
    void OnAwardResult(const BoxMissionAwardResult& result);
    void OnTaskPoint(const BoxMissionSingleTaskPoint& point);
    void OnScore(const BoxMissionSingleBoxScore& score);
    void OnPlayMsg(const BoxMissionPlayMsg& message);
    void OnHasMission(bool hasMission);
    void OnChangeResult(const BoxMissionResultItem& result);
    void OnNotify(const BoxMissionNotify& notice);

    void ForgetMissions();
    BoxMissionAchievementsData* FindAchievements(std::uint32_t missionId);
    BoxMissionTaskPoint* FindTask(std::uint32_t missionId, std::uint32_t taskId);

    CallbackSlot<BoxMissionModelCallbacks> m_callbacks;
    bool m_isRequested = false;
    bool m_isOpen = false;
    bool m_hasSetting = false;

    BoxMissionSetting m_currentSetting;
    std::uint32_t m_currentScore = 0;
    std::vector<BoxMissionBoxState> m_currentBoxes;
    std::vector<MissionSetEntry> m_currentTasks;

    Vaskor::ConcurrentMap<std::uint32_t, BoxMissionSetting> m_settings;
    std::map<std::uint32_t, BoxMissionAchievementsData> m_achievements;
    Vaskor::ConcurrentDeque<BoxMissionPlayMsg> m_playMessages;
};

} // namespace Kx2
