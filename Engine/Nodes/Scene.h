#pragma once

#include "Engine/Nodes/Node.h"

namespace Engine
{

/// The root of what the director shows. It has the design size.
class Scene : public Node
{
public:
    [[nodiscard]] static Ref<Scene> create();

    Scene();
};

} // namespace Engine
