#pragma once

#include "Engine/Graphics/DrawList.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Engine
{

/// Records what nodes draw, for the screen or for a texture, joining consecutive shapes of one texture, blend function
/// and clip into one draw call. It makes no OpenGL call itself. For the engine thread only.
class Renderer
{
public:
    [[nodiscard]] static Renderer& getInstance();
    /// The renderer while a recording is open, else null.
    [[nodiscard]] static Renderer* getActive();

    /// Recordings nest. Each starts with no transform and no clip; shapes wholly outside `bounds` are dropped.
    /// Given the target's pixels per point, quads that map their texture onto it one to one are moved onto whole
    /// pixels, which keeps text sharp.
    void beginRecording(DrawList& list, const Rect& bounds, float pixelsPerPoint = 0);
    void endRecording();

    /// Until the matching pop, shapes are given in coordinates that `transform` maps to the present ones, and are
    /// confined to the bounding box of `clip`, if there is one, in those new coordinates.
    void push(const Transform& transform, const Rect* clip);
    void pop();

    /// The corners run anticlockwise from the lower left and share one colour. A null texture draws plain colour.
    void drawQuad(Texture* texture, BlendFunc blend, const Vertex (&corners)[4]);
    /// `source` is in fractions of the texture, from its top left.
    void drawRect(Texture* texture, const Rect& rect, const Rect& source, Color4 color);
    void drawFan(Texture* texture, BlendFunc blend, std::span<const Vertex> vertices);

private:
    struct State
    {
        DrawList* list = nullptr;
        Transform transform;
        Rect bounds;
        std::optional<Rect> clip;
        float pixelsPerPoint = 0;
    };

    Renderer() = default;

    [[nodiscard]] Point offsetToWholePixels(const Texture& texture, Point corner) const;
    void appendQuad(Texture* texture, BlendFunc blend, const Vertex (&corners)[4], const Transform& transform);

    State m_state;
    std::vector<State> m_saved;
};

} // namespace Engine
