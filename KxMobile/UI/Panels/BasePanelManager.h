#pragma once

#include "KxMobile/UI/Panels/BasePanel.h"

namespace KxMobile
{

/// Mix-in that gathers BasePanels in a container: their menus in one node, and above it their pictures in another.
class BasePanelManager
{
public:
    BasePanelManager() = default;
    explicit BasePanelManager(Engine::Node* container) { SetContainer(container, 0); }
    virtual ~BasePanelManager() = default;

    /// The container is not kept alive, so it may be the manager itself or its owner.
    void SetContainer(Engine::Node* container, int zOrder);
    [[nodiscard]] Engine::Node* GetContainer() const { return m_container.get(); }

    void AddPanel(const BasePanel* panel, int zOrder);
    /// Moves the child, with its actions and timers, from wherever it is.
    static void AddChild(Engine::Node* parent, const Engine::Ref<Engine::Node>& child, int zOrder);

    void SetPanelZOrder(int zOrder);
    void SetMenuZOrder(int zOrder);

protected:
    Engine::Ref<Engine::Node> m_menuLayer;
    Engine::Ref<Engine::Node> m_panelLayer;

private:
    Engine::WeakRef<Engine::Node> m_container;
};

} // namespace KxMobile
