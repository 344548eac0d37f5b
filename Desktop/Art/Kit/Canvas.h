#pragma once

#include "Kit/Palette.h"
#include "Kit/Shape.h"
#include "Kit/Words.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Art
{
enum class Align
{
    LEFT,
    CENTRE,
    RIGHT
};
enum class Typeface
{
    BOLD,
    REGULAR,
    SERIF
};

struct TextStyle
{
    double size = 28; ///< The most it may be: text shrinks until it fits its box.
    Paint fill = CREAM;
    double outline = 0;
    Colour outlineColour = INK;
    Align align = Align::CENTRE;
    Typeface face = Typeface::BOLD;
    bool wrap = false; ///< Break lines at the box's width, besides at '\n'.
};

/// A picture being drawn. It starts transparent, and Words are drawn in its language.
class Canvas
{
public:
    using Steps = std::function<void()>;

    explicit Canvas(Size size, Language language = Language::EN);
    Canvas(Canvas&&) noexcept;
    ~Canvas();

    [[nodiscard]] Size GetSize() const { return m_size; }
    [[nodiscard]] Rect Bounds() const { return {0, 0, m_size.w, m_size.h}; }
    [[nodiscard]] Point Centre() const { return Bounds().Centre(); }
    [[nodiscard]] Language GetLanguage() const { return m_language; }

    void Fill(const Shape& shape, const Paint& paint);
    /// Lines have round ends and corners, and lie half inside the shape and half outside.
    void Stroke(const Shape& shape, const Paint& paint, double width);
    /// The shape with an edge that fades out over `spread` pixels: a halo, or in black a shadow.
    void Glow(const Shape& shape, Colour colour, double spread);
    /// Makes the shape transparent again.
    void Erase(const Shape& shape);
    void Stamp(const Canvas& picture, Point topLeft);

    /// Draws the text, centred vertically in `box`.
    void Text(const Words& words, Rect box, const TextStyle& style = {});
    [[nodiscard]] double TextWidth(const Words& words, const TextStyle& style) const;

    void Clipped(const Shape& shape, const Steps& steps);
    void Faded(double opacity, const Steps& steps);
    /// Clockwise.
    void Rotated(Point pivot, double degrees, const Steps& steps);
    /// A negative factor mirrors.
    void Scaled(Point pivot, double factorX, double factorY, const Steps& steps);

    /// One row of pixels as 0xAARRGGBB, the colours multiplied by their alpha.
    [[nodiscard]] const std::uint32_t* Row(int y) const;

private:
    struct Surface;

    Size m_size;
    Language m_language;
    std::unique_ptr<Surface> m_surface;
};

/// Draws one picture.
using Drawing = std::function<void(Canvas&)>;
} // namespace Art
