#pragma once

#include "Engine/Nodes/Sprite.h"

/// Builds large pictures from small ones. A missing picture leaves the node empty.
class BatchSpriteCreater
{
public:
    static constexpr int LEFT_HALF_TAG = 50001;
    static constexpr int RIGHT_HALF_TAG = 50002;

    /// Gives the node the size, anchors it at its lower left corner, covers it with whole tiles, and returns it.
    static Engine::Node* GetTileBackground(Engine::Node* node, const std::string& file, Engine::Size size);
    /// At the design size.
    static Engine::Node* GetTileBackground(Engine::Node* node, const std::string& file);

    /// Puts the picture and its mirror image side by side in the middle of the container, and returns that. A `split`
    /// of 0 has them meet edge to edge, and up to 1 they overlap more and more. A second call replaces the picture.
    static Engine::Sprite* GetMirrorSprite(Engine::Sprite* container, Engine::Size size, Engine::Point position,
                                           const std::string& file, float split);
    /// The container becomes twice as wide as the picture.
    static Engine::Sprite* GetMirrorSprite(Engine::Sprite* container, Engine::Point position, const std::string& file,
                                           float split);
    /// In a new container.
    [[nodiscard]] static Engine::Ref<Engine::Sprite> GetMirrorSprite(const std::string& file, float split);
};
