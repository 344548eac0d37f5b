/*
 * Paints the logo in a Chinese and an English form, and a card dealer with a fan of cards and a
 * row of chips. DrawDealer builds her from back to front, so the order of its calls decides what
 * covers what. The helpers share one coordinate system, the full 460 by 800 figure, and BothSides
 * mirrors whatever is symmetrical. Describe paints the figure on a canvas of its own and stamps a
 * trimmed part of it into the picture.
 */
#include "Kit/Kit.h"

// The logo and the dealer, which the login screen and the lobby share.
namespace Art
{
namespace
{

constexpr Size LOGO{364, 150};
/// The login screen centres her low, so that only the upper two thirds show.
constexpr Size DEALER{460, 800};
/// Cut off above and below, so that her head shows in the more-games menu, which places her by the lower edge.
constexpr int DEALER_TRIM = 54;
// This is x = 230. The outlines below are written as plain numbers around that value, so a new
// width would move the mirror axis but not the outlines.
constexpr double DEALER_AXIS = DEALER.w / 2.0;

constexpr Colour SKIN = Rgb(0xF6D2B0);
constexpr Colour HAIR = Rgb(0x4A2514);

void DrawLogo(Canvas& canvas, const std::string& name, const std::string& subtitle)
{
    // The centre of the ornament above the name, at (182, 24). The suits sit 40 and 70 to either
    // side of it, and the gold lines run from 92 to 160 out, clear of the suits.
    const Point top{LOGO.w / 2, 24};
    for (const int side : {-1, 1})
        canvas.Stroke(Line({top + Point{side * 92, 0}, top + Point{side * 160, 0}}), GOLD, 2);
    canvas.Fill(SuitShape(Suit::SPADE, Rect::Around(top - Point{70, 0}, 22)), CREAM);
    canvas.Fill(SuitShape(Suit::HEART, Rect::Around(top - Point{40, 0}, 22)), RED.Lighter(0.15));
    canvas.Fill(SuitShape(Suit::DIAMOND, Rect::Around(top + Point{40, 0}, 22)), RED.Lighter(0.15));
    canvas.Fill(SuitShape(Suit::CLUB, Rect::Around(top + Point{70, 0}, 22)), CREAM);
    Icon::Star(canvas, Rect::Around(top, 40));
    canvas.Text(name, {14, 36, LOGO.w - 28, 76}, TitleStyle(58));
    // The ribbon begins at y 108 while the name's box ends at 112, so it is drawn last to lie over
    // that overlap.
    Ribbon(canvas, {42, 108, LOGO.w - 84, 40}, subtitle);
}

/// Draws the steps, and their mirror image about the dealer's axis.
void BothSides(Canvas& canvas, const Canvas::Steps& steps)
{
    // The steps run twice, so they must paint the same thing each time. The second run maps x to
    // 460 - x: a point at 208 appears again at 252.
    steps();
    canvas.Scaled({DEALER_AXIS, 0}, -1, 1, steps);
}

void DrawBody(Canvas& canvas)
{
    canvas.Fill(Shape()
                    .MoveTo({205, 278})
                    .CurveTo({180, 300}, {122, 292}, {112, 345})
                    .CurveTo({104, 400}, {88, 470}, {96, 520})
                    .CurveTo({140, 560}, {320, 560}, {364, 520})
                    .CurveTo({372, 470}, {356, 400}, {348, 345})
                    .CurveTo({338, 292}, {280, 300}, {255, 278})
                    .Close(),
                Vertical(WHITE, SILVER));
    // The lower part fades to full transparency at y 800, so the figure has no hard edge at the
    // bottom. The red shape drawn next reaches down to 590 and hides the seam at 560.
    canvas.Fill(Polygon({{160, 560}, {300, 560}, {338, 800}, {122, 800}}), Vertical(INK, INK, INK.Alpha(0)));
    canvas.Fill(Shape()
                    .MoveTo({190, 288})
                    .LineTo({230, 385})
                    .LineTo({270, 288})
                    .LineTo({308, 301})
                    .CurveTo({300, 380}, {322, 420}, {302, 590})
                    .LineTo({158, 590})
                    .CurveTo({138, 420}, {160, 380}, {152, 301})
                    .Close(),
                Shaded(RED.Darker(0.2)));
    // The neck comes before the head, whose chin reaches y 260 and covers the top of it. The
    // darker skin tone sets it apart as shade.
    canvas.Fill(Rounded({211, 236, 38, 62}, 16), SKIN.Darker(0.12));
    BothSides(canvas, [&] {
        canvas.Stroke(Line({{190, 290}, {230, 385}}), GOLD, 3);
        canvas.Fill(Polygon({{208, 274}, {230, 296}, {208, 312}, {198, 286}}), CREAM);
        canvas.Fill(Polygon({{230, 302}, {204, 290}, {204, 316}}), INK);
    });
    // This lies on the axis, so it is drawn once and after both halves, covering the point where
    // they meet.
    canvas.Fill(Circle({DEALER_AXIS, 302}, 6), GOLD);
}

void DrawHead(Canvas& canvas)
{
    canvas.Fill(Shape()
                    .MoveTo({176, 180})
                    .CurveTo({170, 108}, {290, 108}, {284, 180})
                    .CurveTo({282, 226}, {252, 258}, {230, 260})
                    .CurveTo({208, 258}, {178, 226}, {176, 180}),
                SKIN);
    BothSides(canvas, [&] {
        canvas.Glow(Circle({197, 217}, 6), RED.Alpha(0.25), 10);
        canvas.Fill(Ellipse(Rect::Around({206, 195}, 24, 14)), WHITE);
        canvas.Fill(Circle({207, 195}, 7), TEAL.Darker(0.35));
        canvas.Fill(Circle({207, 195}, 3.4), INK);
        canvas.Stroke(Shape().MoveTo({190, 191}).LineTo({194, 194}).CurveTo({200, 185}, {213, 185}, {218, 195}), INK,
                      3);
        canvas.Stroke(Shape().MoveTo({191, 179}).CurveTo({199, 173}, {210, 173}, {218, 177}), HAIR, 2.5);
        Icon::Star(canvas, Rect::Around({176, 228}, 18));
    });
    // The highlights stay out of BothSides because both must sit 2 to the right of their pupils,
    // at 207 and 253, as if lit from one side. Mirroring would put the second at 251.
    for (const double x : {209, 255})
        canvas.Fill(Circle({x, 192.5}, 1.8), WHITE);
    canvas.Stroke(Arc({DEALER_AXIS, 211}, 7, 140, 220), SKIN.Darker(0.3), 2);
    canvas.Fill(Shape()
                    .MoveTo({214, 230})
                    .CurveTo({224, 233}, {236, 233}, {246, 230})
                    .CurveTo({240, 245}, {220, 245}, {214, 230}),
                RED);
    // The front hair goes on last, so that it overlaps the forehead and the sides of the face.
    canvas.Fill(Shape()
                    .MoveTo({172, 205})
                    .CurveTo({146, 84}, {314, 84}, {288, 205})
                    .CurveTo({280, 180}, {262, 170}, {250, 142})
                    .CurveTo({228, 168}, {186, 160}, {172, 205}),
                Vertical(HAIR.Lighter(0.18), HAIR));
}

void DrawRoyalFlush(Canvas& canvas)
{
    // The cards turn about a point below them. Each is centred 150 above it before turning, so the
    // upright one covers y 370 to 510.
    const Point pivot{DEALER_AXIS, 590};
    // Five cards at steps of 16 degrees run from -32 to 32, which leaves the queen upright. A
    // different number of cards needs a different start to stay centred.
    double degrees = -32;
    for (const char* rank : {"10", "J", "Q", "K", "A"})
    {
        const Rect card = Rect::Around(pivot - Point{0, 150}, 100, 140);
        canvas.Rotated(pivot, degrees, [&] {
            canvas.Glow(Rounded(card, 8), BLACK.Alpha(0.4), 6);
            CardFace(canvas, card, rank, Suit::SPADE);
        });
        degrees += 16;
    }
}

void DrawChips(Canvas& canvas)
{
    // The order is the stacking order: outer chips first, the red middle one last and on top. They
    // are 76 wide but only 52 to 58 apart, so neighbours overlap.
    const std::pair<Point, Colour> chips[]{
        {{120, 536}, BLUE}, {{340, 536}, PURPLE}, {{172, 544}, GREEN}, {{288, 544}, ORANGE}, {{230, 540}, RED}};
    for (const auto& [centre, colour] : chips)
    {
        canvas.Glow(Circle(centre, 34), BLACK.Alpha(0.5), 8);
        Icon::Chip(canvas, Rect::Around(centre, 76), colour);
    }
}

void DrawDealer(Canvas& canvas)
{
    canvas.Faded(0.45, [&] { Rays(canvas, Rect::Around({DEALER_AXIS, 320}, DEALER.w), GOLD_LIGHT, 16); });
    // The hair behind the shoulders has to be painted before the body and the head, which then
    // cover its middle.
    canvas.Fill(Shape()
                    .MoveTo({230, 104})
                    .CurveTo({130, 104}, {168, 220}, {140, 290})
                    .CurveTo({170, 330}, {290, 330}, {320, 290})
                    .CurveTo({292, 220}, {330, 104}, {230, 104}),
                Vertical(HAIR, HAIR.Darker(0.4)));
    DrawBody(canvas);
    DrawHead(canvas);
    DrawRoyalFlush(canvas);
    DrawChips(canvas);
}

void Describe(Catalog& art)
{
    art.Picture(
        "Logo.png", LOGO, [](Canvas& canvas) { DrawLogo(canvas, "星輝牌桌之夜", "德州撲克"); }, Language::CHT);
    art.Picture("Logo_en.png", LOGO, [](Canvas& canvas) { DrawLogo(canvas, "Starvellium", "TEXAS HOLD'EM"); });
    // The picture is 800 - 2 * 54 = 692 high. Stamping the whole figure 54 higher keeps rows 54 to
    // 746, and the drawing code needs no knowledge of the trim.
    art.Picture("Beauty.png", {DEALER.w, DEALER.h - 2 * DEALER_TRIM}, [](Canvas& canvas) {
        Canvas whole(DEALER);
        DrawDealer(whole);
        canvas.Stamp(whole, {0, -DEALER_TRIM});
    });
}

const Feature TITLE("Title", Describe);

} // namespace
} // namespace Art
