/*
 * Shrinks nodes to fit a given space, and never enlarges them.
 */
#include "KxMobile/UI/Labels/TextFit.h"

#include "KxMobile/UI/DisplayFix.h"

#include <algorithm>

namespace KxMobile
{

float ScaleToFit(Engine::Size size, Engine::Size room)
{
    // Each max() keeps its ratio at 1 or less: 200 x 50 in a room of 100 x 100 gives min(0.5, 1) =
    // 0.5.
    return std::min(room.width / std::max(size.width, room.width), room.height / std::max(size.height, room.height));
}

void ShrinkToWidth(Engine::Node* node, float width)
{
    const float needed = node->getContentSize().width;
    node->setScale(needed > width ? width / needed : 1);
}

void SetTextWithin(Engine::Label& label, const std::string& text, Engine::Size room)
{
    label.setString(text);
    // The text must be set first, because the content size is measured from it.
    label.setScale(ScaleToFit(label.getContentSize(), RescaleSize(room)));
}

} // namespace KxMobile
