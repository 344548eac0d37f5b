/*
 * Queues emoticons and plays them on one armature, which is reused while the set stays the same.
 * The queue and the playing are separate: the caller takes GetDue, passes the face to RunAnimate
 * and removes the entry with DropDue. What links them is the armature's visibility, which the
 * movement events switch and GetDue reads as the sign that a face is still playing.
 */
#include "KxMobile/Lobby/Emoticon/AnimateObj.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/UI/Sprites/AnimationCreater.h"
#include "Vaskor/Trace.h"

using namespace Engine;

namespace KxMobile
{

namespace
{

constexpr std::size_t QUEUE_LIMIT = 30;
constexpr std::ptrdiff_t DROPPED_AT_LIMIT = 15;

constexpr float ARMATURE_SCALE = 0.8F;
constexpr float BUBBLE_SCALE = 1.5F;
constexpr int BUBBLE_Z = -1;
constexpr int BUBBLE_TAG = 1;
constexpr float LINGER_SECONDS = 0.2F;
constexpr float FADE_SECONDS = 0.2F;

} // namespace

void AnimateObj::AddAnimateQueue(const Kx2::EmotionInfo& info)
{
    // Checked before adding, so the queue can reach 31. The next emoticon then drops the 15 oldest
    // and makes it 31 - 15 + 1 = 17.
    if (m_queue.size() > QUEUE_LIMIT)
        m_queue.erase(m_queue.begin(), m_queue.begin() + DROPPED_AT_LIMIT);
    m_queue.push_back(info);
}

std::optional<Kx2::EmotionInfo> AnimateObj::GetDue() const
{
    if (m_queue.empty() || (m_armature && m_armature->isVisible()))
        return std::nullopt;
    return m_queue.front();
}

void AnimateObj::RunAnimate(Node& parent, const EmoticonObjectEntry& set, std::uint8_t faceId, Point position)
{
    const bool isLoaded = m_armature && m_armature->getName() == set.GetCode();
    if (!isLoaded && !LoadArmature(parent, set))
        return;
    m_armature->setPosition(position);
    m_armature->play(set.GetFacialFramName(faceId));
}

bool AnimateObj::LoadArmature(Node& parent, const EmoticonObjectEntry& set)
{
    const auto files = set.CheckAnimationResource();
    if (!files)
        return false;
    const auto armature =
        AnimationCreater::GetArmature(set.GetCode(), files->picture, files->frameList, files->description);
    // Both failures return before the old armature is removed, so it stays usable for its own set.
    if (!armature)
        return false;

    if (m_armature)
        m_armature->removeFromParent();
    m_armature = parent.add(armature);
    armature->setScale(ARMATURE_SCALE);
    // An unknown movement never starts, and must not hold up the queue.
    armature->setVisible(false);
    armature->setMovementCallback(
        [](Armature* moving, Armature::Event event, const std::string&) { OnAnimateEventCallBack(moving, event); });
    if (Node* bubble = armature->add(Sprite::create("Emoticon_Animate_Bg.png"), BUBBLE_Z, BUBBLE_TAG))
        bubble->setScale(BUBBLE_SCALE);
    return true;
}

void AnimateObj::OnAnimateEventCallBack(Armature* armature, Armature::Event event)
{
    Vaskor::Trace::WriteVerbose("EmoticonPanel::OnAnimateEventCallBack");
    if (event != Armature::Event::START)
        armature->stop();
    for (Node* node : {static_cast<Node*>(armature), armature->getChildByTag(BUBBLE_TAG)})
    {
        if (!node)
            continue;
        // A fade left from the previous face would otherwise hide the one that has just started.
        node->stopAllActions();
        node->setVisible(true);
        node->setOpacity(OPAQUE);
        // The face lingers for 0.2 seconds and fades for 0.2, so GetDue holds back the next one
        // for about 0.4 seconds after the end.
        if (event != Armature::Event::START)
            node->runAction(
                Sequence::create({DelayTime::create(LINGER_SECONDS), FadeOut::create(FADE_SECONDS), Hide::create()}));
    }
}

} // namespace KxMobile
