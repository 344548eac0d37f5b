#pragma once

#include "Engine/Nodes/Sprite.h"

namespace KxMobile
{

/// Recolours pictures pixel by pixel. Transparent pixels, and other sprites of the same picture, stay as they are.
class ChangeSpriteColor
{
public:
    // Null when the picture is missing.
    [[nodiscard]] static Engine::Ref<Engine::Sprite> CreateAddColorSprite(const std::string& file, int red, int green,
                                                                          int blue);
    /// `factor` scales the brightness.
    [[nodiscard]] static Engine::Ref<Engine::Sprite> CreateGraySprite(const std::string& file, float factor);

    /// Adds to each channel.
    static void ChangeColorOfSprite(Engine::Sprite* sprite, int red, int green, int blue);
    static void ChangeSpriteToGray(Engine::Sprite* sprite, float factor);
};

} // namespace KxMobile
