#pragma once

#include "Engine/Menus/MenuItem.h"

#include <cstddef>
#include <vector>

namespace Engine
{

/// An item that shows one of several others, and goes on to the next before it runs its callback.
class MenuItemToggle : public MenuItem
{
public:
    [[nodiscard]] static Ref<MenuItemToggle> create(const std::vector<Ref<MenuItem>>& items, Callback callback = {});

    using MenuItem::MenuItem;

    void addSubItem(const Ref<MenuItem>& item);
    [[nodiscard]] const std::vector<Ref<MenuItem>>& getSubItems() const { return m_items; }
    /// Runs no callback. An index out of range is ignored.
    void setSelectedIndex(std::size_t index);
    [[nodiscard]] std::size_t getSelectedIndex() const { return m_index; }
    /// The item on show; null while there is none.
    [[nodiscard]] MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

private:
    std::vector<Ref<MenuItem>> m_items;
    std::size_t m_index = 0;
};

} // namespace Engine
