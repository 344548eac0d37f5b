/*
 * Draws part of a sprite's picture as one triangle fan. Each frame the percentage becomes an
 * outline in fractions of the picture, a rectangle or a sector, and every outline point then
 * yields both a position and a texture coordinate, so the picture is cut off and not squeezed. The
 * sprite only supplies the picture and is not added as a child.
 */
#include "Engine/Nodes/ProgressTimer.h"

#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
constexpr float FULL = 100;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// Where a ray from a point inside the unit square leaves it.
Point edgeOfSquare(Point from, Point direction)
{
    constexpr float PARALLEL = 1e-6F;
    // Longer than the diagonal of the square, so for a unit direction one of the sides below
    // always sets the reach.
    float reach = 2;
    if (std::abs(direction.x) > PARALLEL)
        reach = std::min(reach, ((direction.x > 0 ? 1.0F : 0.0F) - from.x) / direction.x);
    if (std::abs(direction.y) > PARALLEL)
        reach = std::min(reach, ((direction.y > 0 ? 1.0F : 0.0F) - from.y) / direction.y);
    return from + direction * reach;
}

/// The start of a stretch of the unit interval that is as near to centred on `middle` as fits.
float startAround(float middle, float length)
{
    // Length 0.3 starts at 0.35 around 0.5, but at 0 around 0. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp forbids.
    return std::clamp(middle - length / 2, 0.0F, std::max(1 - length, 0.0F));
}
} // namespace

Ref<ProgressTimer> ProgressTimer::create(const Ref<Sprite>& sprite)
{
    return sprite ? makeRef<ProgressTimer>(sprite) : nullptr;
}

ProgressTimer::ProgressTimer(Ref<Sprite> sprite) : m_sprite(std::move(sprite))
{
    // Copied once: later changes to the sprite's size, colour or opacity do not reach the timer's
    // own.
    Node::setContentSize(m_sprite->getContentSize());
    Node::setAnchorPoint({0.5, 0.5});
    Node::setColor(m_sprite->getColor());
    Node::setOpacity(m_sprite->getOpacity());
}

void ProgressTimer::setPercentage(float percentage)
{
    // Written so that NaN also ends up as 0.
    m_percentage = percentage > 0 ? std::min(percentage, FULL) : 0;
}

void ProgressTimer::draw(Renderer& renderer)
{
    if (m_percentage == 0 || !m_sprite->getTexture())
        return;
    const Rect rect = m_sprite->getPictureRect();
    std::vector<Vertex> fan;
    for (const Point fraction : m_type == Type::BAR ? outlineBar() : outlineSector())
        fan.push_back(
            {rect.origin + rect.size.pointAt(fraction), m_sprite->getTextureCoordinate(fraction), getVertexColor()});
    renderer.drawFan(m_sprite->getTexture(), m_sprite->getBlendFunc(), fan);
}

std::vector<Point> ProgressTimer::outlineBar() const
{
    // At 25 percent with rate (1, 0) and midpoint (0, 0.5), 0.75 is missing: the size is (0.25, 1)
    // and the bar covers the left quarter.
    const float missing = 1 - m_percentage / FULL;
    const Size size(1 - m_barChangeRate.x * missing, 1 - m_barChangeRate.y * missing);
    const Rect bar({startAround(m_midpoint.x, size.width), startAround(m_midpoint.y, size.height)}, size);
    return {bar.origin, {bar.getMaxX(), bar.getMinY()}, {bar.getMaxX(), bar.getMaxY()}, {bar.getMinX(), bar.getMaxY()}};
}

std::vector<Point> ProgressTimer::outlineSector() const
{
    // Worked out clockwise; the other direction is its mirror image.
    const auto mirrored = [this](Point point) { return m_reverse ? Point(1 - point.x, point.y) : point; };
    const Point centre = mirrored(m_midpoint);
    const float sweep = FULL_TURN * m_percentage / FULL;

    std::vector<Point> outline{centre, {centre.x, 1}};
    for (const Point corner : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)})
    {
        // With x before y, the angle runs clockwise from twelve o'clock. From the centre at 25
        // percent, the sweep is 90 degrees: corner (1, 1) at 45 is passed, the others are not, and
        // the fan closes at (1, 0.5).
        const float angle = std::atan2(corner.x - centre.x, corner.y - centre.y);
        if ((angle < 0 ? angle + FULL_TURN : angle) < sweep)
            outline.push_back(corner);
    }
    outline.push_back(edgeOfSquare(centre, {std::sin(sweep), std::cos(sweep)}));
    std::transform(outline.begin(), outline.end(), outline.begin(), mirrored);
    return outline;
}

} // namespace Engine
