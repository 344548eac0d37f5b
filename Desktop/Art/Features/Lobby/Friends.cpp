// The friends list, and the icon of the record page.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
void DrawPair(Canvas& canvas, Rect box)
{
    // The person behind comes first, so that the second overlaps it. Together they reach 0.12 of
    // the box's width past either side.
    Icon::Person(canvas, box.Sub(0.32, 0, 0.8, 0.8));
    Icon::Person(canvas, box.Sub(-0.12, 0.1, 0.9, 0.9));
}

void DrawBars(Canvas& canvas, Rect box)
{
    const Rect all = box.Square();
    // The bars stand on one base line at 0.96 (0.56 + 0.4, 0.32 + 0.64, 0.04 + 0.92), with gaps of
    // 0.055 between them.
    Gloss(canvas, all.Sub(0.04, 0.56, 0.27, 0.4), CREAM, 3);
    Gloss(canvas, all.Sub(0.365, 0.32, 0.27, 0.64), CREAM, 3);
    Gloss(canvas, all.Sub(0.69, 0.04, 0.27, 0.92), GOLD, 3);
}

void DrawRow(Canvas& canvas)
{
    Panel(canvas, canvas.Bounds().Inset(2, 4), CREAM);
    Icon::Star(canvas, Rect::Around({52, 53}, 44));
    Frame(canvas, Rect::Around({230, 53}, 76), 4, 4);
    Well(canvas, {626, 26, 164, 62}, 14, FELT_DARK);
}

// The unnamed namespace keeps this name local, so other files can have a Describe of their own.
void Describe(Catalog& art)
{
    art.Buttons({"CommonUI_Friend_Normal.png", "CommonUI_Friend_Selected.png"}, ROW_ICON, InRow(DrawPair, GREEN));
    art.Buttons({"CommonUI_Record_Normal.png", "CommonUI_Record_Selected.png"}, ROW_ICON, InRow(DrawBars, RED));
    art.Picture("FriendsList_PlayerInfoBG.png", {802, 109}, DrawRow);
    art.Picture("FriendsList_IconDef.jpg", {68, 68}, [](Canvas& canvas) {
        canvas.Fill(canvas.Bounds(), Shaded(GREY));
        Icon::Person(canvas, canvas.Bounds().Inset(6));
    });
    art.Picture("CommonUI_User_Lumcoin.png", {46, 44}, [](Canvas& canvas) {
        // Set left of the middle: 2 stay free at the left and 6 at the right.
        Icon::Coin(canvas, Rect::Around({21, 22}, 38));
    });
}

const Feature FRIENDS("Friends", Describe);

} // namespace
} // namespace Art
