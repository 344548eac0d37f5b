/*
 * Puts up a shade and takes the touches that begin outside the open areas. ShowMaskLayer() makes
 * or drops the shade, and onTouchBegan() decides from visibility, the shown flag and the areas.
 */
#include "KxMobile/UI/Overlays/MaskLayer.h"

#include <algorithm>

using namespace Engine;

Ref<MaskLayer> MaskLayer::CreateMaskLayer(Color4 color)
{
    auto mask = makeRef<MaskLayer>(color);
    mask->ShowMaskLayer(true);
    return mask;
}

MaskLayer::MaskLayer(Color4 color) : m_maskColor(color)
{
    Layer::setTouchPriority(DEFAULT_TOUCH_PRIORITY);
    Layer::setTouchEnabled(true);
}

void MaskLayer::ShowMaskLayer(bool show)
{
    setVisible(show);
    m_shown = show;
    if (show && !m_shade)
    {
        m_shade = ColorLayer::create(m_maskColor);
        addChild(m_shade);
    }
    else if (!show && m_shade)
    {
        m_shade->removeFromParent();
        m_shade.reset();
    }
}

void MaskLayer::AddNodeToNotBlockArea(const Node* node)
{
    if (!node)
        return;
    const Size size = node->getContentSize();
    // Worked out once, so later moves of the node are not followed. For a 100 by 40 node with its
    // anchor at (0, 0), the local rectangle starts at (-50, -20).
    AddNotBlockArea(
        node->getNodeToWorldTransform().apply(Rect(node->getAnchorPointInPoints() - size.getCenter(), size)));
}

bool MaskLayer::onTouchBegan(const Touch& touch)
{
    const auto holdsTouch = [&](const Rect& area) { return area.containsPoint(touch.location); };
    if (!isVisible() || !m_shown || std::any_of(m_openAreas.begin(), m_openAreas.end(), holdsTouch))
        return false;
    // A copy runs, so the callback can be replaced from inside itself.
    if (const auto onTouch = m_onTouch)
        onTouch(this);
    return true;
}
