/*
 * Builds animations by nesting small engine actions in sequences, spawns and endless repeats, then
 * hands the result to the node, which runs it after the call has returned. The class keeps no
 * state of its own. Screen slides report their end through the notification centre, while the
 * scale jump calls a function. Motions that must end at a known place use absolute targets, and
 * the endless ones return to their start in each round.
 */
#include "KxMobile/UI/Actions/CommonAction.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Services/NotificationCenter.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr float HOP_SECONDS = 2;
constexpr float HOP_HEIGHT = 5;
constexpr int HOPS = 5;
constexpr float HOP_PAUSE = 5;

constexpr float ROCK_SECONDS = 0.2F;
constexpr float ROCK_DEGREES = 5;

constexpr float CROUCH_SECONDS = 0.2F;
constexpr float BOUNCE_EASE_RATE = 3;

// The action keeps only the pointer, so the event name must live until the action has run.
Ref<Action> Post(const char* event)
{
    return CallFuncN::create([event](Node* node) { NotificationCenter::instance().post(event, node); });
}

// Suits relative actions such as ScaleBy, whose reverse undoes them, so the node ends as it began.
Ref<Action> ThereAndBack(const Ref<Action>& action)
{
    return Sequence::create({action, action->reverse()});
}

Ref<Action> MoveAndScale(float seconds, Point position, Point scale)
{
    return Spawn::create({MoveTo::create(seconds, position), ScaleTo::create(seconds, scale.x, scale.y)});
}
} // namespace

CommonAction* CommonAction::sharedCommonAction()
{
    static CommonAction instance;
    return &instance;
}

Point CommonAction::UnitStep(ACTION_DIRECTION direction)
{
    switch (direction)
    {
    case ACTION_DIRECTION::LEFT:
        return {-1, 0};
    case ACTION_DIRECTION::RIGHT:
        return {1, 0};
    case ACTION_DIRECTION::UP:
        return {0, 1};
    // Down shares the final return, which also covers a value outside the enum.
    case ACTION_DIRECTION::DOWN:
        break;
    }
    return {0, -1};
}

void CommonAction::RunOutScreen(Node* node, float duration, ACTION_DIRECTION direction, EASE_TYPE ease, bool hide)
{
    if (!node)
        return;
    // Only the axis of travel changes: LEFT leads to x = -1280 at the present y, UP to y = 768 at
    // the present x.
    const Point step = UnitStep(direction);
    const Point target = step.x != 0 ? Point(step.x * OFF_SCREEN.x, node->getPositionY())
                                     : Point(node->getPositionX(), step.y * OFF_SCREEN.y);
    const auto move = AddEaseAction(MoveTo::create(duration, target), ease);
    // The event goes out before Hide, so its receivers still find the node visible. Without
    // `hide`, no event is posted.
    node->runAction(hide ? Sequence::create({move, Post(ResourceNames::EVENT_OUT_SCREEN), Hide::create()}) : move);
}

void CommonAction::RunEnterScreen(Node* node, float duration, EASE_TYPE ease, bool show)
{
    if (!node)
        return;
    const auto move = AddEaseAction(MoveTo::create(duration, {}), ease);
    node->runAction(show ? Sequence::create({Show::create(), move, Post(ResourceNames::EVENT_ENTER_SCREEN)}) : move);
}

void CommonAction::RunShakeJump(Node* node)
{
    if (!node)
        return;
    // The jump has no net movement, so the node lands where it started and repeats do not drift.
    node->runAction(RepeatForever::create(Sequence::create(
        {EaseBounceIn::create(JumpBy::create(HOP_SECONDS, {}, HOP_HEIGHT, HOPS)), DelayTime::create(HOP_PAUSE)})));
}

void CommonAction::RunFocusAction(Node* node)
{
    if (!node)
        return;
    // One round tilts 5 degrees, returns, tilts 5 degrees the other way and returns, in four steps
    // of 0.2 seconds.
    const auto tilt = RotateBy::create(ROCK_SECONDS, ROCK_DEGREES);
    node->runAction(RepeatForever::create(Sequence::create({ThereAndBack(tilt), ThereAndBack(tilt->reverse())})));
}

void CommonAction::RunScaleLoop(Node* node, float duration, float scale, int count, float delay)
{
    RunScaleLoopWithDecrease(node, duration, scale, count, delay, false);
}

void CommonAction::RunDecreaseScaleLoop(Node* node, float duration, float scale, int count, float delay)
{
    RunScaleLoopWithDecrease(node, duration, scale, count, delay, true);
}

void CommonAction::RunScaleLoopWithDecrease(Node* node, float duration, float scale, int count, float delay,
                                            bool decrease)
{
    if (!node)
        return;
    ActionList round;
    const auto pulses = static_cast<float>(count);
    for (int left = count; left > 0; --left)
    {
        // The part above 1 shrinks evenly. A scale of 1.3 with a count of 3 gives pulses of 1.3,
        // 1.2 and 1.1.
        const float factor = decrease ? (scale - 1) * static_cast<float>(left) / pulses + 1 : scale;
        // Each pulse has two halves: 3 seconds for 3 pulses means 0.5 up and 0.5 down. A count of
        // zero never gets to this division.
        round.push_back(ThereAndBack(ScaleBy::create(duration / (2 * pulses), factor)));
    }
    round.push_back(DelayTime::create(delay));
    // ScaleBy multiplies the present scale, so starting from 1 makes the factors the sizes
    // actually shown.
    node->setScale(1);
    node->runAction(RepeatForever::create(Sequence::create(round)));
}

void CommonAction::RunScaleJump(Node* node, float duration, float squash, int up, int down, float delay, int repeat,
                                std::function<void()> onEnd)
{
    if (!node)
        return;
    const float scale = node->getScale();
    const Point home = node->getPosition();
    // With a squash of 0.2 the node becomes 1.2 times as wide and 0.8 times as high, relative to
    // the scale it had at the call.
    const Point squashed = Point(1 + squash, 1 - squash) * scale;
    const Point stretched = Point(1 - squash, 1 + squash) * scale;

    ActionList steps{MoveAndScale(CROUCH_SECONDS, home + Point(0, up), squashed)};
    for (int i = 0; i < repeat; ++i)
    {
        // Each bounce starts and ends squashed at `up`, so any number of them, even none, joins
        // the crouch before and the return after.
        steps.push_back(EaseInOut::create(MoveAndScale(duration, home + Point(0, down), stretched), BOUNCE_EASE_RATE));
        steps.push_back(EaseInOut::create(MoveAndScale(duration, home + Point(0, up), squashed), BOUNCE_EASE_RATE));
    }
    steps.push_back(MoveAndScale(CROUCH_SECONDS, home, {scale, scale}));
    steps.push_back(DelayTime::create(delay));
    if (onEnd)
        steps.push_back(CallFunc::create(std::move(onEnd)));
    node->runAction(Sequence::create(steps));
}

void CommonAction::RunScaleSwapWithDirection(ACTION_DIRECTION direction, const Rect& rect, float moveTime, float pause,
                                             std::vector<Node*> nodes)
{
    // Nulls must go first, since the number of nodes sets the timing below.
    std::erase(nodes, nullptr);
    if (nodes.empty())
        return;
    // How many turns each node waits out before its next.
    const auto others = static_cast<float>(nodes.size() - 1);
    const Point step = UnitStep(direction);
    const Point centre = rect.getCenter();
    // Half the rectangle along the direction of travel. For RIGHT and a width of 200 it is (100,
    // 0), so nodes enter at the left edge and leave at the right.
    const Point halfWay = rect.size.pointAt(step / 2);
    // Zero scale along the direction of travel, so a node is squeezed to nothing at either edge.
    const Point flat = step.x != 0 ? Point(0, 1) : Point(1, 0);

    const float turn = moveTime + pause;
    const auto arrive = Sequence::create(
        {MoveAndScale(0, centre - halfWay, flat), Show::create(), MoveAndScale(moveTime, centre, {1, 1})});
    // The last delay makes a full cycle one turn per node. With a moveTime of 1, a pause of 2 and
    // three nodes, a turn is 3 and the delay 5, so the cycle is 1 + 2 + 1 + 5 = 9 seconds.
    const auto stayAndLeave =
        Sequence::create({DelayTime::create(pause), MoveAndScale(moveTime, centre + halfWay, flat), Hide::create(),
                          DelayTime::create(turn * others - moveTime)});
    const auto cycle = RepeatForever::create(Sequence::create({arrive, stayAndLeave}));

    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        // The first node starts at the centre. The others wait so that each arrives while the one
        // before leaves: with the same numbers they set out after 2 and 5 seconds.
        const auto opening = i == 0 ? Sequence::create({MoveAndScale(0, centre, {1, 1}), Show::create(), stayAndLeave})
                                    : DelayTime::create(turn * static_cast<float>(i) - moveTime);
        nodes[i]->setVisible(false);
        nodes[i]->runAction(Sequence::create({opening, cycle}));
    }
}

Ref<Action> CommonAction::AddEaseAction(const Ref<Action>& action, EASE_TYPE ease)
{
    // Any other value returns the action itself, unwrapped.
    if (ease == EASE_TYPE::BACK_IN)
        return EaseBackIn::create(action);
    return ease == EASE_TYPE::BOUNCE_IN ? EaseBounceIn::create(action) : action;
}

} // namespace KxMobile
