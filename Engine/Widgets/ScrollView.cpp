#include "Engine/Widgets/ScrollView.h"

#include "Engine/Actions/MotionActions.h"
#include "Engine/Core/View.h"
#include "Engine/Services/EngineHelper.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr std::size_t MAX_TOUCHES = 2;
/// A finger that moves less than this is tapping.
constexpr float DRAG_THRESHOLD_INCHES = 7.0F / 160;
/// A finger that has rested this long throws nothing when it lifts.
constexpr float REST_SECONDS = 0.1F;
constexpr float COAST_DECAY_PER_FRAME = 0.95F;
constexpr float SLOWEST_COAST_POINTS = 1;
/// How far beyond an edge coasting goes, as a share of the view.
constexpr float OVERSHOOT_SHARE = 0.2F;
constexpr float GLIDE_SECONDS = 0.15F;

constexpr const char* COAST_TIMER = "ScrollView::coast";
constexpr const char* REST_TIMER = "ScrollView::rest";

float toInches(float points)
{
    return points * View::getInstance().getScale() / static_cast<float>(EngineHelper::getDotsPerInch());
}

} // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, Ref<Node> container)
{
    return makeRef<ScrollView>(viewSize, std::move(container));
}

ScrollView::ScrollView(Size viewSize, Ref<Node> container)
    : m_container(container ? std::move(container) : Node::create())
{
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint({0, 0});
    m_container->setPosition(0, 0);
    addChild(m_container);
    ScrollView::setContentSize(viewSize);
    setSwallowsTouches(false);
    Layer::setTouchEnabled(true);
}

void ScrollView::setContentSize(Size size)
{
    Layer::setContentSize(size);
    setClipRect({{0, 0}, size});
}

void ScrollView::setContentOffset(Point offset, bool animated)
{
    unschedule(COAST_TIMER);
    m_container->stopAllActions();
    if (animated)
        m_container->runAction(MoveTo::create(GLIDE_SECONDS, m_bounceable ? offset : clampOffset(offset)));
    else
        moveContainer(offset);
}

Point ScrollView::getMinContentOffset() const
{
    const Size content = getContainerSize() * getZoomScale();
    return {getViewSize().width - content.width, getViewSize().height - content.height};
}

void ScrollView::setZoomRange(float least, float most)
{
    m_leastZoom = least;
    m_mostZoom = std::max(least, most);
    setZoomScale(getZoomScale());
}

void ScrollView::setZoomScale(float scale)
{
    const float previous = getZoomScale();
    const float zoom = std::clamp(scale, m_leastZoom, m_mostZoom);
    if (zoom == previous)
        return;

    const Point pivot = m_touches.size() == MAX_TOUCHES ? m_touchPoint : getViewSize().getCenter();
    m_container->setScale(zoom);
    moveContainer(pivot + (getContentOffset() - pivot) * (zoom / previous));
    if (m_scrollDelegate)
        m_scrollDelegate->scrollViewDidZoom(this);
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!isVisible() || m_touches.size() >= MAX_TOUCHES || m_touchMoved || !containsWorldPoint(touch.location))
        return false;

    if (isScheduled(COAST_TIMER))
        springBack();
    m_touches.push_back(touch);
    m_touchPoint = convertToNodeSpace((m_touches.front().location + touch.location) / 2);
    m_scrollDistance = {};
    m_dragging = m_touches.size() == 1;
    if (m_dragging)
        onDragBegan();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    const auto held =
        std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.id == touch.id; });
    if (held == m_touches.end() || !isVisible())
        return;

    const float span = getFingerSpan();
    *held = touch;
    if (m_dragging)
        drag(touch.location);
    else if (span > 0)
        setZoomScale(getZoomScale() * getFingerSpan() / span);
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    const bool dragged = m_touches.size() == 1 && m_touchMoved;
    release(touch);
    if (dragged && !onDragReleased())
        schedule(COAST_TIMER, [this](float) { coast(); });
}

void ScrollView::onTouchCancelled(const Touch& touch)
{
    const bool dragged = m_touchMoved;
    release(touch);
    if (dragged)
        springBack();
}

void ScrollView::visit()
{
    if (getContentOffset() != m_reportedOffset)
    {
        m_reportedOffset = getContentOffset();
        onScrolled();
    }
    Layer::visit();
}

void ScrollView::onScrolled()
{
    if (m_scrollDelegate)
        m_scrollDelegate->scrollViewDidScroll(this);
}

Point ScrollView::clampOffset(Point offset) const
{
    const Point least = getMinContentOffset();
    return {std::min(std::max(offset.x, least.x), 0.0F), std::max(std::min(offset.y, 0.0F), least.y)};
}

void ScrollView::moveContainer(Point offset)
{
    m_reportedOffset = m_bounceable ? offset : clampOffset(offset);
    m_container->setPosition(m_reportedOffset);
    onScrolled();
}

Point ScrollView::alongAxis(Point move) const
{
    return {m_direction == Direction::VERTICAL ? 0 : move.x, m_direction == Direction::HORIZONTAL ? 0 : move.y};
}

float ScrollView::getFingerSpan() const
{
    return m_touches.front().location.getDistance(m_touches.back().location);
}

void ScrollView::drag(Point location)
{
    const Point point = convertToNodeSpace(location);
    Point move = alongAxis(point - m_touchPoint);
    if (!m_touchMoved)
    {
        if (toInches(move.getLength()) < DRAG_THRESHOLD_INCHES)
            return;
        // The way to the threshold is not made up for, which would look like a jolt.
        move = {};
        m_touchMoved = true;
    }
    m_touchPoint = point;
    if (!containsWorldPoint(location))
        return;

    m_scrollDistance = move;
    unschedule(REST_TIMER);
    scheduleOnce(
        REST_TIMER, [this](float) { m_scrollDistance = {}; }, REST_SECONDS);
    setContentOffset(getContentOffset() + move);
}

void ScrollView::release(const Touch& touch)
{
    std::erase_if(m_touches, [&](const Touch& held) { return held.id == touch.id; });
    unschedule(REST_TIMER);
    if (m_touches.empty())
        m_dragging = m_touchMoved = false;
}

void ScrollView::coast()
{
    moveContainer(getContentOffset() + m_scrollDistance);
    m_scrollDistance = m_scrollDistance * COAST_DECAY_PER_FRAME;

    const Point beyond = alongAxis(getContentOffset() - clampOffset(getContentOffset()));
    const Size allowed = getViewSize() * OVERSHOOT_SHARE;
    if (m_scrollDistance.getLength() <= SLOWEST_COAST_POINTS || std::abs(beyond.x) > allowed.width ||
        std::abs(beyond.y) > allowed.height)
        springBack();
}

void ScrollView::springBack()
{
    unschedule(COAST_TIMER);
    const Point offset = getContentOffset();
    if (const Point back = alongAxis(clampOffset(offset) - offset); back != Point())
        setContentOffset(offset + back, true);
}

} // namespace Engine
