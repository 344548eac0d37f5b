/*
 * Runs a mission in which finished tasks raise a score and the score unlocks boxes of coins.
 * MakeSetting turns the tables below into the setting that the game is shown, and m_achievements
 * holds each account's progress against it. A finished hand goes from OnHandFinished to Advance
 * for each task whose feat the player has done, while the game accepts tasks through ChangeState
 * and collects boxes through Claim. Both sides meet in GetAchievements, which fills in an
 * account's record on first use.
 */
#include "Desktop/Portal/Features/MissionService.h"

#include "Desktop/Portal/Features/Feat.h"
#include "Desktop/Portal/Web/PictureFiles.h"

#include <algorithm>

namespace Portal
{

namespace
{

using Kx2::BoxMissionCommand;
using Kx2::Command;
using TaskState = Kx2::BoxMissionTaskState;

struct Task
{
    const wchar_t* text;
    Feat feat;
    std::uint32_t target;
};

// Tasks and boxes are numbered from 1. Each task brings the score to one more box.
constexpr Task TASKS[] = {{L"Play 3 hands", Feat::PLAY, 3},
                          {L"Win 2 hands", Feat::WIN, 2},
                          {L"Reach 3 show-downs", Feat::SHOW_DOWN, 3},
                          {L"Go all in", Feat::ALL_IN, 1},
                          {L"Show two pairs or better", Feat::TWO_PAIRS_OR_BETTER, 1}};
// One box for each task: five tasks at 20 points give 100, which is just what the fifth box needs.
constexpr std::uint32_t BOX_COINS[] = {100, 200, 300, 500, 1000};
constexpr std::uint32_t POINTS_PER_TASK = 20;
constexpr std::uint32_t MAX_ACCEPTED = 3;
constexpr int ICON_WIDTH = 132;
constexpr int ICON_HEIGHT = 100;
constexpr std::uint8_t AWARD_KIND_COINS = 1;

Kx2::BoxMissionSetting MakeSetting()
{
    Kx2::BoxMissionSetting setting;
    setting.missionId = MissionService::MISSION_ID;
    setting.name = L"Daily boxes";
    setting.maxAccepted = MAX_ACCEPTED;
    // The id is the position in TASKS plus 1, and OnHandFinished and Advance turn it back into an
    // index, so the order here must match the table.
    for (std::uint32_t taskId = 0; const Task& task : TASKS)
        setting.conditions.push_back(
            {.taskId = ++taskId, .text = task.text, .target = task.target, .points = POINTS_PER_TASK});
    // The score needed grows with the id: box 1 opens at 20 points, box 2 at 40 and box 5 at 100.
    for (std::uint32_t awardId = 1; const std::uint32_t coins : BOX_COINS)
    {
        setting.awards.push_back({.awardId = awardId,
                                  .scoreNeeded = awardId * POINTS_PER_TASK,
                                  .kind = AWARD_KIND_COINS,
                                  .name = L"Lumcoins",
                                  .count = coins});
        ++awardId;
    }
    return setting;
}

bool IsInProgress(const Kx2::BoxMissionTaskPoint& task)
{
    // Completion is tested as well as the state, so a finished task neither advances nor takes up
    // a place.
    return task.state == TaskState::ACCEPTED && task.completed == 0;
}

} // namespace

MissionService::MissionService(Context& context)
    : PokerFeature(context, Kx2::PokerServiceType::BOX_MISSION), m_setting(MakeSetting())
{
    context.Get<PictureFiles>().Offer(ICONS, ICON_WIDTH, ICON_HEIGHT);
}

void MissionService::OnHandFinished(const HandReport& report)
{
    for (const auto& player : report.players)
    {
        for (const auto& condition : m_setting.conditions)
        {
            // One hand can advance several tasks: an all-in win counts for playing, winning and
            // going all in, provided that each of these is accepted.
            if (m_isOpen && !player.isBot && HasDone(player, TASKS[condition.taskId - 1].feat))
                Advance(player.account, condition.taskId);
        }
    }
}

void MissionService::SetOpen(bool isOpen)
{
    using Kind = Kx2::BoxMissionNotifyKind;
    m_isOpen = isOpen;
    for (Session* session : GetContext().GetSessions())
    {
        // Everyone gets the notice, but the setting follows only on opening, when the game has a
        // use for it.
        Send(*session, Command(BoxMissionCommand::NOTIFY,
                               Kx2::BoxMissionNotify{MISSION_ID, isOpen ? Kind::OPENED : Kind::CLOSED}));
        if (isOpen)
            Send(*session, Command(BoxMissionCommand::SETTING, m_setting));
    }
}

Kx2::BoxMissionAchievementsData& MissionService::GetAchievements(AccountId account)
{
    auto& achievements = m_achievements[account];
    // A mission id of 0 marks a record that the map has just created, which is why MISSION_ID must
    // not be 0. Tasks and boxes are added in the order of their ids, so that id minus 1 is their
    // index.
    if (achievements.missionId == 0)
    {
        achievements.missionId = MISSION_ID;
        for (const auto& condition : m_setting.conditions)
            achievements.tasks.push_back({.taskId = condition.taskId});
        for (const auto& award : m_setting.awards)
            achievements.boxes.push_back({.awardId = award.awardId});
    }
    return achievements;
}

void MissionService::Advance(AccountId account, std::uint32_t taskId, std::uint32_t steps)
{
    auto& achievements = GetAchievements(account);
    // An id outside the list, 0 included, makes at() throw.
    auto& task = achievements.tasks.at(taskId - 1);
    if (!IsInProgress(task))
        return;
    const auto& condition = m_setting.conditions.at(taskId - 1);
    // Progress stops at the target, which lets the next line test for equality. With a target of 3
    // and progress of 2, five more steps give 3, not 7.
    task.progress = std::min(task.progress + steps, condition.target);
    task.completed = task.progress == condition.target;
    // The game counts every accepted task against the limit, so a finished one gives up its place.
    if (task.completed != 0)
        task.state = TaskState::NOT_ACCEPTED;
    // Sent after the state has changed, so the game sees the finished task and its freed place in
    // one message, and the new score after that.
    Send(account, Command(BoxMissionCommand::TASK_POINT, Kx2::BoxMissionSingleTaskPoint{MISSION_ID, task}));
    if (task.completed != 0)
    {
        achievements.score += condition.points;
        Send(account, Command(BoxMissionCommand::SCORE, Kx2::BoxMissionSingleBoxScore{MISSION_ID, achievements.score}));
    }
}

void MissionService::Handle(Session& session, const Command& command)
{
    Account& account = session.GetAccount();
    const auto type = command.GetTypeAs<BoxMissionCommand>();
    switch (type)
    {
    case BoxMissionCommand::HAS_MISSION:
        return Send(session, Command(type, m_isOpen));
    case BoxMissionCommand::SETTING:
        return Send(session, Command(type, m_setting));
    case BoxMissionCommand::ACHIEVEMENTS:
        return Send(session, Command(type, GetAchievements(account.id)));
    case BoxMissionCommand::CHANGE_STATE: {
        const auto request = command.ReadContent<Kx2::BoxMissionRequestItem>();
        // A refusal is answered too, with the ids from the request, so the game can match the
        // result to what it asked.
        return Send(session, Command(type, Kx2::BoxMissionResultItem{request.missionId, request.taskId,
                                                                     ChangeState(account.id, request)}));
    }
    case BoxMissionCommand::AWARD: {
        const auto request = command.ReadContent<Kx2::BoxMissionAwardRequest>();
        return Send(session, Command(type, Kx2::BoxMissionAwardResult{request.missionId, request.awardId,
                                                                      Claim(account, request)}));
    }
    default:
        return;
    }
}

Kx2::BoxMissionChangeResult MissionService::ChangeState(AccountId account, const Kx2::BoxMissionRequestItem& request)
{
    auto& tasks = GetAchievements(account).tasks;
    const auto task = std::ranges::find(tasks, request.taskId, &Kx2::BoxMissionTaskPoint::taskId);
    if (!m_isOpen || request.missionId != MISSION_ID || task == tasks.end())
        return Kx2::BoxMissionChangeResult::REFUSED;

    // At most three tasks may be in progress. A fourth is refused until one is finished or given
    // up, and a finished task cannot be accepted again because its completed flag stays set.
    const bool accepts = request.newState == TaskState::ACCEPTED && task->state == TaskState::NOT_ACCEPTED &&
                         task->completed == 0 && std::ranges::count_if(tasks, IsInProgress) < MAX_ACCEPTED;
    const bool givesUp = request.newState == TaskState::NOT_ACCEPTED && IsInProgress(*task);
    if (!accepts && !givesUp)
        return Kx2::BoxMissionChangeResult::REFUSED;
    task->state = request.newState;
    // Giving up loses the progress made: a task left at 2 of 3 starts again from 0.
    task->progress = 0;
    return Kx2::BoxMissionChangeResult::CHANGED;
}

Kx2::BoxMissionClaimResult MissionService::Claim(Account& account, const Kx2::BoxMissionAwardRequest& request)
{
    auto& achievements = GetAchievements(account.id);
    const auto award = std::ranges::find(m_setting.awards, request.awardId, &Kx2::BoxMissionAwardData::awardId);
    // The score is a threshold and is not spent. With 40 points, boxes 1 and 2 can both be claimed
    // for 100 and 200 coins, while box 3 is refused because it needs 60.
    if (request.missionId != MISSION_ID || award == m_setting.awards.end() || achievements.score < award->scoreNeeded)
        return Kx2::BoxMissionClaimResult::REFUSED;

    // The award was found in the setting, so its id fits the list of boxes, which was built from
    // the same awards.
    auto& box = achievements.boxes.at(request.awardId - 1);
    if (box.received != 0)
        return Kx2::BoxMissionClaimResult::ALREADY_CLAIMED;
    // This mark is what makes a second claim return ALREADY_CLAIMED instead of paying again.
    box.received = Kx2::BoxMissionBoxState::RECEIVED;
    GetContext().Credit(account, award->count);
    return Kx2::BoxMissionClaimResult::CLAIMED;
}

} // namespace Portal
