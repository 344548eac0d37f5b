#pragma once

#include "Engine/Nodes/ColorLayer.h"

/// A page that slides in beside the lobby's main page: a dim layer under a banner with a title and a back button.
class SidePage : public Engine::ColorLayer
{
public:
    /// Where a page waits while it is not shown.
    static constexpr Engine::Point PARKED{960, 0};
    /// Of the titles, and of what is written large on the pages.
    static constexpr char TITLE_FONT[] = "STHeitiTC-Medium";

protected:
    SidePage(const std::string& titlePicture, const std::string& title, float titleFontSize,
             std::function<void()> onBack);

    [[nodiscard]] float GetBannerHeight() const { return m_bannerHeight; }

private:
    float m_bannerHeight = 0;
};
