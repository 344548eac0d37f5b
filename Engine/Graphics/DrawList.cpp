/*
 * Records quads into one vertex array, cut into runs of equal state. Only the last run is ever
 * extended, because joining an earlier one would change the drawing order. Restarting resets the
 * count but keeps the array's memory.
 */
#include "Engine/Graphics/DrawList.h"

namespace Engine
{

Vertex* DrawList::append(Texture* texture, BlendFunc blend, const std::optional<Rect>& clip, std::size_t count)
{
    const Batch* const last = m_batches.empty() ? nullptr : &m_batches.back();
    if (!last || last->texture != texture || last->blend != blend || last->clip != clip)
        m_batches.push_back({texture, blend, clip});
    m_batches.back().quadCount += count;

    const std::size_t first = std::exchange(m_vertexCount, m_vertexCount + count * CORNERS);
    if (m_vertices.size() < m_vertexCount)
        m_vertices.resize(m_vertexCount);
    // Taken after the resize, which may move the array.
    return m_vertices.data() + first;
}

void DrawList::restart(std::optional<Color4> clearColor)
{
    m_clearColor = clearColor;
    m_batches.clear();
    m_vertexCount = 0;
}

} // namespace Engine
