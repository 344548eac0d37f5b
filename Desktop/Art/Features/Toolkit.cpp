// What the widgets load themselves: the loading overlay, the top banner, the back button and the icon badges.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size BANNER{BACKDROP.w, 108};
// The square leaves room for the glow: its centre is at 95, and the widest glow stroke reaches
// about 82 + 11.4 = 93.4 pixels from there, so nothing is cut off at the edge.
constexpr Size RING{190, 190};
constexpr double RING_RADIUS = 82;
constexpr int LOADING_ICON = 112;

void DrawRingTrack(Canvas& canvas)
{
    canvas.Glow(Circle(canvas.Centre(), RING_RADIUS), NIGHT.Alpha(0.8), 12);
    canvas.Fill(Circle(canvas.Centre(), RING_RADIUS - 10), Radial(FELT, FELT_DARK));
    canvas.Stroke(Circle(canvas.Centre(), RING_RADIUS - 10), Gilt(), 2);
}

void DrawRingLights(Canvas& canvas)
{
    // Counting starts at 1, so lead runs from 1/16 to 1. The first light is a faint dot of radius
    // 3.2, and the last is opaque with radius 6.5, giving a comet that is brightest at its head.
    constexpr int LIGHTS = 16;
    for (int i = 1; i <= LIGHTS; ++i)
    {
        const double lead = static_cast<double>(i) / LIGHTS;
        canvas.Fill(Circle(canvas.Centre().Toward(360 * lead, RING_RADIUS), 3 + 3.5 * lead),
                    GOLD.Mixed(GOLD_LIGHT, lead).Alpha(lead));
    }
}

void LoadingFrames(Gallery& sheet)
{
    sheet.Picture("LoadingRing_01.png", RING, DrawRingTrack);
    sheet.Picture("LoadingRing_02.png", RING, DrawRingLights);
    // One counter runs through the suits and on to the chip, so the icon numbers have no gaps.
    int number = 0;
    for (const Suit suit : SUITS)
    {
        sheet.Icon(Numbered("LoadingIcon_%02d.png", ++number), LOADING_ICON,
                   [&](Canvas& canvas, Rect box) { CardFace(canvas, box.Inset(19, 4), "A", suit); });
    }
    sheet.Icon(Numbered("LoadingIcon_%02d.png", ++number), LOADING_ICON,
               [](Canvas& canvas, Rect box) { Icon::Chip(canvas, box, RED); });
}

void DrawBadge(Canvas& canvas)
{
    // The game writes the number a little above the picture's centre.
    const Rect pill = canvas.Bounds().Sub(0, 0, 1, 0.85);
    // The gloss is inset by 2, which leaves a cream rim 2 pixels wide.
    canvas.Fill(Pill(pill), CREAM);
    Gloss(canvas, pill.Inset(2), RED, pill.h);
}

void Describe(Catalog& art)
{
    art.Sheet("Loading", LoadingFrames);
    art.Picture("LoadingBg.jpg", BACKDROP, [](Canvas& canvas) { Backdrop(canvas, canvas.Bounds()); });
    art.Picture("LoadingBackground.png", {64, 220}, [](Canvas& canvas) {
        const Colour shade = NIGHT.Alpha(0.75);
        // Five stops sit a quarter apart, so the shade fades in over the first 55 of 220 pixels
        // and out over the last 55.
        canvas.Fill(canvas.Bounds(), Vertical(NIGHT.Alpha(0), shade, shade, shade, NIGHT.Alpha(0)));
    });

    art.Picture("CommonUI_Banner_Top.png", BANNER, [](Canvas& canvas) { Banner(canvas, canvas.Bounds()); });
    // There is no disabled name, and Gallery::Buttons skips a look whose name is empty.
    art.Buttons({"CommonUI_Back_Normal.png", "CommonUI_Back_Selected.png"}, {88, 80}, Round(Icon::ArrowLeft, FELT));
    art.Picture("CommonUI_Num_Bg_Small.png", {34, 40}, DrawBadge);
    art.Picture("CommonUI_Num_Bg_Big.png", {46, 40}, DrawBadge);
}

const Feature TOOLKIT("Toolkit", Describe);
} // namespace
} // namespace Art
