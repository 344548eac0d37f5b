#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace Art
{
/// Lets whole and fractional numbers be mixed in braces.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

struct Point
{
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(px), y(py) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }

    /// The point `distance` away. Angles run clockwise, and 0 is straight up.
    [[nodiscard]] Point Toward(double degrees, double distance) const
    {
        return {x + std::sin(Radians(degrees)) * distance, y - std::cos(Radians(degrees)) * distance};
    }
};

/// The size of a picture, in whole pixels.
struct Size
{
    int w = 0;
    int h = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height) : w(static_cast<int>(width)), h(static_cast<int>(height)) {}
};

/// A picture of this size, centred, fills any screen from 4:3 to 2:1.
inline constexpr Size BACKDROP{1280, 768};

struct Rect
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto width, Number auto height)
        : x(left), y(top), w(width), h(height)
    {
    }

    static constexpr Rect Around(Point centre, double width, double height)
    {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    static constexpr Rect Around(Point centre, double side) { return Around(centre, side, side); }

    [[nodiscard]] constexpr double Right() const { return x + w; }
    [[nodiscard]] constexpr double Bottom() const { return y + h; }
    [[nodiscard]] constexpr double ShortSide() const { return std::min(w, h); }
    /// The point at fractions of the width and the height.
    [[nodiscard]] constexpr Point At(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
    [[nodiscard]] constexpr Point Centre() const { return At(0.5, 0.5); }
    /// The rectangle given in fractions of this one.
    [[nodiscard]] constexpr Rect Sub(double fx, double fy, double fw, double fh) const
    {
        return {x + w * fx, y + h * fy, w * fw, h * fh};
    }
    [[nodiscard]] constexpr Rect Inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    [[nodiscard]] constexpr Rect Inset(double margin) const { return Inset(margin, margin); }
    [[nodiscard]] constexpr Rect Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    [[nodiscard]] constexpr Rect Scaled(double factor) const { return Around(Centre(), w * factor, h * factor); }
    /// The largest centred square.
    [[nodiscard]] constexpr Rect Square() const { return Around(Centre(), ShortSide()); }
};
} // namespace Art
