#pragma once

#include "Engine/Graphics/DrawList.h"

#include <map>

namespace Benchmarks
{

/// Draws a recorded frame's quads with nothing but OpenGL ES calls: one program, client-side vertices, and a draw call
/// per run of one texture, blend and clip. Textures of the same sizes stand in for the engine's, so that sampling
/// costs the same. For the thread whose context is current.
class BareDrawing
{
public:
    BareDrawing();
    BareDrawing(const BareDrawing&) = delete;
    BareDrawing& operator=(const BareDrawing&) = delete;
    ~BareDrawing();

    void Draw(const Engine::DrawList& list, const Engine::Rect& world, Engine::Size pixels);

private:
    unsigned TextureLike(Engine::Texture* texture);

    unsigned m_program = 0;
    int m_projection = -1;
    unsigned m_white = 0;
    /// The two triangles of every quad that one call can reach.
    unsigned m_quadIndices = 0;
    /// Holds the engine's texture, so that its address is not reused for another.
    std::map<Engine::Texture*, std::pair<Engine::Ref<Engine::Texture>, unsigned>> m_textures;
};

} // namespace Benchmarks
