/*
 * Wraps a label as a menu item, keeping the item's size, and so its touch area, equal to the
 * unscaled text. Presses, colour and opacity are handed on to the label.
 */
#include "Engine/Menus/MenuItemLabel.h"

namespace Engine
{
namespace
{
constexpr float PRESSED_SCALE = 1.2F;
} // namespace

Ref<MenuItemLabel> MenuItemLabel::create(const Ref<Label>& label, Callback callback)
{
    return label ? makeRef<MenuItemLabel>(label, std::move(callback)) : nullptr;
}

MenuItemLabel::MenuItemLabel(Ref<Label> label, Callback callback)
    : MenuItem(std::move(callback)), m_label(std::move(label))
{
    m_label->setAnchorPoint({0.5, 0.5});
    addChild(m_label);
    // Setting the label's own text again gives the item its first size and centres the label in
    // it.
    setString(m_label->getString());
}

void MenuItemLabel::setString(const std::string& text)
{
    m_label->setString(text);
    Node::setContentSize(m_label->getContentSize());
    m_label->setPosition(getContentSize().getCenter());
}

void MenuItemLabel::selected()
{
    MenuItem::selected();
    // Only the label is scaled; the item's content size stays the same while it is pressed.
    m_label->setScale(PRESSED_SCALE);
}

void MenuItemLabel::unselected()
{
    MenuItem::unselected();
    m_label->setScale(1);
}

void MenuItemLabel::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    m_label->setOpacity(opacity);
}

void MenuItemLabel::setColor(Color3 color)
{
    MenuItem::setColor(color);
    m_label->setColor(color);
}

} // namespace Engine
