#pragma once

#include "Engine/Nodes/Sprite.h"

#include <functional>

/// Turns cards face up. It holds each card's back while it turns; the face belongs to the caller.
class TurnCardMgr : public Engine::Node
{
public:
    /// The face of a card, by its frame number less one.
    [[nodiscard]] static Engine::Ref<Engine::Sprite> CreateFace(int frameIndex);
    [[nodiscard]] static Engine::Ref<Engine::SpriteFrame> GetSpriteFrame(int frameIndex);

    /// Returns the face, which starts to turn once the caller has added it to the scene.
    [[nodiscard]] Engine::Ref<Engine::Sprite> PlayTurnCard(int slot, float scale, Engine::Point position,
                                                           int frameIndex, float delay,
                                                           const std::function<void(int slot)>& onTurned);
};
