#pragma once

#include "Kit/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace Art
{
/// How a bone stands on its parent. What is left out stays as it was. Unlike in drawings, y grows upward.
struct Pose
{
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> rotation{}; ///< Degrees, clockwise.
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> opacity{}; ///< 0 to 255.
    std::optional<std::string> frame{};
};

struct Bone
{
    std::string name;
    Pose rest{};
    std::string parent{}; ///< An earlier bone, or none.
    int z = 0;
    Point pivot{0.5, 0.5}; ///< In fractions of the picture, from its lower left corner.
};

struct Key
{
    double time;
    Pose pose;
};

struct Track
{
    std::string bone;
    std::vector<Key> keys;
};

/// The game plays movements at half speed, so each lasts twice its `seconds`.
struct Movement
{
    std::string name;
    double seconds;
    std::vector<Track> tracks;
    bool loops = false;
};

struct Skeleton
{
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

/// The description file, as Engine::ArmatureData reads it.
std::string EncodeSkeleton(const std::string& name, const Skeleton& skeleton);
} // namespace Art
