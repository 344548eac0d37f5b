/*
 * Makes copies of a picture as children and keeps each one busy with an action that, on ending,
 * starts the next. Drift and Blink build the actions, and both go through Perform, which looks at
 * the shared stop flag between two actions. A gentle stop therefore sets the flag and lets each
 * copy finish, while an immediate one removes the children. LeaveIfDone runs after both and takes
 * this node out of its parent if that was asked for and no child is left.
 */
#include "KxMobile/UI/Sprites/AreaSpriteAction.h"

#include "Engine/Actions/Actions.h"

#include <array>
#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace KxMobile
{
namespace
{
// The points below reach 70 to either side and from -35 up to 74, so they span 140 by 109.
constexpr Size HEART_AREA{140, 110};
constexpr std::array<Point, 16> HEART{{{0, 56},
                                       {25, 67},
                                       {40, 74},
                                       {65, 72},
                                       {70, 45},
                                       {57, 20},
                                       {37, -1},
                                       {17, -20},
                                       {0, -35},
                                       {-17, -20},
                                       {-37, -1},
                                       {-57, 20},
                                       {-70, 45},
                                       {-65, 72},
                                       {-40, 74},
                                       {-25, 67}}};
constexpr int MOST_OFFSET = 10;
constexpr int MOST_DIMMING = 100;
constexpr float LEAST_SCALE = 0.5F;
constexpr float JITTER = 0.5F;

float Between(float least, float most)
{
    return std::lerp(least, most, static_cast<float>(drand48()));
}

int Below(int limit)
{
    // The limit itself is excluded, and it must not be 0.
    return static_cast<int>(lrand48() % limit);
}

std::uint8_t Dimmed()
{
    // Takes 0 to 99 off full opacity; it serves for colour channels as well as for opacity.
    return static_cast<std::uint8_t>(OPAQUE - Below(MOST_DIMMING));
}

float Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

/// The size's extent along a heading that is parallel to an axis.
float Extent(Size size, Point heading)
{
    return heading.x != 0 ? size.width : size.height;
}

/// How far from the centre a sprite has just left the area.
float Reach(const Sprite& sprite, Size area, Point heading)
{
    // Half the area plus half the scaled sprite: an area 200 wide and a sprite 40 wide at scale
    // 0.5 give (200 + 20) / 2 = 110.
    const Size size = sprite.getContentSize();
    return (Extent(area, heading) +
            Extent({size.width * sprite.getScaleX(), size.height * sprite.getScaleY()}, heading)) /
           2;
}

void Vary(Sprite& sprite, const AreaSpriteAction::Options& options)
{
    if (options.randomGray)
    {
        const std::uint8_t gray = Dimmed();
        sprite.setColor({gray, gray, gray});
    }
    if (options.randomFlipAndScale)
    {
        sprite.setFlipX(Below(2) == 0);
        sprite.setFlipY(Below(2) == 0);
        sprite.setScaleX(Between(LEAST_SCALE, 1));
        sprite.setScaleY(Between(LEAST_SCALE, 1));
    }
    if (options.randomRotation)
        sprite.setRotation(Between(0, 360));
}
} // namespace

AreaSpriteAction::AreaSpriteAction(std::string file, Size area, int count)
    : m_file(std::move(file)), m_area(area), m_count(count)
{
}

void AreaSpriteAction::RunMoveAction(Direction direction, float seconds)
{
    const Point heading = CommonAction::UnitStep(direction);
    const float length = Extent(m_area, heading);
    // The flag is shared by the copies, so those still finishing after an earlier gentle stop go
    // on again too.
    m_stopped = false;
    // An area without extent along the heading gets no copies, as the length is a divisor below.
    for (int i = 0; i < m_count && length > 0; ++i)
    {
        Sprite* sprite = add(Sprite::create(m_file));
        if (!sprite)
            return;
        // This comes before Reach is asked, because the reach depends on the scale chosen here.
        Vary(*sprite, m_options);
        // A random place in the area, moved back by one whole area length, so the copies enter
        // spread out and not in one row.
        sprite->setPosition(m_area.pointAt(Point(Between(-0.5, 0.5), Between(-0.5, 0.5)) - heading));
        // The first leg is timed by its length. With an area 200 long, a reach of 110 and a start
        // at -200, the way is 310, which takes 1.55 times `seconds`.
        const float distance = Reach(*sprite, m_area, heading) - Dot(sprite->getPosition(), heading);
        Drift(sprite, heading, seconds * distance / length, seconds);
    }
}

void AreaSpriteAction::Drift(Sprite* sprite, Point heading, float seconds, float lapSeconds)
{
    // Takes out the part of the position along the heading and keeps the sideways part: (30, 40)
    // heading right becomes (0, 40).
    const Point midway = sprite->getPosition() - heading * Dot(sprite->getPosition(), heading);
    const Point toEdge = heading * Reach(*sprite, m_area, heading);
    Perform(sprite, MoveTo::create(Jittered(seconds), midway + toEdge), [=, this] {
        // The copy is just outside the area at both ends, so the jump back is not seen. The first
        // leg may have had a time of its own; the laps that follow run from edge to edge in
        // `lapSeconds`.
        sprite->setPosition(midway - toEdge);
        Drift(sprite, heading, lapSeconds, lapSeconds);
    });
}

void AreaSpriteAction::RunAreaShapeAction(Shape shape, ShapeAction action, float seconds)
{
    if (shape == Shape::HEART && action == ShapeAction::BLINK)
        RunBlinkActionWithHeartShape(seconds);
}

void AreaSpriteAction::RunBlinkActionWithHeartShape(float seconds)
{
    // The scale applies to the copies as well as to their places: an area of 280 by 110 draws them
    // twice as wide.
    setScaleX(m_area.width / HEART_AREA.width);
    setScaleY(m_area.height / HEART_AREA.height);
    m_stopped = false;
    for (const Point point : HEART)
    {
        for (int i = 0; i < m_count; ++i)
        {
            Sprite* sprite = add(Sprite::create(m_file));
            if (!sprite)
                return;
            // Each part lies between -10 and 9, in the units of the unscaled shape.
            const Point offset(Below(2 * MOST_OFFSET) - MOST_OFFSET, Below(2 * MOST_OFFSET) - MOST_OFFSET);
            sprite->setPosition(m_options.randomOffset ? point + offset : point);
            if (m_options.randomOpacity)
                sprite->setOpacity(Dimmed());
            if (m_options.randomColor)
                sprite->setColor({Dimmed(), Dimmed(), Dimmed()});
            Blink(sprite, seconds);
        }
    }
}

void AreaSpriteAction::Blink(Sprite* sprite, float seconds)
{
    // The engine's Blink needs its namespace here, as this method hides the name. A new action is
    // made for each round, so a jittered time is drawn afresh.
    Perform(sprite, Engine::Blink::create(Jittered(seconds), 1), [=, this] { Blink(sprite, seconds); });
}

void AreaSpriteAction::Perform(Sprite* sprite, const Ref<Action>& action, std::function<void()> again)
{
    const auto onEnd = CallFunc::create([this, sprite, again = std::move(again)] {
        if (!m_stopped)
            return again();
        // Removed before LeaveIfDone counts the children, or the last copy would still be counted
        // and this node would stay.
        sprite->removeFromParent();
        LeaveIfDone();
    });
    sprite->runAction(Sequence::create({action, onEnd}));
}

float AreaSpriteAction::Jittered(float seconds) const
{
    // With jitter, 4 seconds become something between 2 and 6.
    return m_options.jitteredTime ? seconds * Between(1 - JITTER, 1 + JITTER) : seconds;
}

void AreaSpriteAction::StopSpriteAction(bool now)
{
    m_stopped = true;
    if (now)
        removeAllChildren();
    // After an immediate stop no child is left, so the node can leave now. After a gentle one this
    // matters when there were no copies, since no action would end and ask again.
    LeaveIfDone();
}

void AreaSpriteAction::StopAndDestroy(bool now)
{
    // Set before the stop, which ends in LeaveIfDone and reads it there.
    m_leavesWhenDone = true;
    StopSpriteAction(now);
}

void AreaSpriteAction::StopSpriteActionWithTime(float seconds, bool now)
{
    // The wait runs on this node and not on a copy, so it outlasts the removal of the copies.
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this, now] { StopSpriteAction(now); })}));
}

void AreaSpriteAction::StopAndDestroyWithTime(float seconds, bool now)
{
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this, now] { StopAndDestroy(now); })}));
}

void AreaSpriteAction::LeaveIfDone()
{
    if (m_leavesWhenDone && getChildrenCount() == 0)
        removeFromParent();
}

} // namespace KxMobile
