/*
 * Shows a highlight while pressed and calls back on release. A press arms the button, a move hides
 * the highlight, and moving too far from the starting point disarms it until the next press.
 * Touches arrive only between onEnter and onExit.
 */
#include "KxMobile/UI/Scrolling/ScrollLayerButton.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Input/TouchDispatcher.h"

using namespace Engine;

namespace
{
constexpr float DRAG_DISTANCE = 10;
}

Ref<ScrollLayerButton> ScrollLayerButton::buttonWithFile(const std::string& file, Callback callback)
{
    return Create(SpriteFrame::create(file), std::move(callback));
}

Ref<ScrollLayerButton> ScrollLayerButton::buttonWithSpriteFrameName(const std::string& name, Callback callback)
{
    return Create(SpriteFrameCache::getInstance().getSpriteFrameByName(name), std::move(callback));
}

Ref<ScrollLayerButton> ScrollLayerButton::Create(const Ref<SpriteFrame>& frame, Callback callback)
{
    if (!frame)
        return nullptr;
    auto button = makeRef<ScrollLayerButton>();
    button->setDisplayFrame(frame);
    button->setVisible(false);
    button->m_callback = std::move(callback);
    return button;
}

void ScrollLayerButton::onEnter()
{
    Sprite::onEnter();
    // False leaves the touch unclaimed, so the page beneath can still scroll with it.
    TouchDispatcher::getInstance().addDelegate(this, 0, false);
}

void ScrollLayerButton::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Sprite::onExit();
}

bool ScrollLayerButton::onTouchBegan(const Touch& touch)
{
    const Rect area(getAnchorPointInPoints() - getContentSize().getCenter(), getContentSize());
    // Visibility is not tested, since an idle button is hidden and could then never be pressed.
    if (!area.containsPoint(convertToNodeSpace(touch.location)))
        return false;
    setVisible(true);
    m_armed = true;
    return true;
}

void ScrollLayerButton::onTouchMoved(const Touch& touch)
{
    setVisible(false);
    // Measured from the start of the touch, not from the last move, so slow drags count too.
    // Coming back does not arm the button again.
    if (touch.location.getDistance(touch.startLocation) > DRAG_DISTANCE)
        m_armed = false;
}

void ScrollLayerButton::onTouchEnded(const Touch& /*touch*/)
{
    setVisible(false);
    if (m_armed && m_callback)
        m_callback(this);
}

void ScrollLayerButton::onTouchCancelled(const Touch& /*touch*/)
{
    setVisible(false);
}
