// The lobby's menu bar: the player's panel and the icons that lead to more coins.

#include "Kit/Kit.h"

namespace Art
{
namespace
{

void DrawWheel(Canvas& canvas, Rect box)
{
    constexpr std::array COLOURS{RED, CREAM, BLUE, CREAM, GREEN, CREAM, ORANGE, CREAM};
    // Eight colours give 45 degrees each. The angle follows from the count, so the wheel still
    // closes if colours are added. Keep the count even with cream at every second place, or two
    // sectors of one colour meet where the last touches the first.
    constexpr double SECTOR = 360.0 / COLOURS.size();
    const double radius = box.ShortSide() * 0.46;
    double from = 0;
    for (const Colour colour : COLOURS)
    {
        canvas.Fill(Wedge(box.Centre(), radius, from, from + SECTOR), colour);
        from += SECTOR;
    }
    // The rim covers the outer ends of the sectors and the coin the point where they meet, so both
    // come after them.
    canvas.Stroke(Circle(box.Centre(), radius), GOLD, 4);
    Icon::Coin(canvas, box.Scaled(0.34));
}

void AddLogoutButtons(Catalog& art, const std::string& stem, Size size, const Words& caption)
{
    // One drawing serves both languages; the language passed with the buttons picks the caption.
    // The plain names are Chinese, those ending in _EN English.
    const ButtonDrawing draw = [&caption](Canvas& canvas, Look look) {
        canvas.Text(caption, ButtonFace(canvas, canvas.Bounds(), RED, look, 10).Inset(5, 0), CaptionStyle(20));
    };
    art.Buttons({stem + "_Normal.png", stem + "_Selected.png"}, size, draw, Language::CHT);
    art.Buttons({stem + "_Normal_EN.png", stem + "_Selected_EN.png"}, size, draw, Language::EN);
}

void DescribePlayerPanel(Catalog& art)
{
    // The panel sits in the screen's corner, so only its top right corner shows a rim.
    const Drawing panel = [](Canvas& canvas) {
        const Rect all = canvas.Bounds();
        // Reaches 30 past the left and lower edges of the canvas. That is more than the corner
        // radius of 24, so the rounding on those sides falls outside the picture.
        Panel(canvas, {-30, 0, all.w + 30, all.h + 30}, NIGHT, 24);
    };
    art.Picture("CommonUI_User_Panel.png", {400, 110}, panel);
    art.Picture("CommonUI_Simple_User_Panel.png", {288, 110}, panel);
    art.Picture("CommonUI_User_BG.png", {112, 112}, [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), WOOD, 10); });
    art.Picture("CommonUI_User_Money_Bg.png", {204, 32},
                [](Canvas& canvas) { Well(canvas, canvas.Bounds(), 16, FELT_DARK); });
    art.Icon("CommonUI_User_Coin.png", 38, Icon::Coin);
    art.Icon("CommonUI_User_Diamond.png", 38, Icon::Diamond);
    art.Picture("CommonUI_User_ExpLineBg.png", {204, 18},
                [](Canvas& canvas) { Well(canvas, canvas.Bounds(), 9, FELT_DARK); });
    // Smaller than its background by 2 both ways, so that it fits inside with a margin of 1. The
    // radius is again half the height.
    art.Picture("CommonUI_User_ExpLine.png", {202, 16},
                [](Canvas& canvas) { Gloss(canvas, canvas.Bounds(), ORANGE, 8); });

    // The English caption is broken in two because the buttons are narrow, 62 and 40 wide.
    const Words logout{"Log\nout", "登出", "登出"};
    AddLogoutButtons(art, "CommonUI_User_Logout", {62, 66}, logout);
    AddLogoutButtons(art, "CommonUI_Simple_User_Logout", {40, 56}, logout);
}

void Describe(Catalog& art)
{
    DescribePlayerPanel(art);
    art.Buttons({"CommonUI_BuyLumcoin_Normal.png", "CommonUI_BuyLumcoin_Selected.png"}, ROW_ICON,
                InRow(Icon::CoinPile, ORANGE));
    art.Buttons({"CommonUI_Refill_Normal.png", "CommonUI_Refill_Selected.png"}, ROW_ICON, InRow(DrawWheel, TEAL));
    // A row holds the key, then the English, Traditional Chinese and Simplified Chinese text, in
    // that order.
    art.SystemInfo({
        {"STRING_COMMON_BUY", "Store", "儲值", "充值"},
        {"STRING_COMMON_REFILL_WHEEL", "Wheel", "轉盤", "转盘"},
        {"STRING_GAME_LOGOUT", "Do you want to log out?", "確定要登出嗎？", "确定要登出吗？"},
    });
}

const Feature STAGE_MENU("StageMenu", Describe);

} // namespace
} // namespace Art
