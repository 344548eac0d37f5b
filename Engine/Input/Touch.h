#pragma once

#include "Engine/Geometry.h"

namespace Engine
{

/// One finger on the screen. Locations are in world points.
struct Touch
{
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    [[nodiscard]] Point getDelta() const { return location - previousLocation; }
};

} // namespace Engine
