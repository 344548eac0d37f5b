#pragma once

#include "KxMobile/Lobby/Activity/BoxMission/BoxDetail.h"

/// The popup with a mission's five boxes and its rules.
class BoxMissionDetailPanel : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<BoxMissionDetailPanel> create();

    /// Awards beyond the fifth are not shown.
    void Update(const Kx2::BoxMissionSetting& setting);
    /// Fades the popup in or out.
    void ShowEffect(bool show);

private:
    BoxMissionDetailPanel();

    std::vector<BoxDetail*> m_boxes;
    Engine::Label* m_limitRule = nullptr;
};
