/*
 * Reads one named armature out of an XML file and works out a bone's pose at a given time. Reader
 * follows the parser's events, keeping the current movement and bone as state between the start
 * and end of their elements, and stores each key as a complete pose. Bad content throws
 * BadDescription, which passes through the parser and ends in load() as a log line and an empty
 * result. poseAt() then needs only the two keys around the time, without looking further back.
 */
#include "Engine/Widgets/ArmatureData.h"

#include "Engine/Services/Log.h"
#include "Engine/Services/NumberText.h"
#include "Engine/Services/XmlReader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{

constexpr float CENTRE = 0.5F;

// Thrown from anywhere in Reader to abandon the document; load() catches it.
struct BadDescription : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The fallback stands in only for an absent attribute. One that is present but empty counts, so a
// key with frame="" hides the picture while a key without frame keeps the earlier one.
std::string textOf(const XmlAttributes& attributes, const std::string& name, const std::string& fallback = {})
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

// The type of the fallback decides how the text is parsed: 0 reads an int, 0.0F a float. A present
// but unreadable or infinite value is refused instead of falling back.
template <typename T>
T numberOf(const XmlAttributes& attributes, const std::string& name, T fallback)
{
    if (!attributes.contains(name))
        return fallback;
    const std::optional<T> number = parseNumber<T>(attributes.at(name));
    if (!number || !std::isfinite(*number))
        throw BadDescription(name + " is not a number");
    return *number;
}

// Attributes replace values and do not add to them: x="5" on a pose with x at 30 gives 5.
ArmatureData::Pose changed(const ArmatureData::Pose& pose, const XmlAttributes& attributes)
{
    return {{numberOf(attributes, "x", pose.position.x), numberOf(attributes, "y", pose.position.y)},
            numberOf(attributes, "rotation", pose.rotation),
            numberOf(attributes, "scaleX", pose.scaleX),
            numberOf(attributes, "scaleY", pose.scaleY),
            numberOf(attributes, "opacity", pose.opacity),
            textOf(attributes, "frame", pose.frame)};
}

// Bones must precede the elements that name them, as names are resolved to indices while reading.
class Reader : public XmlDelegate
{
public:
    explicit Reader(std::string name) : m_name(std::move(name)) {}

    // Moves the data out, so it is called once, after the parse. No bones means that the name was
    // not found or its armature was empty.
    ArmatureData take()
    {
        if (m_data.bones.empty())
            throw BadDescription("no bones under that name");
        return std::move(m_data);
    }

    void startElement(const std::string& element, const XmlAttributes& attributes) override
    {
        // Tested before m_wanted, because this element decides whether those inside it count.
        if (element == "armature")
            m_wanted = textOf(attributes, "name") == m_name;
        else if (!m_wanted)
            return;
        else if (element == "bone")
            addBone(attributes);
        else if (element == "movement")
            addMovement(attributes);
        else if (element == "track")
            m_bone = findBone(textOf(attributes, "bone"));
        else if (element == "key")
            addKey(attributes);
    }

    void endElement(const std::string& element) override
    {
        if (element == "armature")
            m_wanted = false;
        else if (element == "movement")
            m_movement = nullptr;
        else if (element == "track")
            m_bone.reset();
    }

    void text(const std::string& /*text*/) override {}

private:
    // Searches only the bones read so far. A parent's index is therefore lower than its child's,
    // which rules out cycles and lets the limbs be built in one pass.
    std::size_t findBone(const std::string& name) const
    {
        for (std::size_t index = 0; index < m_data.bones.size(); ++index)
        {
            if (m_data.bones[index].name == name)
                return index;
        }
        throw BadDescription("no earlier bone is named " + name);
    }

    void addBone(const XmlAttributes& attributes)
    {
        const std::string parent = textOf(attributes, "parent");
        m_data.bones.push_back({textOf(attributes, "name"),
                                parent.empty() ? std::nullopt : std::optional(findBone(parent)),
                                numberOf(attributes, "z", 0),
                                {numberOf(attributes, "anchorX", CENTRE), numberOf(attributes, "anchorY", CENTRE)},
                                changed({}, attributes)});
    }

    void addMovement(const XmlAttributes& attributes)
    {
        // The pointer stays valid while further movements are added, since a std::map does not
        // move its elements. A repeated name starts over with no tracks.
        m_movement = &m_data.movements[textOf(attributes, "name")];
        *m_movement = {numberOf(attributes, "seconds", 0.0F), textOf(attributes, "loop") == "true", {}};
        // Armature wraps its clock by this length, so zero, which is also the default, cannot be
        // accepted.
        if (m_movement->seconds <= 0)
            throw BadDescription("a movement has no length");
    }

    void addKey(const XmlAttributes& attributes)
    {
        if (!m_movement || !m_bone)
            throw BadDescription("a key is outside a movement's track");
        std::vector<ArmatureData::Key>& keys = m_movement->tracks[*m_bone];
        const float time = numberOf(attributes, "time", 0.0F);
        // Equal times are allowed and make a jump: of two keys at 0.5, the later one holds from
        // 0.5 on.
        if (!keys.empty() && time < keys.back().time)
            throw BadDescription("keys are out of order");
        // Starts from the previous key's full pose: after a key with rotation="20", one with only
        // x="5" still has rotation 20.
        keys.push_back({time, changed(keys.empty() ? m_data.bones[*m_bone].rest : keys.back().pose, attributes)});
    }

    std::string m_name;
    ArmatureData m_data;
    bool m_wanted = false;
    ArmatureData::Movement* m_movement = nullptr;
    std::optional<std::size_t> m_bone;
};

} // namespace

std::optional<ArmatureData> ArmatureData::load(const std::string& file, const std::string& name)
{
    try
    {
        Reader reader(name);
        if (XmlReader::parseFile(file, reader))
            return reader.take();
    }
    catch (const BadDescription& error)
    {
        log("Missing or damaged armature %s in %s: %s", name.c_str(), file.c_str(), error.what());
    }
    return std::nullopt;
}

ArmatureData::Pose ArmatureData::poseAt(const Movement& movement, std::size_t bone, float time) const
{
    const auto track = movement.tracks.find(bone);
    // An entry in tracks is made only when a key is added, so a loaded track that is found has at
    // least one key.
    if (track == movement.tracks.end())
        return bones.at(bone).rest;

    const std::vector<Key>& keys = track->second;
    // The first key strictly after the time; a key exactly at the time has already taken effect.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;

    const Key& previous = *(next - 1);
    const Pose& from = previous.pose;
    const Pose& to = next->pose;
    // Here previous.time <= time < next->time, so the divisor is above zero and the share stays
    // below 1. Between keys at 0 and 0.5, time 0.25 gives 0.5, and rotations of -20 and 20 give 0.
    const float share = (time - previous.time) / (next->time - previous.time);
    // Rotation runs straight between the numbers and not the shorter way round: from 350 to 10 it
    // turns back through 180.
    return {from.position + (to.position - from.position) * share,
            std::lerp(from.rotation, to.rotation, share),
            std::lerp(from.scaleX, to.scaleX, share),
            std::lerp(from.scaleY, to.scaleY, share),
            std::lerp(from.opacity, to.opacity, share),
            from.frame};
}

} // namespace Engine
