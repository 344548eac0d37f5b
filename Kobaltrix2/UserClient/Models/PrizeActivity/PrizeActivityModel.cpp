/*
 * Asks the service whether prize activities are open and keeps, by group id, the settings and the
 * player's achievements for the getters to read. Start sends CHECK_ALL, and a true answer makes
 * SetOpen request both lists. Their parts come in through Handle and reach the maps only once a
 * sequence is whole. After that, pushed updates change single values, and pushed notices either
 * ask for everything again or drop one group.
 */
#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityModel.h"

#include "Kobaltrix2/UserClient/Models/WholeList.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace Kx2
{

using Vaskor::Trace::WriteInfo;

PrizeActivityModel::PrizeActivityModel(std::shared_ptr<IServiceClientForUser> service)
    : PokerServiceModel(std::move(service), PokerServiceType::PRIZE_ACTIVITY)
{
}

// The two maps are kept, so the getters still give the last known groups afterwards. Clearing
// m_hasAskedForGroup lets the next request for one group go out again.
void PrizeActivityModel::Stop()
{
    m_callbacks.Set(nullptr);
    m_isOpen = false;
    m_hasAskedForGroup = false;
}

void PrizeActivityModel::RequestPrizeActivity()
{
    if (!CheckRunning())
        return;
    WriteInfo("PrizeActivityModel::Start PRIZE_ACTIVITY_U2S_CHECK_ALL_ACTIVITY_REQ");
    SendCommand(Command(PrizeActivityCommand::CHECK_ALL));
}

void PrizeActivityModel::RequestPrizeActivity(std::uint32_t groupId)
{
    // The flag belongs to the model and not to a group: once group 3 has been asked for, a call
    // for group 4 sends nothing until Stop. It is set only after CheckRunning succeeds, so a call
    // made too early can be repeated.
    if (m_hasAskedForGroup || !CheckRunning())
        return;
    m_hasAskedForGroup = true;
    WriteInfo("PrizeActivityModel::Start PRIZE_ACTIVITY_U2S_CHECK_ACTIVITY_REQ");
    SendCommand(Command(PrizeActivityCommand::CHECK_ACTIVITY, groupId));
}

void PrizeActivityModel::GetGroupId(std::vector<std::uint32_t>& ids) const
{
    ids.clear();
    for (const auto& group : m_groups.GetValuesSnapshot())
        ids.push_back(group.groupId);
}

bool PrizeActivityModel::GetAchievements(std::uint32_t groupId, std::uint32_t activityId,
                                         PlayerAchievements& achievement) const
{
    // Only the value is reset; on failure the caller's activityId stays as it was.
    achievement.value = 0;
    PrizeActivityAchievementsData group;
    // The result needs no test: with no record for the group, the local list has no entries and
    // the search below ends in false.
    m_achievements.Find(groupId, group);
    const auto found = std::ranges::find(group.achievements, activityId, &PlayerAchievements::activityId);
    if (found == group.achievements.end())
        return false;
    achievement = *found;
    return true;
}

void PrizeActivityModel::Handle(const Command& command)
{
    switch (command.GetTypeAs<PrizeActivityCommand>())
    {
    case PrizeActivityCommand::UPDATE_PLAYER_DATA:
        WriteInfo("PRIZE_ACTIVITY_S2U_UPDATE_PLAYER_DATA");
        return OnUpdate(command.ReadContent<PlayerUpdateAchievements>());
    case PrizeActivityCommand::MESSAGE:
        return WriteInfo("PRIZE_ACTIVITY_S2U_MSG");
    case PrizeActivityCommand::CHECK_ALL:
        WriteInfo("PRIZE_ACTIVITY_S2U_CHECK_ALL_ACTIVITY_ACK");
        return SetOpen(command.ReadContent<bool>());
    case PrizeActivityCommand::ALL_SETTINGS:
        WriteInfo("PRIZE_ACTIVITY_S2U_ALL_ACTIVITY_SETTING_ACK");
        return OnSettings(command);
    case PrizeActivityCommand::ALL_ACHIEVEMENTS:
        WriteInfo("PRIZE_ACTIVITY_S2U_USER_ALL_ACHIEVEMENTS_ACK");
        return OnAchievements(command);
    case PrizeActivityCommand::NOTIFY:
        return OnNotify(command.ReadContent<PrizeActivityNotify>());
    // Commands without a case, CHECK_ACTIVITY among them, change nothing here.
    default:
        return;
    }
}

void PrizeActivityModel::OnUpdate(const PlayerUpdateAchievements& update)
{
    if (PrizeActivityAchievementsData group; m_achievements.Find(update.groupId, group))
    {
        // This searches a local copy, so the new value counts only once InsertOrUpdate has written
        // the group back. An activity that is not in the list is not added, yet the callback still
        // receives the update.
        const auto found = std::ranges::find(group.achievements, update.activityId, &PlayerAchievements::activityId);
        if (found != group.achievements.end())
            found->value = update.value;
        m_achievements.InsertOrUpdate(update.groupId, group);
    }
    m_callbacks.Call(&PrizeActivityModelCallbacks::UpdatePlayerDataCallbacks, update);
}

void PrizeActivityModel::OnSettings(const Command& part)
{
    // Until the last part has arrived there is no list, and the stored group stays as it was.
    if (const auto activities = ReceiveWholeList(m_settingsReceiver, part))
    {
        // The tail of the sequence holds the group's own fields and fills the base part of the
        // record; the received list becomes its activities.
        const PrizeActivityGroup group{m_settingsReceiver.GetTail(), *activities};
        m_groups.InsertOrUpdate(group.groupId, group);
    }
}

void PrizeActivityModel::OnAchievements(const Command& part)
{
    if (const auto achievements = ReceiveWholeList(m_achievementsReceiver, part))
    {
        const auto groupId = m_achievementsReceiver.GetTail();
        // The tail is just the group id here. The new list replaces the group's old one as a
        // whole, so values from earlier updates do not survive it.
        m_achievements.InsertOrUpdate(groupId, {groupId, *achievements});
        m_callbacks.Call(&PrizeActivityModelCallbacks::UpdateDisplay);
    }
}

void PrizeActivityModel::OnNotify(const PrizeActivityNotify& notice)
{
    // An opening notice requests all groups again, whatever its group id. A closing one removes
    // the settings of that group and leaves m_isOpen alone, as other groups may remain.
    if (notice.isOpen)
        SetOpen(true);
    else
        m_groups.Erase(notice.groupId);
    m_callbacks.Call(&PrizeActivityModelCallbacks::OnRecvActivityNotify, notice);
}

void PrizeActivityModel::SetOpen(bool isOpen)
{
    // The flag is stored before the requests go out. A false answer sends nothing and leaves the
    // maps filled, so IsOpen and the stored groups have to be looked at separately.
    m_isOpen = isOpen;
    if (!isOpen)
        return;
    SendCommand(Command(PrizeActivityCommand::ALL_SETTINGS));
    SendCommand(Command(PrizeActivityCommand::ALL_ACHIEVEMENTS));
}

bool PrizeActivityModel::CheckRunning() const
{
    const bool isRunning = IsServiceRunning();
    if (!isRunning)
        WriteInfo("ServiceClient is not running.");
    return isRunning;
}

} // namespace Kx2
