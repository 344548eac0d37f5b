/*
 * Turns an armature description into a tree of joint nodes, each carrying one sprite, and animates
 * it by sampling. Description and sheet are loaded first and each named frame is fetched up front,
 * so a pose never names a frame that is not at hand. play() picks the movement and resets the
 * clock; update() advances the clock, asks ArmatureData for the pose of each limb at that time and
 * writes it to the nodes. Callbacks run last, once the state is settled.
 */
#include "Engine/Widgets/Armature.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Log.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine
{
namespace
{

std::set<std::string> frameNames(const ArmatureData& data)
{
    std::set<std::string> names;
    for (const ArmatureData::Bone& bone : data.bones)
        names.insert(bone.rest.frame);
    for (const auto& [name, movement] : data.movements)
    {
        for (const auto& [bone, keys] : movement.tracks)
        {
            for (const ArmatureData::Key& key : keys)
                names.insert(key.pose.frame);
        }
    }
    // An empty name means no picture, so it must not reach the sheet lookup, where it would count
    // as a missing frame.
    names.erase("");
    return names;
}

} // namespace

Ref<Armature> Armature::create(const std::string& name, const std::string& pictureFile,
                               const std::string& frameListFile, const std::string& descriptionFile)
{
    std::optional<ArmatureData> data = ArmatureData::load(descriptionFile, name);
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // Loaded afresh, since another armature's sheet may have taken over some of the names.
    cache.removeSpriteFramesFromFile(frameListFile);
    if (!data || !cache.addSpriteFramesWithFile(frameListFile, pictureFile))
        return nullptr;

    Frames frames;
    for (const std::string& frameName : frameNames(*data))
    {
        if (!(frames[frameName] = cache.getSpriteFrameByName(frameName)))
        {
            log("Missing frame %s in sheet: %s", frameName.c_str(), frameListFile.c_str());
            return nullptr;
        }
    }
    return makeRef<Armature>(name, std::move(*data), std::move(frames));
}

Armature::Armature(std::string name, ArmatureData data, Frames frames)
    : m_name(std::move(name)), m_data(std::move(data)), m_frames(std::move(frames))
{
    for (const ArmatureData::Bone& bone : m_data.bones)
    {
        Limb limb{Node::create(), nullptr, {}};
        limb.picture = limb.joint->add(Sprite::create());
        limb.picture->setAnchorPoint(bone.anchor);
        // The description admits only an earlier bone as parent, so the parent's limb is already
        // in the list.
        Node* const parent = bone.parent ? m_limbs.at(*bone.parent).joint.get() : this;
        parent->addChild(limb.joint, bone.zOrder);
        takePose(limb, bone.rest);
        m_limbs.push_back(std::move(limb));
    }
}

Node* Armature::getBone(const std::string& name) const
{
    for (std::size_t index = 0; index < m_limbs.size(); ++index)
    {
        if (m_data.bones[index].name == name)
            return m_limbs[index].joint;
    }
    return nullptr;
}

bool Armature::play(const std::string& movement)
{
    if (!m_data.movements.contains(movement))
    {
        log("Missing movement \"%s\" in armature: %s", movement.c_str(), m_name.c_str());
        return false;
    }
    m_movement = movement;
    m_time = 0;
    poseAll();
    scheduleUpdate();
    // Copied because the caller may pass the string that getMovement() returns, which changes when
    // the callback plays or stops something.
    report(Event::START, std::string(movement));
    return true;
}

void Armature::stop()
{
    m_movement.clear();
    unscheduleUpdate();
}

void Armature::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    // Each limb keeps its own unfaded pose, so repeated fades start from that and do not add up.
    for (Limb& limb : m_limbs)
        takePose(limb, limb.pose);
}

void Armature::update(float seconds)
{
    if (m_movement.empty())
        return;
    // Copied, since stop() clears m_movement before the name is reported.
    const std::string name = m_movement;
    const ArmatureData::Movement& movement = m_data.movements.at(name);

    m_time += seconds * m_speedScale;
    const bool atEnd = m_time >= movement.seconds;
    // A loop keeps the overshoot: at 1.25 in a movement of 1 second it goes on from 0.25. A step
    // across several rounds still makes one report.
    if (atEnd)
        m_time = movement.loops ? std::fmod(m_time, movement.seconds) : movement.seconds;
    poseAll();
    if (!atEnd)
        return;
    // Stopped before the report, so that a movement started by the callback keeps running.
    if (!movement.loops)
        stop();
    report(movement.loops ? Event::LOOP_COMPLETE : Event::COMPLETE, name);
}

// Position, rotation and scale go to the joint, which child bones follow; opacity and frame go to
// the picture, so they stay with this bone. The pose comes by value because callers may pass
// limb.pose itself.
void Armature::takePose(Limb& limb, ArmatureData::Pose pose)
{
    limb.joint->setPosition(pose.position);
    limb.joint->setRotation(pose.rotation);
    limb.joint->setScaleX(pose.scaleX);
    limb.joint->setScaleY(pose.scaleY);
    // The two opacities multiply: a half-faded bone in a half-faded armature shows at a quarter.
    const float opacity = std::clamp<float>(pose.opacity, 0, OPAQUE) * static_cast<float>(getOpacity()) / OPAQUE;
    limb.picture->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
    limb.picture->setVisible(!pose.frame.empty());
    if (!pose.frame.empty() && pose.frame != limb.pose.frame)
        limb.picture->setDisplayFrame(m_frames.at(pose.frame));
    limb.pose = std::move(pose);
}

void Armature::poseAll()
{
    const ArmatureData::Movement& movement = m_data.movements.at(m_movement);
    for (std::size_t index = 0; index < m_limbs.size(); ++index)
        takePose(m_limbs[index], m_data.poseAt(movement, index, m_time));
}

void Armature::report(Event event, const std::string& movement)
{
    // The callback may drop the last reference to the armature or set another callback, so both
    // are held until it returns.
    const Ref<Armature> alive = this;
    if (const MovementCallback callback = m_callback)
        callback(this, event, movement);
}

} // namespace Engine
