/*
 * Builds sprite buttons whose activate() runs a close callback and then the usual activation.
 */
#include "KxMobile/UI/Menus/MenuNewItemSprite.h"

using namespace Engine;

namespace KxMobile
{

Ref<MenuNewItemSprite> MenuNewItemSprite::create(const Ref<Node>& normal, const Ref<Node>& selected,
                                                 const Ref<Node>& disabled, Callback callback)
{
    auto item = makeRef<MenuNewItemSprite>();
    item->initWithSprites(normal, selected, disabled, std::move(callback));
    return item;
}

Ref<MenuNewItemSprite> MenuNewItemSprite::create(const Ref<Node>& normal, const Ref<Node>& selected, Callback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

void MenuNewItemSprite::activate()
{
    // The close callback may release the item, and the base activation after it still needs it.
    const Ref<MenuItem> keepAlive = this;
    // A copy runs, so the closure outlives a setClose() made from inside it.
    if (const Callback onClose = m_onClose)
        onClose(this);
    MenuItemSprite::activate();
}

} // namespace KxMobile
