#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Geometry.h"

namespace Engine
{

// Each starts from how the node is when its turn comes. Angles are in degrees, clockwise.

struct MoveTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, Point position);
};

struct MoveBy
{
    [[nodiscard]] static Ref<Action> create(float seconds, Point offset);
};

/// Travels in `jumps` parabolas of the given height.
struct JumpTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, Point position, float height, int jumps);
};

struct JumpBy
{
    [[nodiscard]] static Ref<Action> create(float seconds, Point offset, float height, int jumps);
};

/// Turns the shorter way round.
struct RotateTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, float angle);
};

struct RotateBy
{
    [[nodiscard]] static Ref<Action> create(float seconds, float angle);
};

struct ScaleTo
{
    [[nodiscard]] static Ref<Action> create(float seconds, float scale);
    [[nodiscard]] static Ref<Action> create(float seconds, float scaleX, float scaleY);
};

struct ScaleBy
{
    [[nodiscard]] static Ref<Action> create(float seconds, float factor);
    [[nodiscard]] static Ref<Action> create(float seconds, float factorX, float factorY);
};

/// Takes the camera round the node's vertical axis from `startAngle`, wherever it was before, and leaves it there.
/// A card flip is create(seconds, 0, 180).
struct OrbitCamera
{
    [[nodiscard]] static Ref<Action> create(float seconds, float startAngle, float turn);
};

} // namespace Engine
