#pragma once

#include "Engine/Geometry.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// The description of a skeletal animation, read from XML:
///
///     <armature name="Cat">
///       <bone name="body" frame="CatBody.png" y="-20"/>
///       <bone name="paw" parent="body" z="1" frame="CatPaw.png" x="30" anchorY="0"/>
///       <movement name="Wave" seconds="1" loop="true">
///         <track bone="paw">
///           <key time="0" rotation="-20"/>
///           <key time="0.5" rotation="20" frame="CatPawOpen.png"/>
///           <key time="1" rotation="-20"/>
///         </track>
///       </movement>
///     </armature>
///
/// A bone hangs from an earlier bone, or else from the armature, and moves with it. Its pose is x and y (points, y
/// upwards), rotation (degrees, clockwise), scaleX, scaleY, opacity (0 to 255, of its own picture) and frame (a name
/// from the frame list; empty shows nothing). anchorX and anchorY, 0.5 by default, say where the picture pivots.
///
/// A bone's element gives its rest pose, which it keeps in a movement that has no track for it. A key gives only what
/// differs from the key before it, the first from the rest pose. Keys come in order of time; numbers change evenly
/// between them, and the frame changes at its key. Several armatures may share a file under any root element.
struct ArmatureData
{
    struct Pose
    {
        Point position;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        float opacity = 255;
        std::string frame;
    };

    struct Bone
    {
        std::string name;
        std::optional<std::size_t> parent;
        int zOrder = 0;
        Point anchor;
        Pose rest;
    };

    struct Key
    {
        float time = 0;
        Pose pose;
    };

    struct Movement
    {
        float seconds = 0;
        bool loops = false;
        /// By the bone's index.
        std::map<std::size_t, std::vector<Key>> tracks;
    };

    /// Nothing, and one log line, when the file is missing or malformed or has no armature of that name.
    [[nodiscard]] static std::optional<ArmatureData> load(const std::string& file, const std::string& name);

    [[nodiscard]] Pose poseAt(const Movement& movement, std::size_t bone, float time) const;

    std::vector<Bone> bones;
    std::map<std::string, Movement> movements;
};

} // namespace Engine
