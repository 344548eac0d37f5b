/*
 * Draws the prize wheel of the lobby and makes its sounds. The large pieces, the buttons and the
 * prizes go into the catalog one by one through DescribeBoard, while the slot frames, day marks
 * and chests share the sheet that DescribeFrames fills. Helpers such as Cabinet, Plate and Halo
 * take a colour, and small lambdas bind it to make the variants of a picture. Most pieces are
 * built in layers, so the order of the calls within a drawing decides what covers what.
 */
#include "Kit/Encoders.h"
#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size PANEL{940, 596};
constexpr Size WHEEL{676, 446};
constexpr Size SLOT{106, 104};
// Larger than SLOT by 22 both ways, which leaves 11 on each side for the glow that Halo puts round
// a rim of the slot's size.
constexpr Size HALO{128, 126};
constexpr Size CENTRE{404, 150};
constexpr Size TIP{404, 46};
constexpr Size TURN_BUTTON{176, 116};
constexpr Size TITLE{600, 62};
constexpr Size DAY{76, 76};
constexpr int PRIZE_SIDE = 75;
constexpr int BOX_SIDE = 64;

void Cabinet(Canvas& canvas, Colour colour)
{
    const Rect bounds = canvas.Bounds();
    // The clip gives the backdrop rounded corners to match the frame, which is drawn afterwards
    // and covers the cut edge.
    canvas.Clipped(Rounded(bounds.Inset(2), 24), [&] { Backdrop(canvas, bounds, colour.Darker(0.2)); });
    Frame(canvas, bounds, 24, 5);
    // A row of bulbs, 40 apart. At the panel's width of 940 the limit is 850, so they run from 38
    // to 838, which makes 21.
    for (double x = 38; x < bounds.w - 90; x += 40)
    {
        // The glow comes first, so that the bulb lies on top of it.
        canvas.Glow(Circle({x, 22}, 6), GOLD_LIGHT, 7);
        canvas.Fill(Circle({x, 22}, 6), Radial(WHITE, GOLD));
    }
}

/// The track, with a hole through which the plate's centre shows.
void Wheel(Canvas& canvas)
{
    Panel(canvas, canvas.Bounds(), WOOD_DARK, 18);
    const Rect hole = Rect::Around(canvas.Centre(), 410, 206);
    // Erasing works on what is already painted, so the panel has to come first. The cut is 4
    // inside the hole's rectangle and the frame starts 2 outside it, so the frame is drawn last,
    // around the opening.
    canvas.Erase(Rounded(hole.Inset(4), 10));
    Frame(canvas, hole.Inset(-2), 14, 7);
}

void Hostess(Canvas& canvas)
{
    const Rect oval(8, 8, 164, 210);
    // The portrait is a square as high as the oval, 210 against a width of 164. The clip takes 23
    // off either side instead of squeezing the face.
    canvas.Clipped(Ellipse(oval), [&] { Portrait(canvas, Rect::Around(oval.Centre(), oval.h), 2, true); });
    canvas.Stroke(Ellipse(oval), Gilt(), 6);
    // Drawn last, so that the coins lie over the oval's rim at the lower left. The pile ends at
    // 282, just inside the picture's height of 284.
    Icon::CoinPile(canvas, {6, 170, 112, 112});
}

void Shadow(Canvas& canvas)
{
    // The inset leaves room for the blur of 8 inside the picture. The wheel's 660 by 40 gives an
    // ellipse of 640 by 22, the button's 176 by 26 one of 156 by 8.
    canvas.Glow(Ellipse(canvas.Bounds().Inset(10, 9)), BLACK.Alpha(0.35), 8);
}

void Plate(Canvas& canvas, Colour colour)
{
    canvas.Fill(canvas.Bounds(), Shaded(colour));
}

void DescribeBoard(Catalog& art)
{
    art.Picture("RefillWheel_Bg_Blue.png", PANEL, [](Canvas& canvas) { Cabinet(canvas, BLUE); });
    art.Picture("RefillWheel_Bg_Purple.png", PANEL, [](Canvas& canvas) { Cabinet(canvas, PURPLE); });
    art.Picture("RefillWheel_Title_Login.png", TITLE,
                [](Canvas& canvas) { Ribbon(canvas, canvas.Bounds(), "Daily Spin  登入獎勵"); });
    art.Picture("RefillWheel_Title_Turn.png", TITLE,
                [](Canvas& canvas) { Ribbon(canvas, canvas.Bounds(), "Lucky Spin  時來運轉"); });
    art.Picture("RefillWheel_Bg_Wheel.png", WHEEL, Wheel);
    art.Picture("RefillWheel_Beauty.png", {180, 284}, Hostess);
    art.Picture("RefillWheel_Shadow_Wheel.png", {660, 40}, Shadow);
    art.Picture("RefillWheel_Shadow_Button.png", {176, 26}, Shadow);
    art.Picture("RefillWheel_Bg_Result.png", {760, 64},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), RED, 30); });
    art.Picture("RefillWheel_Bg_Illustrate.png", {660, 590}, [](Canvas& canvas) { Window(canvas, canvas.Bounds()); });

    art.Picture("RefillWheel_Center_Bg_Yellow.png", CENTRE,
                [](Canvas& canvas) { canvas.Fill(canvas.Bounds(), Vertical(GOLD_LIGHT, GOLD)); });
    art.Picture("RefillWheel_Center_Bg_Blue.png", TIP, [](Canvas& canvas) { Plate(canvas, BLUE.Darker(0.4)); });
    art.Picture("RefillWheel_Bg_Center_Purple.png", TIP, [](Canvas& canvas) { Plate(canvas, PURPLE.Darker(0.4)); });
    art.Picture("RefillWheel_Bg_Center_Diamond.png", CENTRE, [](Canvas& canvas) {
        Plate(canvas, PURPLE.Lighter(0.2));
        // Fractions of the height of 150 put the wells' centres near 46 and 100. At 46 high they
        // stay about 8 apart, and the radius of 23, half the height, makes the ends round.
        for (const double y : {0.306, 0.669})
            Well(canvas, Rect::Around(canvas.Bounds().At(0.5, y), 290, 46), 23);
    });

    art.Buttons({"RefillWheel_Btn_Turn.png", "RefillWheel_Btn_Turn_Selected.png"}, TURN_BUTTON,
                [](Canvas& canvas, Look look) {
                    // One drawing serves both files; the look tells it which state to paint.
                    // ButtonFace paints the button and gives back the rectangle for the caption,
                    // so the two stay aligned in either state.
                    canvas.Text("SPIN\n免費轉", ButtonFace(canvas, canvas.Bounds(), GREEN, look, 24), CaptionStyle(32));
                });
    art.Buttons({"RefillWheel_Btn_Turn_Diamond.png", "RefillWheel_Btn_Turn_Diamond_Selected.png"}, TURN_BUTTON,
                [](Canvas& canvas, Look look) {
                    const Rect face = ButtonFace(canvas, canvas.Bounds(), ORANGE, look, 24);
                    // The caption keeps to the upper half of the face, because the well below
                    // takes the space from 60 to 96. The well is left empty here.
                    canvas.Text("SPIN 轉", face.Sub(0, 0, 1, 0.5), CaptionStyle(32));
                    Well(canvas, {20, 60, 136, 36}, 18);
                });
    art.Buttons({"RefillWheel_Btn_Illustrate.png", "RefillWheel_Btn_Illustrate_Light.png"}, {72, 72},
                Round(Icon::Question, TEAL));

    // The name and count cover the foot of the picture.
    const auto prize = [&art](const char* name, const Symbol& symbol) {
        // The symbol is 59 wide with 8 on either side, which makes up the 75. It starts at the
        // top, so 16 stay free at the foot.
        art.Picture(name, {PRIZE_SIDE, PRIZE_SIDE}, [&](Canvas& canvas) { symbol(canvas, {8, 0, 59, 59}); });
    };
    prize("RefillWheel_Item_Gift.png", Icon::Gift);
    prize("RefillWheel_Item_Lumcoin.png", Icon::CoinPile);
    prize("RefillWheel_Item_Diamond.png", Icon::Diamond);
    // A banknote is wider than it is high, so the box grows by 6 at the sides and shrinks by 10
    // above and below: 59 by 59 becomes 71 by 39, still inside the picture.
    prize("RefillWheel_Item_Money.png", [](Canvas& canvas, Rect box) {
        Panel(canvas, box.Inset(-6, 10), GREEN, 5);
        canvas.Text("$", box.Inset(10), CaptionStyle(30));
    });
}

void Halo(Canvas& canvas, Colour colour, double wash)
{
    const Shape rim = Rounded(Rect::Around(canvas.Centre(), SLOT.w, SLOT.h), 14);
    // The glow also fills the inside of the rim, so that part is erased before the wash goes on.
    // Without this the glow would add to the wash, and the slot could not show through as clearly.
    // The rim is stroked last, over the edge between the two.
    canvas.Glow(rim, colour, 10);
    canvas.Erase(rim);
    canvas.Fill(rim, colour.Alpha(wash));
    canvas.Stroke(rim, colour.Lighter(0.5), 6);
}

void DescribeFrames(Gallery& sheet)
{
    sheet.Picture("RefillWheel_Rect_Normal.png", SLOT,
                  [](Canvas& canvas) { Panel(canvas, canvas.Bounds().Inset(1), FELT); });
    sheet.Picture("RefillWheel_Rect_Normal_Light.png", SLOT,
                  [](Canvas& canvas) { Panel(canvas, canvas.Bounds().Inset(1), RED); });
    sheet.Picture("RefillWheel_Rect_Special.png", HALO, [](Canvas& canvas) { Halo(canvas, ORANGE, 0.7); });
    sheet.Picture("RefillWheel_Rect_Light.png", HALO, [](Canvas& canvas) { Halo(canvas, GOLD_LIGHT, 0.15); });
    sheet.Icon("RefillWheel_Star.png", 40, Icon::Sparkle);

    // Counts up with the colours, so their order is part of the file names: 00 is grey, 01 red and
    // 02 orange.
    int number = 0;
    for (const Colour colour : {GREY, RED, ORANGE})
    {
        sheet.Picture(Numbered("RefillWheel_Center_Bg_Number%02d.png", number++), DAY, [colour](Canvas& canvas) {
            canvas.Fill(Circle(canvas.Centre(), 35), Shaded(colour));
            canvas.Stroke(Circle(canvas.Centre(), 35), CREAM, 4);
        });
    }
    for (const bool isLit : {false, true})
    {
        // The ending is shared by the dots and the digits of one state. With day 2 lit, the name
        // becomes RefillWheel_Center_2_Light.png.
        const std::string look = isLit ? "_Light.png" : "_Gray.png";
        sheet.Picture("RefillWheel_Center_Dot" + look, {48, 14}, [isLit](Canvas& canvas) {
            // With a radius of 5, the dots leave 3 free at both ends of the 48 and 6 between
            // neighbours.
            for (const int x : {8, 24, 40})
                canvas.Fill(Circle({x, 7}, 5), isLit ? RED : GREY);
        });
        for (const std::string day : {"1", "2", "3"})
        {
            sheet.Picture(std::string("RefillWheel_Center_").append(day).append(look), {56, 64}, [&](Canvas& canvas) {
                canvas.Text(day, canvas.Bounds(), CaptionStyle(42, isLit ? WHITE : SILVER));
            });
        }
    }

    // Four states of one box in the same size, so that one can replace another in place: a faded
    // chest, a full one, an open one and an open one with a sparkle.
    sheet.Icon("RefillWheel_Box00.png", BOX_SIDE,
               [](Canvas& canvas, Rect box) { canvas.Faded(0.45, [&] { Icon::Chest(canvas, box); }); });
    sheet.Icon("RefillWheel_Box01.png", BOX_SIDE, Icon::Chest);
    sheet.Icon("RefillWheel_Box02.png", BOX_SIDE, Icon::OpenChest);
    sheet.Icon("RefillWheel_Box03.png", BOX_SIDE, [](Canvas& canvas, Rect box) {
        Icon::OpenChest(canvas, box);
        // Covers the right and upper 60 percent of the box, and comes after the chest so as to lie
        // over it.
        Icon::Sparkle(canvas, box.Sub(0.4, 0, 0.6, 0.6));
    });
}

void Describe(Catalog& art)
{
    DescribeBoard(art);
    art.Sheet("RefillWheel", DescribeFrames);
    art.Audio("SoundRemind", Sound().Tone(0, 0.06, 1320, Voice::PLUCK, 0.25));
    // The game asks for this one by its full name; the sound engine goes by a file's content.
    art.File("SoundSpecial.mp3", EncodeOgg(Sound().Melody(0, 0.08, "G5 C6 E6 G6 E6 G6+C6 - -", Voice::BELL)));
}

// Nothing in this file calls Describe directly; it is reached through this constant.
const Feature REFILL_WHEEL("RefillWheel", Describe);
} // namespace
} // namespace Art
