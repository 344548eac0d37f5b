#pragma once

#include "KxMobile/Lobby/RankingChart/RankingChartSingleView.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"
#include "KxMobile/UI/Scrolling/GestureLayer.h"

namespace KxMobile
{

/// A lobby panel of contest charts that lie side by side and are turned by a flick. It waits above the screen, and
/// comes into view by moving the scene's first layer down: so it must be a descendant of that layer.
class RankingChartView : public CommonUIObject, private GestureLayerCallbacks
{
public:
    /// With one page.
    [[nodiscard]] static Engine::Ref<RankingChartView> Create(int gameKind);

    /// Leaves that many pages, all empty, with the first in view.
    void setViewAmount(std::size_t count);
    void reset() { setViewAmount(1); }

    // For every page.
    void setGameKind(int kind);
    void setContestTitle(const std::string& title);
    void setIsNeedAvatar(bool isNeeded);
    void addRankData(const RankRecord& record);
    void clearRankData();

    // For one page; an index beyond the last is ignored.
    void setContestTitle(std::size_t page, const std::string& title);
    void setIsNeedAvatar(std::size_t page, bool isNeeded);
    void addRankData(std::size_t page, const RankRecord& record);
    void clearRankData(std::size_t page);
    void reset(std::size_t page);

    /// Called as the panel opens, in time to fill it.
    void SetMenuCallback(std::function<void()> onOpen) { m_onOpen = std::move(onOpen); }
    void ShowRankingChart();
    void CloseRankingChart();

    void ShowObject() override;
    void HideObject() override { CloseRankingChart(); }
    [[nodiscard]] std::string GetUIDisplayName() override;
    [[nodiscard]] std::string GetUINormalImage() override { return "CommonUI_Rank_Normal.png"; }
    [[nodiscard]] std::string GetUISelectedImage() override { return "CommonUI_Rank_Selected.png"; }

private:
    void Initialize();
    void drawBG();
    void OnGestureFlick(GESTURE_DIRECTION direction, float speed) override;

    int m_gameKind = 0;
    std::vector<RankingChartSingleView*> m_pages;
    std::size_t m_pageInView = 0;
    GestureLayer* m_gestures = nullptr;
    /// The layer that has been moved down, while the panel is shown.
    Engine::WeakRef<Engine::Node> m_movedLayer;
    std::function<void()> m_onOpen;
};

} // namespace KxMobile
