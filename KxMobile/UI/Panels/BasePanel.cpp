/*
 * Sets up touches for a panel's menu and tests hits. A missing menu, or one that isn't a layer, is
 * passed over without error, and a null node counts as not touched.
 */
#include "KxMobile/UI/Panels/BasePanel.h"

#include "Engine/Nodes/Layer.h"

namespace KxMobile
{

void BasePanel::SetMenuPriority(int priority)
{
    if (auto* layer = dynamic_cast<Engine::Layer*>(GetMenu()))
    {
        layer->setTouchEnabled(true);
        layer->setTouchPriority(priority);
    }
}

bool BasePanel::IsTouched(const Engine::Node* node, Engine::Point point)
{
    return node && node->isVisible() && node->containsWorldPoint(point);
}

} // namespace KxMobile
