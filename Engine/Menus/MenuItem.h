#pragma once

#include "Engine/Nodes/Node.h"

#include <functional>

namespace Engine
{

/// Something in a Menu that can be pressed. Anchored at its centre; its content rectangle is what takes the touch.
class MenuItem : public Node
{
public:
    using Callback = std::function<void(MenuItem* sender)>;

    /// An item without a picture.
    [[nodiscard]] static Ref<MenuItem> create(Callback callback = {});

    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    /// Runs the callback if the item is enabled. The item stays alive through it.
    virtual void activate();
    /// The menu calls these as a finger comes onto the item and leaves it.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace Engine
