#pragma once

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/UI/Actions/CommonAction.h"

namespace KxMobile
{

/// Scatters copies of a picture over an area centred on this node: drifting across it, or blinking along a shape.
class AreaSpriteAction : public Engine::Node
{
public:
    using Direction = CommonAction::ACTION_DIRECTION;
    enum class Shape
    {
        HEART
    };
    enum class ShapeAction
    {
        BLINK
    };

    /// What is left to chance for each copy.
    struct Options
    {
        bool jitteredTime = false;
        // While drifting.
        bool randomGray = false;
        bool randomFlipAndScale = false;
        bool randomRotation = false;
        // On a shape.
        bool randomOffset = false;
        bool randomOpacity = false;
        bool randomColor = false;
    };

    /// On a shape there are `count` copies at each of its points.
    AreaSpriteAction(std::string file, Engine::Size area, int count);

    /// For the copies made from now on.
    void SetOptions(const Options& options) { m_options = options; }

    /// A copy crosses the area in `seconds`, and then starts again from the other side.
    void RunMoveAction(Direction direction, float seconds);
    void RunMoveActionWithLeftDirection(float seconds) { RunMoveAction(Direction::LEFT, seconds); }
    void RunMoveActionWithRightDirection(float seconds) { RunMoveAction(Direction::RIGHT, seconds); }
    void RunMoveActionWithUpDirection(float seconds) { RunMoveAction(Direction::UP, seconds); }
    void RunMoveActionWithDownDirection(float seconds) { RunMoveAction(Direction::DOWN, seconds); }

    /// Scales this node so that the shape fills the area. A copy blinks once in `seconds`.
    void RunAreaShapeAction(Shape shape, ShapeAction action, float seconds);
    void RunBlinkActionWithHeartShape(float seconds);

    /// Removes the copies: at once, or each as its move ends.
    void StopSpriteAction(bool now);
    /// The same, and this node leaves its parent with the last of them.
    void StopAndDestroy(bool now);
    void StopSpriteActionWithTime(float seconds, bool now);
    void StopAndDestroyWithTime(float seconds, bool now);

private:
    [[nodiscard]] float Jittered(float seconds) const;
    void Drift(Engine::Sprite* sprite, Engine::Point heading, float seconds, float lapSeconds);
    void Blink(Engine::Sprite* sprite, float seconds);
    /// Runs the action on the copy, and then `again` unless this node has been stopped.
    void Perform(Engine::Sprite* sprite, const Engine::Ref<Engine::Action>& action, std::function<void()> again);
    void LeaveIfDone();

    std::string m_file;
    Engine::Size m_area;
    int m_count;
    Options m_options;
    bool m_stopped = false;
    bool m_leavesWhenDone = false;
};

} // namespace KxMobile
