/*
 * Draws playing cards, front and back, at any size. Suits are outlined once in a unit square and
 * fitted into the box where they are needed, and the other measures are shares of the card's
 * rectangle. Both sides start from the same blank card, then add the rank and suit or a latticed
 * field with a star.
 */
#include "Kit/Icons.h"

namespace Art
{
namespace
{
constexpr double CORNER_SHARE = 0.1;

Shape Stem()
{
    return Shape()
        .MoveTo({0.53, 0.55})
        .CurveTo({0.53, 0.8}, {0.58, 0.92}, {0.68, 1})
        .LineTo({0.32, 1})
        .CurveTo({0.42, 0.92}, {0.47, 0.8}, {0.47, 0.55})
        .Close();
}

Shape UnitSuit(Suit suit)
{
    switch (suit)
    {
    case Suit::SPADE:
        return Shape()
            .MoveTo({0.5, 0})
            .CurveTo({0.65, 0.24}, {0.95, 0.36}, {0.95, 0.6})
            .CurveTo({0.95, 0.86}, {0.6, 0.9}, {0.5, 0.66})
            .CurveTo({0.4, 0.9}, {0.05, 0.86}, {0.05, 0.6})
            .CurveTo({0.05, 0.36}, {0.35, 0.24}, {0.5, 0})
            .Close()
            .Add(Stem());
    case Suit::HEART:
        return Shape()
            .MoveTo({0.5, 0.26})
            .CurveTo({0.6, -0.08}, {0.98, 0}, {0.98, 0.31})
            .CurveTo({0.98, 0.56}, {0.66, 0.72}, {0.5, 0.98})
            .CurveTo({0.34, 0.72}, {0.02, 0.56}, {0.02, 0.31})
            .CurveTo({0.02, 0}, {0.4, -0.08}, {0.5, 0.26})
            .Close();
    case Suit::DIAMOND:
        return Polygon({{0.5, 0}, {0.9, 0.5}, {0.5, 1}, {0.1, 0.5}});
    case Suit::CLUB:
        break;
    }
    // The club is handled after the switch, so that every path returns a shape: three leaves, a
    // small circle filling the gap between them, and the stem.
    return Circle({0.5, 0.24}, 0.23)
        .Add(Circle({0.25, 0.59}, 0.23))
        .Add(Circle({0.75, 0.59}, 0.23))
        .Add(Circle({0.5, 0.52}, 0.12))
        .Add(Stem());
}

void Blank(Canvas& canvas, Rect rect)
{
    // Half a pixel of inset keeps the one-pixel border inside the rectangle and on whole pixels.
    const Shape card = Rounded(rect.Inset(0.5), rect.w * CORNER_SHARE);
    canvas.Fill(card, Vertical(WHITE, CREAM));
    canvas.Stroke(card, INK.Alpha(0.55), 1);
}
} // namespace

Shape SuitShape(Suit suit, Rect box)
{
    return UnitSuit(suit).Into(box.Square());
}

Colour SuitColour(Suit suit)
{
    return suit == Suit::HEART || suit == Suit::DIAMOND ? RED : INK;
}

void CardFace(Canvas& canvas, Rect rect, const std::string& rank, Suit suit)
{
    const Colour colour = SuitColour(suit);
    Blank(canvas, rect);
    // The card's height is only an upper limit for the font. Text shrinks the rank to its corner,
    // so a wider rank such as "10" comes out smaller than "A".
    canvas.Text(rank, rect.Sub(0.03, 0.03, 0.46, 0.34), {.size = rect.h, .fill = colour});
    canvas.Fill(SuitShape(suit, rect.Sub(0.12, 0.37, 0.27, 0.2)), colour);
    canvas.Fill(SuitShape(suit, rect.Sub(0.37, 0.5, 0.57, 0.45)), colour);
}

void CardBack(Canvas& canvas, Rect rect)
{
    const Rect field = rect.Inset(rect.w * 0.07);
    const Shape shape = Rounded(field, rect.w * CORNER_SHARE / 2);
    Blank(canvas, rect);
    canvas.Fill(shape, Vertical(RED.Darker(0.1), RED.Darker(0.4)));
    canvas.Clipped(shape, [&] {
        const double pitch = field.w / 5;
        // Diagonals must go on until they reach the opposite corner, at width plus height. A field
        // of 50 by 70 has a pitch of 10 and takes i from 0 to 11. The lines overshoot the field,
        // and the clip trims them.
        for (int i = 0; i * pitch < field.w + field.h; ++i)
        {
            const double reach = i * pitch;
            canvas.Stroke(Line({{field.x + reach, field.y}, {field.x, field.y + reach}}), GOLD.Alpha(0.4), 1);
            canvas.Stroke(Line({{field.Right() - reach, field.y}, {field.Right(), field.y + reach}}), GOLD.Alpha(0.4),
                          1);
        }
    });
    Icon::Star(canvas, field.Scaled(0.6));
}
} // namespace Art
