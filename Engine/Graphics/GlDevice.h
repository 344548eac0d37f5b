#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Image.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine
{

/// Rasterises recorded drawing with OpenGL ES 2, in the current context, which must be the same one every time.
/// For the engine thread only.
class GlDevice
{
public:
    /// Totals since the program started.
    struct Statistics
    {
        std::size_t drawCalls = 0;
        std::size_t textureUploads = 0;
    };

    [[nodiscard]] static GlDevice& getInstance();

    /// For a platform that makes its context on demand: called once, before the first OpenGL call.
    void setContextMaker(std::function<void()> maker) { m_contextMaker = std::move(maker); }

    /// Draws into the bound framebuffer, which is `pixels` large and shows the rectangle `world`.
    void drawToScreen(const DrawList& list, const Rect& world, Size pixels);
    /// Brings the texture's pixels up to date: uploads them, or rasterises what was drawn into it.
    void realise(Texture& texture);
    [[nodiscard]] Image readPixels(Texture& texture);
    /// The texture is deleted with the next drawing, when a context is sure to be current.
    void discard(unsigned glName) { m_discarded.push_back(glName); }

    [[nodiscard]] const Statistics& getStatistics() const { return m_statistics; }

private:
    struct Target;

    GlDevice() = default;

    void prepare();
    void upload(Texture& texture);
    void realiseTextures(const DrawList& list);
    void rasterise(const DrawList& list, const Target& target);
    /// How many times wider and higher than the target the viewport can be made.
    [[nodiscard]] int getViewportSpread(Size pixels) const;

    std::function<void()> m_contextMaker;
    unsigned m_program = 0;
    int m_projectionUniform = 0;
    unsigned m_framebuffer = 0;
    unsigned m_white = 0;
    std::array<int, 2> m_maxViewport{};
    /// Element buffer that turns each four corners into two triangles.
    unsigned m_quadIndices = 0;
    std::vector<unsigned> m_discarded;
    Statistics m_statistics;
};

} // namespace Engine
