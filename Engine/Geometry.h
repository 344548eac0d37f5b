#pragma once

namespace Engine
{

/// Takes any mix of integers and floating-point numbers, so that layout values need no casts or suffixes.
template <typename T>
concept Number = requires(T value)
{
    value * 1.0F;
};

/// A position or an offset in points. X runs to the right, y upwards.
struct Point
{
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    [[nodiscard]] float getLength() const;
    [[nodiscard]] float getDistance(Point other) const { return (*this - other).getLength(); }
};

struct Size
{
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and height.
    [[nodiscard]] constexpr Point pointAt(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    [[nodiscard]] constexpr Point getCenter() const { return {width / 2, height / 2}; }
};

struct Rect
{
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr Rect operator*(float factor) const { return {origin * factor, size * factor}; }
    constexpr Rect operator/(float divisor) const { return {origin / divisor, size / divisor}; }
    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height / 2; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Point getCenter() const { return {getMidX(), getMidY()}; }

    /// Edges count as inside.
    [[nodiscard]] bool containsPoint(Point point) const;
    [[nodiscard]] bool intersectsRect(const Rect& other) const;
    /// The common part; without one, a rectangle of no width or no height.
    [[nodiscard]] Rect intersection(const Rect& other) const;
};

/// Affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform
{
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    [[nodiscard]] Point apply(Point point) const;
    /// The bounding box of the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// This map followed by `outer`.
    [[nodiscard]] Transform then(const Transform& outer) const;
    /// A map that flattens the plane has no inverse; the result then sends every point far away, where nothing is hit.
    [[nodiscard]] Transform inverse() const;
};

[[nodiscard]] constexpr float toRadians(float degrees)
{
    constexpr float RADIANS_PER_DEGREE = 0.01745329252F;
    return degrees * RADIANS_PER_DEGREE;
}

} // namespace Engine
