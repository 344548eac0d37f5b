#pragma once

#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionRecords.h"

/// One task as the list shows it.
struct BoxMissionCellEntry
{
    BoxMissionCellEntry(std::uint32_t mission, const Kx2::BoxMissionConditionData& condition,
                        const Kx2::BoxMissionTaskPoint& point);

    void SetProgress(const Kx2::BoxMissionTaskPoint& point);
    /// Higher for the tasks that are listed first.
    [[nodiscard]] int SortMissionPriority() const;
    /// Whether both look the same: the pending state does not count.
    [[nodiscard]] bool operator==(const BoxMissionCellEntry& other) const;

    /// Never above the target.
    std::uint32_t progress = 0;
    bool isCompleted = false;
    Kx2::BoxMissionTaskState state{};
    /// What the last request asked for; it becomes the state when the portal agrees.
    Kx2::BoxMissionTaskState pendingState{};
    std::uint32_t conditionId;
    std::uint32_t missionId;
    std::uint32_t target;
    std::string name;
    std::uint32_t points;
    /// Names the task's icon.
    std::string key;
};
