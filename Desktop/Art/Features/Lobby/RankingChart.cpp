// The paged contest charts.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr int WIDTH = 798;
constexpr int ROLE_ICON = 54;

// The colour is captured by value because the returned drawing outlives this call. The 39 keeps
// the shape within the 40 from centre to edge of the 80-wide pictures.
Drawing Halo(Colour colour)
{
    return [=](Canvas& canvas) { canvas.Fill(Star(canvas.Centre(), 39, 12, 0.84), Shaded(colour)); };
}

const Feature FEATURE("Ranking chart", [](Catalog& art) {
    art.Buttons({"CommonUI_Rank_Normal.png", "CommonUI_Rank_Selected.png"}, ROW_ICON, InRow(Icon::Trophy, PURPLE));
    art.Picture("RankingChart_ContestTitle.png", {WIDTH, 84},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds().Inset(70, 6), RED); });
    art.Picture("RankingChart_Explain.png", {WIDTH, 60},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds().Inset(0, 2), WOOD_DARK); });
    art.Picture("RankingChart_PlayerInfo.png", {WIDTH, 85},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds().Inset(0, 2), CREAM); });

    art.Picture("StarIcon_My.png", {80, 80}, Halo(GOLD));
    art.Picture("StarIcon_Other.png", {80, 80}, Halo(BLUE));
    // The role number goes into the file name with two digits, so 3 gives StarIcon_03.png. The
    // drawing refers to the loop's variable and has to run before the next turn.
    for (const int role : {3, 15, 27, 28, 29, 31, 32, 33, 34})
        art.Picture(Numbered("StarIcon_%02d.png", role), {ROLE_ICON, ROLE_ICON}, [&](Canvas& canvas) {
            // Odd roles pass true to Portrait and even ones false: 27 gives true, 28 false.
            canvas.Clipped(Ellipse(canvas.Bounds()), [&] { Portrait(canvas, canvas.Bounds(), role, role % 2 == 1); });
        });
});
} // namespace
} // namespace Art
