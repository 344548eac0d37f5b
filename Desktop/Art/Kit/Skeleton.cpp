/*
 * Writes a skeleton as XML text, with the bones first and then the movements, which hold tracks,
 * which hold keys. The helpers each return a piece of text, and EncodeSkeleton joins the pieces
 * under one root element.
 */
#include "Kit/Skeleton.h"

#include "Kit/Encoders.h"

namespace Art
{
namespace
{
std::string Attribute(const std::string& name, const std::string& value)
{
    // Values are escaped here, so callers must pass them raw.
    return " " + name + "=\"" + EscapeXml(value) + "\"";
}

std::string Attribute(const std::string& name, std::optional<double> value)
{
    // A missing value writes no attribute, which keeps it apart from 0. Numbers get six decimals:
    // 0.5 becomes 0.500000.
    return value ? Attribute(name, std::to_string(*value)) : "";
}

std::string Attributes(const Pose& pose)
{
    // The frame is an optional text, which neither overload of Attribute takes, so it is tested by
    // itself.
    return Attribute("x", pose.x) + Attribute("y", pose.y) + Attribute("rotation", pose.rotation) +
           Attribute("scaleX", pose.scaleX) + Attribute("scaleY", pose.scaleY) + Attribute("opacity", pose.opacity) +
           (pose.frame ? Attribute("frame", *pose.frame) : "");
}

std::string Element(const Bone& bone)
{
    return "<bone" + Attribute("name", bone.name) + (bone.parent.empty() ? "" : Attribute("parent", bone.parent)) +
           Attribute("z", std::to_string(bone.z)) + Attribute("anchorX", bone.pivot.x) +
           Attribute("anchorY", bone.pivot.y) + Attributes(bone.rest) + "/>\n";
}

std::string Element(const Movement& movement)
{
    std::string xml = "<movement" + Attribute("name", movement.name) + Attribute("seconds", movement.seconds) +
                      Attribute("loop", movement.loops ? "true" : "false") + ">\n";
    for (const Track& track : movement.tracks)
    {
        xml += "<track" + Attribute("bone", track.bone) + ">\n";
        for (const Key& key : track.keys)
            xml += "<key" + Attribute("time", key.time) + Attributes(key.pose) + "/>\n";
        xml += "</track>\n";
    }
    return xml + "</movement>\n";
}
} // namespace

std::string EncodeSkeleton(const std::string& name, const Skeleton& skeleton)
{
    std::string xml = "<armature" + Attribute("name", name) + ">\n";
    // Keeps the given order, because a parent has to come before its children.
    for (const Bone& bone : skeleton.bones)
        xml += Element(bone);
    for (const Movement& movement : skeleton.movements)
        xml += Element(movement);
    return xml + "</armature>\n";
}
} // namespace Art
