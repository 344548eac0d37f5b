/*
 * Turns one touch at a time into a press on a menu item, and lays items out in a row or column. A
 * touch that begins on a usable item is claimed; moves then hand the press from item to item, or
 * to none, and the end activates whatever is pressed at that moment. Changes of the pressed item
 * go through press(), which keeps selected() and unselected() paired.
 */
#include "Engine/Menus/Menu.h"

namespace Engine
{
namespace
{
/// Lines the nodes up along a unit direction, centred on the origin.
void lineUp(const std::vector<Ref<Node>>& nodes, Point direction, float padding)
{
    const auto lengthOf = [direction](const Node& node) {
        return (node.getContentSize().pointAt({direction.x * node.getScaleX(), direction.y * node.getScaleY()}))
            .getLength();
    };
    // The loop adds one padding per node, but n nodes have n - 1 gaps. Lengths 40 and 60 with
    // padding 10 give a total of 110, so the centres land at -35 and 25.
    float total = -padding;
    for (const Ref<Node>& node : nodes)
        total += lengthOf(*node) + padding;

    float start = -total / 2;
    for (const Ref<Node>& node : nodes)
    {
        node->setPosition(direction * (start + lengthOf(*node) / 2));
        start += lengthOf(*node) + padding;
    }
}
} // namespace

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items)
{
    auto menu = makeRef<Menu>();
    menu->addItems(items);
    return menu;
}

Menu::Menu()
{
    Node::setPosition(getContentSize().getCenter());
    Layer::setTouchPriority(DEFAULT_TOUCH_PRIORITY);
    Layer::setTouchEnabled(true);
}

void Menu::addItems(const std::vector<Ref<MenuItem>>& items)
{
    int zOrder = 0;
    for (const Ref<MenuItem>& item : items)
        addChild(item, zOrder++);
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    lineUp(getChildren(), {1, 0}, padding);
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    lineUp(getChildren(), {0, -1}, padding);
}

MenuItem* Menu::getItemAt(Point world) const
{
    for (const Ref<Node>& child : getChildren())
    {
        auto* const item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

void Menu::setOpacity(std::uint8_t opacity)
{
    Layer::setOpacity(opacity);
    for (const Ref<Node>& child : getChildren())
        child->setOpacity(opacity);
}

void Menu::setColor(Color3 color)
{
    Layer::setColor(color);
    for (const Ref<Node>& child : getChildren())
        child->setColor(color);
}

void Menu::onExit()
{
    m_tracking = false;
    press(nullptr);
    Layer::onExit();
}

bool Menu::onTouchBegan(const Touch& touch)
{
    // While one touch is tracked, a second finger is refused, so m_pressed belongs to a single
    // touch.
    if (m_tracking || !m_enabled || !isVisibleInTree())
        return false;
    MenuItem* const item = getItemAt(touch.location);
    if (!item)
        return false;
    m_tracking = true;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch)
{
    if (m_tracking)
        press(getItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/)
{
    // Taken before press(nullptr) clears m_pressed; the item is thus unselected before its
    // callback runs.
    const Ref<MenuItem> item = m_pressed;
    m_tracking = false;
    press(nullptr);
    // An item that was hidden or switched off under the finger no longer offers what it did.
    if (item && m_enabled && item->isVisibleInTree())
        item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/)
{
    m_tracking = false;
    press(nullptr);
}

void Menu::onChildRemoved(Node& child)
{
    // Otherwise the end of the touch could still activate an item that has left the menu.
    if (m_pressed == &child)
        press(nullptr);
}

void Menu::press(MenuItem* item)
{
    if (m_pressed == item)
        return;
    // Both items are held, and m_pressed is already changed when they are told, so a call that
    // comes back here sees the new state.
    const Ref<MenuItem> next = item;
    if (const Ref<MenuItem> previous = std::exchange(m_pressed, next))
        previous->unselected();
    if (next)
        next->selected();
}

} // namespace Engine
