// The betting bar and the raise slider.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size BUTTON{186, 84};
constexpr Size SLIDER{176, 556};
/// The ends of the knob's travel, from the top of the slider.
constexpr double TRAVEL_TOP = 0.28;
// On a slider 556 high the knob travels from about 155.7 to 478.2. These are fractions of the
// height, so a taller bar stretches the travel with it.
constexpr double TRAVEL_BOTTOM = 0.86;

/// A button under whose caption the game writes an amount.
enum class Amount
{
    NONE,
    BELOW
};

Rect CaptionBox(Rect face, Amount amount)
{
    // With an amount, the caption keeps to the upper 56 per cent of the face and the rest stays
    // free for the figure.
    return amount == Amount::BELOW ? face.Sub(0, 0, 1, 0.56) : face;
}

ButtonNames Named(const std::string& stem)
{
    // The stem "Fold" gives Fold_Normal.png and Fold_Selected.png, in that order.
    return {stem + "_Normal.png", stem + "_Selected.png"};
}

ButtonDrawing Move(const Words& caption, Colour colour, Amount amount = Amount::NONE)
{
    // Everything is captured by value because the returned function outlives the parameters.
    return [=](Canvas& canvas, Look look) {
        // The caption is placed by the rectangle that ButtonFace returns rather than by the
        // canvas, so it follows the face in whichever look is drawn.
        const Rect face = ButtonFace(canvas, canvas.Bounds(), colour, look, 16);
        canvas.Text(caption, CaptionBox(face, amount).Inset(10, 0), CaptionStyle(34));
    };
}

void Switch(Catalog& art, const std::string& stem, const Words& caption, Amount amount = Amount::NONE)
{
    // Each switch yields two pairs of buttons, unticked and ticked. The ticked stem has "Check"
    // added, so AutoFold becomes AutoFoldCheck and AutoCheck becomes AutoCheckCheck.
    for (const bool ticked : {false, true})
        art.LocalizedButtons(Named(ticked ? stem + "Check" : stem), BUTTON, [&](Canvas& canvas, Look look) {
            const Rect face = ButtonFace(canvas, canvas.Bounds(), ticked ? TEAL : WOOD.Darker(0.25), look, 16);
            // The box is 30 wide and centred 25 in, so it covers 10 to 40 from the left. The
            // caption starts at 46 and ends 8 short of the right edge.
            CheckBox(canvas, Rect::Around({face.x + 25, face.Centre().y}, 30), ticked);
            canvas.Text(caption, CaptionBox({face.x + 46, face.y, face.w - 54, face.h}, amount),
                        CaptionStyle(26, CREAM));
        });
}

void Buttons(Catalog& art)
{
    // The caption is the same in all languages, so this needs no localized set.
    art.Buttons(Named("Allin"), BUTTON, Move("ALL IN", PURPLE));
    art.LocalizedButtons(Named("Fold"), BUTTON, Move({"Fold", "棄牌", "弃牌"}, RED));
    art.LocalizedButtons(Named("Call"), BUTTON, Move({"Call", "跟注", "跟注"}, GREEN.Darker(0.15), Amount::BELOW));
    art.LocalizedButtons(Named("Check"), BUTTON, Move({"Check", "過牌", "过牌"}, BLUE));
    art.LocalizedButtons(Named("Raise"), BUTTON, Move({"Raise", "加注", "加注"}, ORANGE));
    art.LocalizedButtons(Named("RaiseConfirm"), BUTTON, Move({"Confirm", "確定", "确定"}, ORANGE));
    art.LocalizedButtons(Named("ShowCard"), BUTTON, Move({"Show", "亮牌", "亮牌"}, GREEN));
    art.LocalizedButtons(Named("NoShow"), BUTTON, Move({"Don't show", "不亮牌", "不亮牌"}, BLUE));

    Switch(art, "AutoFold", {"Fold", "棄牌", "弃牌"});
    Switch(art, "AutoCallAny", {"Call any", "跟任何注", "跟任何注"});
    Switch(art, "AutoCall", {"Call", "跟注", "跟注"}, Amount::BELOW);
    Switch(art, "AutoCheck", {"Check", "過牌", "过牌"});
    Switch(art, "AutoCheckFold", {"Check/Fold", "過牌/棄牌", "过牌/弃牌"});
}

void SliderBar(Canvas& canvas)
{
    const Rect bar = canvas.Bounds();
    const double top = bar.h * TRAVEL_TOP;
    const double bottom = bar.h * TRAVEL_BOTTOM;
    Panel(canvas, bar, NIGHT.Mixed(WOOD_DARK, 0.6), 18);
    canvas.Text("ALL IN", Rect::Around({bar.w / 2, top - 46}, 120, 28), TitleStyle(24));
    for (int mark = 0; mark <= 10; ++mark)
    {
        // Eleven marks include both ends of the travel. Their half width shrinks from 44 at the
        // top to 20 at the bottom, so the bar looks wider towards the all-in end.
        const double reach = 44 - 2.4 * mark;
        const double y = top + (bottom - top) * mark / 10;
        canvas.Stroke(Line({{bar.w / 2 - reach, y}, {bar.w / 2 + reach, y}}), GOLD.Alpha(0.45), 2);
    }
    // Drawn after the marks to cover their middles, and 10 longer than the travel at either end.
    canvas.Fill(Pill({bar.w / 2 - 8, top - 10, 16, bottom - top + 20}), Vertical(RED, ORANGE, GREEN));
}

void Tip(Canvas& canvas)
{
    const Shape bubble = Rounded({2, 2, 184, 56}, 14).Add(Polygon({{146, 50}, {178, 50}, {184, 68}}));
    // The outline goes first: the fill then hides its inner half and the lines where the tail
    // enters the bubble, leaving one clean rim of 2 round both.
    canvas.Stroke(bubble, GOLD, 4);
    canvas.Fill(bubble, NIGHT);
}

void Slider(Catalog& art)
{
    art.Picture("RaiseBar.png", SLIDER, SliderBar);
    art.Picture("RaiseButton.png", {108, 56}, [](Canvas& canvas) {
        // The knob is a single picture, so its look is fixed to NORMAL.
        const Rect face = ButtonFace(canvas, canvas.Bounds(), GOLD.Darker(0.1), Look::NORMAL, 16);
        Icon::ArrowUp(canvas, Rect::Around(face.At(0.33, 0.5), 30));
        Icon::ArrowDown(canvas, Rect::Around(face.At(0.67, 0.5), 30));
    });
    art.Picture("RaiseTipBg.png", {188, 70}, Tip);
    art.Buttons({"RaisePlus_Normal.png", "RaisePlus_Push.png"}, {68, 68}, Round(Icon::Plus, GREEN));
    art.Buttons({"RaiseMinus_Normal.png", "RaiseMinus_Push.png"}, {68, 68}, Round(Icon::Minus, RED));
    art.Picture("RaiseAllin.png", {160, 64}, [](Canvas& canvas) { Button(canvas, canvas.Bounds(), "ALL IN", PURPLE); });
    art.Picture("RaiseAllinFlash.png", {220, 220}, [](Canvas& canvas) { Rays(canvas, canvas.Bounds()); });
}

const Feature FEATURE("Table betting", [](Catalog& art) {
    Buttons(art);
    Slider(art);
});
} // namespace
} // namespace Art
