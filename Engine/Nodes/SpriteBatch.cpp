/*
 * Loads the picture through the texture cache and makes a batch only when that yields a texture.
 */
#include "Engine/Nodes/SpriteBatch.h"

#include "Engine/Graphics/TextureCache.h"

namespace Engine
{

Ref<SpriteBatch> SpriteBatch::create(const std::string& file)
{
    const Ref<Texture> texture = TextureCache::getInstance().addImage(file);
    return texture ? makeRef<SpriteBatch>(texture) : nullptr;
}

} // namespace Engine
