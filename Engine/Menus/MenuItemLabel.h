#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItem.h"

#include <string>

namespace Engine
{

/// An item that is a line of text. It swells while pressed.
class MenuItemLabel : public MenuItem
{
public:
    [[nodiscard]] static Ref<MenuItemLabel> create(const Ref<Label>& label, Callback callback = {});

    MenuItemLabel(Ref<Label> label, Callback callback);

    [[nodiscard]] Label* getLabel() const { return m_label; }
    /// Also fits the item to the text.
    void setString(const std::string& text);

    void selected() override;
    void unselected() override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

private:
    Ref<Label> m_label;
};

} // namespace Engine
