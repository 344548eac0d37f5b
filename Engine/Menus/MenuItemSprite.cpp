/*
 * Keeps up to three child nodes, one per state, and makes at most one of them visible. The setters
 * for the images go through replaceImage(), which keeps the child list in step with the three
 * slots. Changes of image, selection or enabled state all end in showCurrentImage(), which works
 * out the choice afresh from the base class's flags.
 */
#include "Engine/Menus/MenuItemSprite.h"

namespace Engine
{

Ref<MenuItemSprite> MenuItemSprite::create(const Ref<Node>& normal, const Ref<Node>& selected, Callback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

Ref<MenuItemSprite> MenuItemSprite::create(const Ref<Node>& normal, const Ref<Node>& selected,
                                           const Ref<Node>& disabled, Callback callback)
{
    auto item = makeRef<MenuItemSprite>();
    item->initWithSprites(normal, selected, disabled, std::move(callback));
    return item;
}

bool MenuItemSprite::initWithSprites(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled,
                                     Callback callback)
{
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(const Ref<Node>& image)
{
    replaceImage(m_normal, image);
    // Without a normal image the item keeps the size it had. Passing the same node again still
    // reads its size anew.
    if (m_normal)
        setContentSize(m_normal->getContentSize());
}

void MenuItemSprite::setSelectedImage(const Ref<Node>& image)
{
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(const Ref<Node>& image)
{
    replaceImage(m_disabled, image);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    for (Node* const image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
    {
        if (image)
            image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(Color3 color)
{
    MenuItem::setColor(color);
    for (Node* const image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
    {
        if (image)
            image->setColor(color);
    }
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, const Ref<Node>& image)
{
    if (slot == image)
        return;
    // The slot is changed first, so the test below finds the old node only if another slot still
    // uses it. A null old node is not among the children, and removing it does nothing.
    const Ref<Node> old = std::exchange(slot, image);
    // One node may serve for several states.
    if (old != m_normal && old != m_selectedImage && old != m_disabled)
        removeChild(old);
    // A node that already serves another state is a child by now and is not added twice. The lower
    // left anchor fits it to the item's own rectangle.
    if (image && image->getParent() != this)
    {
        image->setAnchorPoint({0, 0});
        addChild(image, 0);
    }
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage()
{
    // Disabled comes before selected: an item that is both shows the disabled image, or the normal
    // one if there is none, but not the selected one.
    Node* current = m_normal;
    if (!isEnabled() && m_disabled)
        current = m_disabled;
    else if (isEnabled() && isSelected() && m_selectedImage)
        current = m_selectedImage;

    for (Node* const image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
    {
        // Nodes are compared, not slots, so a node shared by two states gets the same answer both
        // times.
        if (image)
            image->setVisible(image == current);
    }
}

} // namespace Engine
