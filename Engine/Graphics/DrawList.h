#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Graphics/Texture.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Engine
{

struct Vertex
{
    Point position;
    /// As fractions of the texture, from its top left.
    Point textureCoordinate;
    /// Premultiplied.
    Color4 color;
};

/// Recorded drawing: quads in the coordinates of their target, in runs that one draw call each can rasterise. A quad of
/// corners 0, 1, 2 and 3 is the triangles 0, 1, 2 and 0, 2, 3, so that one fixed list of indices serves every quad.
class DrawList
{
public:
    static constexpr std::size_t CORNERS = 4;

    struct Batch
    {
        /// Null for plain colour.
        Ref<Texture> texture;
        BlendFunc blend;
        std::optional<Rect> clip;
        std::size_t quadCount = 0;
    };

    /// Returns room for the corners of `count` more quads, good until the next call.
    [[nodiscard]] Vertex* append(Texture* texture, BlendFunc blend, const std::optional<Rect>& clip, std::size_t count);
    /// Drops what is recorded; with a colour, the target will first be filled with it.
    void restart(std::optional<Color4> clearColor);

    [[nodiscard]] const std::optional<Color4>& getClearColor() const { return m_clearColor; }
    [[nodiscard]] const std::vector<Batch>& getBatches() const { return m_batches; }
    [[nodiscard]] std::span<const Vertex> getVertices() const { return {m_vertices.data(), m_vertexCount}; }

private:
    std::optional<Color4> m_clearColor;
    std::vector<Batch> m_batches;
    /// Only ever grows, so that a frame allocates and initialises nothing.
    std::vector<Vertex> m_vertices;
    std::size_t m_vertexCount = 0;
};

} // namespace Engine
