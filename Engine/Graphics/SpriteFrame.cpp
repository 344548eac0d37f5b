/*
 * Makes frames for pictures that no sheet has packed, taking files through the TextureCache so
 * that frames of one file can share its texture; the overloads all end in the one that takes a
 * texture and a rectangle.
 */
#include "Engine/Graphics/SpriteFrame.h"

#include "Engine/Graphics/TextureCache.h"

namespace Engine
{

Ref<SpriteFrame> SpriteFrame::create(const std::string& file)
{
    return createWithTexture(TextureCache::getInstance().addImage(file));
}

Ref<SpriteFrame> SpriteFrame::create(const std::string& file, const Rect& rect)
{
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

Ref<SpriteFrame> SpriteFrame::createWithTexture(const Ref<Texture>& texture)
{
    return texture ? createWithTexture(texture, {{}, texture->getContentSize()}) : nullptr;
}

Ref<SpriteFrame> SpriteFrame::createWithTexture(const Ref<Texture>& texture, const Rect& rect)
{
    // Nothing was trimmed, so the original size is the rectangle's own, with no offset and no
    // turn.
    return texture ? makeRef<SpriteFrame>(texture, rect, Packing{rect.size, {}, false}, texture->getName()) : nullptr;
}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& rect, const Packing& packing, std::string name)
    : m_texture(std::move(texture)), m_rect(rect), m_packing(packing), m_name(std::move(name))
{
}

} // namespace Engine
