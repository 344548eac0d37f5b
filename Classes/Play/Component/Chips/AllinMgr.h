#pragma once

#include "Engine/Nodes/Sprite.h"

/// The burst over a seat that goes all-in.
class AllinMgr
{
public:
    /// A sprite for the caller to place and add. It removes itself when the burst is over.
    [[nodiscard]] Engine::Ref<Engine::Sprite> PlayAllinEffect();

private:
    std::vector<Engine::Ref<Engine::SpriteFrame>> m_frames;
};
