/*
 * Turns touches into drag and flick callbacks on a receiver, while the layer is in the scene and
 * registered with the touch dispatcher. Drags are reported as the finger moves. Flicks are
 * measured on each move inside the flick area, and only the last measurement is reported, when the
 * finger lifts.
 */
#include "KxMobile/UI/Scrolling/GestureLayer.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Vaskor/TickClock.h"

#include <cmath>

using namespace Engine;

Ref<GestureLayer> GestureLayer::CreateGestureLayer(GestureLayerCallbacks* receiver, int touchPriority)
{
    return adoptRef(new GestureLayer(receiver, touchPriority));
}

GestureLayer::GestureLayer(GestureLayerCallbacks* receiver, int touchPriority)
    : m_receiver(receiver), m_touchPriority(touchPriority)
{
}

void GestureLayer::SetFlickDirectionEnable(GESTURE_DIRECTION direction, bool enabled)
{
    m_directionEnabled.at(static_cast<std::size_t>(direction)) = enabled;
}

void GestureLayer::SetTouchPriority(int priority)
{
    m_touchPriority = priority;
    // Outside the scene storing the value is enough, as onEnter registers with it.
    if (isRunning())
        TouchDispatcher::getInstance().addDelegate(this, priority, false);
}

void GestureLayer::onEnter()
{
    Node::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, m_touchPriority, false);
}

void GestureLayer::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

bool GestureLayer::onTouchBegan(const Touch& touch)
{
    m_lastPoint = m_flickPoint = GetTouchLocation(touch);
    m_flickTick = Vaskor::TickClock::Now();
    // Zero stands for no flick, so a touch that never moves reports none when it ends.
    m_flickSpeed = 0;
    return true;
}

void GestureLayer::onTouchMoved(const Touch& touch)
{
    const Point location = GetTouchLocation(touch);
    if (m_dragArea && m_dragArea->containsPoint(location))
        m_receiver->OnGestureDrag(location - m_lastPoint);
    // Updated outside the drag area too, so that a finger coming back in does not report its whole
    // detour as one delta.
    m_lastPoint = location;
    if (m_flickArea && m_flickArea->containsPoint(location))
        MeasureFlick(location);
}

void GestureLayer::onTouchEnded(const Touch& /*touch*/)
{
    if (m_flickArea && m_flickSpeed != 0)
        m_receiver->OnGestureFlick(m_flickDirection, m_flickSpeed);
}

void GestureLayer::MeasureFlick(Point location)
{
    const std::uint32_t elapsed = Vaskor::TickClock::Since(m_flickTick);
    // The starting point and tick stay as they are, so the next move's measurement includes this
    // one.
    if (elapsed == 0)
        return;

    struct Axis
    {
        GESTURE_DIRECTION direction;
        float distance;
    };
    const Point move = location - m_flickPoint;
    std::array axes{Axis{move.y > 0 ? GESTURE_DIRECTION::UP : GESTURE_DIRECTION::DOWN, std::abs(move.y)},
                    Axis{move.x > 0 ? GESTURE_DIRECTION::RIGHT : GESTURE_DIRECTION::LEFT, std::abs(move.x)}};
    // The longer axis is tried first; on a tie the vertical one stays in front.
    if (axes[1].distance > axes[0].distance)
        std::swap(axes[0], axes[1]);

    // With LEFT and RIGHT disabled, a move of (30, -12) in 10 milliseconds gives DOWN at 1.2. If
    // neither axis is enabled, the speed stays 0 and the next move is measured from the same
    // point.
    m_flickSpeed = 0;
    for (const Axis& axis : axes)
    {
        if (!m_directionEnabled.at(static_cast<std::size_t>(axis.direction)))
            continue;
        m_flickDirection = axis.direction;
        m_flickSpeed = axis.distance / static_cast<float>(elapsed);
        m_flickPoint = location;
        m_flickTick += elapsed;
        return;
    }
}
