#pragma once

#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Nodes/Node.h"

#include <string>

namespace Engine
{

/// Shows a texture, or a part of one, tinted by the node's colour. Rectangles are in points from the texture's top
/// left.
class Sprite : public Node
{
public:
    /// Shows nothing and has no size.
    [[nodiscard]] static Ref<Sprite> create();
    // These give null when the picture or frame is missing.
    [[nodiscard]] static Ref<Sprite> create(const std::string& file);
    [[nodiscard]] static Ref<Sprite> create(const std::string& file, const Rect& rect);
    [[nodiscard]] static Ref<Sprite> createWithTexture(const Ref<Texture>& texture);
    [[nodiscard]] static Ref<Sprite> createWithTexture(const Ref<Texture>& texture, const Rect& rect);
    [[nodiscard]] static Ref<Sprite> createWithSpriteFrame(const Ref<SpriteFrame>& frame);
    [[nodiscard]] static Ref<Sprite> createWithSpriteFrameName(const std::string& name);

    Sprite();

    /// Shows the whole picture and takes its size. False, and no change, when it is missing.
    bool initWithFile(const std::string& file);
    /// Shows the whole texture and takes its size. Null shows nothing and leaves the size.
    void setTexture(const Ref<Texture>& texture);
    [[nodiscard]] Texture* getTexture() const { return m_texture; }
    /// Also sets the content size. Setting the content size alone does not stretch the picture.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return m_rect; }
    /// Null changes nothing.
    void setDisplayFrame(const Ref<SpriteFrame>& frame);
    /// Null without a texture.
    [[nodiscard]] Ref<SpriteFrame> getDisplayFrame() const;
    /// The name of the file or frame on show.
    [[nodiscard]] const std::string& getPictureName() const { return m_pictureName; }

    /// Mirrors the picture in place; children are not affected.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    [[nodiscard]] bool isFlipX() const { return m_flipX; }
    [[nodiscard]] bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_blend; }

    /// Where in the texture, as fractions of it, lies the point at the given fractions of the shown picture.
    [[nodiscard]] Point getTextureCoordinate(Point fraction) const;
    /// The part of the content rectangle that the picture covers.
    [[nodiscard]] Rect getPictureRect() const;

protected:
    void draw(Renderer& renderer) override;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    SpriteFrame::Packing m_packing;
    std::string m_pictureName;
    BlendFunc m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace Engine
