#include "Engine/Widgets/TableView.h"

#include <algorithm>

namespace Engine
{

Ref<TableView> TableView::create(TableViewDataSource* dataSource, Size viewSize, Ref<Node> container)
{
    Ref<TableView> table = makeRef<TableView>(dataSource, viewSize, std::move(container));
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource* dataSource, Size viewSize, Ref<Node> container)
    : ScrollView(viewSize, std::move(container)), m_dataSource(dataSource)
{
    ScrollView::setDirection(Direction::VERTICAL);
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_delegate = delegate;
    setScrollDelegate(delegate);
}

void TableView::setDirection(Direction direction)
{
    if (direction == getDirection())
        return;
    ScrollView::setDirection(direction);
    reload(0);
}

void TableView::setVerticalFillOrder(FillOrder order)
{
    if (order == m_fillOrder)
        return;
    m_fillOrder = order;
    reload(0);
}

void TableView::setContentSize(Size size)
{
    const float scrolled = getScrolled();
    ScrollView::setContentSize(size);
    moveContainer(offsetForScrolled(scrolled));
}

void TableView::reloadData()
{
    reload(getScrolled());
}

void TableView::updateCellAtIndex(int index)
{
    if (!m_shown.contains(index))
        return;
    retireCell(index);
    showCell(index);
}

TableViewCell* TableView::cellAtIndex(int index) const
{
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second.get();
}

Ref<TableViewCell> TableView::dequeueCell()
{
    if (m_spare.empty())
        return nullptr;
    Ref<TableViewCell> cell = m_spare.front();
    m_spare.pop_front();
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch)
{
    if (!ScrollView::onTouchBegan(touch))
        return false;

    unhighlight();
    if (getTouchCount() == 1)
    {
        const float distance = along(getContainer()->convertToNodeSpace(touch.location));
        m_touchedCell = cellAtIndex(indexAt(fillsDownwards() ? m_edges.back() - distance : distance));
        if (const Ref<TableViewCell> cell = m_touchedCell; cell && m_delegate)
            m_delegate->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch)
{
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved())
        unhighlight();
}

void TableView::onTouchEnded(const Touch& touch)
{
    ScrollView::onTouchEnded(touch);
    const Ref<TableViewCell> cell = unhighlight();
    if (cell && m_delegate && isVisible() && containsWorldPoint(touch.location))
        m_delegate->tableCellTouched(this, cell);
}

void TableView::onTouchCancelled(const Touch& touch)
{
    ScrollView::onTouchCancelled(touch);
    // A finger may lift after the table has left the scene, and its delegate with it.
    if (isRunning())
        unhighlight();
    forgetTouchedCell();
}

void TableView::onScrolled()
{
    const float start = getScrolled() / getZoomScale();
    const float end = start + along(getViewSize()) / getZoomScale();
    const int first = std::max(indexAt(start), 0);
    const auto pastLast = static_cast<int>(std::lower_bound(m_edges.begin(), m_edges.end() - 1, end) - m_edges.begin());

    while (!m_shown.empty() && m_shown.begin()->first < first)
        retireCell(m_shown.begin()->first);
    while (!m_shown.empty() && m_shown.rbegin()->first >= pastLast)
        retireCell(m_shown.rbegin()->first);
    for (int index = first; index < std::min(pastLast, getCellCount()); ++index)
    {
        if (!m_shown.contains(index))
            showCell(index);
    }
    ScrollView::onScrolled();
}

float TableView::getScrolled() const
{
    return fillsDownwards() ? getContentOffset().y - getMinContentOffset().y : -along(getContentOffset());
}

Point TableView::offsetForScrolled(float scrolled) const
{
    if (isHorizontal())
        return {-scrolled, 0};
    return {0, fillsDownwards() ? getMinContentOffset().y + scrolled : -scrolled};
}

int TableView::indexAt(float distance) const
{
    return static_cast<int>(std::upper_bound(m_edges.begin(), m_edges.end(), distance) - m_edges.begin()) - 1;
}

void TableView::reload(float scrolled)
{
    while (!m_shown.empty())
        retireCell(m_shown.begin()->first);

    m_edges.assign(1, 0);
    const int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index)
        m_edges.push_back(m_edges.back() + std::max(along(m_dataSource->tableCellSizeForIndex(this, index)), 0.0F));

    const float length = m_edges.back();
    setContainerSize(isHorizontal() ? Size(length, getViewSize().height) : Size(getViewSize().width, length));
    if (count > 0)
    {
        if (length < m_lastFilledLength)
            scrolled = std::min(scrolled, std::max(length * getZoomScale() - along(getViewSize()), 0.0F));
        m_lastFilledLength = length;
    }
    moveContainer(offsetForScrolled(scrolled));
}

void TableView::showCell(int index)
{
    // The data source may have shrunk since the last reload.
    if (!m_dataSource || index >= m_dataSource->numberOfCellsInTableView(this))
        return;
    const Ref<TableViewCell> cell = m_dataSource->tableCellAtIndex(this, index);
    m_shown[index] = cell;
    if (!cell)
        return;

    // A data source that keeps its own cells hands back ones that it never dequeued.
    std::erase(m_spare, cell);
    const auto at = static_cast<std::size_t>(index);
    const float start = fillsDownwards() ? m_edges.back() - m_edges.at(at + 1) : m_edges.at(at);
    cell->m_tableIndex = index;
    cell->setAnchorPoint({0, 0});
    cell->setPosition(isHorizontal() ? Point(start, 0) : Point(0, start));
    if (cell->getParent() != getContainer())
        getContainer()->addChild(cell);
}

void TableView::retireCell(int index)
{
    const Ref<TableViewCell> cell = m_shown.extract(index).mapped();
    if (!cell)
        return;
    if (cell == m_touchedCell)
        unhighlight();
    cell->m_tableIndex = TableViewCell::NOT_SHOWN;
    cell->removeFromParent();
    m_spare.push_back(cell);
}

Ref<TableViewCell> TableView::unhighlight()
{
    Ref<TableViewCell> cell = m_touchedCell;
    forgetTouchedCell();
    if (cell && m_delegate)
        m_delegate->tableCellUnhighlight(this, cell);
    return cell;
}

} // namespace Engine
