/*
 * Defines the colours and the paints made from them. Named colours come from Rgb, and variants are
 * derived by mixing toward another colour, white or black. A Paint holds the colours as stops
 * together with the direction in which they run. The helpers at the end build the common
 * gradients, so that surfaces look lit in the same way.
 */
#pragma once

#include <vector>

namespace Art
{
/// Channels run from 0 to 1.
struct Colour
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // A `share` of 0 keeps this colour and 1 gives the other; nothing is clamped. A channel of 0.2
    // made lighter by 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6. Alpha stays that of this colour, so a
    // see-through colour remains so when mixed.
    [[nodiscard]] constexpr Colour Mixed(Colour other, double share) const
    {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    [[nodiscard]] constexpr Colour Lighter(double share) const { return Mixed({1, 1, 1}, share); }
    [[nodiscard]] constexpr Colour Darker(double share) const { return Mixed({0, 0, 0}, share); }
    [[nodiscard]] constexpr Colour Alpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Colour Rgb(unsigned hex)
{
    // 0x2E9E4A gives red 0x2E, or 46 / 255, about 0.18. Alpha is left at its default of 1.
    return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// Surfaces.
inline constexpr Colour FELT = Rgb(0x1B7A4B);
inline constexpr Colour FELT_DARK = Rgb(0x0C3D29);
inline constexpr Colour NIGHT = Rgb(0x071A14);
inline constexpr Colour WOOD = Rgb(0x74421F);
inline constexpr Colour WOOD_DARK = Rgb(0x3A1E0D);
inline constexpr Colour CREAM = Rgb(0xFBF3DC);

// Trim and lettering.
inline constexpr Colour GOLD = Rgb(0xEBB93F);
inline constexpr Colour GOLD_LIGHT = Rgb(0xFFEDA8);
inline constexpr Colour GOLD_DARK = Rgb(0x9A6714);
inline constexpr Colour SILVER = Rgb(0xC3CAD2);
inline constexpr Colour COPPER = Rgb(0xC8763C);
inline constexpr Colour INK = Rgb(0x1E1710);
inline constexpr Colour WHITE = Rgb(0xFFFFFF);
inline constexpr Colour BLACK = Rgb(0x000000);
inline constexpr Colour CLEAR = BLACK.Alpha(0);

// Accents. On buttons, green goes ahead, red refuses, blue is neutral and orange spends.
inline constexpr Colour GREEN = Rgb(0x2E9E4A);
inline constexpr Colour RED = Rgb(0xC62F35);
inline constexpr Colour BLUE = Rgb(0x2A72BE);
inline constexpr Colour ORANGE = Rgb(0xE0841C);
inline constexpr Colour PURPLE = Rgb(0x7A45B0);
inline constexpr Colour TEAL = Rgb(0x28959C);
inline constexpr Colour GREY = Rgb(0x737B78);

/// A flat colour, or evenly spaced colours stretched over whatever is painted.
struct Paint
{
    enum class Kind
    {
        VERTICAL,
        HORIZONTAL,
        RADIAL
    };

    // Not explicit, so that a plain Colour can be passed wherever a Paint is expected.
    Paint(Colour colour) : stops{colour} {}
    Paint(Kind gradient, std::vector<Colour> colours) : kind(gradient), stops(std::move(colours)) {}

    Kind kind = Kind::VERTICAL;
    std::vector<Colour> stops;
};

/// Top to bottom.
inline Paint Vertical(auto... colours)
{
    return {Paint::Kind::VERTICAL, {colours...}};
}

/// Left to right.
inline Paint Horizontal(auto... colours)
{
    return {Paint::Kind::HORIZONTAL, {colours...}};
}

/// Centre to edge.
inline Paint Radial(auto... colours)
{
    return {Paint::Kind::RADIAL, {colours...}};
}

/// The colour as if lit from above.
inline Paint Shaded(Colour colour)
{
    return Vertical(colour.Lighter(0.22), colour, colour.Darker(0.3));
}

inline Paint Gilt()
{
    return Vertical(GOLD_LIGHT, GOLD.Mixed(GOLD_LIGHT, 0.35), GOLD.Mixed(GOLD_DARK, 0.4));
}
} // namespace Art
