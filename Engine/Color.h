#pragma once

#include <cstdint>

namespace Engine
{

inline constexpr std::uint8_t OPAQUE = 255;

struct Color3
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color4&) const = default;
    [[nodiscard]] constexpr Color3 rgb() const { return {r, g, b}; }
};

[[nodiscard]] constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha)
{
    return {color.r, color.g, color.b, alpha};
}

/// The colour scaled by its own alpha, the form in which textures and vertices hold colours.
[[nodiscard]] constexpr Color4 premultiplied(Color4 color)
{
    return {static_cast<std::uint8_t>((color.r * color.a + OPAQUE / 2) / OPAQUE),
            static_cast<std::uint8_t>((color.g * color.a + OPAQUE / 2) / OPAQUE),
            static_cast<std::uint8_t>((color.b * color.a + OPAQUE / 2) / OPAQUE), color.a};
}

namespace Colors
{
inline constexpr Color3 WHITE{255, 255, 255};
inline constexpr Color3 BLACK{0, 0, 0};
inline constexpr Color3 RED{255, 0, 0};
inline constexpr Color3 GREEN{0, 255, 0};
inline constexpr Color3 BLUE{0, 0, 255};
inline constexpr Color3 YELLOW{255, 255, 0};
inline constexpr Color3 GRAY{166, 166, 166};
} // namespace Colors

/// The values are OpenGL's.
enum class BlendFactor : std::uint16_t
{
    ZERO = 0,
    ONE = 1,
    SRC_ALPHA = 0x302,
    ONE_MINUS_SRC_ALPHA = 0x303,
    DST_ALPHA = 0x304,
};

/// How a node's premultiplied colours combine with what lies below. The default is ordinary "over".
struct BlendFunc
{
    BlendFactor source = BlendFactor::ONE;
    BlendFactor destination = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc&) const = default;
};

} // namespace Engine
