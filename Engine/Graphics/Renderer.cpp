/*
 * Turns shapes into quads of vertices in the target's coordinates and appends them to the DrawList
 * of the innermost open recording. Drawing depends on m_state, which beginRecording and push save
 * on m_saved and endRecording and pop bring back, so these calls must pair up in reverse order.
 * Single quads go through appendQuad, which drops what cannot be seen, while drawFan writes to the
 * list itself. Draw only while a recording is open, since the list is null otherwise.
 */
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
Renderer* activeRenderer = nullptr;

/// Whether the four corners all lie beyond one side of the bounds.
bool isOutside(const Point (&corners)[4], const Rect& bounds)
{
    enum Side : unsigned
    {
        LEFT = 1,
        RIGHT = 2,
        BELOW = 4,
        ABOVE = 8
    };
    // Each corner strikes out the sides it is not beyond. With bounds from 0 to 10 and corners at
    // x -5 and -1, LEFT survives. A quad that passes a corner of the bounds diagonally may share
    // no side and is kept, which loses nothing.
    unsigned common = LEFT | RIGHT | BELOW | ABOVE;
    for (const Point& corner : corners)
    {
        common &= (corner.x <= bounds.getMinX() ? LEFT : 0) | (corner.x >= bounds.getMaxX() ? RIGHT : 0) |
                  (corner.y <= bounds.getMinY() ? BELOW : 0) | (corner.y >= bounds.getMaxY() ? ABOVE : 0);
    }
    return common != 0;
}
} // namespace

Renderer& Renderer::getInstance()
{
    static auto* const renderer = new Renderer;
    return *renderer;
}

Renderer* Renderer::getActive()
{
    return activeRenderer;
}

void Renderer::beginRecording(DrawList& list, const Rect& bounds, float pixelsPerPoint)
{
    m_saved.push_back(m_state);
    m_state = {&list, {}, bounds, std::nullopt, pixelsPerPoint};
    activeRenderer = this;
}

void Renderer::endRecording()
{
    pop();
    // The state beneath the outermost recording has a null list, so ending a nested recording
    // leaves the renderer active and ending the outermost does not.
    activeRenderer = m_state.list ? this : nullptr;
}

void Renderer::push(const Transform& transform, const Rect* clip)
{
    m_saved.push_back(m_state);
    m_state.transform = transform.then(m_state.transform);
    // The clip is mapped with the new transform, thus into the target's coordinates, and cut by
    // the outer clip or the bounds, so nesting can only shrink it.
    if (clip)
        m_state.clip = m_state.transform.apply(*clip).intersection(m_state.clip.value_or(m_state.bounds));
}

void Renderer::pop()
{
    m_state = m_saved.back();
    m_saved.pop_back();
}

void Renderer::drawQuad(Texture* texture, BlendFunc blend, const Vertex (&corners)[4])
{
    Transform transform = m_state.transform;
    if (texture)
    {
        const Point offset = offsetToWholePixels(*texture, corners[3].position);
        transform.tx += offset.x;
        transform.ty += offset.y;
    }
    appendQuad(texture, blend, corners, transform);
}

void Renderer::drawRect(Texture* texture, const Rect& rect, const Rect& source, Color4 color)
{
    // Positions count upwards and texture rows downwards, so the lower corners take the source's
    // greatest y.
    appendQuad(texture, {},
               {{rect.origin, {source.getMinX(), source.getMaxY()}, color},
                {{rect.getMaxX(), rect.getMinY()}, {source.getMaxX(), source.getMaxY()}, color},
                {{rect.getMaxX(), rect.getMaxY()}, {source.getMaxX(), source.getMinY()}, color},
                {{rect.getMinX(), rect.getMaxY()}, source.origin, color}},
               m_state.transform);
}

void Renderer::drawFan(Texture* texture, BlendFunc blend, std::span<const Vertex> vertices)
{
    if (vertices.size() < 3)
        return;
    // Each quad holds two triangles of the fan; an odd last one repeats its last corner, and so draws nothing more.
    const auto place = [this](const Vertex& vertex) {
        return Vertex{m_state.transform.apply(vertex.position), vertex.textureCoordinate, vertex.color};
    };
    const std::size_t last = vertices.size() - 1;
    const Vertex hub = place(vertices[0]);
    // Five vertices give last = 4 and two quads, 0 1 2 3 and 0 3 4 4. The loop must fill exactly
    // the last / 2 quads asked for here.
    Vertex* out = m_state.list->append(texture, blend, m_state.clip, last / 2);
    for (std::size_t first = 1; first < last; first += 2)
    {
        *out++ = hub;
        *out++ = place(vertices[first]);
        *out++ = place(vertices[first + 1]);
        *out++ = place(vertices[std::min(first + 2, last)]);
    }
}

Point Renderer::offsetToWholePixels(const Texture& texture, Point corner) const
{
    const Transform& transform = m_state.transform;
    const float density = m_state.pixelsPerPoint;
    if (texture.getPixelsPerPoint() != density || std::abs(transform.a) != 1 || std::abs(transform.d) != 1)
        return {};
    // Ties go one way despite rounding errors, so that pictures laid edge to edge stay so.
    constexpr float ROUND_UP_FROM = 0.49F;
    const Point pixel = (transform.apply(corner) - m_state.bounds.origin) * density;
    // Fractions from about 0.49 go up: 10.3 gives floor(10.81) = 10, and 10.5 gives floor(11.01) =
    // 11. At two pixels per point the first is moved by -0.3 / 2 = -0.15 points.
    return (Point(std::floor(pixel.x + 1 - ROUND_UP_FROM), std::floor(pixel.y + 1 - ROUND_UP_FROM)) - pixel) / density;
}

void Renderer::appendQuad(Texture* texture, BlendFunc blend, const Vertex (&corners)[4], const Transform& transform)
{
    // Other blend functions may change the target even at alpha 0, so their quads are recorded.
    if (corners[0].color.a == 0 && blend == BlendFunc())
        return;
    const Point placed[] = {transform.apply(corners[0].position), transform.apply(corners[1].position),
                            transform.apply(corners[2].position), transform.apply(corners[3].position)};
    if (isOutside(placed, m_state.clip ? *m_state.clip : m_state.bounds))
        return;
    Vertex* out = m_state.list->append(texture, blend, m_state.clip, 1);
    for (std::size_t corner = 0; corner < std::size(placed); ++corner)
        *out++ = {placed[corner], corners[corner].textureCoordinate, corners[corner].color};
}

} // namespace Engine
