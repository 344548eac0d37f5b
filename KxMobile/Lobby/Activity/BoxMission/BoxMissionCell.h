/*
 * Declares a reusable list row that remembers the entry it shows, so that an update can skip what
 * has not changed.
 */
#pragma once

#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionCellEntry.h"
#include "KxMobile/UI/Lists/BaseCell.h"

#include <optional>

/// The row of one task.
class BoxMissionCell : public BaseCell
{
public:
    [[nodiscard]] static Engine::Ref<BoxMissionCell> CreateMission(const BoxMissionCellEntry& entry);

    using BaseCell::UpdateData;
    /// The entry may be that of another task.
    void UpdateData(const BoxMissionCellEntry& entry);
    [[nodiscard]] Engine::Size GetCellSize() override;

private:
    BoxMissionCell();
    void ShowIcon(const BoxMissionCellEntry& entry);

    std::optional<BoxMissionCellEntry> m_entry;
    // Must stay declared before the labels and the status: members are initialised in this order,
    // and those are put on it.
    Engine::Sprite* m_background;
    KxMobile::WebSprite* m_icon = nullptr;
    Engine::Label* m_name;
    Engine::Label* m_progress;
    Engine::Label* m_points;
    KxMobile::ActivityLook::Status m_status;
};
