#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Nodes/Sprite.h"

#include <functional>

namespace Engine
{

/// A picture that nodes can be drawn into, at any time: `begin(); node->visit(); end();` draws the node as it is at
/// that moment, with the picture's lower left corner as its parent's origin. The picture starts transparent, and is
/// shown centred on this node's position. The drawing is rasterised only when the result is first shown or read.
class RenderTexture : public Node
{
public:
    enum class Resolution
    {
        /// As many pixels per point as pictures have, so that the pixels read back make a texture of the same size.
        PICTURE,
        /// As many as the screen has, which keeps text sharp.
        SCREEN,
    };

    /// The size is in points. Null unless it is positive and at most Image::MAX_SIDE.
    [[nodiscard]] static Ref<RenderTexture> create(int width, int height, Resolution resolution = Resolution::PICTURE);

    void begin();
    void beginWithClear(Color4 color = {});
    void end();
    void clear(Color4 color = {});

    /// The child that shows the picture.
    [[nodiscard]] Sprite* getSprite() const { return m_sprite; }
    /// Reads the pixels back. This rasterises, and needs the OpenGL context.
    [[nodiscard]] Image readImage() const;
    /// A texture of the picture as it is now, changed by `filter`. Nothing is rasterised or filtered until a frame
    /// shows the result, so prefer this to readImage() for recolouring.
    [[nodiscard]] Ref<Texture> createFilteredTexture(std::function<void(Image&)> filter);

private:
    explicit RenderTexture(Ref<Texture> texture);

    [[nodiscard]] static Ref<Texture> createTarget(int pixelsWide, int pixelsHigh, float pixelsPerPoint);
    static void beginInto(Texture& target);
    static void endInto(Texture& target);

    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
    bool m_open = false;
};

} // namespace Engine
