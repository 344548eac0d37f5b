#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/TableViewCell.h"

#include <deque>
#include <map>
#include <vector>

namespace Engine
{

class TableView;

class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// For cells of different sizes.
    virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
    /// Asked when the index comes into view. It may refill a cell from dequeueCell(); null leaves a gap.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate
{
public:
    /// A finger came down on the cell and lifted inside the table without dragging.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A scrolling list, vertical by default, that holds only the cells in view. The others are removed with clean-up and
/// queued for reuse. The data source and the delegate are not owned, and must last as long as the table is running.
class TableView : public ScrollView
{
public:
    /// Where a vertical table has index 0; BOTTOM_UP by default. A horizontal one has it on the left.
    enum class FillOrder
    {
        TOP_DOWN,
        BOTTOM_UP
    };

    /// Loads the data at once.
    [[nodiscard]] static Ref<TableView> create(TableViewDataSource* dataSource, Size viewSize,
                                               Ref<Node> container = nullptr);

    /// Shows nothing until reloadData().
    TableView(TableViewDataSource* dataSource, Size viewSize, Ref<Node> container = nullptr);

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    /// Also makes it the scroll delegate.
    void setDelegate(TableViewDelegate* delegate);

    // A change of either reloads the data and shows index 0.
    void setDirection(Direction direction) override;
    void setVerticalFillOrder(FillOrder order);

    void setContentSize(Size size) override;

    /// Asks the data source for everything again. The view stays as far from index 0 as it was, also across a reload
    /// with no cells, unless the list has become too short for that.
    void reloadData();
    /// Asks again for one cell, if it is in view.
    void updateCellAtIndex(int index);
    /// Null unless it is in view.
    [[nodiscard]] TableViewCell* cellAtIndex(int index) const;
    /// A cell that has left the view, with the children it had; null when there is none.
    Ref<TableViewCell> dequeueCell();
    /// The finger that is down then ends without a word to the delegate.
    void forgetTouchedCell() { m_touchedCell.reset(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onScrolled() override;

private:
    [[nodiscard]] bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    [[nodiscard]] bool fillsDownwards() const { return !isHorizontal() && m_fillOrder == FillOrder::TOP_DOWN; }
    /// The size's extent, or the point's coordinate, on the scrolling axis.
    [[nodiscard]] float along(Size size) const { return isHorizontal() ? size.width : size.height; }
    [[nodiscard]] float along(Point point) const { return isHorizontal() ? point.x : point.y; }
    /// How far the view is from index 0.
    [[nodiscard]] float getScrolled() const;
    [[nodiscard]] Point offsetForScrolled(float scrolled) const;
    /// The index at that distance from the start of the list; out of range before and after it.
    [[nodiscard]] int indexAt(float distance) const;
    [[nodiscard]] int getCellCount() const { return static_cast<int>(m_edges.size()) - 1; }

    void reload(float scrolled);
    void showCell(int index);
    void retireCell(int index);
    /// Ends the highlight and answers the cell that had it.
    Ref<TableViewCell> unhighlight();

    TableViewDataSource* m_dataSource;
    TableViewDelegate* m_delegate = nullptr;
    FillOrder m_fillOrder = FillOrder::BOTTOM_UP;
    /// Each cell's distance from the start of the list, and last the length of the list.
    std::vector<float> m_edges{0};
    float m_lastFilledLength = 0;
    /// Null where the data source left a gap.
    std::map<int, Ref<TableViewCell>> m_shown;
    std::deque<Ref<TableViewCell>> m_spare;
    Ref<TableViewCell> m_touchedCell;
};

} // namespace Engine
