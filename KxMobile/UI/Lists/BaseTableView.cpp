/*
 * Keeps the rows of a list in a vector and serves them to a paged table as its data source and
 * delegate. Added rows reach the table when Refresh() reloads it, and the table then asks back for
 * sizes and cells by index. Touches come back from the table and are handed to the row concerned.
 * The page dots are menu items tagged with their page, which the table's page callback lights or
 * puts out.
 */
#include "KxMobile/UI/Lists/BaseTableView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/UI/DisplayFix.h"

using namespace Engine;

namespace
{
constexpr int DOTS_Z = 5;
constexpr int MOVED_DOTS_Z = 50;
constexpr float DOT_GAP = 15;

// The slide-in. Distances are in cell widths.
constexpr float SLIDE_DISTANCE = 0.5F;
constexpr float SLIDE_DISTANCE_PER_ROW = 0.05F;
// In seconds, unlike the two distances above.
constexpr float SLIDE_DELAY_PER_ROW = 0.05F;
constexpr float SLIDE_SECONDS = 0.1F;
} // namespace

Ref<BaseTableView> BaseTableView::create(Size viewSize, Direction direction, int touchPriority)
{
    return makeRef<BaseTableView>(viewSize, direction, touchPriority);
}

// TableViewPaged::create() reloads at once, while this object is still being built, and the table
// may then ask for the cell count. m_cells must therefore stay declared before m_table, so that it
// already exists.
BaseTableView::BaseTableView(Size viewSize, Direction direction, int touchPriority)
    : m_table(KxMobile::TableViewPaged::create(this, viewSize))
{
    m_table->setDirection(direction);
    m_table->setDelegate(this);
    m_table->ignoreAnchorPointForPosition(false);
    if (direction == Direction::VERTICAL)
    {
        m_table->setAnchorPoint({0.5, 0});
        m_table->setPosition(DisplayFix::Bottom());
        m_table->setVerticalFillOrder(TableView::FillOrder::TOP_DOWN);
    }
    else if (direction == Direction::HORIZONTAL)
    {
        m_table->setAnchorPoint({0.5, 0.5});
        m_table->setPosition(DisplayFix::Center());
    }
    BaseTableView::setTouchPriority(touchPriority);
    addChild(m_table);
}

BaseTableView::~BaseTableView()
{
    // This comes first because it reloads the table, which needs its data source for that.
    ClearCell();
    // The table outlives this view when a tap on a cell is what destroys it.
    m_table->setDelegate(nullptr);
    m_table->setDataSource(nullptr);
    m_table->SetPaged(false, nullptr);
}

void BaseTableView::AddCell(const Ref<BaseCell>& cell)
{
    if (!cell)
        return;
    // The count before the push is the new cell's index, so the first cell gets 0.
    cell->setIndex(GetCellCount());
    m_cells.push_back(cell);
}

void BaseTableView::Refresh()
{
    // The reload comes before the dots, since the page count is worked out from the size of the
    // table's container.
    m_table->reloadData();
    UpdateDotMenu();
}

void BaseTableView::ClearCell()
{
    // A cell that someone else still holds loses its children as well.
    for (const auto& cell : m_cells)
        cell->removeAllChildren();
    // The vector is emptied before the reload, so that the table finds no cells. The loop at the
    // end then takes out the spares, until dequeueCell() returns null, so that the table does not
    // hold on to old rows.
    m_cells.clear();
    m_table->forgetTouchedCell();
    m_table->reloadData();
    while (m_table->dequeueCell())
    {
    }
}

BaseCell* BaseTableView::CreateCell(int index) const
{
    return index >= 0 && index < GetCellCount() ? m_cells[static_cast<std::size_t>(index)].get() : nullptr;
}

BaseCell* BaseTableView::UpdateCell(int index)
{
    BaseCell* cell = CreateCell(index);
    if (cell)
        cell->UpdateData();
    return cell;
}

void BaseTableView::SetDotMenuImg(const std::string& unselected, const std::string& selected)
{
    m_unselectedDot = unselected;
    m_selectedDot = selected;
}

void BaseTableView::SetDotMenuPosition(Node* parent, Point position)
{
    if (!m_dots)
    {
        m_dots = Menu::create();
        m_dots->setEnabled(false); // a tap would put out the current page's dot
        addChild(m_dots, DOTS_Z);
    }
    if (parent)
    {
        // m_dots holds a reference of its own, so the menu survives the moment without a parent.
        m_dots->removeFromParent(false);
        parent->addChild(m_dots, MOVED_DOTS_Z);
    }
    m_dots->setPosition(position);
}

void BaseTableView::UpdateDotMenu()
{
    if (!m_dots || m_unselectedDot.empty() || m_selectedDot.empty())
        return;

    // Pages count from 0, so a last page of 2 means three dots. A single page hides the row.
    m_dotCount = m_table->GetMaxPage() + 1;
    m_dots->setVisible(m_dotCount > 1);
    // Dots from earlier calls stay and only missing ones are made: with 2 dots and 5 pages, pages
    // 2 to 4 get one. The page number becomes the tag that OnChangePageCallback() compares.
    for (auto page = static_cast<int>(m_dots->getChildrenCount()); page < m_dotCount; ++page)
    {
        MenuItem* dot = m_dots->add(MenuItemImage::create(m_unselectedDot, m_selectedDot), 0, page);
        if (page == m_table->GetCurrentPage())
            dot->selected();
    }
    m_dots->alignItemsHorizontallyWithPadding(static_cast<float>(RescaleValue(DOT_GAP)));
}

void BaseTableView::OnChangePageCallback(int page)
{
    if (!m_dots)
        return;
    for (const auto& child : m_dots->getChildren())
    {
        // The cast holds because UpdateDotMenu() puts nothing but menu items into this menu.
        auto& dot = static_cast<MenuItem&>(*child);
        if (dot.getTag() == page)
            dot.selected();
        else
            dot.unselected();
    }
}

void BaseTableView::SetTableSize(Size size)
{
    m_table->setViewSize(size);
    m_table->reloadData();
}

Point BaseTableView::GetCellContentOffset(int index) const
{
    // With an offset of y = -300 and cells 50 high, index 2 gives -300 + 100 = -200. An index of 0
    // or less, or one past the last cell, gives the present offset unchanged.
    Point offset = m_table->getContentOffset();
    if (index >= GetCellCount())
        return offset;

    const bool horizontal = m_table->getDirection() == Direction::HORIZONTAL;
    for (int before = 0; before < index; ++before)
    {
        const Size size = CreateCell(before)->GetCellSize();
        offset += horizontal ? Point(size.width, 0) : Point(0, size.height);
    }
    return offset;
}

void BaseTableView::ScrollToIndex(int index, bool animated)
{
    m_table->setContentOffset(GetCellContentOffset(index), animated);
}

void BaseTableView::AsyncBackInAction(float delay)
{
    for (const auto& cell : m_cells)
    {
        // A cell out of view has no position yet, and would slide to a wrong one when it appears.
        const Point home = cell->getPosition();
        // A cell without a parent is not in the table at present, so there is nothing to slide.
        if (!cell->getParent() || home.y < 0 || home.y > GetVisibleSize().height)
            continue;

        const auto row = static_cast<float>(cell->getIndex());
        cell->stopAllActions();
        // Row 2 of cells 100 wide starts 100 * (0.5 + 0.05 * 2) = 60 points to the left and waits
        // 0.1 seconds beyond `delay`. The row number is the index in the whole list, so rows far
        // down wait longer even when they are the first in view.
        cell->setPositionX(home.x - cell->GetCellSize().width * (SLIDE_DISTANCE + SLIDE_DISTANCE_PER_ROW * row));
        cell->runAction(Sequence::create(
            {DelayTime::create(delay + SLIDE_DELAY_PER_ROW * row), MoveTo::create(SLIDE_SECONDS, home)}));
    }
}

void BaseTableView::setVisible(bool visible)
{
    Layer::setVisible(visible);
    m_table->setVisible(visible);
    // The dots may hang under another parent, where hiding this layer would not reach them.
    // m_dotCount is 0 until UpdateDotMenu() has counted the pages, so until then they stay hidden.
    if (m_dots)
        m_dots->setVisible(visible && m_dotCount > 1);
}

void BaseTableView::setTouchPriority(int priority)
{
    Layer::setTouchPriority(priority);
    // The table takes touches under its own priority, so it has to be kept equal to the layer's.
    m_table->setTouchPriority(priority);
}

Size BaseTableView::tableCellSizeForIndex(TableView* /*table*/, int index)
{
    BaseCell* cell = CreateCell(index);
    // cellSizeForTable() asks for index 0 even when the list is empty, so a missing cell must give
    // a zero size here.
    return cell ? cell->GetCellSize() : Size();
}

Ref<TableViewCell> BaseTableView::tableCellAtIndex(TableView* table, int index)
{
    // Cells are never reused, so the table's spares are only drained.
    table->dequeueCell();
    return CreateCell(index);
}

void BaseTableView::tableCellTouched(TableView* table, TableViewCell* cell)
{
    // Taps are dropped while the table's touches are off, and OnTouched() then checks the cell's
    // own switch. The highlight calls below have no such check.
    if (auto* row = dynamic_cast<BaseCell*>(cell); row && table->isTouchEnabled())
        row->OnTouched();
}

void BaseTableView::tableCellHighlight(TableView* /*table*/, TableViewCell* cell)
{
    if (auto* row = dynamic_cast<BaseCell*>(cell))
        row->Selected();
}

void BaseTableView::tableCellUnhighlight(TableView* /*table*/, TableViewCell* cell)
{
    if (auto* row = dynamic_cast<BaseCell*>(cell))
        row->UnSelected();
}
