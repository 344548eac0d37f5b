// Hand kinds, the winner's marks and the big win.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size BANNER{132, 34};
constexpr Size TITLE{420, 120};
constexpr int CROWN = 130;
constexpr int RICE_PICTURES = 13;
constexpr int GRAINS = 11;
/// The game lays no background under the banners of the hands from this one up.
constexpr std::size_t FIRST_GRAND_KIND = 7;

struct HandKind
{
    const char* label;
    const char* banner;
    Words name;
};

void HandKinds(Catalog& art)
{
    // The order runs from weakest to strongest and counts here, since index is compared with
    // FIRST_GRAND_KIND: four of a kind is 7, so it and the two straight flushes after it get a
    // panel of their own.
    const HandKind kinds[] = {
        {"Type_HighCard.png", "ResultHighCard.png", {"High card", "高牌", "高牌"}},
        {"Type_Pair.png", "ResultPair.png", {"One pair", "一對", "一对"}},
        {"Type_TwoPairs.png", "ResultTwoPairs.png", {"Two pairs", "兩對", "两对"}},
        {"Type_ThreeOfAKind.png", "ResultThreeOfAKind.png", {"3 of a kind", "三條", "三条"}},
        {"Type_Straight.png", "ResultStraight.png", {"Straight", "順子", "顺子"}},
        {"Type_Flush.png", "ResultFlush.png", {"Flush", "同花", "同花"}},
        {"Type_FullHouse.png", "ResultFullHouse.png", {"Full house", "葫蘆", "葫芦"}},
        {"Type_FourOfAKind.png", "ResultFourOfAKind.png", {"4 of a kind", "四條", "四条"}},
        {"Type_StraightFlush.png", "ResultFlushStraight.png", {"Straight flush", "同花順", "同花顺"}},
        {"Type_RoyalFlush.png", "ResultRoyalFlush.png", {"Royal flush", "皇家同花順", "皇家同花顺"}},
    };
    for (std::size_t index = 0; index < std::size(kinds); ++index)
    {
        const HandKind& kind = kinds[index];
        art.Localized(kind.label, BANNER,
                      [&](Canvas& canvas) { canvas.Text(kind.name, canvas.Bounds(), CaptionStyle(26, GOLD_LIGHT)); });
        art.Localized(kind.banner, BANNER, [&](Canvas& canvas) {
            if (index >= FIRST_GRAND_KIND)
                Panel(canvas, canvas.Bounds(), PURPLE, 10);
            canvas.Text(kind.name, canvas.Bounds().Inset(7, 2), CaptionStyle(24));
        });
    }
    art.Picture("CardTypeBg.png", {150, 46},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), NIGHT.Alpha(0.9), 22); });
    art.Picture("ResultBg.png", BANNER, [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), RED, 10); });
}

void Marks(Catalog& art)
{
    // The game places the mark right of the seat's centre, and the open cards lie there: the ribbon goes left and down.
    art.Picture("ResultWinner.png", {172, 110}, [](Canvas& canvas) { Ribbon(canvas, {0, 76, 150, 34}, "WINNER"); });

    const std::array lights{WHITE, GOLD_LIGHT, GOLD, ORANGE, RED};
    for (std::size_t index = 0; index < lights.size(); ++index)
        art.Picture(Numbered("Light_%02d.png", static_cast<int>(index) + 1), {16, 16}, [&](Canvas& canvas) {
            canvas.Glow(Circle(canvas.Centre(), 3), lights[index], 4);
            canvas.Fill(Circle(canvas.Centre(), 3), lights[index].Lighter(0.4));
        });
}

/// An ear of rice that rises leftward from the lower right corner, with a glint on one grain.
void Rice(Canvas& canvas, int glinting)
{
    // The circle's centre lies above the picture, so only its lower left part is used. The stem
    // starts near (160, 120) at 184 degrees and climbs to about (33, 31) at 246, counted clockwise
    // from straight up.
    const Point centre{170, -30};
    const double radius = 150;
    canvas.Stroke(Arc(centre, radius, 184, 246), GOLD_DARK, 4);
    for (int grain = 0; grain < GRAINS; ++grain)
    {
        // Eleven pairs of grains run from 190 to 244 degrees, which keeps them within the stem's
        // 184 to 246. With more grains the step of 5.4 has to shrink.
        const double angle = 190 + 5.4 * grain;
        for (const double side : {-1.0, 1.0})
        {
            const Point at = centre.Toward(angle, radius + side * 9);
            // Turning by angle alone would lay the long side of the seed along the stem; the 35
            // degrees tilt the two grains of a pair away from it to opposite sides.
            canvas.Rotated(at, angle - side * 35, [&] {
                const Shape seed = Ellipse(Rect::Around(at, 26, 11));
                // Both grains of the pair turn white; a number outside 0 to 10 matches none.
                canvas.Fill(seed, grain == glinting ? Paint(WHITE) : Gilt());
                canvas.Stroke(seed, GOLD_DARK, 1);
            });
        }
    }
}

void BigWin(Catalog& art)
{
    art.Picture("B_Spotlight.png", BACKDROP, [](Canvas& canvas) {
        const Rect all = canvas.Bounds();
        canvas.Fill(all, BLACK.Alpha(0.6));
        // The beam widens from a tenth of the picture's width at the top to 0.36 of it, and is
        // fully clear at its foot, so no lower edge shows.
        canvas.Fill(Polygon({all.At(0.45, 0), all.At(0.55, 0), all.At(0.68, 0.82), all.At(0.32, 0.82)}),
                    Vertical(GOLD_LIGHT.Alpha(0.45), GOLD_LIGHT.Alpha(0.15), GOLD_LIGHT.Alpha(0)));
    });
    art.Picture("B_SmallBlack.png", {220, 230},
                [](Canvas& canvas) { canvas.Glow(Rounded(canvas.Bounds().Inset(28), 16), BLACK.Alpha(0.7), 24); });
    for (int number = 1; number <= RICE_PICTURES; ++number)
        art.Picture(Numbered("B_Rice_%02d.png", number), {240, 200}, [&](Canvas& canvas) {
            // Picture 1 passes -1 and picture 13 passes 11, so the series starts and ends with a
            // plain ear, and the glint passes over grains 0 to 10 between. This is why there are
            // two more pictures than GRAINS.
            canvas.Scaled({0, 0}, 1.42, 1.42, [&] { Rice(canvas, number - 2); });
        });
    art.Icon("B_Crown.png", CROWN, Icon::Crown);
    art.Icon("B_CrownFlash.png", CROWN * 2, [](Canvas& canvas, Rect box) { Rays(canvas, box, WHITE); });
    art.Picture("B_Winner.png", TITLE, [](Canvas& canvas) {
        canvas.Text("WINNER", canvas.Bounds().Inset(8),
                    {.size = 92, .fill = Gilt(), .outline = 7, .face = Typeface::SERIF});
    });
    // Text, size, inset and outline width equal those of B_Winner.png, so the white letters cover
    // the golden ones exactly. Change both together.
    art.Picture("B_WinnerFlash.png", TITLE, [](Canvas& canvas) {
        canvas.Text("WINNER", canvas.Bounds().Inset(8),
                    {.size = 92, .fill = WHITE, .outline = 7, .outlineColour = WHITE, .face = Typeface::SERIF});
    });
}

const Feature FEATURE("Table results", [](Catalog& art) {
    HandKinds(art);
    Marks(art);
    BigWin(art);
});
} // namespace
} // namespace Art
