#pragma once

#include "Engine/Menus/MenuItem.h"

namespace Engine
{

/// An item that shows one of three nodes, by its state; the normal one stands in for any that is missing, and gives the
/// item its size. The item's colour and opacity go to all three.
class MenuItemSprite : public MenuItem
{
public:
    [[nodiscard]] static Ref<MenuItemSprite> create(const Ref<Node>& normal, const Ref<Node>& selected,
                                                    Callback callback = {});
    [[nodiscard]] static Ref<MenuItemSprite> create(const Ref<Node>& normal, const Ref<Node>& selected,
                                                    const Ref<Node>& disabled, Callback callback);

    /// For derived classes.
    bool initWithSprites(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled,
                         Callback callback);

    void setNormalImage(const Ref<Node>& image);
    void setSelectedImage(const Ref<Node>& image);
    void setDisabledImage(const Ref<Node>& image);
    [[nodiscard]] Node* getNormalImage() const { return m_normal; }
    [[nodiscard]] Node* getSelectedImage() const { return m_selectedImage; }
    [[nodiscard]] Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

private:
    void replaceImage(Ref<Node>& slot, const Ref<Node>& image);
    void showCurrentImage();

    Ref<Node> m_normal;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabled;
};

} // namespace Engine
