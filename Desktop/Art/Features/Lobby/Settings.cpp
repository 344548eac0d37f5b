// The settings panel of the lobby and the table, and the button that opens it.

#include "Kit/Kit.h"

namespace Art
{
namespace
{

constexpr Size PANEL{132, 540};
constexpr Size ITEM{108, 108};

void Notes(Canvas& canvas, Rect box)
{
    // The points are fractions of a box, from 0 to 1, and Sign receives the real box along with
    // them. One line makes both stems and the beam; the circles at their feet are the heads.
    Shape lines = Line({{0.38, 0.72}, {0.38, 0.24}, {0.8, 0.14}, {0.8, 0.62}});
    lines.Add(Circle({0.29, 0.74}, 0.07)).Add(Circle({0.71, 0.64}, 0.07));
    Icon::Sign(canvas, box, lines);
}

void Speaker(Canvas& canvas, Rect box)
{
    const Shape cone =
        Polygon({{0.08, 0.36}, {0.28, 0.36}, {0.54, 0.12}, {0.54, 0.88}, {0.28, 0.64}, {0.08, 0.64}}).Into(box);
    Shape waves = Arc({0.5, 0.5}, 0.22, 55, 125);
    waves.Add(Arc({0.5, 0.5}, 0.42, 50, 130));
    // The fill covers the inner half of the stroke, so about 2.5 of the ink remains as an outline.
    canvas.Stroke(cone, INK, 5);
    canvas.Fill(cone, CREAM);
    // The waves are open lines with nothing to fill. A pale stroke of 5 over a dark one of 10
    // leaves an edge of 2.5 on both sides, which matches the cone.
    canvas.Stroke(waves.Into(box), INK, 10);
    canvas.Stroke(waves.Into(box), CREAM, 5);
}

void ShakingPhone(Canvas& canvas, Rect box)
{
    const Shape body = Rounded(box.Sub(0.28, 0.08, 0.44, 0.84), 6);
    canvas.Stroke(body, INK, 5);
    canvas.Fill(body, CREAM);
    canvas.Fill(box.Sub(0.34, 0.18, 0.32, 0.58), INK);
    // Two zigzags, the right one a mirror image of the left: 0.14 answers to 0.86 and 0.04 to
    // 0.96.
    Shape tremors = Line({{0.14, 0.28}, {0.04, 0.42}, {0.14, 0.56}, {0.04, 0.7}});
    tremors.Add(Line({{0.86, 0.28}, {0.96, 0.42}, {0.86, 0.56}, {0.96, 0.7}}));
    canvas.Stroke(tremors.Into(box), INK, 8);
    canvas.Stroke(tremors.Into(box), CREAM, 4);
}

void WayOut(Canvas& canvas, Rect box)
{
    // The frame is open to the right, where the arrow passes through the gap.
    Shape lines = Line({{0.44, 0.14}, {0.14, 0.14}, {0.14, 0.86}, {0.44, 0.86}});
    lines.Add(Line({{0.42, 0.5}, {0.88, 0.5}})).Add(Line({{0.7, 0.31}, {0.89, 0.5}, {0.7, 0.69}}));
    Icon::Sign(canvas, box, lines);
}

void AddItem(Catalog& art, const std::string& name, const Symbol& symbol, Colour colour, Look look = Look::NORMAL)
{
    art.Picture("CommonUI_System_" + name + ".png", ITEM,
                [&](Canvas& canvas) { RoundButton(canvas, canvas.Bounds(), symbol, colour, look); });
}

void AddToggle(Catalog& art, const std::string& name, const Symbol& symbol)
{
    // Wraps the symbol in another with the same parameters, so AddItem can treat both alike. The
    // symbol is held by reference and has to live until the drawing is done.
    const Symbol struckOut = [&symbol](Canvas& canvas, Rect box) {
        canvas.Faded(0.6, [&] { symbol(canvas, box); });
        const Shape stroke = Line({box.At(0.02, 0.98), box.At(0.98, 0.02)});
        // The dark line is 5 wider than the red one, so the stroke stays visible over the faded
        // symbol.
        canvas.Stroke(stroke, INK, 12);
        canvas.Stroke(stroke, RED.Lighter(0.15), 7);
    };
    // The name gets its state here and the rest in AddItem: Music becomes
    // CommonUI_System_Music_On.png.
    AddItem(art, name + "_On", symbol, GREEN);
    AddItem(art, name + "_Off", struckOut, GREY);
}

void Describe(Catalog& art)
{
    art.Buttons({"CommonUI_System_Normal.png", "CommonUI_System_Selected.png"}, {76, 76}, Round(Icon::Gear, FELT));
    art.Picture("CommonUI_System_Panel.png", PANEL, [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), NIGHT, 28); });
    AddToggle(art, "Music", Notes);
    AddToggle(art, "Sound", Speaker);
    AddToggle(art, "Shock", ShakingPhone);
    // A third state that the music and the sound do not have. It shows the plain symbol, not the
    // struck-out one.
    AddItem(art, "Shock_Disabled", ShakingPhone, GREY, Look::DISABLED);
    AddItem(art, "Leave", WayOut, RED);
}

const Feature SETTINGS("Settings", Describe);

} // namespace
} // namespace Art
