/*
 * Wraps a callback in a tween of zero length: seeking it does nothing, and finishing it runs the
 * callback once.
 */
#include "Engine/Actions/InstantActions.h"

#include "Engine/Actions/Tween.h"
#include "Engine/Nodes/Node.h"

namespace Engine
{
namespace
{

Ref<Action> instant(std::function<void(Node*)> act, Tween::Reverse reverse = {})
{
    // Copied, not moved, into the inner function, since begin is called again at each start.
    const auto begin = [act = std::move(act)](Node& node) { return [act, &node](float) { act(&node); }; };
    return Tween::create(0, begin, std::move(reverse));
}

} // namespace

Ref<Action> CallFunc::create(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node*) {
        if (callback)
            callback();
    });
}

Ref<Action> CallFuncN::create(std::function<void(Node*)> callback)
{
    // An empty std::function would throw when called, so it becomes a CallFunc that does nothing.
    return callback ? instant(std::move(callback)) : CallFunc::create(nullptr);
}

Ref<Action> Show::create()
{
    // Passed as a function, not called here: Show and Hide would otherwise create each other
    // without end.
    return instant([](Node* node) { node->setVisible(true); }, Hide::create);
}

Ref<Action> Hide::create()
{
    return instant([](Node* node) { node->setVisible(false); }, Show::create);
}

Ref<Action> Place::create(Point position)
{
    return instant([position](Node* node) { node->setPosition(position); });
}

} // namespace Engine
