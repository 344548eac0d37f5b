#include "Engine/Menus/MenuItem.h"

namespace Engine
{

Ref<MenuItem> MenuItem::create(Callback callback)
{
    return makeRef<MenuItem>(std::move(callback));
}

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback))
{
    Node::setAnchorPoint({0.5, 0.5});
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback)
        return;
    // The callback may remove this item, or give it another callback.
    const Ref<MenuItem> alive = this;
    const Callback callback = m_callback;
    callback(this);
}

} // namespace Engine
