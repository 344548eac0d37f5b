#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Nodes/Node.h"

#include <functional>
#include <vector>

namespace KxMobile
{

/// Canned animations. Each does nothing for a null node. Times are in seconds.
class CommonAction
{
public:
    enum class ACTION_DIRECTION
    {
        LEFT = 0,
        RIGHT = 1,
        UP = 2,
        DOWN = 3
    };
    enum class EASE_TYPE
    {
        NONE = 0,
        BACK_IN = 1,
        BOUNCE_IN = 2
    };

    /// Where a page waits while it is off the screen.
    static constexpr Engine::Point OFF_SCREEN{1280, 768};

    [[nodiscard]] static CommonAction* sharedCommonAction();
    /// One point in that direction.
    [[nodiscard]] static Engine::Point UnitStep(ACTION_DIRECTION direction);

    /// Slides the node off the screen. With `hide`, it then posts EVENT_OUT_SCREEN with the node and hides it.
    static void RunOutScreen(Engine::Node* node, float duration, ACTION_DIRECTION direction, EASE_TYPE ease, bool hide);
    /// Slides the node to (0, 0). With `show`, it shows the node first and posts EVENT_ENTER_SCREEN with it afterwards.
    static void RunEnterScreen(Engine::Node* node, float duration, EASE_TYPE ease, bool show);

    /// Hops now and then, for ever.
    static void RunShakeJump(Engine::Node* node);
    /// Rocks from side to side, for ever.
    static void RunFocusAction(Engine::Node* node);

    /// For ever: `count` pulses to `scale` within `duration`, then a pause of `delay`.
    static void RunScaleLoop(Engine::Node* node, float duration, float scale, int count, float delay);
    /// The same, with each pulse smaller than the last.
    static void RunDecreaseScaleLoop(Engine::Node* node, float duration, float scale, int count, float delay);
    static void RunScaleLoopWithDecrease(Engine::Node* node, float duration, float scale, int count, float delay,
                                         bool decrease);

    /// Bounces `repeat` times, squashed at the height `up` and stretched at the height `down`, returns to where it
    /// was, and calls `onEnd` after `delay`.
    static void RunScaleJump(Engine::Node* node, float duration, float squash, int up, int down, float delay,
                             int repeat, std::function<void()> onEnd = {});

    /// The nodes take turns at the centre of `rect`, each rolling in from one edge as the last rolls out at the other.
    static void RunScaleSwapWithDirection(ACTION_DIRECTION direction, const Engine::Rect& rect, float moveTime,
                                          float pause, std::vector<Engine::Node*> nodes);

    [[nodiscard]] static Engine::Ref<Engine::Action> AddEaseAction(const Engine::Ref<Engine::Action>& action,
                                                                   EASE_TYPE ease);
};

} // namespace KxMobile
