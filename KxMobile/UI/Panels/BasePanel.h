#pragma once

#include "Engine/Nodes/Node.h"

namespace KxMobile
{

/// Mix-in for a panel whose pictures and buttons are two separate nodes, so that all panels' buttons can lie together.
class BasePanel
{
public:
    virtual ~BasePanel() = default;

    [[nodiscard]] Engine::Node* GetPanel() const { return m_panel; }
    /// A panel that is its own menu node overrides this, since it must not hold a reference to itself.
    [[nodiscard]] virtual Engine::Node* GetMenu() const { return m_menu; }
    /// Turns touches on at that priority, if the menu node is a layer.
    void SetMenuPriority(int priority);
    /// Whether the node is visible and the point of the world lies on it.
    [[nodiscard]] static bool IsTouched(const Engine::Node* node, Engine::Point point);

protected:
    // The derived panel makes them.
    Engine::Ref<Engine::Node> m_panel;
    Engine::Ref<Engine::Node> m_menu;
};

} // namespace KxMobile
