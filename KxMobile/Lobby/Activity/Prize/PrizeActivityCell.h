#pragma once

#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityCellEntry.h"
#include "KxMobile/UI/Lists/BaseCell.h"

#include <optional>

/// The row of one prize activity.
class PrizeActivityCell : public BaseCell
{
public:
    PrizeActivityCell();

    /// The entry may be that of another activity.
    void SetCell(const PrizeActivityCellEntry& entry);
    [[nodiscard]] Engine::Size GetCellSize() override;

    /// Whether the row shows an activity of this group; false before it is filled.
    [[nodiscard]] bool CheckGroupId(std::uint32_t groupId) const { return m_entry && m_entry->groupId == groupId; }
    /// Whether the row shows this activity; false before it is filled.
    [[nodiscard]] bool CheckActivityId(std::uint32_t activityId) const
    {
        return m_entry && m_entry->activity.activityId == activityId;
    }
    /// The player's value that the row shows.
    [[nodiscard]] std::uint32_t GetAchievement() const { return m_entry ? m_entry->value : 0; }

private:
    void SetAchievementData(std::uint32_t value, std::uint32_t target);
    void RequestWebImage(const std::string& iconName);

    std::optional<PrizeActivityCellEntry> m_entry;
    Engine::Sprite* m_background;
    KxMobile::WebSprite* m_icon = nullptr;
    std::string m_iconName;
    Engine::Label* m_text;
    Engine::Label* m_progress;
    Engine::Label* m_prize;
    KxMobile::ActivityLook::Status m_status;
};
