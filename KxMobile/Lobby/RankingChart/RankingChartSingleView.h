#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Nodes/Layer.h"
#include "Engine/Widgets/TableView.h"
#include "KxMobile/Lobby/RankingChart/RankingChartModel.h"

namespace KxMobile
{

/// One page of a chart: a contest's title over a scrolling table of its players. It starts hidden.
class RankingChartSingleView : public Engine::Layer, private Engine::TableViewDataSource
{
public:
    [[nodiscard]] static Engine::Ref<RankingChartSingleView> Create(int gameKind);

    /// Changes show at the next ShowRankingChart.
    [[nodiscard]] RankingChartModel& getModel() { return m_model; }
    void setContestTitle(const std::string& title) { m_title->setString(title); }
    void setIsNeedAvatar(bool isNeeded) { m_needsAvatar = isNeeded; }
    [[nodiscard]] bool getIsNeedAvatar() const { return m_needsAvatar; }
    /// Stops the page, and takes away its title and rows.
    void reset();

    void ShowRankingChart();
    void CloseRankingChart() { setVisible(false); }

    void SlideBy(float distance);
    [[nodiscard]] bool isMoveFinished() const { return getNumberOfRunningActions() == 0; }

private:
    void Initialize();

    int numberOfCellsInTableView(Engine::TableView* table) override;
    Engine::Size cellSizeForTable(Engine::TableView* table) override;
    Engine::Ref<Engine::TableViewCell> tableCellAtIndex(Engine::TableView* table, int index) override;

    RankingChartModel m_model;
    bool m_needsAvatar = false;
    Engine::Label* m_title = nullptr;
    Engine::TableView* m_table = nullptr;
};

} // namespace KxMobile
