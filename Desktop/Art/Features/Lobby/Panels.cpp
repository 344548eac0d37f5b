// What the offer, activity and contest panels share: the window, its close button and the count-down clock.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size PANEL{968, 555};
constexpr Size CLOCK{56, 56};
constexpr Size CLOCK_PIN{16, 16};

void DrawClockFace(Canvas& canvas)
{
    const Point centre = canvas.Centre();
    canvas.Fill(Circle(centre, 27), Gilt());
    canvas.Fill(Circle(centre, 22), CREAM);
    for (int degrees = 0; degrees < 360; degrees += 30)
        canvas.Stroke(Line({centre.Toward(degrees, degrees % 90 == 0 ? 16 : 18), centre.Toward(degrees, 20)}), INK,
                      1.5);
    canvas.Fill(Circle(centre, 3), INK);
}

void Describe(Catalog& art)
{
    // The left half; the game mirrors it.
    art.Picture("Activity_Bg.png", {PANEL.w / 2, PANEL.h},
                [](Canvas& canvas) { Window(canvas, Rect(0, 0, PANEL.w, PANEL.h).Inset(12, 4)); });
    art.Buttons({"ActivityPanel_CloseBtn_Normal.png", "ActivityPanel_CloseBtn_Push.png"}, {64, 64},
                Round(Icon::Close, RED));
    art.Picture("ContestPanel_Clock.png", CLOCK, DrawClockFace);
    // It turns about its lower right corner.
    art.Picture("ContestPanel_ClockPin.png", CLOCK_PIN, [](Canvas& canvas) {
        canvas.Stroke(Line({canvas.Bounds().At(0.9, 0.9), canvas.Bounds().At(0.15, 0.15)}), RED, 3);
    });
}

const Feature PANELS("Panels", Describe);
} // namespace
} // namespace Art
