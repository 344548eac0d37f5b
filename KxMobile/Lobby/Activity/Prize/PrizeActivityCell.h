#pragma once

#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityCellEntry.h"
#include "KxMobile/UI/Lists/BaseCell.h"

/// The row of one prize activity.
class PrizeActivityCell : public BaseCell
{
public:
    PrizeActivityCell();

    /// The entry may be that of another activity.
    void SetCell(const PrizeActivityCellEntry& entry);
    [[nodiscard]] Engine::Size GetCellSize() override;

private:
    void SetAchievementData(std::uint32_t value, std::uint32_t target);
    void RequestWebImage(const std::string& iconName);

    Engine::Sprite* m_background;
    KxMobile::WebSprite* m_icon = nullptr;
    std::string m_iconName;
    Engine::Label* m_text;
    Engine::Label* m_progress;
    Engine::Label* m_prize;
    KxMobile::ActivityLook::Status m_status;
};
