#pragma once

#include "Engine/Nodes/Node.h"

namespace KxMobile
{

inline constexpr Engine::Point ANCHOR_CENTER{0.5, 0.5};

/// Adds `child` to `parent` with its `anchor` at `position`, and returns it. A null child, as a missing picture gives,
/// comes back as null.
template <typename T>
T* AddAt(Engine::Node* parent, const Engine::Ref<T>& child, Engine::Point position,
         Engine::Point anchor = ANCHOR_CENTER, int zOrder = 0)
{
    if (!child)
        return nullptr;
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child, zOrder);
    return child.get();
}

} // namespace KxMobile
