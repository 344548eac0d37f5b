/*
 * Describe hands the catalog everything this feature draws: a title banner, two button pairs, a
 * thin line, one mixed icon and a sheet of numbered icons. Tab serves as the drawing of the first
 * pair. Heap serves both runs of the sheet, since it takes the goods as a symbol and the icon's
 * number as its richness.
 */
#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr int ICON_COUNT = 5;

/// Ever more of the goods, heaped up.
void Heap(Canvas& canvas, const Symbol& goods, int richness)
{
    // Indexed by richness, from one piece at 0 to six at 4. ICON_COUNT sizes this table and ends
    // the loop in Describe, so a larger count needs a new row here.
    const std::array<std::vector<Point>, ICON_COUNT> heaps{
        {{{60, 60}},
         {{44, 52}, {76, 70}},
         {{60, 42}, {38, 76}, {82, 76}},
         {{44, 44}, {76, 44}, {28, 78}, {92, 78}, {60, 82}},
         {{60, 30}, {43, 58}, {77, 58}, {27, 88}, {93, 88}, {60, 90}}}};
    if (richness > 1)
        Rays(canvas, canvas.Bounds());
    // Pieces shrink as they grow in number, from 72 at richness 0 to 52 at richness 4. Later
    // points are drawn over earlier ones.
    for (const Point centre : heaps.at(richness))
        goods(canvas, Rect::Around(centre, 72 - 5 * richness));
}

void Tab(Canvas& canvas, Look look)
{
    // Any look other than PRESSED gets the dark wood.
    const bool isChosen = look == Look::PRESSED;
    // Its foot runs out of the picture, and the margin at its sides keeps it clear of the back button.
    const Shape tab = Rounded(Rect(20, 3, canvas.GetSize().w - 40, canvas.GetSize().h + 20), 18);
    canvas.Fill(tab, Shaded(isChosen ? GREEN : WOOD_DARK));
    canvas.Stroke(tab, isChosen ? Gilt() : Paint(GOLD_DARK), 3);
}

void Describe(Catalog& art)
{
    art.Picture("LobbyCommonTitle_Bg.9.png", {960, 104}, [](Canvas& canvas) { Banner(canvas, canvas.Bounds()); });
    art.Buttons({"LobbyCommonTitle_Normal.png", "LobbyCommonTitle_Push.png"}, {268, 84}, Tab);
    art.Buttons({"LobbyCommonYellowBigBtn_Normal.png", "LobbyCommonYellowBigBtn_Push.png"}, {290, 92},
                [](Canvas& canvas, Look look) { ButtonFace(canvas, canvas.Bounds(), ORANGE, look, 22); });
    art.Picture("Lobby_line.png", {480, 3}, [](Canvas& canvas) {
        // Faint at both ends and strongest in the middle.
        canvas.Fill(canvas.Bounds(), Horizontal(GOLD.Alpha(0.1), GOLD.Alpha(0.8), GOLD.Alpha(0.1)));
    });
    art.Picture("Recharge_Diamond_Qmark.png", {120, 120}, [](Canvas& canvas) {
        Icon::Diamond(canvas, {4, 14, 96, 96});
        Icon::Question(canvas, {58, 4, 62, 62});
    });
    art.Sheet("Recharge", [](Gallery& sheet) {
        for (int i = 0; i < ICON_COUNT; ++i)
        {
            sheet.Picture(Numbered("RechargeLumcoin%d.png", i), {120, 120},
                          [i](Canvas& canvas) { Heap(canvas, Icon::Coin, i); });
            sheet.Picture(Numbered("RechargeDiamon%d.png", i), {120, 120},
                          [i](Canvas& canvas) { Heap(canvas, Icon::Diamond, i); });
        }
    });
}

const Feature DEPOSIT_STORE("DepositStore", Describe);
} // namespace
} // namespace Art
