/*
 * Holds several items as children and shows the one at m_index. setSelectedIndex() is where the
 * index, the visibility, the size and the place of the shown item are brought into line. The
 * toggle takes the press itself and passes selection on to the shown item; the callbacks of the
 * sub-items are not run.
 */
#include "Engine/Menus/MenuItemToggle.h"

namespace Engine
{

Ref<MenuItemToggle> MenuItemToggle::create(const std::vector<Ref<MenuItem>>& items, Callback callback)
{
    auto toggle = makeRef<MenuItemToggle>(std::move(callback));
    for (const Ref<MenuItem>& item : items)
        toggle->addSubItem(item);
    return toggle;
}

void MenuItemToggle::addSubItem(const Ref<MenuItem>& item)
{
    if (!item)
        return;
    m_items.push_back(item);
    addChild(item);
    // Hides the newcomer unless it is the one at the current index, as the first item added is.
    setSelectedIndex(m_index);
}

void MenuItemToggle::setSelectedIndex(std::size_t index)
{
    if (index >= m_items.size())
        return;
    m_index = index;
    MenuItem* const shown = getSelectedItem();
    for (const Ref<MenuItem>& item : m_items)
    {
        item->setVisible(item == shown);
        // unselected() reaches only the shown item, so one that is hidden while pressed must be
        // released here.
        if (item != shown && item->isSelected())
            item->unselected();
    }
    setContentSize(shown->getContentSize());
    // Puts the shown item's lower left corner on the toggle's own, whatever its anchor.
    shown->setPosition(shown->getAnchorPointInPoints());
}

MenuItem* MenuItemToggle::getSelectedItem() const
{
    return m_items.empty() ? nullptr : m_items[m_index].get();
}

void MenuItemToggle::activate()
{
    // Wraps round: with three items, index 2 goes to (2 + 1) % 3 = 0. The callback then finds the
    // new index in place.
    if (isEnabled() && !m_items.empty())
        setSelectedIndex((m_index + 1) % m_items.size());
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (MenuItem* const shown = getSelectedItem())
        shown->selected();
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* const shown = getSelectedItem())
        shown->unselected();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    for (const Ref<MenuItem>& item : m_items)
        item->setEnabled(enabled);
}

void MenuItemToggle::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    for (const Ref<MenuItem>& item : m_items)
        item->setOpacity(opacity);
}

void MenuItemToggle::setColor(Color3 color)
{
    MenuItem::setColor(color);
    for (const Ref<MenuItem>& item : m_items)
        item->setColor(color);
}

} // namespace Engine
