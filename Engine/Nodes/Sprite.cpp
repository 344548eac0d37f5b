/*
 * Keeps a texture, a rectangle in it and the packing that tells how the picture lies there, and
 * draws them as one quad. The factories that take a picture all go through a sprite frame and
 * setDisplayFrame, while setTexture and setTextureRect set the rectangle directly with plain
 * packing. At drawing time getPictureRect places the quad within the content rectangle, and
 * getTextureCoordinate finds the texture point for each corner.
 */
#include "Engine/Nodes/Sprite.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Services/Log.h"

namespace Engine
{

Ref<Sprite> Sprite::create()
{
    return makeRef<Sprite>();
}

Ref<Sprite> Sprite::create(const std::string& file)
{
    return createWithSpriteFrame(SpriteFrame::create(file));
}

Ref<Sprite> Sprite::create(const std::string& file, const Rect& rect)
{
    return createWithSpriteFrame(SpriteFrame::create(file, rect));
}

Ref<Sprite> Sprite::createWithTexture(const Ref<Texture>& texture)
{
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Ref<Sprite> Sprite::createWithTexture(const Ref<Texture>& texture, const Rect& rect)
{
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Ref<Sprite> Sprite::createWithSpriteFrame(const Ref<SpriteFrame>& frame)
{
    // The other factories pass their frame on unchecked and rely on this test to turn a missing
    // one into a null sprite.
    if (!frame)
        return nullptr;
    auto sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* const frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame)
        log("Missing sprite frame: %s", name.c_str());
    return createWithSpriteFrame(frame);
}

Sprite::Sprite()
{
    Node::setAnchorPoint({0.5, 0.5});
}

bool Sprite::initWithFile(const std::string& file)
{
    const Ref<Texture> texture = TextureCache::getInstance().addImage(file);
    if (texture)
        setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTexture(const Ref<Texture>& texture)
{
    m_texture = texture;
    m_pictureName = m_texture ? m_texture->getName() : std::string();
    if (m_texture)
        setTextureRect({{}, m_texture->getContentSize()});
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_rect = rect;
    // Resets the packing to unturned, without offset, so that nothing of an earlier frame's
    // packing distorts the new rectangle.
    m_packing = {rect.size, {}, false};
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(const Ref<SpriteFrame>& frame)
{
    if (!frame)
        return;
    // The fields are set one by one, as setTexture would replace the frame's rectangle and packing
    // with the whole texture's.
    m_texture = frame->getTexture();
    m_rect = frame->getRect();
    m_packing = frame->getPacking();
    m_pictureName = frame->getName();
    // The original size, not the rectangle's, becomes the content size, so a trimmed picture keeps
    // its full extent.
    setContentSize(m_packing.originalSize);
}

Ref<SpriteFrame> Sprite::getDisplayFrame() const
{
    if (!m_texture)
        return nullptr;
    return makeRef<SpriteFrame>(m_texture, m_rect, m_packing, m_pictureName);
}

// Needs a texture, which draw checks first. Fractions count up from the bottom left, texture
// points down from the top left. With a rectangle at (10, 20) of size 30 x 40, fraction (0, 0)
// gives (10, 60); if rotated, it gives (10, 20), and (1, 0) gives (10, 50), as across then runs
// down the texture.
Point Sprite::getTextureCoordinate(Point fraction) const
{
    const float across = (m_flipX ? 1 - fraction.x : fraction.x) * m_rect.size.width;
    const float up = (m_flipY ? 1 - fraction.y : fraction.y) * m_rect.size.height;
    const Point inTexture =
        m_rect.origin + (m_packing.rotated ? Point(up, across) : Point(across, m_rect.size.height - up));
    const Size whole = m_texture->getContentSize();
    return {inTexture.x / whole.width, inTexture.y / whole.height};
}

Rect Sprite::getPictureRect() const
{
    // The offset lies between the centres, so a flip only changes its sign. For an original size
    // of 100 x 80, a rectangle of 60 x 40 and offset (5, -10), the origin is (25, 10); flipped in
    // x, it is (15, 10).
    const Point offset(m_flipX ? -m_packing.offset.x : m_packing.offset.x,
                       m_flipY ? -m_packing.offset.y : m_packing.offset.y);
    return {m_packing.originalSize.getCenter() + offset - m_rect.size.getCenter(), m_rect.size};
}

void Sprite::draw(Renderer& renderer)
{
    if (!m_texture)
        return;
    const Rect rect = getPictureRect();
    const Color4 color = getVertexColor();
    const auto corner = [&](Point fraction) {
        return Vertex{rect.origin + rect.size.pointAt(fraction), getTextureCoordinate(fraction), color};
    };
    renderer.drawQuad(m_texture, m_blend, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

} // namespace Engine
