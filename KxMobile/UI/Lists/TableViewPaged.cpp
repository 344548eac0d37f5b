/*
 * Turns the end of a drag into a glide to a page. onDragBegan() notes the time and the offset,
 * onDragReleased() compares them with the present ones to choose the page, and MovePage() limits
 * it, starts the glide and tells the delegate. Offsets run negative: page n rests at minus n view
 * lengths along the scrolling axis.
 */
#include "KxMobile/UI/Lists/TableViewPaged.h"

#include "Engine/Actions/Actions.h"
#include "Vaskor/TickClock.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr float TURNING_SHARE = 0.3F; // of a page
constexpr float TURNING_SPEED = 0.4F; // points per millisecond
constexpr float GLIDE_SECONDS = 0.6F;
/// Cell sizes are rounded, so this many points beyond a page do not make another.
constexpr float OVERHANG = 0.5F;
} // namespace

Ref<TableViewPaged> TableViewPaged::create(TableViewDataSource* dataSource, Size viewSize, Ref<Node> container)
{
    auto table = makeRef<TableViewPaged>(dataSource, viewSize, std::move(container));
    table->reloadData();
    return table;
}

void TableViewPaged::SetPaged(bool paged, TableViewPagedDelegate* delegate)
{
    m_paged = paged;
    m_pageDelegate = delegate;
}

int TableViewPaged::GetMaxPage() const
{
    const float pageLength = Along(getViewSize());
    if (pageLength <= 0)
        return 0;
    // Content 900.4 long in a view of 300 gives 899.9 / 300, cut to 2, so the pages are 0 to 2.
    // Without the overhang, the stray 0.4 would add an empty page 3.
    return static_cast<int>(std::max(0.0F, Along(getContainerSize()) - OVERHANG) / pageLength);
}

void TableViewPaged::MovePage(int page)
{
    m_page = std::clamp(page, 0, GetMaxPage());

    Point offset = getContentOffset();
    float& alongAxis = getDirection() == Direction::HORIZONTAL ? offset.x : offset.y;
    alongAxis = -static_cast<float>(m_page) * Along(getViewSize());
    // With one page the content may be shorter than the view, so the resting place is left to
    // clampOffset().
    if (GetMaxPage() == 0)
        offset = clampOffset(offset);

    setContentOffset(getContentOffset()); // ends any coasting or earlier glide
    getContainer()->runAction(EaseExponentialOut::create(MoveTo::create(GLIDE_SECONDS, offset)));
    // The delegate hears of the page as the glide starts, not when it ends.
    if (m_pageDelegate)
        m_pageDelegate->OnChangePageCallback(m_page);
}

void TableViewPaged::onDragBegan()
{
    m_dragStartTick = Vaskor::TickClock::Now();
    m_dragStartOffset = std::trunc(Along(getContentOffset()));
}

bool TableViewPaged::onDragReleased()
{
    const float pageLength = Along(getViewSize());
    if (!m_paged || getDirection() == Direction::BOTH || pageLength <= 0)
        return false;

    // Positive when the drag went toward higher pages: from offset 0 to -100 is a distance of 100.
    const float distance = m_dragStartOffset - Along(getContentOffset());
    const std::uint32_t elapsed = Vaskor::TickClock::Since(m_dragStartTick);
    // A drag that begins and ends on the same tick has no usable speed, so its distance alone
    // decides.
    const float speed = elapsed == 0 ? 0 : distance / static_cast<float>(elapsed);
    // On a page of 300 points, a slow drag of 100 turns because it passes 30 percent. One of 50
    // points turns only if it is quick, as in 100 milliseconds, which is 0.5 points per
    // millisecond.
    const bool turns = std::abs(distance) >= TURNING_SHARE * pageLength || std::abs(speed) >= TURNING_SPEED;
    // A turn beyond the first or last page is limited by MovePage(), so the table glides back to
    // where it was.
    MovePage(m_page + (!turns ? 0 : distance > 0 ? 1 : -1));
    return true;
}

float TableViewPaged::Along(Point point) const
{
    return getDirection() == Direction::HORIZONTAL ? point.x : point.y;
}

} // namespace KxMobile
