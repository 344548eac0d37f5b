/*
 * Makes the items of a tab bar and passes their selection on to the bar. A touch reaches
 * selected(), which tells the menu first, so that it unselects the other tabs, then runs the
 * callback and changes the picture. Deselection comes back through Unselected(), since
 * unselected() does nothing.
 */
#include "KxMobile/UI/Menus/MenuItemImageTag.h"

#include "KxMobile/UI/Menus/MenuTag.h"

using namespace Engine;

Ref<MenuItemImageTag> MenuItemImageTag::create(const std::string& normal, const std::string& selected, int tag,
                                               Callback callback)
{
    auto item = makeRef<MenuItemImageTag>();
    item->initWithImages(normal, selected, "", std::move(callback));
    item->setTag(tag);
    return item;
}

Ref<MenuItemImageTag> MenuItemImageTag::create(const Ref<Node>& normal, int tag, Callback callback)
{
    return create(normal, nullptr, tag, std::move(callback));
}

Ref<MenuItemImageTag> MenuItemImageTag::create(const Ref<Node>& normal, const Ref<Node>& selected, int tag,
                                               Callback callback)
{
    auto item = makeRef<MenuItemImageTag>();
    item->initWithSprites(normal, selected, nullptr, std::move(callback));
    item->setTag(tag);
    return item;
}

void MenuItemImageTag::Unselected()
{
    if (MenuTag* menu = getMenu())
        menu->OnUnSelectedItem(this);
    MenuItemImage::unselected();
}

void MenuItemImageTag::setMenu(MenuTag* menu)
{
    m_menu = menu;
}

void MenuItemImageTag::selected()
{
    // The callback run by activate() may drop the last reference to this item, which the base call
    // below still needs.
    const Ref<MenuItem> keepAlive = this;
    if (MenuTag* menu = getMenu())
        menu->OnSelectedItem(this);
    activate();
    MenuItemImage::selected();
}

void MenuItemImageTag::setVisible(bool visible)
{
    // The flag must change first, because AlignItems() reads it to decide which tabs take up room.
    MenuItemImage::setVisible(visible);
    if (MenuTag* menu = getMenu())
        menu->AlignItems();
}
