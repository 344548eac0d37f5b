// The window in which money is turned into chips.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size WINDOW{864, 540};

void Background(Canvas& canvas)
{
    const Rect all = canvas.Bounds();
    Window(canvas, all);
    // Well and chip share the height of 0.4. The well spans 161 to 617 and the chip, 68 wide
    // around 108, ends at 142, so they do not touch.
    Well(canvas, Rect::Around(all.At(0.45, 0.4), 456, 88), 14);
    Icon::Chip(canvas, Rect::Around(all.At(0.125, 0.4), 68), RED);
}

const Feature FEATURE("Exchange window", [](Catalog& art) {
    art.Picture("ExchangeBg.png", WINDOW, Background);
    art.Picture("ExchangeScrollbar.png", {620, 64}, [](Canvas& canvas) {
        // The knob runs below the middle of this picture.
        const Rect track{0, 43, 620, 20};
        Well(canvas, track, 10);
        // The inset of 5 leaves a bar 10 high in the groove of 20.
        canvas.Fill(Pill(track.Inset(5)), Horizontal(GOLD_DARK, GOLD_LIGHT));
    });
    // The coin is drawn at 1.3 times the box that Round hands to an icon, so it covers more of its
    // button than the plus and minus below do.
    art.Buttons({"ExchangeScroller_Normal.png", "ExchangeScroller_Push.png"}, {60, 60},
                Round([](Canvas& canvas, Rect box) { Icon::Coin(canvas, box.Scaled(1.3)); }, GOLD_DARK));
    art.Buttons({"ExchangePlus_Normal.png", "ExchangePlus_Push.png"}, {66, 66}, Round(Icon::Plus, GREEN));
    art.Buttons({"ExchangeMinus_Normal.png", "ExchangeMinus_Push.png"}, {66, 66}, Round(Icon::Minus, RED));
    art.LocalizedButtons({"ConfirmExchange_Normal.png", "ConfirmExchange_Push.png"}, {170, 58},
                         Captioned({"Buy chips", "兌換", "兑换"}));
    art.CharacterMap("ExchangeNumber.png", {50, 68}, {.size = 66, .fill = Gilt(), .outline = 2});
    art.Localized("BringLimit.png", {124, 40}, [](Canvas& canvas) {
        Ribbon(canvas, canvas.Bounds(), {"Fixed", "固定帶入", "固定带入"});
    });

    art.Localizable({
        {"STRING_LUMCOIN", "Lumcoin", "晶幣", "晶币"},
        {"STRING_TEXAS_CHIP", "chips", "籌碼", "筹码"},
        {"STRING_GIVE_BACK", "Your %d chips have been changed back into %d Lumcoins.", "您的 %d 籌碼已換回 %d 晶幣。",
         "您的 %d 筹码已换回 %d 晶币。"},
    });
});
} // namespace
} // namespace Art
