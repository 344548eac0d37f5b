#pragma once

#include "Engine/Graphics/Texture.h"

#include <string>

namespace Engine
{

/// A part of a texture. All measures are in points; a texture's rectangles count from its top left corner.
class SpriteFrame : public Object
{
public:
    /// How a sheet has packed a picture.
    struct Packing
    {
        /// The size before the transparent margins were trimmed.
        Size originalSize;
        /// From the centre of the untrimmed picture to the centre of what is left.
        Point offset;
        /// Stored a quarter turn clockwise; the rectangle still gives the upright size.
        bool rotated = false;
    };

    // All give null without a texture.
    [[nodiscard]] static Ref<SpriteFrame> create(const std::string& file);
    [[nodiscard]] static Ref<SpriteFrame> create(const std::string& file, const Rect& rect);
    [[nodiscard]] static Ref<SpriteFrame> createWithTexture(const Ref<Texture>& texture);
    [[nodiscard]] static Ref<SpriteFrame> createWithTexture(const Ref<Texture>& texture, const Rect& rect);

    SpriteFrame(Ref<Texture> texture, const Rect& rect, const Packing& packing, std::string name);

    [[nodiscard]] Texture* getTexture() const { return m_texture; }
    [[nodiscard]] const Rect& getRect() const { return m_rect; }
    [[nodiscard]] const Packing& getPacking() const { return m_packing; }
    [[nodiscard]] Size getOriginalSize() const { return m_packing.originalSize; }
    /// The name in its sheet, or else the texture's.
    [[nodiscard]] const std::string& getName() const { return m_name; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Packing m_packing;
    std::string m_name;
};

} // namespace Engine
