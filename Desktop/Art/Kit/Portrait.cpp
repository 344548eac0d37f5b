/*
 * Draws a head and shoulders whose colours depend only on a number and on whether a woman is
 * wanted, so the same input gives the same picture. The parts are written in a unit square, placed
 * in a square box and painted from back to front, each covering some of the one before.
 */
#include "Kit/Icons.h"

namespace Art
{
namespace
{
// The lists differ in length, so that neighbouring numbers differ in everything.
constexpr std::array SKINS{Rgb(0xF6D2B0), Rgb(0xE3B083), Rgb(0xB97F56)};
constexpr std::array HAIRS{Rgb(0x2A1E19), Rgb(0x7A4420), Rgb(0xD6A544), Rgb(0x9E3B22), Rgb(0x55565E)};
constexpr std::array CLOTHES{RED, INK.Lighter(0.12), PURPLE, BLUE.Darker(0.3)};
constexpr std::array GROUNDS{TEAL, ORANGE, BLUE, GREEN, GOLD_DARK, GREY, COPPER};

template <size_t N>
Colour Pick(const std::array<Colour, N>& colours, int number)
{
    // Wraps round the list: with three skins, both 4 and -4 give entry 1.
    return colours.at(static_cast<size_t>(std::abs(number)) % N);
}
} // namespace

void Portrait(Canvas& canvas, Rect rect, int number, bool woman)
{
    const Colour skin = Pick(SKINS, number);
    const Colour hair = Pick(HAIRS, number);
    // The step of 3 in a list of seven gives a man and a woman with the same number different
    // grounds: for 0, teal and green.
    const Colour ground = Pick(GROUNDS, woman ? number + 3 : number);
    // The box rests on the bottom edge; in a rectangle 100 wide and 140 high, the top 40 show only
    // ground.
    const Rect box{rect.Square().x, rect.Bottom() - rect.ShortSide(), rect.ShortSide(), rect.ShortSide()};
    const auto fill = [&](const Shape& shape, const Paint& paint) { canvas.Fill(shape.Into(box), paint); };

    canvas.Clipped(rect, [&] {
        canvas.Fill(rect, Vertical(ground.Lighter(0.45), ground));
        fill(woman ? Rounded({0.22, 0.12, 0.56, 0.68}, 0.27) : Ellipse({0.27, 0.12, 0.46, 0.44}), hair.Darker(0.15));
        // Reaches down to 1.34, beyond the box, so the clip leaves just the shoulders.
        fill(Ellipse({0.1, 0.74, 0.8, 0.6}), Shaded(Pick(CLOTHES, number)));
        if (!woman)
            fill(Polygon({{0.37, 0.75}, {0.63, 0.75}, {0.5, 1.02}}), WHITE);
        fill(Rounded({0.42, 0.58, 0.16, woman ? 0.27 : 0.22}, 0.08), skin.Darker(0.12));
        fill(Ellipse({0.3, 0.2, 0.4, 0.49}), skin);
        fill(Shape()
                 .MoveTo({0.28, 0.44})
                 .CurveTo({0.22, 0.05}, {0.78, 0.05}, {0.72, 0.44})
                 .CurveTo({0.68, 0.36}, {0.64, 0.32}, {0.6, 0.27})
                 .CurveTo({0.5, 0.35}, {0.34, woman ? 0.38 : 0.28}, {0.28, 0.44}),
             hair);
        for (const double x : {0.42, 0.58})
            fill(Ellipse(Rect::Around({x, 0.45}, 0.045, 0.06)), INK);
        // From 135 to 225 degrees the arc passes straight down at 180, which makes a smile.
        canvas.Stroke(Arc({0.5, 0.51}, 0.085, 135, 225).Into(box), woman ? RED : skin.Darker(0.5), box.w * 0.022);
    });
}
} // namespace Art
