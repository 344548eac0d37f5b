/*
 * Builds a node of the director's window size, anchored at its centre but positioned without
 * regard to that anchor.
 */
#include "Engine/Nodes/Scene.h"

#include "Engine/Core/Director.h"

namespace Engine
{

Ref<Scene> Scene::create()
{
    return makeRef<Scene>();
}

Scene::Scene()
{
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5, 0.5});
    Node::setContentSize(Director::getInstance().getWinSize());
}

} // namespace Engine
