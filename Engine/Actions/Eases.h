#pragma once

#include "Engine/Actions/Action.h"

namespace Engine
{

// An ease plays an action in the same time at a changing pace; "in" shapes its start and "out" its end.

/// Progress t becomes t to the power of `rate`.
struct EaseIn
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action, float rate);
};

/// Progress t becomes t to the power of 1 / `rate`.
struct EaseOut
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action, float rate);
};

/// EaseIn up to the middle, then its mirror image.
struct EaseInOut
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action, float rate);
};

struct EaseExponentialIn
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

struct EaseExponentialOut
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

/// Draws back before it sets off.
struct EaseBackIn
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

struct EaseBackOut
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

struct EaseElasticIn
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

/// Swings about the end before it settles.
struct EaseElasticOut
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

struct EaseBounceIn
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

/// Rebounds from the end like a dropped ball.
struct EaseBounceOut
{
    [[nodiscard]] static Ref<Action> create(const Ref<Action>& action);
};

} // namespace Engine
