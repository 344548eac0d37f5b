/*
 * Converts between the surface's pixels, counted down from the top, and the design area's points,
 * counted up from the bottom, and hands touches on in points. Scale and visible rectangle are
 * worked out afresh from the two sizes on each call, so either size may change between calls.
 */
#include "Engine/Core/View.h"

#include "Engine/Input/TouchDispatcher.h"

#include <algorithm>

namespace Engine
{

View& View::getInstance()
{
    static View view;
    return view;
}

Size View::getDesignSize() const
{
    return m_designSize == Size() ? m_frameSize : m_designSize;
}

float View::getScale() const
{
    if (m_designSize == Size() || m_frameSize == Size())
        return 1;
    // The larger ratio leaves no bare strip. A 1000 x 500 surface over a 500 x 500 design gives
    // max(2, 1) = 2, so 250 points of height show, from y = 125.
    return std::max(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
}

Rect View::getVisibleRect() const
{
    const Size visible = m_frameSize / getScale();
    return {getDesignSize().getCenter() - visible.getCenter(), visible};
}

Point View::convertPixelToWorld(Point pixel) const
{
    return getVisibleRect().origin + Point(pixel.x, m_frameSize.height - pixel.y) / getScale();
}

Point View::convertWorldToPixel(Point world) const
{
    const Point fromBottom = (world - getVisibleRect().origin) * getScale();
    return {fromBottom.x, m_frameSize.height - fromBottom.y};
}

void View::handleTouchBegan(int id, Point pixel) const
{
    TouchDispatcher::getInstance().touchBegan(id, convertPixelToWorld(pixel));
}

void View::handleTouchMoved(int id, Point pixel) const
{
    TouchDispatcher::getInstance().touchMoved(id, convertPixelToWorld(pixel));
}

void View::handleTouchEnded(int id, Point pixel) const
{
    TouchDispatcher::getInstance().touchEnded(id, convertPixelToWorld(pixel));
}

void View::handleTouchCancelled(int id, Point pixel) const
{
    TouchDispatcher::getInstance().touchCancelled(id, convertPixelToWorld(pixel));
}

} // namespace Engine
