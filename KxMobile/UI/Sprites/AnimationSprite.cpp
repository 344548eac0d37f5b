/*
 * Steps a child sprite through a list of pictures on a timer and tells a receiver when the passes
 * are over or the picture is tapped. Pictures are added first; starting then rewinds the index,
 * sets the number of passes and schedules the timer, whose ticks advance the index. The child
 * sprite is made on the first tick, so until then there is nothing to tap.
 */
#include "KxMobile/UI/Sprites/AnimationSprite.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Input/TouchDispatcher.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr char FRAME_TIMER[] = "Frame";
}

Ref<AnimationSprite> AnimationSprite::create()
{
    return makeRef<AnimationSprite>();
}

void AnimationSprite::AddImageFrameWithName(const std::string& file, Point position)
{
    AddFrame(SpriteFrame::create(file), position);
}

void AnimationSprite::AddImageFrameWithPlist(const std::string& frameName, const std::string& sheet, Point position)
{
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(sheet);
    // Remembered so that CleanImageFrame can drop it later; the set keeps one entry however many
    // frames come from the sheet.
    m_sheets.insert(sheet);
    AddFrame(cache.getSpriteFrameByName(frameName), position);
}

void AnimationSprite::AddFrame(const Ref<SpriteFrame>& picture, Point position)
{
    if (picture)
        m_frames.push_back({picture, position});
}

void AnimationSprite::CleanImageFrame(bool removeSprite)
{
    // The timer has to stop before the list is emptied, as ShowNextFrame indexes the list without
    // a check.
    unschedule(FRAME_TIMER);
    m_frames.clear();
    for (const auto& sheet : m_sheets)
        SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
    m_sheets.clear();
    if (removeSprite && m_sprite)
    {
        m_sprite->removeFromParent();
        m_sprite.reset();
    }
}

void AnimationSprite::Start(std::optional<int> passes)
{
    // An empty list would give ShowNextFrame nothing to index and a modulo by zero, and a rate of
    // 0 would divide by zero below.
    if (m_frames.empty() || m_framesPerSecond <= 0)
        return;
    m_next = 0;
    m_passesLeft = passes;
    schedule(
        FRAME_TIMER, [this](float) { ShowNextFrame(); }, 1 / m_framesPerSecond);
}

void AnimationSprite::ShowNextFrame()
{
    if (!m_sprite)
    {
        m_sprite = Sprite::create();
        addChild(m_sprite);
    }
    m_sprite->setDisplayFrame(m_frames[m_next].picture);
    m_sprite->setPosition(m_frames[m_next].position);

    m_next = (m_next + 1) % m_frames.size();
    // The index is back at 0 once the last picture is up, and just then is a pass counted. With 3
    // pictures and 2 passes, the third tick leaves 1 pass and the sixth leaves 0 and stops. A
    // count of 0 or less still plays one pass.
    if (m_next != 0 || !m_passesLeft || --*m_passesLeft > 0)
        return;
    // Unscheduled before the receiver is told, so that a new start made from OnAnimationEnd keeps
    // its timer.
    unschedule(FRAME_TIMER);
    if (m_receiver)
        m_receiver->OnAnimationEnd(this);
}

void AnimationSprite::onEnter()
{
    Node::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, 0, true);
}

void AnimationSprite::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

bool AnimationSprite::onTouchBegan(const Touch& touch)
{
    return IsOnPicture(touch);
}

void AnimationSprite::onTouchEnded(const Touch& touch)
{
    // Tested again at the end of the touch, so a finger that slid off the picture gives no tap.
    if (m_receiver && IsOnPicture(touch))
        m_receiver->OnAnimationTapped(this);
}

bool AnimationSprite::IsOnPicture(const Touch& touch) const
{
    return isVisible() && m_sprite && m_sprite->containsWorldPoint(touch.location);
}

} // namespace KxMobile
