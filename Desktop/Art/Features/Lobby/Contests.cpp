// The table's contest icon and its panels, and the frame of a contest's web page.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size ICON{68, 68};
constexpr Size AWARD{280, 200};
// The height of the box the final attack's lettering is set in. The title's picture is 62 high, so
// 14 stay free under its line, while the other is filled exactly.
constexpr int LINE_HEIGHT = 48;
constexpr Colour ROSE = Rgb(0xE8578E);
constexpr Colour DUSK = Rgb(0x33205C);

/// The left half of a picture that the game mirrors. `draw` is given the whole.
void Half(Catalog& art, const std::string& name, Size whole, const Symbol& draw)
{
    // The canvas is half as wide as the rectangle handed to draw, so the right half simply falls
    // outside: a whole of 720 gives a canvas of 360. A callback must therefore measure by its
    // rectangle and not by canvas.Bounds(), and whatever it draws on the left appears again on the
    // right once mirrored. Keep the whole width even so that the halves meet.
    art.Picture(name, {whole.w / 2, whole.h}, [&](Canvas& canvas) { draw(canvas, {0, 0, whole.w, whole.h}); });
}

void Heart(Canvas& canvas, Rect box)
{
    // The stroke runs along the edge and the fill then covers its inner half, so a heart 40 wide
    // shows a white rim of about 1.7.
    canvas.Stroke(SuitShape(Suit::HEART, box), WHITE, box.w / 12);
    canvas.Fill(SuitShape(Suit::HEART, box), Shaded(ROSE));
}

/// Little Star, whose favour the players of a monster contest compete for.
void LittleStar(Canvas& canvas, bool isSmitten)
{
    // The figure is laid out around this point in fixed measures that suit a picture of 220 by
    // 280. The shadow, for one, ends 132 below it, just inside the 140 available.
    const Point centre = canvas.Bounds().At(0.5, 0.5);
    const Shape body = Star(centre, 84, 5, 0.6);
    canvas.Fill(Ellipse(Rect::Around(centre + Point(0, 122), 130, 20)), BLACK.Alpha(0.35));
    canvas.Glow(body, GOLD_LIGHT.Alpha(0.6), 20);
    // Two strokes on one path and the body over them: the gold one reaches 7 outwards and the dark
    // one 10, which leaves a dark rim of 3 around the gold.
    canvas.Stroke(body, GOLD_DARK, 20);
    canvas.Stroke(body, GOLD, 14);
    canvas.Fill(body, Radial(GOLD_LIGHT, GOLD));
    // Mirrors cheeks and eyes about the middle. The glint's offset is not multiplied by side, so
    // both eyes catch the light from the same direction.
    for (const int side : {-1, 1})
    {
        const Point eye = centre + Point(side * 21, -6);
        canvas.Fill(Ellipse(Rect::Around(centre + Point(side * 36, 15), 22, 13)), ROSE.Alpha(0.55));
        if (isSmitten)
            canvas.Fill(SuitShape(Suit::HEART, Rect::Around(eye, 28)), RED);
        else
        {
            canvas.Fill(Ellipse(Rect::Around(eye, 15, 22)), INK);
            canvas.Fill(Circle(eye + Point(2, -5), 3.5), WHITE);
        }
    }
    // Spans 130 degrees, evenly about 180, which keeps the mouth symmetrical.
    canvas.Stroke(Arc(centre + Point(0, 12), 14, 115, 245), INK, 4);
    canvas.Rotated(centre, 14, [&] { Icon::Crown(canvas, Rect::Around(centre + Point(-18, -98), 56)); });
    Heart(canvas, Rect::Around(centre + Point(70, -78), isSmitten ? 40 : 28));
    if (isSmitten)
        Heart(canvas, Rect::Around(centre + Point(-68, -72), 28));
}

void DescribeIcon(Catalog& art)
{
    art.Buttons({"RankButton_Normal.png", "RankButton_Light.png"}, ICON, Round(Icon::Trophy, PURPLE));
    // Empty but for the tag in the upper right corner. It is 24 wider than the icon, so with their
    // left edges together the tag, from about 53 to 91, sticks out past the icon's 68.
    art.Buttons({"RankRibbon_Normal.png", "RankRibbon_Light.png"}, {ICON.w + 24, ICON.h},
                [](Canvas& canvas, Look look) {
                    const Rect tag = canvas.Bounds().Sub(0.58, 0.02, 0.41, 0.36);
                    Gloss(canvas, tag, look == Look::PRESSED ? ORANGE : RED, 10);
                    canvas.Text("×2", tag.Inset(2, 0), CaptionStyle(19));
                });
    art.Icon("RankFlash.png", 24, Icon::Sparkle);
    art.Picture("SpecialContest_CoundDown.png", {144, 44},
                [](Canvas& canvas) { Panel(canvas, Rect(0, 9, 144, 30), DUSK, 14); });
}

void DescribeBoard(Catalog& art)
{
    Half(art, "Ranking_Title_Bg.png", {720, 68}, [](Canvas& canvas, Rect all) {
        Panel(canvas, all, PURPLE.Darker(0.25), 30);
        // At 46 from the left edge, and so also at 46 from the right one after mirroring.
        Icon::Trophy(canvas, Rect::Around({46, all.h / 2}, 46));
    });
    Half(art, "Ranking_Info_Bg.png", {888, 116},
         [](Canvas& canvas, Rect all) { Panel(canvas, all, CREAM.Mixed(TEAL, 0.2)); });

    // Builds the drawing for one prize. The inner lambda keeps its own copy of prize, so it does
    // not depend on the argument once award has returned.
    const auto award = [](const Symbol& prize) {
        return [prize](Canvas& canvas) {
            const Rect all = canvas.Bounds();
            Panel(canvas, all.Inset(0, 1), NIGHT);
            Rays(canvas, Rect::Around(all.Centre(), 190));
            prize(canvas, Rect::Around(all.Centre(), 100));
        };
    };
    art.Picture("Ranking_Award_Coin.png", AWARD, award(Icon::CoinPile));
    art.Picture("Ranking_Award_Box.png", AWARD, award(Icon::Gift));
}

void DescribeMonster(Catalog& art)
{
    Half(art, "SpecialContest_Stage.png", {896, 128}, [](Canvas& canvas, Rect all) {
        WoodGrain(canvas, Rounded(all, 14), all);
        Frame(canvas, all);
    });
    Half(art, "SpecialContest_Black_Bg.png", {896, 384}, [](Canvas& canvas, Rect all) {
        canvas.Fill(Rounded(all.Inset(1), 14), Vertical(DUSK, DUSK.Darker(0.7)));
        Frame(canvas, all, 14, 2);
    });
    // The same figure as in the final picture but shrunk about its centre, from a star radius of
    // 84 to about 69. Both pictures have one size, so the star seems to grow when they are
    // swapped.
    art.Picture("SpecialContest_Monster.png", {220, 280},
                [](Canvas& canvas) { canvas.Scaled(canvas.Centre(), 0.82, 0.82, [&] { LittleStar(canvas, false); }); });
    art.Picture("SpecialContest_Monster_Final.png", {220, 280}, [](Canvas& canvas) { LittleStar(canvas, true); });
    art.Picture("SpecialContest_Bar_bg.png", {399, 46},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), NIGHT, 16); });
    // Corners of 11 leave a middle of 20 by 12 that can be stretched without bending them.
    art.Picture("SpecialContest_Bar.9.png", {42, 34},
                [](Canvas& canvas) { Gloss(canvas, canvas.Bounds(), ROSE.Darker(0.35), 11); });
}

void DescribeFinalAttack(Catalog& art)
{
    Half(art, "Monster_FinalAttack_Bg.png", {880, 460}, [](Canvas& canvas, Rect all) { Window(canvas, all, DUSK); });
    Half(art, "SpecialContest_Ribbon.png", {500, 76}, [](Canvas& canvas, Rect all) { Ribbon(canvas, all, ""); });
    art.Picture("Monster_FinalAttack_Light.png", {380, 380},
                [](Canvas& canvas) { canvas.Faded(0.6, [&] { Rays(canvas, canvas.Bounds()); }); });
    art.Picture("Monster_FinalAttack_Circle.png", {420, 44}, [](Canvas& canvas) {
        canvas.Fill(Ellipse(canvas.Bounds()), Radial(GOLD_LIGHT.Alpha(0.8), GOLD.Alpha(0)));
    });
    art.Picture("Monster_FinalAttack_Star.png", {84, 64}, [](Canvas& canvas) {
        Icon::Star(canvas, Rect::Around({56, 32}, 50));
        Icon::Sparkle(canvas, Rect::Around({16, 18}, 28));
    });
    // Sets one line in three languages. The words come in the order English, Traditional,
    // Simplified, unlike the arguments of text in DescribeTexts.
    const auto lettering = [&art](const char* name, Size size, const Words& words) {
        art.Localized(name, size, [&](Canvas& canvas) {
            canvas.Text(words, {0, 0, size.w, LINE_HEIGHT}, TitleStyle(36));
        });
    };
    lettering("Monster_FinalAttack_Title.png", {340, 62}, {"Congratulations!", "恭喜獲獎", "恭喜获奖"});
    lettering("Monster_FinalAttack_Get.png", {260, 48}, {"You receive", "獲得", "获得"});
}

void DescribePage(Catalog& art)
{
    art.Picture("ContestInfoWeb.png", {952, 632}, [](Canvas& canvas) {
        Window(canvas, canvas.Bounds());
        // Centred at 0.08 of the height, about 51, so the strip spans about 18 to 84. The trophies
        // use the same fraction and stand inside its ends, at about 167 and 785.
        Panel(canvas, Rect::Around(canvas.Bounds().At(0.5, 0.08), 700, 66), CREAM, 30);
        for (const double x : {0.175, 0.825})
            Icon::Trophy(canvas, Rect::Around(canvas.Bounds().At(x, 0.08), 44));
    });
}

/// The game looks these up by their traditional Chinese.
void DescribeTexts(Catalog& art)
{
    // Passes the Traditional wording twice, as the key and as the text shown, so the two cannot
    // drift apart. Simplified comes last, after English.
    const auto text = [&art](const char* cht, const char* en, const char* chs) {
        art.Localizable({{cht, en, cht, chs}});
    };
    text("排名：", "Rank:", "排名：");
    text("總分：", "Score:", "总分：");
    text("前一名：", "Ahead:", "前一名：");
    text("後一名：", "Behind:", "后一名：");
    text("回合：", "Round:", "回合：");
    text("本回合分數：", "So far:", "本回合分数：");
    text("積分加倍時段：", "Double score:", "积分加倍时段：");
    text("儲值級分：", "Top-up bonus:", "储值级分：");
    text("最大獎項", "Top prize", "最大奖项");
    text("可獲獎項", "Your prize", "可获奖项");
    text("%d分", "%d pts", "%d分");

    text("倒數時間", "Time left", "倒数时间");
    text("好感度", "Your favour", "好感度");
    text("總好感度", "Left to win", "总好感度");
    text("目前可得獎勵", "Your share", "目前可得奖励");
    text("總獎勵", "Total award", "总奖励");
    // This key and the next differ by one space. The lookup goes by the exact text, so both are
    // needed. %s takes a string, so the amount has to be formatted beforehand.
    text("%s遊戲幣", "%s coins", "%s游戏币");
    text("%s 遊戲幣", "%s coins", "%s 游戏币");
    text("唯一獲得小星最終芳心", "won Little Star's heart", "唯一获得小星最终芳心");
    text("參加小星芳心爭奪賽", "courted Little Star", "参加小星芳心争夺赛");
}

void Describe(Catalog& art)
{
    DescribeIcon(art);
    DescribeBoard(art);
    DescribeMonster(art);
    DescribeFinalAttack(art);
    DescribePage(art);
    DescribeTexts(art);
}

// Registered as ContestPanels, which is not the name of the constant.
const Feature CONTESTS("ContestPanels", Describe);
} // namespace
} // namespace Art
