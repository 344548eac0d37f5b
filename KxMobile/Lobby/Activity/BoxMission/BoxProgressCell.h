#pragma once

#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Menus/MenuItem.h"
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionRecords.h"
#include "KxMobile/UI/Lists/BaseCell.h"

#include <array>

/// The list's first row: the score bar with its boxes. A button takes the place of the score while a box can be
/// claimed.
class BoxProgressCell : public BaseCell
{
public:
    [[nodiscard]] static Engine::Ref<BoxProgressCell> CreatePrograss(Engine::MenuItem::Callback onGetBox);

    using BaseCell::UpdateData;
    void UpdateData(const Kx2::BoxMissionSetting& setting, const Kx2::BoxMissionAchievementsData& achievements);
    [[nodiscard]] Engine::Size GetCellSize() override;

private:
    /// A box on the bar. The last award has none: it is the bar's end.
    struct Threshold
    {
        Engine::Node* splitter = nullptr;
        Engine::BitmapLabel* label = nullptr;
    };
    static constexpr std::size_t THRESHOLD_COUNT = 4;

    explicit BoxProgressCell(Engine::MenuItem::Callback onGetBox);
    void ShowGetBox(bool show);

    Engine::Node* m_background;
    Engine::Node* m_bar;
    std::array<Threshold, THRESHOLD_COUNT> m_thresholds;
    Engine::Node* m_mark;
    Engine::BitmapLabel* m_score;
    Engine::Ref<Engine::MenuItem> m_getBox;
};
