/*
 * Makes a menu whose touch priority is set before the items go in. An empty list gives an empty
 * menu, not null.
 */
#include "KxMobile/UI/Menus/MenuWithPriority.h"

using namespace Engine;

namespace KxMobile
{

Ref<MenuWithPriority> MenuWithPriority::menuWithItems(int priority, const std::vector<Ref<MenuItem>>& items)
{
    auto menu = makeRef<MenuWithPriority>();
    menu->setTouchPriority(priority);
    menu->addItems(items);
    return menu;
}

} // namespace KxMobile
