#pragma once

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageRecords.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"

#include <map>
#include <optional>

namespace Kx2
{

class PassMessageModelCallbacks
{
public:
    virtual ~PassMessageModelCallbacks() = default;
    virtual void OnContestCompleted(std::uint32_t /*rankingId*/) {}
    virtual void OnAllDone() {}
    virtual void OnThemeStatNotify(const ThemeStatNotify&) {}
    virtual void OnMonsterLocation() {}
    virtual void OnMonsterSetting() {}
    virtual void OnMonsterFinalAttack() {}
};

/// The lobby's contests. It fetches their list and then walks it, fetching the details of one contest at a time;
/// those that have conditions make up the completed list.
class PassMessageModel final : public PokerServiceModel
{
public:
    enum class ContestState
    {
        FINISHED = 0,
        REQUESTED = 1,
        RUNNING = 2,
        NOT_RUNNING = 3
    };

    /// All that has arrived about one contest.
    struct ContestDetails
    {
        RankingInfoWithRankingId ranking;
        RankingInfoDescription description;
        std::vector<ExAwardData> exAwards;
        std::vector<ConditionData> conditions;

        MonsterLocation location;
        MonsterAttackPoint attackPoint;
        std::optional<MonsterAttackOrder> attackOrder;
        std::map<std::uint32_t, MonsterSetting> monsters;
        std::map<std::uint32_t, MonsterFinalAttack> finalAttacks;
    };

    explicit PassMessageModel(std::shared_ptr<IServiceClientForUser> service);

    void Start() override;
    void Stop() override { Clear(); }
    void SetCallBackDelegate(PassMessageModelCallbacks* callbacks) { m_callbacks.Set(callbacks); }

    /// Begins afresh.
    void RequsetPreRankingInfo();
    void Clear();

    /// Whether there are contests that have yet to be asked about.
    [[nodiscard]] bool IsUpdating() const { return m_progress < m_requested.size(); }
    /// Also true while the service is down, since nothing more will come.
    [[nodiscard]] bool IsFinished() const { return m_isFinished || !IsServiceRunning(); }
    /// Whole once IsFinished.
    [[nodiscard]] const std::vector<PreRankingInfo>& GetCompletedList() const { return m_completed; }

    /// False, with the output untouched, if the contest is not listed.
    bool GetPreRankingInfo(std::uint32_t rankingId, PreRankingInfo& info) const;
    [[nodiscard]] ContestDetails GetContestDetails(std::uint32_t rankingId) const;
    ContestState GetContestState();

private:
    void Handle(const Command& command) override;
    void HandleMonsterNotice(const Command& command);
    void OnList(const std::vector<PreRankingInfo>& list);
    void OnConditions(const Command& part);
    void OnThemeStatistics(const ThemeStatNotify& notice);

    /// Asks about the next contest; false if there is none.
    bool RequsetRankingInfo();
    void Finish();
    /// Hands out the notices that were held back during the walk.
    void TmepCommandProcess();

    CallbackSlot<PassMessageModelCallbacks> m_callbacks;
    std::vector<PreRankingInfo> m_requested;
    std::size_t m_progress = 0;
    std::vector<PreRankingInfo> m_completed;
    bool m_isFinished = false;
    ContestState m_contestState = ContestState::FINISHED;

    std::map<std::uint32_t, PreRankingInfo> m_listed;
    std::map<std::uint32_t, ContestDetails> m_details;
    std::vector<ThemeStatNotify> m_deferredNotices;

    SequenceCommandReceiver<PreRankingInfo> m_listReceiver;
    SequenceCommandReceiver<ConditionDescription, std::uint32_t> m_conditionDescriptionReceiver;
    SequenceCommandReceiver<AwardDescription, std::uint32_t> m_awardDescriptionReceiver;
    SequenceCommandReceiver<ExAwardData, std::uint32_t> m_exAwardReceiver;
    SequenceCommandReceiver<ConditionData, std::uint32_t> m_conditionReceiver;
};

} // namespace Kx2
