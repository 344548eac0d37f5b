/*
 * Describes the slot machine's pictures, films and messages. DrawSymbol turns a number from 0 to 8
 * into a drawing, and the reel film, the blurred spin and the prize chart all go through it, so
 * its order binds both the prizes in Chart and the numbers of the reel files. One helper in
 * DescribeSheets makes the films: it names files from 1 and hands the drawing a frame from 0.
 * Describe brings everything together and is given to the Feature at the end.
 */
#include "Kit/Kit.h"

namespace Art
{
namespace
{

constexpr Size MACHINE{189, 189};
constexpr Size REEL{44, 46};
constexpr Size ROD{30, 100};
constexpr Size BAR{134, 22};
constexpr Size TIP{184, 122};
/// Low enough to pass under the icons at the top of the table.
constexpr Size CHART{900, 372};
// Five drawn things and the four suits. PRIZES needs an entry for each, in the order of
// DrawSymbol.
constexpr int SYMBOL_COUNT = 9;

void JackpotSign(Canvas& canvas, Rect box)
{
    canvas.Fill(Rounded(box, box.w * 0.22), Shaded(RED));
    canvas.Text("JP", box.Inset(1), CaptionStyle(box.h * 0.62, GOLD_LIGHT));
}

/// The jackpot first and the box second; the rest by falling prize.
void DrawSymbol(Canvas& canvas, Rect box, int symbol)
{
    static const std::array<Symbol, 5> THINGS{JackpotSign, Icon::Chest, Icon::Crown, Icon::Diamond, Icon::Coin};
    const auto index = static_cast<std::size_t>(symbol);
    if (index < THINGS.size())
        return THINGS.at(index)(canvas, box);
    // Numbers 5 to 8 go on into the suits, so symbol 7 draws SUITS.at(2).
    const Suit suit = SUITS.at(index - THINGS.size());
    canvas.Fill(SuitShape(suit, box.Scaled(0.86)), Shaded(SuitColour(suit)));
}

void Drum(Canvas& canvas, Rect rect)
{
    canvas.Fill(Rounded(rect, 4), Vertical(CREAM.Darker(0.35), WHITE, WHITE, CREAM.Darker(0.35)));
}

void Cabinet(Canvas& canvas)
{
    // The body starts at 44 to leave room for the crest, which is given 8 to 48 and is painted
    // last, over the body's upper edge.
    canvas.Fill(Rounded({4, 44, 172, 143}, 14), Shaded(RED.Darker(0.25)));
    Frame(canvas, {4, 44, 172, 143}, 14, 3);
    Well(canvas, {25, 61, 140, 37}, 6, NIGHT);
    Well(canvas, {22, 106, 148, 52}, 6, INK);
    for (int bulb = 0; bulb < 5; ++bulb)
        canvas.Fill(Circle({14.5, 68 + 20 * bulb}, 3.2), Radial(WHITE, GOLD));
    canvas.Text("JACKPOT", {25, 47, 140, 15}, CaptionStyle(12, GOLD_LIGHT));

    // The crest opens the chart.
    const Rect face = ButtonFace(canvas, {30, 8, 120, 40}, ORANGE, Look::NORMAL, 14);
    Icon::Trophy(canvas, Rect::Around(face.At(0.32, 0.5), 26));
    Icon::Question(canvas, Rect::Around(face.At(0.68, 0.5), 26));
}

/// `down` runs from 0 at rest to 1.
void Rod(Canvas& canvas, double down)
{
    const Point hinge{17, 58};
    // The knob goes from 12 to 88; with its radius of 11 it stays within the picture's height of
    // 100 at both ends. The hinge at 58 stays put, so the rod shortens on the way down and then
    // lengthens again.
    const Point knob{18, 12 + 76 * down};
    canvas.Fill(Rounded({8, 46, 14, 24}, 4), Gilt());
    canvas.Stroke(Line({hinge, knob}), INK, 7);
    canvas.Stroke(Line({hinge, knob}), SILVER, 4.5);
    canvas.Fill(Circle(knob, 11), Shaded(RED.Lighter(0.1)));
    canvas.Stroke(Circle(knob, 11), INK, 1);
    canvas.Fill(Circle(knob - Point(3, 4), 3), WHITE.Alpha(0.75));
}

void Blur(Canvas& canvas, int frame)
{
    const Rect all = canvas.Bounds();
    Drum(canvas, all);
    // This is -10 for even frames and 10 for odd ones, so the symbols jump up and down between
    // frames.
    const double shift = frame % 2 * 20 - 10;
    canvas.Faded(0.3, [&] {
        // Four faint copies, spread over 12 pixels, blend into a streak. The second symbol lies at
        // -3.2 times the shift, 42 pixels from the first and partly outside the reel. It is number
        // frame + 1, so frame may not go past 7, and the film has 8 frames.
        for (const double smear : {-6, -2, 2, 6})
        {
            DrawSymbol(canvas, Rect::Around(all.At(0.5, 0.5), 34).Moved(0, shift + smear), frame);
            DrawSymbol(canvas, Rect::Around(all.At(0.5, 0.5), 34).Moved(0, smear - shift * 3.2), frame + 1);
        }
    });
}

Drawing Tip(const Words& words)
{
    return [words](Canvas& canvas) {
        // The picture's upper part lies over a seat, and stays clear.
        canvas.Fill(Polygon({{156, 104}, {176, 104}, {174, TIP.h}}), GOLD);
        Panel(canvas, {0, 68, TIP.w, 42}, NIGHT, 10);
        canvas.Text(words, {8, 72, TIP.w - 16, 34}, {.size = 20});
    };
}

void Chart(Canvas& canvas)
{
    static const std::array<Words, SYMBOL_COUNT> PRIZES{Words("Jackpot", "累積彩金", "累积彩金"),
                                                        Words("500 + box", "500＋寶箱", "500＋宝箱"),
                                                        "5,000",
                                                        "4,000",
                                                        "3,000",
                                                        "2,000",
                                                        "2,000",
                                                        "1,000",
                                                        "1,000"};
    Window(canvas, canvas.Bounds());
    canvas.Text({"Slot Prizes", "拉霸獎項", "拉霸奖项"}, {0, 24, CHART.w, 50}, TitleStyle(38));
    for (int symbol = 0; symbol < SYMBOL_COUNT; ++symbol)
    {
        // Filled column by column: symbol 4 goes to column 1, row 1, at x 36 + 279 = 315 and y 80
        // + 72 = 152. The last column ends at 864, which leaves 36 on the right as on the left.
        const int column = symbol / 3;
        const Rect row{36 + column * 279, 80 + symbol % 3 * 72, 270, 64};
        Well(canvas, row);
        for (int reel = 0; reel < 3; ++reel)
        {
            const Rect drum{row.x + 7 + reel * 47, row.y + 8, 44, 48};
            Drum(canvas, drum);
            DrawSymbol(canvas, Rect::Around(drum.Centre(), 36), symbol);
        }
        canvas.Text(PRIZES.at(static_cast<std::size_t>(symbol)), {row.x + 152, row.y, 108, row.h},
                    {.size = 28, .fill = GOLD_LIGHT, .align = Align::RIGHT});
    }
    canvas.Text({"Every third box fills the bar and pays 5,000.", "集滿三個寶箱可得5,000", "集满三个宝箱可得5,000"},
                {40, 300, 600, 36}, {.size = 24, .align = Align::LEFT});
    canvas.Text({"Tap to close", "點一下關閉", "点一下关闭"}, {660, 300, 200, 36},
                {.size = 22, .fill = SILVER, .align = Align::RIGHT});
}

void Award(Canvas& canvas, int frame)
{
    const Rect plate = Rect::Around(canvas.Centre() - Point(0, 3), 40 + 24 * std::min(frame, 5), 34);
    // The reels stay in sight until the plate has opened.
    canvas.Faded(std::min(frame / 8.0, 1.0), [&] {
        canvas.Glow(Rounded(plate, 12), GOLD_LIGHT, 8);
        Panel(canvas, plate, PURPLE.Darker(0.3), 12);
    });
    for (int spark = 0; spark < 8; ++spark)
    {
        // Eight sparks stand 45 degrees apart and fly from 0.4 to 0.92 of an ellipse with half
        // axes of 84 and 36. At 0.92 a sparkle of 18 still fits into the picture of 184 by 92.
        const Point way = Point().Toward(45 * spark + 22, 0.4 + frame * 0.065);
        Icon::Sparkle(canvas, Rect::Around(canvas.Centre() + Point(way.x * 84, way.y * 36), 18));
    }
}

void DescribeSheets(Catalog& art)
{
    const auto film = [&](const char* stem, const char* pattern, int count, Size size, auto draw) {
        art.Sheet(stem, [&](Gallery& sheet) {
            for (int frame = 0; frame < count; ++frame)
                sheet.Picture(Numbered(pattern, frame + 1), size, [&](Canvas& canvas) { draw(canvas, frame); });
        });
    };
    film("Rod_Item", "Rod_Item%02d.png", SYMBOL_COUNT, REEL, [](Canvas& canvas, int symbol) {
        Drum(canvas, canvas.Bounds());
        DrawSymbol(canvas, Rect::Around(canvas.Centre(), 36), symbol);
    });
    film("Rod_Rand", "Rod_Rand_%02d.png", 8, REEL, Blur);
    // Dividing by 6.0 takes the seven frames from 0 to exactly 1; a whole number 6 would give 0
    // until the last frame.
    film("RodPic", "Rod_%02d.png", 7, ROD, [](Canvas& canvas, int frame) { Rod(canvas, frame / 6.0); });
    film("Slot_Award", "Slot_Award_%02d.png", 9, {184, 92}, Award);
    film("Slot_Bar", "Slot_Bar_%02d.png", 9, {190, 84}, [](Canvas& canvas, int frame) {
        // Brightest in frame 4 and down to 0.2 in frames 0 and 8, so the glow pulses without going
        // out.
        canvas.Glow(Pill({49, 9, BAR.w, BAR.h}), GOLD_LIGHT.Alpha(1 - std::abs(frame - 4) / 5.0), 7);
    });
}

void Describe(Catalog& art)
{
    art.Picture("SlotBg.png", MACHINE, Cabinet);
    DescribeSheets(art);
    art.CharacterMap("SlotNumber.png", {22, 34}, {.size = 30, .fill = Gilt()});
    art.Picture("SlotRodTip.png", {160, 54}, [](Canvas& canvas) { Panel(canvas, {6, 9, 148, 36}, NIGHT, 10); });
    art.Picture("SlotBar.png", BAR, [](Canvas& canvas) { Gloss(canvas, canvas.Bounds().Inset(0, 4), TEAL, 5); });
    art.Picture("SlotBarMark.png", BAR,
                [](Canvas& canvas) { canvas.Fill(Rounded(canvas.Bounds().Inset(0, 4), 4), NIGHT); });
    art.Picture("SlotFlash.png", {72, 72}, [](Canvas& canvas) { Rays(canvas, canvas.Bounds()); });
    // The reel film has a frame of this name too, a chest on a drum; this one is a separate
    // picture of 28 with the chest alone.
    art.Icon("Rod_Item02.png", 28, Icon::Chest);
    art.Localized("SlotTip.png", TIP, Tip({"Hold to pull!", "按住拉霸試手氣！", "按住拉霸试手气！"}));
    art.Localized("SlotTip2.png", TIP, Tip({"Hold a little longer", "請再按久一點", "请再按久一点"}));
    art.Localized("RewardChart.png", CHART, Chart);

    art.SystemInfo({
        {"STRING_POKERSLOT_START", "Play %d", "每次%d", "每次%d"},
        {"STRING_POKERSLOT_GOT_MONEY", "Won %d", "獲得%d", "获得%d"},
        {"STRING_POKERSLOT_NO_MONEY", "A pull costs %d coins, and you have too few to spare.",
         "每次拉霸需要%d遊戲幣，您的餘額不足。", "每次拉霸需要%d游戏币，您的余额不足。"},
        {"STRING_POKERSLOT_SERVICE_STOP", "The slot machine is closed for now.", "拉霸機暫停服務。",
         "拉霸机暂停服务。"},
        {"STRING_POKERSLOT_SERVICE_ERROR", "The slot machine has a fault (%d).", "拉霸機發生錯誤（%d）。",
         "拉霸机发生错误（%d）。"},
        {"STRING_POKERSLOT_TIMEOUT", "The slot machine did not answer. Please try again later.",
         "拉霸機連線逾時，請稍後再試。", "拉霸机连接超时，请稍后再试。"},
    });
}

const Feature SLOT("Slot", Describe);

} // namespace
} // namespace Art
