// The time-limited deposit offer.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
void DrawPercentTag(Canvas& canvas, Rect box)
{
    const Rect square = box.Square();
    // Measured on the square part of the box, so the tag stays round in a box of any shape.
    canvas.Fill(Star(square.Centre(), square.w / 2, 12, 0.8), Gilt());
    canvas.Text("%", square.Scaled(0.75), {.size = 44, .fill = RED.Darker(0.2)});
}

void DrawBoard(Canvas& canvas)
{
    const Rect all = canvas.Bounds();
    canvas.Fill(Rounded(all.Inset(2), 18), Vertical(WHITE, CREAM, GOLD_LIGHT));
    // The rays spread from a point near the left end and reach beyond the board, so they are
    // clipped to its rounded outline. Without that they would paint over the clear corners.
    canvas.Clipped(Rounded(all.Inset(2), 18), [&] { Rays(canvas, Rect::Around(all.At(0.15, 0.48), 460), GOLD, 14); });
    Frame(canvas, all, 20, 4);
}

void DrawBurst(Canvas& canvas)
{
    // The star is built in a unit square and then stretched over the canvas, which makes an oval
    // burst of 170 by 94. The inset of 3 leaves room for the outer half of the stroke.
    const Shape burst = Star({0.5, 0.5}, 0.5, 18, 0.86).Into(canvas.Bounds().Inset(3));
    canvas.Fill(burst, Shaded(RED));
    canvas.Stroke(burst, Gilt(), 2.5);
}

void DrawPriceTag(Canvas& canvas)
{
    const Rect tag = canvas.Bounds().Inset(3);
    canvas.Fill(Rounded(tag, 18), WHITE);
    canvas.Stroke(Rounded(tag, 18), TEAL, 5);
    // A second, fainter line inside the first. Its radius is smaller because its rectangle is.
    canvas.Stroke(Rounded(tag.Inset(7), 12), TEAL.Alpha(0.35), 1.5);
}

void DrawHeap(Canvas& canvas)
{
    // From the outside inwards, so that the tallest pile, in the middle, is drawn last and stands
    // in front.
    for (const double x : {0.1, 0.9, 0.3, 0.7, 0.5})
    {
        // Piles shrink with their distance from the middle. At a height of 76 the middle one is
        // 76, those at 0.3 and 0.7 about 65, and the outer ones about 55.
        const double side = canvas.GetSize().h * (1 - std::abs(x - 0.5) * 0.7);
        // Raised by half its side from the bottom edge, so that every pile stands on that edge
        // whatever its size.
        Icon::CoinPile(canvas, Rect::Around(canvas.Bounds().At(x, 1) - Point(0, side / 2), side));
    }
}

void Frames(Gallery& sheet)
{
    // The count-down is written at the centre, which has to clear the caption of the button above it.
    sheet.Picture("Sale_Icon_Time_Bg.png", {104, 58},
                  [](Canvas& canvas) { Panel(canvas, canvas.Bounds().Inset(0, 13), RED.Darker(0.2), 15); });
    sheet.Picture("Sale_Ribbon.png", {520, 110},
                  [](Canvas& canvas) { Ribbon(canvas, canvas.Bounds().Sub(0, 0.04, 1, 0.9), ""); });
    sheet.Picture("Sale_White_Bg.png", {860, 320}, DrawBoard);
    sheet.Icon("Sale_Box.png", 180, Icon::OpenChest);
    sheet.Icon("Sale_Lumcoin_Single.png", 96, Icon::Coin);
    sheet.Picture("Sale_Red_Bg.png", {176, 100}, DrawBurst);
    sheet.Picture("Sale_Money_Bg.png", {340, 76}, DrawHeap);
    sheet.Picture("Sale_Lumcoin.png", {146, 100}, DrawPriceTag);
    // Strikes out the amount that the price usually buys.
    sheet.Picture("Sale_Splitter.png", {292, 30}, [](Canvas& canvas) {
        // Rises from the lower left to the upper right, and stops short of the edges so that the
        // thick stroke is not cut.
        canvas.Stroke(Line({canvas.Bounds().At(0.02, 0.85), canvas.Bounds().At(0.98, 0.25)}), RED.Alpha(0.85), 5);
    });
    sheet.Picture("Sale_Time_Bg.png", {256, 62}, [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), FELT_DARK, 30); });
    sheet.Buttons({"Sale_Buy_Normal.png", "Sale_Buy_Push.png"}, {280, 70}, Captioned("Buy 購買", ORANGE));
}

void Describe(Catalog& art)
{
    art.Buttons({"CommonUI_Sale_Normal.png", "CommonUI_Sale_Selected.png"}, ROW_ICON, InRow(DrawPercentTag, RED));
    // Frames fills this sheet; the row button above stays a picture pair of its own.
    art.Sheet("DepositFavor-hd", Frames);
    art.SystemInfo({{"STRING_APP_STORE_TRANSACTION_IN_PROGRESS", "Your purchase is in progress...",
                     "交易進行中，請稍候…", "交易进行中，请稍候…"}});
}

const Feature OFFER("Offer", Describe);
} // namespace
} // namespace Art
