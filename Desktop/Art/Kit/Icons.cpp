/*
 * Draws the icons as layers of simple shapes, the later ones covering parts of the earlier, so the
 * order of the calls shapes the result. Coordinates are fractions of a unit square, which Sketch
 * maps to the largest centred square of the box. The icons of things build on Sketch directly, and
 * some reuse others, such as the coins in the pile and the open chest. The arrows and the other
 * line signs go through Sign, which gives them a common edge and thickness.
 */
#include "Kit/Icons.h"

#include "Kit/Widgets.h"

namespace Art::Icon
{
namespace
{
/// Draws shapes given in the unit square into an icon's box.
class Sketch
{
public:
    // A box of 200 x 100 at the origin gives the square from x = 50 to 150, so icons are centred
    // and not stretched.
    Sketch(Canvas& canvas, Rect box) : m_canvas(canvas), m_box(box.Square()) {}

    [[nodiscard]] Rect Sub(double x, double y, double w, double h) const { return m_box.Sub(x, y, w, h); }
    void Fill(const Shape& shape, const Paint& paint) const { m_canvas.Fill(shape.Into(m_box), paint); }
    void Stroke(const Shape& shape, const Paint& paint, double width) const
    {
        // Widths are fractions too: 0.05 in a square of 100 is 5 pixels.
        m_canvas.Stroke(shape.Into(m_box), paint, width * m_box.w);
    }
    void Solid(const Shape& shape, const Paint& paint, Colour edge = WOOD_DARK) const
    {
        // The edge goes first, so that the fill hides whatever part of it lies inside the shape.
        Stroke(shape, edge, 0.05);
        Fill(shape, paint);
    }

private:
    Canvas& m_canvas;
    Rect m_box;
};

// Draws an arrow that points up and turns it. The box and its square share a centre, so the arrow
// turns in place in a box of any proportions.
void Arrow(Canvas& canvas, Rect box, double degrees)
{
    canvas.Rotated(box.Centre(), degrees, [&] {
        Sign(canvas, box, Line({{0.2, 0.45}, {0.5, 0.15}, {0.8, 0.45}}).Add(Line({{0.5, 0.17}, {0.5, 0.86}})));
    });
}

// The front of both chests. It is drawn last, to cover the lower end of the lid and of the coins.
void ChestBody(const Sketch& sketch)
{
    sketch.Solid(Rounded({0.08, 0.5, 0.84, 0.4}, 0.04), Shaded(WOOD.Lighter(0.08)));
    for (const double x : {0.18, 0.72})
        sketch.Fill(Rect{x, 0.5, 0.1, 0.4}, Gilt());
    sketch.Solid(Rounded({0.06, 0.47, 0.88, 0.07}, 0.02), Gilt());
    sketch.Solid(Rounded({0.42, 0.46, 0.16, 0.22}, 0.04), Gilt());
    sketch.Fill(Circle({0.5, 0.58}, 0.03), INK);
}
} // namespace

void Coin(Canvas& canvas, Rect box)
{
    MetalCoin(canvas, box, GOLD);
}

void MetalCoin(Canvas& canvas, Rect box, Colour metal)
{
    const Sketch sketch(canvas, box);
    sketch.Solid(Circle({0.5, 0.5}, 0.46), Vertical(metal.Lighter(0.6), metal.Darker(0.15)), metal.Darker(0.55));
    // The gradient runs from dark to light, against that of the rim, which makes the face look
    // sunken.
    sketch.Fill(Circle({0.5, 0.5}, 0.35), Vertical(metal.Darker(0.25), metal));
    // Needs the Art:: prefix, as a plain Star here would find the icon of that name.
    sketch.Fill(Art::Star({0.5, 0.52}, 0.27), metal.Lighter(0.65));
}

void CoinPile(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    // `foot` is the top of the lowest coin, and each further coin sits 0.1 higher: a foot of 0.56
    // with 6 coins ends at 0.06. Stacking upward lets each coin cover the one beneath.
    const auto stack = [&](double x, double foot, int coins) {
        for (int i = 0; i < coins; ++i)
        {
            const Rect top{x, foot - 0.1 * i, 0.42, 0.17};
            sketch.Solid(Ellipse(top.Moved(0, 0.05)), GOLD_DARK.Mixed(GOLD, 0.4));
            sketch.Fill(Ellipse(top), Gilt());
        }
    };
    stack(0.3, 0.56, 6);
    stack(0.04, 0.7, 4);
    Coin(canvas, sketch.Sub(0.46, 0.44, 0.53, 0.53));
}

void Diamond(Canvas& canvas, Rect box)
{
    constexpr Colour ICE = Rgb(0x56C8F2);
    const Sketch sketch(canvas, box);
    // The whole outline comes first, with the only edge. The facets laid over it have none, so
    // they meet without dark seams.
    sketch.Solid(Polygon({{0.24, 0.14}, {0.76, 0.14}, {0.96, 0.39}, {0.5, 0.92}, {0.04, 0.39}}), ICE.Darker(0.15),
                 ICE.Darker(0.65));
    sketch.Fill(Polygon({{0.24, 0.14}, {0.76, 0.14}, {0.96, 0.39}, {0.04, 0.39}}), ICE.Lighter(0.4));
    sketch.Fill(Polygon({{0.5, 0.14}, {0.7, 0.39}, {0.3, 0.39}}), ICE.Lighter(0.85));
    sketch.Fill(Polygon({{0.3, 0.39}, {0.7, 0.39}, {0.5, 0.92}}), ICE.Lighter(0.25));
}

void Star(Canvas& canvas, Rect box)
{
    Sketch(canvas, box).Solid(Art::Star({0.5, 0.54}, 0.48), Gilt());
}

void Sparkle(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    sketch.Fill(Circle({0.5, 0.5}, 0.4), Radial(GOLD_LIGHT.Alpha(0.8), GOLD.Alpha(0)));
    sketch.Fill(Art::Star({0.5, 0.5}, 0.5, 4, 0.2), Radial(WHITE, GOLD_LIGHT));
}

void Chip(Canvas& canvas, Rect box, Colour colour)
{
    const Sketch sketch(canvas, box);
    sketch.Solid(Circle({0.5, 0.5}, 0.46), colour, colour.Darker(0.6));
    // Six wedges, 22 degrees wide and 60 apart. The disc of radius 0.33 then covers their inner
    // parts, leaving marks on the rim only.
    for (int angle = 0; angle < 360; angle += 60)
        sketch.Fill(Wedge({0.5, 0.5}, 0.46, angle - 11, angle + 11), CREAM);
    sketch.Fill(Circle({0.5, 0.5}, 0.33), Shaded(colour));
    sketch.Stroke(Circle({0.5, 0.5}, 0.26), CREAM.Alpha(0.8), 0.025);
    sketch.Fill(SuitShape(Suit::SPADE, Rect::Around({0.5, 0.49}, 0.3)), CREAM);
}

void Chest(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    sketch.Solid(Rounded({0.08, 0.18, 0.84, 0.5}, 0.18), Shaded(WOOD.Lighter(0.16)));
    for (const double x : {0.18, 0.72})
        sketch.Fill(Rounded({x, 0.18, 0.1, 0.34}, 0.02), Gilt());
    ChestBody(sketch);
}

void OpenChest(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    sketch.Solid(Polygon({{0.16, 0.08}, {0.84, 0.08}, {0.9, 0.5}, {0.1, 0.5}}), Gilt());
    sketch.Fill(Polygon({{0.21, 0.13}, {0.79, 0.13}, {0.84, 0.5}, {0.16, 0.5}}), Vertical(WOOD_DARK, ORANGE));
    // Each coin is 0.26 high and reaches 0.5 or lower, so the chest's front hides its foot and it
    // seems to lie inside.
    for (const Point coin : {Point{0.38, 0.24}, Point{0.14, 0.33}, Point{0.6, 0.32}, Point{0.3, 0.35}})
        Coin(canvas, sketch.Sub(coin.x, coin.y, 0.26, 0.26));
    ChestBody(sketch);
}

void Gift(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    for (const double x : {0.22, 0.5})
        sketch.Stroke(Ellipse({x, 0.1, 0.28, 0.19}), Gilt(), 0.08);
    sketch.Solid(Rounded({0.15, 0.42, 0.7, 0.5}, 0.04), Shaded(RED));
    sketch.Solid(Rounded({0.08, 0.3, 0.84, 0.18}, 0.04), Shaded(RED.Lighter(0.12)));
    // From the top of the lid at 0.3 to the bottom of the box at 0.92, so it has to follow if
    // either moves.
    sketch.Fill(Rect{0.42, 0.3, 0.16, 0.62}, Gilt());
}

void Trophy(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    for (const double x : {0.24, 0.76})
        sketch.Stroke(Circle({x, 0.3}, 0.15), Gilt(), 0.07);
    sketch.Solid(Polygon({{0.45, 0.55}, {0.55, 0.55}, {0.59, 0.82}, {0.41, 0.82}}), GOLD);
    // The curve's control points lie at 0.8, but the bowl reaches down only to 0.25 * 0.08 + 0.75
    // * 0.8 = 0.62. That still overlaps the stem, which starts at 0.55.
    sketch.Solid(Shape().MoveTo({0.23, 0.08}).LineTo({0.77, 0.08}).CurveTo({0.8, 0.8}, {0.2, 0.8}, {0.23, 0.08}),
                 Gilt());
    sketch.Solid(Rounded({0.27, 0.8, 0.46, 0.14}, 0.03), Gilt());
    sketch.Fill(Art::Star({0.5, 0.32}, 0.14), GOLD_DARK);
}

void Crown(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    // Used for both the outline and the balls, so that a moved tip takes its ball along.
    const std::vector<Point> tips{{0.09, 0.3}, {0.5, 0.18}, {0.91, 0.3}};
    sketch.Solid(Polygon({tips[0], {0.32, 0.5}, tips[1], {0.68, 0.5}, tips[2], {0.82, 0.82}, {0.18, 0.82}}), Gilt());
    for (const Point tip : tips)
        sketch.Solid(Circle(tip, 0.06), GOLD_LIGHT);
    sketch.Fill(Circle({0.5, 0.63}, 0.08), Shaded(RED));
}

void Envelope(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    sketch.Solid(Rounded({0.04, 0.18, 0.92, 0.64}, 0.06), Vertical(WHITE, CREAM.Darker(0.12)));
    sketch.Stroke(Line({{0.08, 0.22}, {0.5, 0.56}, {0.92, 0.22}}), GOLD_DARK, 0.04);
    sketch.Fill(Circle({0.5, 0.55}, 0.1), Shaded(RED));
}

void Clock(Canvas& canvas, Rect box)
{
    const Sketch sketch(canvas, box);
    sketch.Solid(Circle({0.5, 0.5}, 0.46), Gilt());
    sketch.Fill(Circle({0.5, 0.5}, 0.37), CREAM);
    // One line through the centre makes both hands, showing about four o'clock.
    sketch.Stroke(Line({{0.5, 0.24}, {0.5, 0.5}, {0.68, 0.6}}), INK, 0.07);
}

void Sign(Canvas& canvas, Rect box, const Shape& lines, Colour colour)
{
    const Sketch sketch(canvas, box);
    // The wider dark line shows by (0.25 - 0.17) / 2 = 0.04 on either side. Lines should stay
    // 0.125 or more from the square's border, or their edge leaves it.
    sketch.Stroke(lines, INK.Alpha(0.6), 0.25);
    sketch.Stroke(lines, colour, 0.17);
}

void ArrowLeft(Canvas& canvas, Rect box)
{
    Arrow(canvas, box, -90);
}

void ArrowRight(Canvas& canvas, Rect box)
{
    Arrow(canvas, box, 90);
}

void ArrowUp(Canvas& canvas, Rect box)
{
    Arrow(canvas, box, 0);
}

void ArrowDown(Canvas& canvas, Rect box)
{
    Arrow(canvas, box, 180);
}

void Close(Canvas& canvas, Rect box)
{
    // Both strokes belong to one shape. As two signs, the dark edge of the second would cut across
    // the first.
    Sign(canvas, box, Line({{0.2, 0.2}, {0.8, 0.8}}).Add(Line({{0.8, 0.2}, {0.2, 0.8}})));
}

void Check(Canvas& canvas, Rect box)
{
    Sign(canvas, box, Line({{0.15, 0.54}, {0.4, 0.78}, {0.85, 0.24}}));
}

void Plus(Canvas& canvas, Rect box)
{
    Sign(canvas, box, Line({{0.15, 0.5}, {0.85, 0.5}}).Add(Line({{0.5, 0.15}, {0.5, 0.85}})));
}

void Minus(Canvas& canvas, Rect box)
{
    Sign(canvas, box, Line({{0.15, 0.5}, {0.85, 0.5}}));
}

void Question(Canvas& canvas, Rect box)
{
    // The dot is a line just 0.005 long, which gets its size from the stroke width.
    Sign(canvas, box, Arc({0.5, 0.32}, 0.19, -80, 150).LineTo({0.5, 0.6}).Add(Line({{0.5, 0.86}, {0.5, 0.865}})));
}

void Gear(Canvas& canvas, Rect box)
{
    const Point centre{0.5, 0.5};
    Shape gear;
    // Eight teeth, 45 degrees apart. A tooth spans -8 to 8 and the gap 14 to 31; the next tooth
    // starts at 45 - 8 = 37, so both flanks take 6 degrees.
    for (int angle = 0; angle < 360; angle += 45)
        gear.ArcTo(centre, 0.47, angle - 8, angle + 8).ArcTo(centre, 0.35, angle + 14, angle + 31);
    // The hub runs the other way round, which leaves it open.
    gear.Close().Add(Arc(centre, 0.16, 360, 0).Close());
    Sketch(canvas, box).Solid(gear, CREAM, INK.Alpha(0.6));
}

void Person(Canvas& canvas, Rect box)
{
    const Shape shoulders = Shape().MoveTo({0.12, 0.92}).CurveTo({0.12, 0.44}, {0.88, 0.44}, {0.88, 0.92}).Close();
    Sketch(canvas, box).Solid(Circle({0.5, 0.28}, 0.21).Add(shoulders), CREAM, INK.Alpha(0.6));
}
} // namespace Art::Icon
