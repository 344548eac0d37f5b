/*
 * Joins a task's fixed condition with its current progress into one list entry, and gives the
 * entries their order and their test for a visible change.
 */
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionCellEntry.h"

#include "KxMobile/Lobby/Activity/ActivityLook.h"

#include <algorithm>
#include <tuple>

using State = Kx2::BoxMissionTaskState;

namespace
{
// The order of the names is the sort order: IN_PROGRESS is 5 and is listed first, UNKNOWN is 0 and
// comes last.
enum Priority
{
    UNKNOWN,
    AUTOMATIC_AND_COMPLETED,
    AUTOMATIC,
    COMPLETED,
    ON_OFFER,
    IN_PROGRESS
};
} // namespace

BoxMissionCellEntry::BoxMissionCellEntry(std::uint32_t mission, const Kx2::BoxMissionConditionData& condition,
                                         const Kx2::BoxMissionTaskPoint& point)
    : conditionId(point.taskId), missionId(mission), target(condition.target),
      name(KxMobile::ActivityLook::PortalText(condition.text)), points(condition.points),
      key(std::to_string(mission) + "_" + std::to_string(point.taskId))
{
    SetProgress(point);
}

void BoxMissionCellEntry::SetProgress(const Kx2::BoxMissionTaskPoint& point)
{
    isCompleted = point.completed != 0;
    state = point.state;
    // With a target of 10, a reported 12 becomes 10, and a completed task shows 10 even if 7 was
    // reported.
    progress = isCompleted ? target : std::min(point.progress, target);
}

int BoxMissionCellEntry::SortMissionPriority() const
{
    if (state == State::NOT_SELECTABLE)
        return isCompleted ? AUTOMATIC_AND_COMPLETED : AUTOMATIC;
    if (isCompleted)
        return COMPLETED;
    if (state == State::ACCEPTED)
        return IN_PROGRESS;
    return state == State::NOT_ACCEPTED ? ON_OFFER : UNKNOWN;
}

bool BoxMissionCellEntry::operator==(const BoxMissionCellEntry& other) const
{
    const auto shown = [](const BoxMissionCellEntry& entry) {
        // The two ids are left out because the key is made of both, such as "12_3" for mission 12
        // and task 3.
        return std::tie(entry.progress, entry.isCompleted, entry.state, entry.target, entry.name, entry.points,
                        entry.key);
    };
    return shown(*this) == shown(other);
}
