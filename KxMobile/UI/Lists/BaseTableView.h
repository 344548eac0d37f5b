#pragma once

#include "Engine/Menus/Menu.h"
#include "KxMobile/UI/Lists/BaseCell.h"
#include "KxMobile/UI/Lists/TableViewPaged.h"

/// A scrolling list that keeps all its cells, and can show a row of page dots.
///
/// Create it, place it with SetTablePosition(), AddCell() each row, and Refresh(). To rebuild, ClearCell() first.
class BaseTableView : public Engine::Layer,
                      public Engine::TableViewDataSource,
                      public Engine::TableViewDelegate,
                      public KxMobile::TableViewPagedDelegate
{
public:
    using Direction = Engine::ScrollView::Direction;

    /// A vertical table has cell 0 at the top, and starts anchored (0.5, 0) at the bottom of the screen; a horizontal
    /// one starts centred on the screen.
    [[nodiscard]] static Engine::Ref<BaseTableView> create(Engine::Size viewSize, Direction direction,
                                                           int touchPriority);
    BaseTableView(Engine::Size viewSize, Direction direction, int touchPriority);
    ~BaseTableView() override;

    /// It shows after the next Refresh().
    void AddCell(const Engine::Ref<BaseCell>& cell);
    void Refresh();
    /// Drops every cell, and empties each of its children.
    void ClearCell();
    [[nodiscard]] int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    /// The cell at the index, which already exists despite the name; null when out of range.
    [[nodiscard]] BaseCell* CreateCell(int index) const;
    /// The same, after having it redraw.
    BaseCell* UpdateCell(int index);

    void EnablePaged(bool paged) { m_table->SetPaged(paged, this); }
    // Dots are drawn by Refresh() once both of these have been called.
    void SetDotMenuImg(const std::string& unselected, const std::string& selected);
    /// The point is in `parent`, which takes the dots; without one, in this view.
    void SetDotMenuPosition(Engine::Node* parent, Engine::Point position);
    void UpdateDotMenu();
    void OnChangePageCallback(int page) override;

    [[nodiscard]] KxMobile::TableViewPaged* GetTable() const { return m_table; }
    void SetTableSize(Engine::Size size);
    void SetTablePosition(Engine::Point position) { m_table->setPosition(position); }
    void SetTableAnchorPoint(Engine::Point anchor) { m_table->setAnchorPoint(anchor); }
    void SetTouchEnable(bool enabled) { m_table->setTouchEnabled(enabled); }

    /// The present offset plus the length of the cells before the index.
    [[nodiscard]] Engine::Point GetCellContentOffset(int index) const;
    void ScrollToIndex(int index, bool animated);
    /// Has the rows slide in from the left, one after another, starting in `delay` seconds.
    void AsyncBackInAction(float delay);

    void setVisible(bool visible) override;
    void setTouchPriority(int priority) override;

    int numberOfCellsInTableView(Engine::TableView* /*table*/) override { return GetCellCount(); }
    Engine::Size cellSizeForTable(Engine::TableView* table) override { return tableCellSizeForIndex(table, 0); }
    Engine::Size tableCellSizeForIndex(Engine::TableView* table, int index) override;
    Engine::Ref<Engine::TableViewCell> tableCellAtIndex(Engine::TableView* table, int index) override;
    void tableCellTouched(Engine::TableView* table, Engine::TableViewCell* cell) override;
    void tableCellHighlight(Engine::TableView* table, Engine::TableViewCell* cell) override;
    void tableCellUnhighlight(Engine::TableView* table, Engine::TableViewCell* cell) override;

private:
    std::vector<Engine::Ref<BaseCell>> m_cells;
    Engine::Ref<KxMobile::TableViewPaged> m_table;
    Engine::Ref<Engine::Menu> m_dots;
    int m_dotCount = 0;
    std::string m_unselectedDot;
    std::string m_selectedDot;
};
