#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Nodes/Node.h"

#include <string>

namespace Engine
{

/// A parent for many sprites of one picture. It holds the texture for them; as the renderer joins consecutive sprites
/// of one texture, they cost one draw call.
class SpriteBatch : public Node
{
public:
    /// Null when the picture is missing.
    [[nodiscard]] static Ref<SpriteBatch> create(const std::string& file);

    explicit SpriteBatch(Ref<Texture> texture) : m_texture(std::move(texture)) {}

    [[nodiscard]] Texture* getTexture() const { return m_texture; }

private:
    Ref<Texture> m_texture;
};

} // namespace Engine
