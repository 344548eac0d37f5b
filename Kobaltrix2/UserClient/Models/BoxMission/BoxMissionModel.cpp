/*
 * Holds the player's box missions and keeps them in step with the service through commands and
 * their answers. A positive answer to HAS_MISSION triggers the request for settings, each setting
 * triggers a request for its achievements, and these are joined with the setting's conditions into
 * the task list for display. Two sets of state exist side by side: the m_current members, and the
 * maps keyed by mission id, which the pushed points and scores update. Handlers change the state
 * first and then call the callbacks, so a callback can read the new values from the model.
 */
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionModel.h"

#include "Vaskor/Text/TextEncoding.h"

#include <algorithm>

namespace Kx2
{

namespace
{

using Callbacks = BoxMissionModelCallbacks;
using TaskState = BoxMissionTaskState;

constexpr std::size_t MAX_PLAY_MESSAGES = 31;

// The order of the values is the ranking, because SortMissionByState puts the higher number first.
// Tasks in progress lead, then those on offer; completed ones come after both.
enum Priority
{
    UNKNOWN,
    NOT_SELECTABLE,
    COMPLETED,
    ON_OFFER,
    IN_PROGRESS
};

/// Accepts a task that was not accepted, and gives up one that was.
template <class Task>
void Toggle(Task& task)
{
    // The service's answer carries no new state, so it is derived from the old one. A task that is
    // NOT_SELECTABLE stays as it is. Giving up a task at progress 7 sets it back to 0.
    if (task.state == TaskState::NOT_ACCEPTED)
        task.state = TaskState::ACCEPTED;
    else if (task.state == TaskState::ACCEPTED)
    {
        task.state = TaskState::NOT_ACCEPTED;
        task.progress = 0;
    }
}

} // namespace

BoxMissionModel::BoxMissionModel(std::shared_ptr<IServiceClientForUser> service)
    : PokerServiceModel(std::move(service), PokerServiceType::BOX_MISSION)
{
}

void BoxMissionModel::Stop()
{
    m_isOpen = false;
    m_callbacks.Set(nullptr);
}

void BoxMissionModel::RequestBoxMission()
{
    // The flag is set only once CanRequest has agreed, so a call that was turned down can be
    // repeated later. After a request went out, further calls do nothing until ReCheckMission
    // clears the flag.
    if (m_isRequested || !CanRequest("RequestBoxMission"))
        return;
    m_isRequested = true;
    SendCommand(Command(BoxMissionCommand::HAS_MISSION));
}

void BoxMissionModel::ReCheckMission()
{
    // Clearing the flag is what lets RequestBoxMission send again. The m_current members keep
    // their old values until new answers arrive.
    ForgetMissions();
    m_isRequested = false;
    RequestBoxMission();
}

void BoxMissionModel::CheckCashMission()
{
    SendCommand(Command(BoxMissionCommand::CHECK_CASH));
}

void BoxMissionModel::RequestAchievment(std::uint32_t missionId)
{
    SendCommand(Command(BoxMissionCommand::ACHIEVEMENTS, missionId));
}

void BoxMissionModel::RequestChangeState(const BoxMissionRequestItem* request)
{
    SendCommand(Command(BoxMissionCommand::CHANGE_STATE, *request));
}

void BoxMissionModel::ReqMissionAward(const BoxMissionAwardRequest& request)
{
    SendCommand(Command(BoxMissionCommand::AWARD, request));
}

void BoxMissionModel::ReqMissionAward(std::uint32_t awardId)
{
    // The mission id comes from the setting received last; before the first setting it is 0.
    ReqMissionAward({m_currentSetting.missionId, awardId});
}

void BoxMissionModel::GetMissionId(std::vector<std::uint32_t>& ids) const
{
    for (const auto& setting : m_settings.GetValuesSnapshot())
        ids.push_back(setting.missionId);
}

bool BoxMissionModel::GetMissionSetting(std::uint32_t missionId, BoxMissionSetting& setting) const
{
    return m_settings.Find(missionId, setting);
}

bool BoxMissionModel::GetMissionAchievements(std::uint32_t missionId, BoxMissionAchievementsData& achievements) const
{
    const auto found = m_achievements.find(missionId);
    if (found == m_achievements.end())
        return false;
    achievements = found->second;
    return true;
}

// Awards and boxes are paired by position, and the shorter list sets the limit, so lists of
// different length are not overrun. Example: awards need 10, 30 and 60, the score is 35 and the
// first box is received; only the second box is returned. The output is cleared up front, so it is
// empty whenever the result is false.
bool BoxMissionModel::GetCanReceiveBox(std::uint32_t missionId, std::vector<BoxMissionBoxState>& boxes) const
{
    boxes.clear();
    BoxMissionSetting setting;
    BoxMissionAchievementsData achievements;
    if (!GetMissionSetting(missionId, setting) || !GetMissionAchievements(missionId, achievements))
        return false;
    for (std::size_t i = 0; i < std::min(setting.awards.size(), achievements.boxes.size()); ++i)
    {
        if (setting.awards[i].scoreNeeded <= achievements.score && achievements.boxes[i].received == 0)
            boxes.push_back(achievements.boxes[i]);
    }
    return !boxes.empty();
}

// The order of the tests decides between overlapping cases: a completed task that is still
// ACCEPTED counts as COMPLETED, and NOT_SELECTABLE wins over both. A state outside the enum's
// three values ends as UNKNOWN, the lowest.
int BoxMissionModel::GetPriority(const MissionSetEntry* entry)
{
    if (entry->state == TaskState::NOT_SELECTABLE)
        return NOT_SELECTABLE;
    if (entry->completed != 0)
        return COMPLETED;
    if (entry->state == TaskState::ACCEPTED)
        return IN_PROGRESS;
    return entry->state == TaskState::NOT_ACCEPTED ? ON_OFFER : UNKNOWN;
}

// The command type decides which record the content is read as, so a case and its record type must
// change together. Types without a case, CHECK_CASH among them, are ignored.
void BoxMissionModel::Handle(const Command& command)
{
    switch (command.GetTypeAs<BoxMissionCommand>())
    {
    case BoxMissionCommand::SETTING:
        return OnSetting(command.ReadContent<BoxMissionSetting>());
    case BoxMissionCommand::ACHIEVEMENTS:
        return OnAchievements(command.ReadContent<BoxMissionAchievementsData>());
    case BoxMissionCommand::AWARD:
        return OnAwardResult(command.ReadContent<BoxMissionAwardResult>());
    case BoxMissionCommand::TASK_POINT:
        return OnTaskPoint(command.ReadContent<BoxMissionSingleTaskPoint>());
    case BoxMissionCommand::SCORE:
        return OnScore(command.ReadContent<BoxMissionSingleBoxScore>());
    case BoxMissionCommand::PLAY_MESSAGE:
        return OnPlayMsg(command.ReadContent<BoxMissionPlayMsg>());
    case BoxMissionCommand::HAS_MISSION:
        return OnHasMission(command.ReadContent<bool>());
    case BoxMissionCommand::CHANGE_STATE:
        return OnChangeResult(command.ReadContent<BoxMissionResultItem>());
    case BoxMissionCommand::NOTIFY:
        return OnNotify(command.ReadContent<BoxMissionNotify>());
    default:
        return;
    }
}

// Runs once for each mission the service reports, so after several settings the last one is
// current while m_settings holds them all by id. A repeated id replaces its entry.
void BoxMissionModel::OnSetting(const BoxMissionSetting& setting)
{
    m_currentSetting = setting;
    m_hasSetting = true;
    RequestAchievment(setting.missionId);
    m_settings.InsertOrUpdate(setting.missionId, setting);
    m_callbacks.Call(&Callbacks::OnRecvMissionSetting, setting);
}

void BoxMissionModel::OnAchievements(const BoxMissionAchievementsData& achievements)
{
    // Without a setting there are no conditions to match the tasks with, so the report is dropped
    // whole: nothing is stored and no callback runs.
    if (!m_hasSetting)
        return;
    m_currentScore = achievements.score;
    m_currentBoxes = achievements.boxes;
    m_currentTasks.clear();
    for (const auto& task : achievements.tasks)
    {
        // The report has only ids and progress; text, target and points come from the condition
        // with the same task id. A task without such a condition is left out of the list.
        const auto condition =
            std::ranges::find(m_currentSetting.conditions, task.taskId, &BoxMissionConditionData::taskId);
        if (condition == m_currentSetting.conditions.end())
            continue;
        // A completed task is shown as full whatever progress was reported: target 20, progress 7
        // and completed 1 give 20 of 20. The copy stored in m_achievements keeps the 7.
        m_currentTasks.push_back({.progress = task.completed != 0 ? condition->target : task.progress,
                                  .completed = task.completed,
                                  .state = task.state,
                                  .taskId = task.taskId,
                                  .target = condition->target,
                                  .text = Vaskor::NarrowString(condition->text),
                                  .points = condition->points});
    }
    m_achievements[achievements.missionId] = achievements;
    m_callbacks.Call(&Callbacks::OnRefreshUI);
    m_callbacks.Call(&Callbacks::OnRecvMissionAchievements, achievements);
}

void BoxMissionModel::OnAwardResult(const BoxMissionAwardResult& result)
{
    const bool isClaimed = result.result == BoxMissionClaimResult::CLAIMED;
    const bool isTaken = isClaimed || result.result == BoxMissionClaimResult::ALREADY_CLAIMED;
    // Award ids are taken as positions counted from 1, so id 3 marks m_currentBoxes[2]. The lower
    // bound matters because 0 - 1 would wrap to 4294967295.
    if (isTaken && result.awardId >= 1 && result.awardId <= m_currentBoxes.size())
        m_currentBoxes[result.awardId - 1].received = BoxMissionBoxState::RECEIVED;

    if (auto* achievements = FindAchievements(result.missionId); achievements && isClaimed)
    {
        // In the stored record the box is found by its own award id, not by position; an unknown
        // id changes nothing.
        const auto box = std::ranges::find(achievements->boxes, result.awardId, &BoxMissionBoxState::awardId);
        if (box != achievements->boxes.end())
            box->received = BoxMissionBoxState::RECEIVED;
    }
    m_callbacks.Call(&Callbacks::OnRecvMissionReportResultCallback, &result);
    m_callbacks.Call(&Callbacks::OnRecvMissionAwardResult, result);
}

void BoxMissionModel::OnTaskPoint(const BoxMissionSingleTaskPoint& point)
{
    // The whole stored task is replaced, not just its progress. An unknown mission or task creates
    // no entry, but the callback still runs. m_currentTasks is not touched here.
    if (auto* task = FindTask(point.missionId, point.task.taskId))
        *task = point.task;
    m_callbacks.Call(&Callbacks::OnRecvMissionSingleTaskPoint, point);
}

void BoxMissionModel::OnScore(const BoxMissionSingleBoxScore& score)
{
    // Only the stored record changes, which is the score GetCanReceiveBox uses; m_currentScore
    // waits for the next full report.
    if (auto* achievements = FindAchievements(score.missionId))
        achievements->score = score.score;
    m_callbacks.Call(&Callbacks::OnRecvMissionSingleBoxScore, score);
}

void BoxMissionModel::OnPlayMsg(const BoxMissionPlayMsg& message)
{
    // Room is made before the push: at 31 messages the oldest is dropped, and the new one brings
    // the count back to 31.
    if (BoxMissionPlayMsg oldest; m_playMessages.UnsafeSize() >= MAX_PLAY_MESSAGES)
        m_playMessages.TryPopFront(oldest);
    m_playMessages.PushBack(message);
    m_callbacks.Call(&Callbacks::OnRecvMissionPlayMsg, message);
}

void BoxMissionModel::OnHasMission(bool hasMission)
{
    if (hasMission)
        SendCommand(Command(BoxMissionCommand::SETTING));
    m_isOpen = hasMission;
    m_callbacks.Call(&Callbacks::OnRecvMission, hasMission);
}

void BoxMissionModel::OnChangeResult(const BoxMissionResultItem& result)
{
    // A task can be held twice, in the display list and in the stored record, and both copies are
    // switched so that they agree. The switch works from the present state, so each change must be
    // applied exactly once.
    if (result.result == BoxMissionChangeResult::CHANGED)
    {
        for (auto& entry : m_currentTasks)
        {
            if (entry.taskId == result.taskId)
                Toggle(entry);
        }
        if (auto* task = FindTask(result.missionId, result.taskId))
            Toggle(*task);
    }
    // Both callbacks also run after a refusal, so a receiver has to look at the result to know
    // whether the state changed.
    m_callbacks.Call(&Callbacks::ModelRequestLockMission, static_cast<int>(result.taskId));
    m_callbacks.Call(&Callbacks::OnRecvMissionChangeResult, result);
}

void BoxMissionModel::OnNotify(const BoxMissionNotify& notice)
{
    switch (notice.kind)
    {
    case BoxMissionNotifyKind::CLOSED:
    case BoxMissionNotifyKind::ENDED:
    case BoxMissionNotifyKind::SUSPENDED:
        m_isOpen = false;
        break;
    case BoxMissionNotifyKind::OPENED:
    case BoxMissionNotifyKind::RESUMED:
        m_isOpen = true;
        break;
    // What is stored is out of date, so it is dropped at once, but new settings are requested only
    // while the missions are open.
    case BoxMissionNotifyKind::CHANGED:
        ForgetMissions();
        if (m_isOpen)
            SendCommand(Command(BoxMissionCommand::SETTING));
        break;
    default:
        break;
    }
    m_callbacks.Call(&Callbacks::OnRecvMissionNotify, notice);
}

void BoxMissionModel::ForgetMissions()
{
    m_settings.Clear();
    m_achievements.clear();
}

// The pointer leads into m_achievements and is meant for immediate use: ForgetMissions destroys
// the record. Null means that no achievements are stored for the mission.
BoxMissionAchievementsData* BoxMissionModel::FindAchievements(std::uint32_t missionId)
{
    const auto found = m_achievements.find(missionId);
    return found == m_achievements.end() ? nullptr : &found->second;
}

BoxMissionTaskPoint* BoxMissionModel::FindTask(std::uint32_t missionId, std::uint32_t taskId)
{
    auto* achievements = FindAchievements(missionId);
    if (!achievements)
        return nullptr;
    // The result points into the record's task vector, so a new full report for the mission can
    // invalidate it as well.
    const auto task = std::ranges::find(achievements->tasks, taskId, &BoxMissionTaskPoint::taskId);
    return task == achievements->tasks.end() ? nullptr : &*task;
}

} // namespace Kx2
