#pragma once

#include "Engine/Actions/Action.h"

#include <vector>

namespace Engine
{

/// Usually written in place, in braces. Null entries are left out.
using ActionList = std::vector<Ref<Action>>;

struct DelayTime
{
    [[nodiscard]] static Ref<Action> create(float seconds);
};

/// One after another. However long a frame is, every part runs, in order.
struct Sequence
{
    [[nodiscard]] static Ref<Action> create(const ActionList& actions);
};

/// All at once, for as long as the longest takes.
struct Spawn
{
    [[nodiscard]] static Ref<Action> create(const ActionList& actions);
};

struct Repeat
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action, unsigned times);
};

/// An action of no length is repeated once a frame.
struct RepeatForever
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

} // namespace Engine
