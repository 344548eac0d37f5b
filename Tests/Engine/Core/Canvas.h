#pragma once

#include "Tests/Support/Engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace Engine
{

inline constexpr Color4 BLACK = withAlpha(Colors::BLACK, OPAQUE);
inline constexpr Color4 WHITE = withAlpha(Colors::WHITE, OPAQUE);
inline constexpr Color4 RED = withAlpha(Colors::RED, OPAQUE);
inline constexpr Color4 GREEN = withAlpha(Colors::GREEN, OPAQUE);
inline constexpr Color4 BLUE = withAlpha(Colors::BLUE, OPAQUE);

MATCHER_P3(IsAbout, red, green, blue, "")
{
    constexpr int TOLERANCE = 2;
    return std::abs(arg.r - red) <= TOLERANCE && std::abs(arg.g - green) <= TOLERANCE &&
           std::abs(arg.b - blue) <= TOLERANCE;
}

/// For tests that read pixels. "quarters.png" is 40 x 40: red and green above, blue and white below.
class Canvas : public Testing::EngineFixture
{
public:
    static constexpr Point SPOT{200, 200};

    Canvas()
    {
        Image image(40, 40);
        for (int y = 0; y < 40; ++y)
        {
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, y < 20 ? (x < 20 ? RED : GREEN) : (x < 20 ? BLUE : WHITE));
        }
        WritePicture("quarters.png", image);
    }

    /// The initials of the colours on the diagonals through SPOT, in reading order: "RGBW" for the upright picture.
    /// Black is '.', anything else '?'.
    std::string Quarters(float reach = 10)
    {
        const Image capture = Capture();
        std::string initials;
        for (const Point corner : {Point(-1, 1), Point(1, 1), Point(-1, -1), Point(1, -1)})
        {
            const Color4 palette[] = {RED, GREEN, BLUE, WHITE, BLACK};
            const Color4 pixel = PixelAt(capture, SPOT + corner * reach);
            initials += "RGBW.?"[std::find(std::begin(palette), std::end(palette), pixel) - std::begin(palette)];
        }
        return initials;
    }
};

} // namespace Engine
