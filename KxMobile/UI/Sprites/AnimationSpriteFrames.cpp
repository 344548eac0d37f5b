/*
 * Plays a list of frame names from one sheet, either as a single engine action or step by step on
 * a timer. The sheet and names are set first; PlayAnimation then stores the settings and polls a
 * start timer until the delay has passed, when StartWhenDue stops what was running and picks the
 * mode. Both modes fetch frames through ReadFrames, which loads the sheet and drops it again, and
 * display them through ShowFrame, which makes the sprite on demand.
 */
#include "KxMobile/UI/Sprites/AnimationSpriteFrames.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Services/Log.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/TickClock.h"

#include <algorithm>

using namespace Engine;
using Vaskor::TickClock;

namespace
{
constexpr char START_TIMER[] = "Start";
constexpr char STEP_TIMER[] = "Step";

bool HasPassed(float seconds, std::uint32_t sinceTick)
{
    // The clock is compared in thousandths of a second: 0.5 seconds asks for 500.
    return static_cast<float>(TickClock::Since(sinceTick)) >= seconds * 1000;
}
} // namespace

Ref<AnimationSpriteFrames> AnimationSpriteFrames::create()
{
    return makeRef<AnimationSpriteFrames>();
}

void AnimationSpriteFrames::LoadSpriteFramesWithFile(const std::string& sheet, const std::string& /*picture*/)
{
    m_sheet = sheet;
}

void AnimationSpriteFrames::AddSpriteFrames(const std::string& pattern, int first, int last)
{
    // Both ends are included: 3 to 1 gives 3, 2, 1. Equal ends take the step of -1 and give that
    // one number.
    const int step = first < last ? 1 : -1;
    for (int number = first; number != last + step; number += step)
        m_names.push_back(Vaskor::FillTemplate(pattern, number));
}

void AnimationSpriteFrames::RemoveSpriteFrames()
{
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile(m_sheet);
}

void AnimationSpriteFrames::PreShowSprite(const std::string& name)
{
    // ReadFrames returns one entry for each name, found or not, so front() has an element to
    // return.
    ShowFrame(ReadFrames({name}).front());
}

void AnimationSpriteFrames::PlayAnimation(PLAY_MODE mode, int framesPerSecond, Point position, Point anchor,
                                          float startDelay, bool loop, float pause, bool removeWhenDone)
{
    m_mode = mode;
    // A rate of 0 or less counts as 1, which avoids a division by zero and gives one frame a
    // second.
    m_frameSeconds = 1 / static_cast<float>(std::max(framesPerSecond, 1));
    m_spritePosition = position;
    m_spriteAnchor = anchor;
    m_startDelay = startDelay;
    m_loops = loop;
    m_pause = pause;
    m_removesWhenDone = removeWhenDone;
    m_index = 0;
    m_pauseTick.reset();
    m_startTick = TickClock::Now();
    schedule(START_TIMER, [this](float) { StartWhenDue(); });
}

void AnimationSpriteFrames::StopAnimation()
{
    if (m_sprite)
        m_sprite->stopAllActions();
    unschedule(STEP_TIMER);
}

void AnimationSpriteFrames::StartWhenDue()
{
    if (!HasPassed(m_startDelay, m_startTick))
        return;
    // Unscheduled first, so the start happens once for each call of PlayAnimation.
    unschedule(START_TIMER);
    m_pauseTick.reset();
    StopAnimation();
    if (m_mode == PLAY_MODE::ONE_ANIMATION)
        PlayAsOneAnimation();
    else
        schedule(
            STEP_TIMER, [this](float) { StepFrame(); }, m_frameSeconds);
}

void AnimationSpriteFrames::PlayAsOneAnimation()
{
    // Keeps the index below in range, and covers an empty list of names.
    if (m_index >= m_names.size())
        return;
    const auto frames = ReadFrames(m_names);
    // This also creates the sprite if there is none yet, which runAction below relies on.
    ShowFrame(frames[m_index]);
    // The pause belongs to the round, so it follows the last frame even without a loop, and
    // OnAnimationEnd comes after it. Ten names at 20 frames a second with a pause of 0.5 make a
    // round of 1 second.
    const auto round = Sequence::create({Animate::create(frames, m_frameSeconds), DelayTime::create(m_pause)});
    m_sprite->runAction(m_loops ? RepeatForever::create(round)
                                : Sequence::create({round, CallFunc::create([this] { OnAnimationEnd(); })}));
}

void AnimationSpriteFrames::OnAnimationEnd()
{
    if (!m_removesWhenDone)
        return;
    m_sprite->removeFromParent();
    // Forgotten as well as removed, so that the next ShowFrame makes and adds a new sprite.
    m_sprite.reset();
}

void AnimationSpriteFrames::StepFrame()
{
    // The index moves on as the frame is shown, so after the last frame it equals the number of
    // names.
    if (m_index < m_names.size())
        return PreShowSprite(m_names[m_index++]);
    if (!m_loops)
        return unschedule(STEP_TIMER);

    // The pause is timed from the first step after the last frame. With 3 names at 10 frames a
    // second and a pause of 0.25, the last frame shows at 0.3, the clock starts at 0.4, the pause
    // is found over at 0.7, and the first frame returns at 0.8.
    if (!m_pauseTick)
        m_pauseTick = TickClock::Now();
    if (HasPassed(m_pause, *m_pauseTick))
    {
        m_pauseTick.reset();
        m_index = 0;
    }
}

std::vector<Ref<SpriteFrame>> AnimationSpriteFrames::ReadFrames(const std::vector<std::string>& names)
{
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(m_sheet);
    std::vector<Ref<SpriteFrame>> frames;
    for (const auto& name : names)
    {
        // A missing frame keeps its place as null, so positions here match those in the list of
        // names.
        if (!frames.emplace_back(cache.getSpriteFrameByName(name)))
            log("Missing sprite frame: %s", name.c_str());
    }
    // The references in the vector keep the frames alive after the cache has let them go.
    RemoveSpriteFrames();
    return frames;
}

void AnimationSpriteFrames::ShowFrame(const Ref<SpriteFrame>& frame)
{
    if (!m_sprite)
    {
        m_sprite = Sprite::create();
        addChild(m_sprite);
    }
    m_sprite->setDisplayFrame(frame);
    m_sprite->setPosition(m_spritePosition);
    m_sprite->setAnchorPoint(m_spriteAnchor);
}
