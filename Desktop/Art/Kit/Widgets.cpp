/*
 * Draws the shared parts of the screens from layers of shapes, back to front. Larger pieces rest
 * on smaller ones: Window and Banner on WoodGrain, Panel and Ribbon on Frame, and the buttons on
 * ButtonFace, which uses Gloss unless pressed. Clipping cuts off patterns and shading that are
 * drawn past the edge of their piece.
 */
#include "Kit/Widgets.h"

#include "Kit/Icons.h"

namespace Art
{
namespace
{
constexpr double PATTERN_PITCH = 64;
constexpr double GRAIN_PITCH = 5;
constexpr double DISABLED_OPACITY = 0.55;

double ContentOpacity(Look look)
{
    return look == Look::DISABLED ? DISABLED_OPACITY : 1;
}
} // namespace

TextStyle TitleStyle(double size)
{
    return {.size = size, .fill = Gilt(), .outline = size / 14, .outlineColour = WOOD_DARK, .face = Typeface::SERIF};
}

TextStyle CaptionStyle(double size, Colour fill)
{
    // The minimum keeps an outline on small lettering; it takes effect below size 16.8.
    return {.size = size, .fill = fill, .outline = std::max(1.2, size / 14), .outlineColour = INK.Alpha(0.8)};
}

void Backdrop(Canvas& canvas, Rect rect, Colour cloth)
{
    canvas.Clipped(rect, [&] {
        canvas.Fill(rect.Scaled(1.45), Radial(cloth, cloth.Darker(0.35), cloth.Darker(0.8)));
        // Goes on past the far edge so that cut-off suits fill the border too: a height of 100
        // gives rows at 0, 64 and 128.
        for (int row = 0; row * PATTERN_PITCH < rect.h + PATTERN_PITCH; ++row)
        {
            for (int column = 0; column * PATTERN_PITCH < rect.w + PATTERN_PITCH; ++column)
            {
                // Odd rows are shifted by half a pitch, which staggers the pattern.
                const Point centre{rect.x + (column + row % 2 * 0.5) * PATTERN_PITCH, rect.y + row * PATTERN_PITCH};
                const Suit suit = SUITS.at(static_cast<size_t>(column + row * 2) % SUITS.size());
                canvas.Fill(SuitShape(suit, Rect::Around(centre, 22)), BLACK.Alpha(0.07));
            }
        }
    });
}

void WoodGrain(Canvas& canvas, const Shape& shape, Rect bounds)
{
    // The shape decides what is covered, and the bounds only where the lines run. Bounds smaller
    // than the shape would leave part of it without grain.
    canvas.Fill(shape, Vertical(WOOD.Lighter(0.06), WOOD.Darker(0.15), WOOD_DARK.Mixed(WOOD, 0.3)));
    canvas.Clipped(shape, [&] {
        for (int i = 0; i * GRAIN_PITCH < bounds.h; ++i)
        {
            const double y = bounds.y + i * GRAIN_PITCH;
            // Sines of the line's number stand in for chance, so the grain comes out the same each
            // time. The sway stays within 7 and the opacity below between 0.06 and 0.26.
            const double sway = 7 * std::sin(i * 0.6);
            const Shape grain = Shape()
                                    .MoveTo({bounds.x, y})
                                    .CurveTo({bounds.At(0.3, 0).x, y + sway}, {bounds.At(0.6, 0).x, y - sway},
                                             {bounds.Right(), y + sway / 3});
            canvas.Stroke(grain, WOOD_DARK.Alpha(0.16 + 0.1 * std::sin(i * 2.3)), 1.3);
        }
    });
}

void Banner(Canvas& canvas, Rect rect)
{
    // Leaves 8 at the foot for the shadow, which would otherwise fall outside the rectangle.
    const Rect board{rect.x, rect.y, rect.w, rect.h - 8};
    canvas.Fill(Rect{rect.x, board.Bottom(), rect.w, 8}, Vertical(BLACK.Alpha(0.6), CLEAR));
    WoodGrain(canvas, board, board);
    canvas.Fill(Rect{rect.x, board.Bottom() - 2, rect.w, 4}, Gilt());
}

void Frame(Canvas& canvas, Rect rect, double radius, double width)
{
    // A stroke lies half on each side of its path, so the path moves in by half the width to keep
    // the rim inside. Radius 14 and width 3 give a path of radius 12.5.
    canvas.Stroke(Rounded(rect.Inset(width / 2), radius - width / 2), Gilt(), width);
}

void Panel(Canvas& canvas, Rect rect, Colour colour, double radius)
{
    // Set in by 1 so that the edge of the filling hides under the rim.
    canvas.Fill(Rounded(rect.Inset(1), radius - 1), Vertical(colour.Lighter(0.06), colour.Darker(0.25)));
    Frame(canvas, rect, radius, rect.ShortSide() < 70 ? 2 : 3);
}

void Window(Canvas& canvas, Rect rect, Colour cloth)
{
    // The wood stays visible in the 13 between the outer edge and the cloth.
    const Rect inside = rect.Inset(13);
    WoodGrain(canvas, Rounded(rect.Inset(1), 23), rect);
    Frame(canvas, rect, 24, 2);
    canvas.Clipped(Rounded(inside, 12), [&] {
        canvas.Fill(inside.Scaled(1.4), Radial(cloth.Mixed(cloth.Lighter(0.2), 0.4), cloth.Darker(0.3)));
    });
    // Lies 1 outside the cloth and is 2.5 wide, so it covers the clipped edge.
    Frame(canvas, inside.Inset(-1), 13, 2.5);
}

void Well(Canvas& canvas, Rect rect, double radius, Colour colour)
{
    const Shape shape = Rounded(rect.Inset(1), radius);
    canvas.Fill(shape, Vertical(colour.Darker(0.12), colour, colour));
    canvas.Stroke(shape, Vertical(GOLD_DARK.Alpha(0.7), GOLD.Alpha(0.7)), 1.5);
}

void Gloss(Canvas& canvas, Rect rect, Colour colour, double radius)
{
    const Shape shape = Rounded(rect, radius);
    canvas.Fill(shape, Shaded(colour));
    canvas.Clipped(shape, [&] {
        canvas.Fill(Rounded(rect.Inset(1.5).Sub(0, 0, 1, 0.48), radius), Vertical(WHITE.Alpha(0.3), WHITE.Alpha(0.05)));
    });
}

void Ribbon(Canvas& canvas, Rect rect, const Words& words, Colour colour)
{
    // Limited by both sides, so that a narrow ribbon keeps room for its heading: 200 by 40 gives
    // the smaller of 22 and 24.
    const double tail = std::min(rect.h * 0.55, rect.w * 0.12);
    const Rect tails = rect.Inset(1).Sub(0, 0.22, 1, 0.78);
    const Shape behind = Polygon({tails.At(0, 0), tails.At(1, 0), tails.At(1, 0.5) - Point{tail / 2, 0}, tails.At(1, 1),
                                  tails.At(0, 1), tails.At(0, 0.5) + Point{tail / 2, 0}});
    canvas.Fill(behind, colour.Darker(0.4));
    canvas.Stroke(behind, GOLD_DARK, 1.5);

    // The band ends at 84 percent of the height while the tails start lower and reach further
    // down, so they seem to hang behind it.
    const Rect band = rect.Inset(tail, 0).Sub(0, 0, 1, 0.84);
    canvas.Fill(Rounded(band, 5), Shaded(colour));
    Frame(canvas, band, 5, 2);
    canvas.Text(words, band.Inset(8, 2), TitleStyle(band.h * 0.62));
}

void Rays(Canvas& canvas, Rect rect, Colour colour, int count)
{
    // Gathers the rays into one shape, so that a single gradient spans them all.
    Shape rays;
    // A ray fills half of its share of the circle: with 12 rays, 15 of 30 degrees, the first from
    // -7.5 to 7.5.
    for (int i = 0; i < count; ++i)
        rays.Add(Wedge({0.5, 0.5}, 0.5, 360.0 * (i - 0.25) / count, 360.0 * (i + 0.25) / count));
    canvas.Fill(rays.Into(rect), Radial(colour, colour.Alpha(colour.a * 0.5), colour.Alpha(0)));
}

Rect ButtonFace(Canvas& canvas, Rect rect, Colour colour, Look look, double radius)
{
    const double depth = std::min(3.0, rect.ShortSide() / 16);
    const double rim = std::clamp(rect.ShortSide() / 24, 1.5, 3.0);
    // Leaves room below for the face to sink. With a short side of 48 the depth is 3, so the
    // raised face spans 0 to 45 and the pressed one 3 to 48.
    const Rect raised = rect.Inset(depth / 2).Moved(0, -depth / 2);
    const Rect face = look == Look::PRESSED ? raised.Moved(0, depth) : raised;

    // The shadow lies exactly where a pressed face goes, so pressing hides it.
    canvas.Fill(Rounded(raised.Moved(0, depth), radius), BLACK.Alpha(0.45));
    canvas.Fill(Rounded(face, radius), look == Look::DISABLED ? Shaded(GREY.Lighter(0.2)) : Gilt());
    if (look == Look::PRESSED)
        canvas.Fill(Rounded(face.Inset(rim), radius - rim), Vertical(colour.Darker(0.5), colour.Darker(0.15)));
    else
        Gloss(canvas, face.Inset(rim), look == Look::DISABLED ? GREY.Darker(0.2) : colour, radius - rim);
    // Taken from the moved face, so whatever the caller draws here sinks with it.
    return face.Inset(rim);
}

void Button(Canvas& canvas, Rect rect, const Words& caption, Colour colour, Look look)
{
    const Rect content = ButtonFace(canvas, rect, colour, look, std::min(rect.ShortSide() * 0.28, 18.0));
    canvas.Faded(ContentOpacity(look), [&] {
        canvas.Text(caption, content.Inset(std::min(10.0, content.w * 0.06), 1),
                    CaptionStyle(std::clamp(content.h * 0.52, 16.0, 40.0)));
    });
}

void RoundButton(Canvas& canvas, Rect rect, const Symbol& symbol, Colour colour, Look look)
{
    // Half the short side as radius turns the square into a circle.
    const Rect content = ButtonFace(canvas, rect.Square(), colour, look, rect.ShortSide() / 2);
    canvas.Faded(ContentOpacity(look), [&] { symbol(canvas, content.Scaled(0.62)); });
}

void CheckBox(Canvas& canvas, Rect rect, bool checked)
{
    Well(canvas, rect.Square(), rect.ShortSide() / 5);
    if (checked)
        Icon::Check(canvas, rect.Square().Scaled(0.78));
}

void RowIcon(Canvas& canvas, const Symbol& symbol, Colour colour, Look look)
{
    RoundButton(canvas, canvas.Bounds().Sub(0, 0, 1, 0.76), symbol, colour, look);
}
} // namespace Art
