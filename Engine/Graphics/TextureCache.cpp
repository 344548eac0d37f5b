/*
 * Keeps one counted reference to each picture file's texture under the name it was asked for by,
 * so that asking again gives the same texture. The remove methods drop only the cache's own
 * reference.
 */
#include "Engine/Graphics/TextureCache.h"

namespace Engine
{

TextureCache& TextureCache::getInstance()
{
    static auto* const cache = new TextureCache;
    return *cache;
}

Ref<Texture> TextureCache::addImage(const std::string& file)
{
    if (Texture* const cached = getTextureForKey(file))
        return cached;
    Ref<Texture> texture = Texture::createWithFile(file);
    // A failure is not remembered, so the next request tries the file again.
    if (texture)
        m_textures.emplace(file, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const
{
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(const Texture* texture)
{
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& file)
{
    m_textures.erase(file);
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 means that nobody but the cache holds the texture.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures()
{
    m_textures.clear();
}

} // namespace Engine
