// The tip that invites a player to choose a picture of their own, and the badges of the highest levels.

#include "Kit/Kit.h"

namespace Art
{
namespace
{

constexpr Size BUBBLE{128, 96};
constexpr Rect BODY{4, 4, 120, 70};

void DrawBubble(Canvas& canvas)
{
    const Shape bubble = Rounded(BODY, 20).Add(Polygon({{30, 70}, {58, 70}, {22, 92}}));
    canvas.Fill(bubble, CREAM);
    canvas.Stroke(bubble, INK, 3);
    Icon::Person(canvas, Rect::Around({50, 39}, 50));
    canvas.Fill(Circle({88, 39}, 17), Shaded(GREEN));
    Icon::Plus(canvas, Rect::Around({88, 39}, 24));
}

void DrawFinger(Canvas& canvas)
{
    const Shape hand = Rounded({26, 14, 36, 34}, 12).Add(Pill({3, 14, 44, 13}));
    canvas.Stroke(hand, INK, 4);
    canvas.Fill(hand, CREAM);
    canvas.Fill(Rounded({58, 12, 11, 38}, 3), Shaded(BLUE));
}

/// The levels above the named ranks that have a badge.
constexpr int FIRST_BADGE = 19;
constexpr int LAST_BADGE = 30;

void DrawLevelBadge(Canvas& canvas, int level)
{
    const Rect box = canvas.Bounds().Inset(2);
    canvas.Fill(Rounded(box, 12), Shaded(RED.Darker(0.2)));
    canvas.Stroke(Rounded(box, 12), Gilt(), 3);
    Icon::Star(canvas, Rect::Around({18, box.Centre().y}, 22));
    canvas.Text(Numbered("%d", level - FIRST_BADGE + 10) + "段", {30, 3, 66, 30},
                TextStyle{.size = 22, .fill = GOLD_LIGHT, .outline = 2});
}

void Describe(Catalog& art)
{
    for (int level = FIRST_BADGE; level <= LAST_BADGE; ++level)
        art.Picture(Numbered("level_%02d.png", level), {100, 36},
                    [level](Canvas& canvas) { DrawLevelBadge(canvas, level); });
    art.Picture("ChangerAvatar.png", BUBBLE, DrawBubble);
    art.Picture("Finger.png", {72, 60}, DrawFinger);
}

const Feature AVATAR("Avatar", Describe);

} // namespace
} // namespace Art
