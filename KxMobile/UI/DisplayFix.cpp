/*
 * Turns fractions, reference layouts and pixel sizes into the engine's coordinates; a null node
 * stands for the visible screen.
 */
#include "KxMobile/UI/DisplayFix.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/View.h"

#include <cmath>

using namespace Engine;

Point DisplayFix::Percent(const Node* node, Point fraction)
{
    return GetVisibleOrigin(node) + GetVisibleSize(node).pointAt(fraction);
}

Point DisplayFix::GetChildByParentOrginalSize(const Node* node, Size reference, Point point)
{
    // A point at x = 640 in a reference 1280 wide lands at half the node's width.
    return GetVisibleSize(node).pointAt({point.x / reference.width, point.y / reference.height});
}

Rect DisplayFix::Rescale(const Rect& rect)
{
    return rect / GetScaleFactor();
}

Rect DisplayFix::FixWebViewRect(const Rect& rect)
{
    const View& view = View::getInstance();
    // The corner passed on is the top left one, as y grows upwards here.
    return {view.convertWorldToPixel({rect.getMinX(), rect.getMaxY()}), rect.size * view.getScale()};
}

Size GetVisibleSize(const Node* node)
{
    return node ? node->getContentSize() : Director::getInstance().getVisibleSize();
}

Point GetVisibleOrigin(const Node* node)
{
    // Positions inside a node count from its own corner, so its origin is zero.
    return node ? Point() : Director::getInstance().getVisibleOrigin();
}

float GetScaleFactor()
{
    return Director::getInstance().getContentScaleFactor();
}

int RescaleValue(float pixels)
{
    // Rounds down: 33 pixels at a factor of 2 give 16.
    return static_cast<int>(std::floor(pixels / GetScaleFactor()));
}

Size RescaleSize(Size pixels)
{
    return pixels / GetScaleFactor();
}

Point RescalePoint(Point pixels)
{
    return pixels / GetScaleFactor();
}
