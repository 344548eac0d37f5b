/*
 * Records where the head has been and draws the record as a textured ribbon. setPosition() only
 * stores the head; update() ages the points, drops the old ones and lays new ones; draw() builds a
 * quad between each pair of neighbours. Points are appended, so the trail runs from the oldest to
 * the newest.
 */
#include "Engine/Nodes/MotionStreak.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"

#include <algorithm>
#include <array>

namespace Engine
{

Ref<MotionStreak> MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                       const std::string& file)
{
    const Ref<Texture> texture = TextureCache::getInstance().addImage(file);
    if (!texture)
        return nullptr;
    auto streak = makeRef<MotionStreak>(fadeSeconds, minSegment, strokeWidth, texture);
    streak->setColor(color);
    return streak;
}

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Ref<Texture> texture)
    : m_fadeSeconds(fadeSeconds), m_minSegment(minSegment), m_strokeWidth(strokeWidth), m_texture(std::move(texture))
{
}

void MotionStreak::setPosition(Point position)
{
    // Node::setPosition() is not called, so the trail's points stay in the parent's space and do
    // not shift with the head.
    m_head = position;
    m_hasHead = true;
}

void MotionStreak::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float seconds)
{
    for (TrailPoint& point : m_trail)
        point.age += seconds;
    std::erase_if(m_trail, [this](const TrailPoint& point) { return point.age >= m_fadeSeconds; });
    // With a minimum of 5, a head 5 away lays nothing and one 6 away does. An empty trail takes
    // the head at once, even at rest.
    if (m_hasHead && (m_trail.empty() || m_trail.back().position.getDistance(m_head) > m_minSegment))
        m_trail.push_back({m_head});
}

void MotionStreak::draw(Renderer& renderer)
{
    // One point makes no ribbon, and the fade time is a divisor below.
    if (m_trail.size() < 2 || m_fadeSeconds <= 0)
        return;
    const std::size_t last = m_trail.size() - 1;
    // The picture lies with its width across the ribbon and its height along it.
    const auto edge = [&](std::size_t index, float side) {
        // The direction at a point runs from its neighbour before to its neighbour after; at the
        // ends the point stands in for the missing one.
        const Point along = m_trail[std::min(index + 1, last)].position - m_trail[index == 0 ? 0 : index - 1].position;
        const float length = along.getLength();
        // Along (4, 0) with a stroke of 6 gives (0, 6), hence 3 to either side. Points that
        // coincide give no width instead of a division by zero.
        const Point across = length > 0 ? Point(-along.y, along.x) * (m_strokeWidth / length) : Point();
        // At opacity 255, a point at a quarter of its time gets 191.
        const auto alpha = static_cast<std::uint8_t>(getOpacity() * (1 - m_trail[index].age / m_fadeSeconds));
        return Vertex{m_trail[index].position + across * (side - 0.5F),
                      {side, static_cast<float>(index) / static_cast<float>(last)},
                      premultiplied(withAlpha(getColor(), alpha))};
    };
    for (std::size_t index = 0; index < last; ++index)
        renderer.drawFan(m_texture, {},
                         std::array{edge(index, 0), edge(index, 1), edge(index + 1, 1), edge(index + 1, 0)});
}

} // namespace Engine
