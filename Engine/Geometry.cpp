/*
 * Plane geometry on plain values, with no shared state: rectangle tests, and affine maps that can
 * be applied, chained and undone.
 */
#include "Engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

float Point::getLength() const
{
    return std::hypot(x, y);
}

bool Rect::containsPoint(Point point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const
{
    return getMinX() <= other.getMaxX() && other.getMinX() <= getMaxX() && getMinY() <= other.getMaxY() &&
           other.getMinY() <= getMaxY();
}

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(getMinX(), other.getMinX());
    const float bottom = std::max(getMinY(), other.getMinY());
    const float right = std::min(getMaxX(), other.getMaxX());
    const float top = std::min(getMaxY(), other.getMaxY());
    // Clamping covers rectangles that lie apart: spans 0 to 2 and 5 to 6 give left 5 and right 2,
    // hence width 0, not -3.
    return {left, bottom, std::max(right - left, 0.0F), std::max(top - bottom, 0.0F)};
}

Point Transform::apply(Point point) const
{
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Transform::apply(const Rect& rect) const
{
    // The centre maps to the centre of the box, and absolute values keep its sides positive under
    // turning and mirroring. A quarter turn (0, 1, -1, 0) makes a 4 x 2 rectangle 2 x 4.
    const Point centre = apply(rect.getCenter());
    const float width = std::abs(a * rect.size.width) + std::abs(c * rect.size.height);
    const float height = std::abs(b * rect.size.width) + std::abs(d * rect.size.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::then(const Transform& outer) const
{
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            tx * outer.a + ty * outer.c + outer.tx,
            tx * outer.b + ty * outer.d + outer.ty};
}

Transform Transform::inverse() const
{
    constexpr float FAR_AWAY = -1e9F;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    // The offset is undone as well: scale 2 with tx 10 has determinant 4, which gives a = 0.5 and
    // tx = -5, so 10 goes back to 0.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace Engine
