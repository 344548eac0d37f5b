#pragma once

#include "Engine/Graphics/Texture.h"

#include <map>
#include <string>

namespace Engine
{

/// Shares the textures of picture files by name. Whoever holds a texture keeps it when the cache drops it.
/// For the engine thread only.
class TextureCache
{
public:
    [[nodiscard]] static TextureCache& getInstance();

    /// Loads the picture unless it is cached. Null, and a line in the log, for a missing or damaged file.
    Ref<Texture> addImage(const std::string& file);
    [[nodiscard]] Texture* getTextureForKey(const std::string& file) const;
    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& file);
    void removeUnusedTextures();
    void removeAllTextures();

private:
    TextureCache() = default;

    std::map<std::string, Ref<Texture>> m_textures;
};

} // namespace Engine
