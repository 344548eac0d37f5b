/*
 * Moves, turns, scales and orbits nodes by means of Tween. The create functions capture only their
 * parameters; when a tween starts, travel, rotate or scale notes the node's present state and
 * returns the function that sets the node for a given progress. Moves are jumps of no height. The
 * By forms and the orbit supply a reverse that undoes their change, while the To forms supply none
 * and so reverse into a copy.
 */
#include "Engine/Actions/MotionActions.h"

#include "Engine/Actions/Tween.h"
#include "Engine/Nodes/Node.h"

#include <cmath>

namespace Engine
{
namespace
{

constexpr float FULL_TURN = 360;

Tween::Apply travel(Node& node, Point to, float height, int jumps)
{
    return [&node, from = node.getPosition(), to, height, jumps](float progress) {
        const float arcs = progress * static_cast<float>(jumps);
        // The fraction of the present jump. It is 0 again at progress 1, so the node lands on the
        // target without any lift.
        const float arc = arcs - std::floor(arcs);
        // Zero at both ends of a jump and `height` in its middle: with 2 jumps, progress 0.25
        // gives arc 0.5 and a lift of 4 * height * 0.5 * 0.5.
        const float lift = 4 * height * arc * (1 - arc);
        node.setPosition(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress) + lift);
    };
}

Tween::Apply rotate(Node& node, float angle)
{
    return [&node, from = node.getRotation(), angle](float progress) { node.setRotation(from + angle * progress); };
}

Tween::Apply scale(Node& node, float toX, float toY)
{
    return [&node, fromX = node.getScaleX(), fromY = node.getScaleY(), toX, toY](float progress) {
        node.setScaleX(std::lerp(fromX, toX, progress));
        node.setScaleY(std::lerp(fromY, toY, progress));
    };
}

float reciprocal(float factor)
{
    // Zero has no inverse; a factor of 1 makes the reverse leave the scale alone.
    return factor == 0 ? 1 : 1 / factor;
}

} // namespace

Ref<Action> MoveTo::create(float seconds, Point position)
{
    return JumpTo::create(seconds, position, 0, 0);
}

Ref<Action> MoveBy::create(float seconds, Point offset)
{
    return JumpBy::create(seconds, offset, 0, 0);
}

Ref<Action> JumpTo::create(float seconds, Point position, float height, int jumps)
{
    return Tween::create(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Ref<Action> JumpBy::create(float seconds, Point offset, float height, int jumps)
{
    return Tween::create(
        seconds, [=](Node& node) { return travel(node, node.getPosition() + offset, height, jumps); },
        [=] { return create(seconds, -offset, height, jumps); });
}

Ref<Action> RotateTo::create(float seconds, float angle)
{
    // The remainder lies within -180 to 180: from 350 to 10, -340 becomes 20. The node then ends
    // at 370, which looks the same as 10.
    return Tween::create(
        seconds, [=](Node& node) { return rotate(node, std::remainder(angle - node.getRotation(), FULL_TURN)); });
}

Ref<Action> RotateBy::create(float seconds, float angle)
{
    return Tween::create(
        seconds, [=](Node& node) { return rotate(node, angle); }, [=] { return create(seconds, -angle); });
}

Ref<Action> ScaleTo::create(float seconds, float scale)
{
    return create(seconds, scale, scale);
}

Ref<Action> ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    return Tween::create(seconds, [=](Node& node) { return scale(node, scaleX, scaleY); });
}

Ref<Action> ScaleBy::create(float seconds, float factor)
{
    return create(seconds, factor, factor);
}

Ref<Action> ScaleBy::create(float seconds, float factorX, float factorY)
{
    return Tween::create(
        seconds, [=](Node& node) { return scale(node, node.getScaleX() * factorX, node.getScaleY() * factorY); },
        [=] { return create(seconds, reciprocal(factorX), reciprocal(factorY)); });
}

Ref<Action> OrbitCamera::create(float seconds, float startAngle, float turn)
{
    // From 0 by 180, the reverse starts at 180 and turns by -180, back to 0.
    return Tween::create(
        seconds,
        [=](Node& node) { return [=, &node](float progress) { node.setCameraAngle(startAngle + turn * progress); }; },
        [=] { return create(seconds, startAngle + turn, -turn); });
}

} // namespace Engine
