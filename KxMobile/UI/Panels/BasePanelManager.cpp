/*
 * Gathers panels under one container in two sibling layers, so that menus and pictures can each be
 * ordered as a group. Until SetContainer has been given a container there are no layers, and
 * adding or reordering does nothing.
 */
#include "KxMobile/UI/Panels/BasePanelManager.h"

using namespace Engine;

namespace KxMobile
{

void BasePanelManager::SetContainer(Node* container, int zOrder)
{
    m_container = container;
    if (!container)
        return;
    m_menuLayer = Node::create();
    m_panelLayer = Node::create();
    // Both layers get the same z-order, so it is the order of these two calls that puts pictures
    // above menus.
    container->addChild(m_menuLayer, zOrder);
    container->addChild(m_panelLayer, zOrder);
}

void BasePanelManager::AddPanel(const BasePanel* panel, int zOrder)
{
    if (!panel)
        return;
    AddChild(m_panelLayer, panel->GetPanel(), zOrder);
    AddChild(m_menuLayer, panel->GetMenu(), zOrder);
}

void BasePanelManager::AddChild(Node* parent, const Ref<Node>& child, int zOrder)
{
    if (!parent || !child)
        return;
    // A copy, since the argument may be the old parent's own reference.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Ref<Node> moving = child;
    moving->removeFromParent(false);
    parent->addChild(moving, zOrder);
}

void BasePanelManager::SetPanelZOrder(int zOrder)
{
    if (m_panelLayer)
        m_panelLayer->setZOrder(zOrder);
}

void BasePanelManager::SetMenuZOrder(int zOrder)
{
    if (m_menuLayer)
        m_menuLayer->setZOrder(zOrder);
}

} // namespace KxMobile
