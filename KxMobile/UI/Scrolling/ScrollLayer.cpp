/*
 * Scrolls a row of pages by moving the whole layer. A drag shifts it from the current page's
 * resting position, and letting go or losing the touch ends in moveToPage, the one place that
 * changes m_page.
 */
#include "KxMobile/UI/Scrolling/ScrollLayer.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Director.h"
#include "KxMobile/UI/Placement.h"

#include <algorithm>

using namespace Engine;

namespace
{
constexpr float TURN_SECONDS = 0.3F;

float DraggedX(const Touch& touch)
{
    return touch.location.x - touch.startLocation.x;
}
} // namespace

Ref<ScrollLayer> ScrollLayer::layerWithLayers(const std::vector<Ref<Layer>>& pages, int inset)
{
    auto layer = makeRef<ScrollLayer>();
    layer->m_pageWidth = static_cast<int>(Director::getInstance().getWinSize().width) - inset;
    // With a page width of 900, pages start at 0, 900 and 1800. A null page adds nothing but still
    // uses up a number and its space.
    for (const auto& page : pages)
        KxMobile::AddAt(layer, page, {layer->m_pageWidth * layer->m_pageCount++, 0}, {0, 0});
    layer->setTouchEnabled(true);
    return layer;
}

void ScrollLayer::moveToPage(int page)
{
    // The upper bound is at least 1, because std::clamp needs ordered bounds even without pages.
    m_page = std::clamp(page, 1, std::max(m_pageCount, 1));
    stopAllActions();
    runAction(EaseBounceOut::create(MoveTo::create(TURN_SECONDS, {RestingX(), 0})));
}

void ScrollLayer::onExit()
{
    m_allDisabled = false;
    Layer::onExit();
}

bool ScrollLayer::onTouchBegan(const Touch& /*touch*/)
{
    return !m_allDisabled;
}

void ScrollLayer::onTouchMoved(const Touch& touch)
{
    if (m_allDisabled)
        return;
    stopAllActions();
    setPositionX(RestingX() + DraggedX(touch));
}

void ScrollLayer::onTouchEnded(const Touch& touch)
{
    const int third = m_pageWidth / 3;
    // If scrolling was disabled during the drag, it counts as no drag, and the layer returns to
    // its current page.
    const float dragged = m_allDisabled ? 0 : DraggedX(touch);
    if (dragged < static_cast<float>(-third))
        moveToNextPage();
    else if (dragged > static_cast<float>(third))
        moveToPreviousPage();
    else
        moveToPage(m_page);
}

void ScrollLayer::onTouchCancelled(const Touch& /*touch*/)
{
    moveToPage(m_page);
}
