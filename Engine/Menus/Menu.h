#pragma once

#include "Engine/Menus/MenuItem.h"
#include "Engine/Nodes/Layer.h"

#include <vector>

namespace Engine
{

/// A layer that turns touches into presses of the items among its children; of overlapping items the first child wins.
/// It starts at the centre of the design area, so most callers move it to (0, 0). Its colour and opacity go to its
/// children.
class Menu : public Layer
{
public:
    static constexpr int DEFAULT_TOUCH_PRIORITY = -128;

    [[nodiscard]] static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {});

    Menu();

    /// Adds the items at z orders 0, 1, 2 and so on.
    void addItems(const std::vector<Ref<MenuItem>>& items);
    /// Lines the children up, centred on the menu's position.
    virtual void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    /// A disabled menu lets touches pass.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    /// The visible, enabled item at a point of the world, or null.
    [[nodiscard]] MenuItem* getItemAt(Point world) const;

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onChildRemoved(Node& child) override;

private:
    void press(MenuItem* item);

    Ref<MenuItem> m_pressed;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace Engine
