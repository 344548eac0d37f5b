#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Geometry.h"

#include <functional>

namespace Engine
{

// Actions that take no time. They act in their first step, not when they are started.

/// The running node lives through the call. Wrap the callback in guarded() when it uses another that may die first.
struct CallFunc
{
    [[nodiscard]] static Ref<Action> create(std::function<void()> callback);
};

/// Passes the node that runs the action.
struct CallFuncN
{
    [[nodiscard]] static Ref<Action> create(std::function<void(Node*)> callback);
};

struct Show
{
    [[nodiscard]] static Ref<Action> create();
};

struct Hide
{
    [[nodiscard]] static Ref<Action> create();
};

struct Place
{
    [[nodiscard]] static Ref<Action> create(Point position);
};

} // namespace Engine
