// The activity panel with its box missions and prize activities, the marquee, and the portal's icons for both.

#include "Kit/Kit.h"

namespace Art
{
namespace
{

// Shared by the tab pictures and the slider's glow, so the glow covers exactly one tab.
constexpr Size TAB{136, 92};
constexpr Size ROW{895, 110};
constexpr Size ROW_PICTURE{132, 100};
// The size of the filled bar and also of the hollow drawn for it in BoxMission_Progress_Bg.png, so
// the two change together.
constexpr Size SCORE_BAR{840, 40};
constexpr Size STATUS{128, 52};

void RedChip(Canvas& canvas, Rect box)
{
    Icon::Chip(canvas, box, RED);
}

// Sizes the cards by the height of the box alone: a height of 80 gives cards of about 51 by 70.
// Each turns about a point a fifth of its height below its foot, the left one to the left and the
// right one to the right. The right card is drawn second and lies on top.
void Cards(Canvas& canvas, Rect box, const char* left, const char* right)
{
    const Rect card = Rect::Around(box.Centre(), box.h * 0.64, box.h * 0.88);
    canvas.Rotated(card.At(0.2, 1.2), -12, [&] { CardFace(canvas, card.Moved(-6, 2), left, Suit::HEART); });
    canvas.Rotated(card.At(0.8, 1.2), 12, [&] { CardFace(canvas, card.Moved(6, 2), right, Suit::SPADE); });
}

void BigSlick(Canvas& canvas, Rect box)
{
    Cards(canvas, box, "A", "K");
}

void Pair(Canvas& canvas, Rect box)
{
    Cards(canvas, box, "Q", "Q");
}

// Draws one picture for a row, from back to front: glow, rays, symbol, frame. The callback refers
// to the arguments by reference, so it is valid only during this call and has to be run before
// Picture returns. The same holds for AddBadge, AddTab and AddBox.
void AddRowPicture(Catalog& art, const std::string& name, const Symbol& symbol, Colour colour)
{
    art.Picture(name, ROW_PICTURE, [&](Canvas& canvas) {
        canvas.Fill(canvas.Bounds(), Radial(colour.Lighter(0.25), colour.Darker(0.35)));
        Rays(canvas, canvas.Bounds(), WHITE.Alpha(0.5));
        // Leaves a margin of 10 on each side, so the symbol gets at most 80 of the picture's 100
        // in height and stays clear of the frame.
        symbol(canvas, canvas.Bounds().Inset(10).Square());
        canvas.Stroke(canvas.Bounds(), GOLD_DARK, 5);
    });
}

void AddBadge(Catalog& art, const std::string& name, Size size, const char* text, Colour colour)
{
    art.Picture(name, size, [&](Canvas& canvas) {
        // Half the height, less 1, rounds the ends almost fully: 11 for the badge that is 24 high
        // and 17 for the one that is 36 high.
        Panel(canvas, canvas.Bounds(), colour, size.h / 2.0 - 1);
        canvas.Text(text, canvas.Bounds().Inset(6, 2), CaptionStyle(17));
    });
}

void DescribeIcons(Catalog& art)
{
    art.Picture("Activity_Icon_Lobby.png", {150, 128}, [](Canvas& canvas) {
        const Rect plate{22, 4, 120, 118};
        Panel(canvas, plate, PURPLE.Darker(0.35), 20);
        Rays(canvas, Rect::Around({81, 54}, 100));
        // The caption is part of a picture that is not made per language, so it carries English
        // and Chinese side by side.
        canvas.Text("Tasks 任務", {28, 92, 108, 26}, CaptionStyle(19, GOLD_LIGHT));
    });
    art.Picture("Activity_Icon_Play.png", {76, 76}, [](Canvas& canvas) {
        Panel(canvas, {4, 0, 68, 74}, PURPLE.Darker(0.35), 16);
        canvas.Text("Tasks", {8, 52, 60, 19}, CaptionStyle(15, GOLD_LIGHT));
    });
    art.Icon("Activity_Icon_Chip.png", 70, RedChip);
    art.Icon("Activity_Icon_Chip_Small.png", 44, RedChip);
    art.Icon("Activity_Icon_Box.png", 44, Icon::Chest);
    AddBadge(art, "Activity_Icon_Hot.png", {44, 24}, "HOT", RED);
    AddBadge(art, "Activity_Icon_Get.png", {52, 36}, "GET", GREEN);
}

void AddTab(Catalog& art, const std::string& name, const Symbol& symbol)
{
    // Sits a little above the middle: 0.43 of 92 is about 40, so the symbol spans about 7 to 73
    // and leaves some 19 free at the foot.
    art.Picture(name, TAB, [&](Canvas& canvas) { symbol(canvas, Rect::Around(canvas.Bounds().At(0.5, 0.43), 66)); });
}

void DescribePanel(Catalog& art)
{
    AddTab(art, "ActivityPanel_Button_BoxMission.png", Icon::Chest);
    AddTab(art, "ActivityPanel_Button_PrizeActivity.png", Icon::Gift);
    art.Picture("ActivityPanel_Button_Normal.png", {120, 34},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), NIGHT, 14); });
    art.Picture("ActivityPanel_Button_Push.png", {120, 34},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), ORANGE, 14); });
    // Fades out at both ends, so the line has no hard tips between two tabs.
    art.Picture("ActivityPanel_Button_Splitter.png", {2, 76}, [](Canvas& canvas) {
        canvas.Fill(canvas.Bounds(), Vertical(GOLD.Alpha(0), GOLD_DARK, GOLD.Alpha(0)));
    });
    // Transparent at the rim, so the glow has no visible edge when it lies over a tab.
    art.Picture("ActivityPanel_Button_Slider.png", TAB, [](Canvas& canvas) {
        canvas.Fill(Ellipse(canvas.Bounds()), Radial(GOLD_LIGHT.Alpha(0.75), GOLD.Alpha(0.3), GOLD.Alpha(0)));
    });
    art.Buttons({"ActivityPanel_Detail_Normal.png", "ActivityPanel_Detail_Push.png"}, {108, 60},
                [](Canvas& canvas, Look look) { ButtonFace(canvas, canvas.Bounds(), BLUE, look, 14); });
    art.Picture("Activity_Splitter.png", {ROW.w, 2}, [](Canvas& canvas) {
        canvas.Fill(canvas.Bounds(), Horizontal(GOLD.Alpha(0.2), GOLD, GOLD.Alpha(0.2)));
    });
}

// Takes its measures from the canvas, which lets a row and the smaller message share it. The paper
// is inset by 1 so that it does not show outside the frame drawn over it.
void DrawPaper(Canvas& canvas)
{
    canvas.Fill(Rounded(canvas.Bounds().Inset(1), 14), Vertical(CREAM, CREAM.Mixed(GOLD, 0.25)));
    Frame(canvas, canvas.Bounds());
}

void DescribeRows(Catalog& art)
{
    art.Picture("Activity_Cell_Bg.png", ROW, DrawPaper);
    art.Picture("Activity_Message_Bg.png", {612, 84}, DrawPaper);
    art.Picture("Activity_Cell_Time_Bg.png", {ROW.w, 132}, [](Canvas& canvas) {
        Panel(canvas, canvas.Bounds(), PURPLE.Darker(0.3));
        // The two fractions add up to 1, which puts the gifts at equal distances from the sides,
        // at about 81 and 814 of 895.
        for (const double x : {0.09, 0.91})
            Icon::Gift(canvas, Rect::Around(canvas.Bounds().At(x, 0.5), 88));
    });
    // As large as Activity_Complete_Normal.png, so one can replace the other in a row without
    // moving anything.
    art.Picture("Activity_Progress_Normal.png", STATUS,
                [](Canvas& canvas) { Gloss(canvas, canvas.Bounds(), ORANGE.Darker(0.15), 14); });
    art.Picture("Activity_Complete_Normal.png", STATUS,
                [](Canvas& canvas) { Gloss(canvas, canvas.Bounds(), GREEN.Darker(0.15), 14); });
    AddRowPicture(art, "BoxMission_Type_Mission.png", Icon::Star, TEAL);
    AddRowPicture(art, "BoxMission_Type_Consume.png", Icon::CoinPile, ORANGE);
}

void DescribeScoreBar(Catalog& art)
{
    art.Picture("BoxMission_Progress_Bg.png", ROW, [](Canvas& canvas) {
        Panel(canvas, canvas.Bounds(), FELT.Darker(0.25));
        // The negative inset widens the hollow by 2 on each side, to 844 by 44, so that a full bar
        // keeps an even rim. Move the bar's origin of 28, 62 and the bar has to be placed anew.
        Well(canvas, Rect(28, 62, SCORE_BAR.w, SCORE_BAR.h).Inset(-2));
        // Drawn after the hollow and over its right end: the chest spans 828 to 872, the bar ends
        // at 868.
        Icon::Chest(canvas, Rect::Around({850, 83}, 44));
    });
    art.Picture("BoxMission_Progress_bar.png", SCORE_BAR,
                [](Canvas& canvas) { Gloss(canvas, canvas.Bounds(), ORANGE, 8); });
    art.Icon("BoxMission_Progress_Splitter.png", 44, Icon::Chest);
    art.Picture("BoxMission_Progress_Mark.png", {84, 92}, [](Canvas& canvas) {
        // The arrow's tip is at x 42, the middle of the 84 wide picture, so centring the picture
        // on a score points at it. The plate comes second and hides the top 4 of the arrow.
        canvas.Fill(Polygon({{24, 68}, {60, 68}, {42, 91}}), GOLD);
        Panel(canvas, {1, 10, 82, 62}, RED.Darker(0.2), 24);
    });
    art.Picture("BoxMission_Box_Get.png", {108, 108}, [](Canvas& canvas) {
        Rays(canvas, canvas.Bounds());
        Icon::OpenChest(canvas, Rect::Around({54, 42}, 76));
        // Covers the chest's foot, from 58 down to 90. It carries no words, and the lettering in
        // the next picture, 92 by 28, is small enough to fit on it.
        Panel(canvas, Rect::Around({54, 74}, 102, 32), GREEN, 15);
    });
    art.Picture("BoxMIssion_Font_Get_White.png", {92, 28},
                [](Canvas& canvas) { canvas.Text("Get 領取", canvas.Bounds(), CaptionStyle(20)); });
}

/// Its foot is empty, since the plate with the award's name lies over it.
void AddBox(Catalog& art, const std::string& name, const Symbol& symbol, bool shines)
{
    art.Picture(name, {120, 96}, [&](Canvas& canvas) {
        // The rays go first so that they lie behind the box. The symbol spans 1 to 71 of the
        // height of 96, which keeps the lower 25 clear.
        if (shines)
            Rays(canvas, Rect::Around({60, 42}, 84));
        symbol(canvas, Rect::Around({60, 36}, 70));
    });
}

void DescribeDetails(Catalog& art)
{
    art.Picture("BoxMission_Help_Background.png", {900, 404},
                [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), NIGHT); });
    art.Picture("BoxMission_Box_Bg.png", {166, 186}, [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), FELT); });
    art.Picture("BoxMission_Award_Bg.png", {156, 64}, [](Canvas& canvas) { Well(canvas, canvas.Bounds()); });
    // The three sizes differ in look and not in measure: closed, closed with rays, then open with
    // rays.
    AddBox(art, "BoxMission_Box_Small.png", Icon::Chest, false);
    AddBox(art, "BoxMission_Box_Medium.png", Icon::Chest, true);
    AddBox(art, "BoxMission_Box_Big.png", Icon::OpenChest, true);
}

void DescribePortalIcons(Catalog& art)
{
    // A task's icon is named after its mission and its number.
    AddRowPicture(art, "Portal/1_1.jpg", BigSlick, FELT);
    AddRowPicture(art, "Portal/1_2.jpg", Icon::Trophy, BLUE);
    AddRowPicture(art, "Portal/1_3.jpg", Icon::Crown, PURPLE);
    AddRowPicture(art, "Portal/1_4.jpg", RedChip, ORANGE);
    AddRowPicture(art, "Portal/1_5.jpg", Pair, RED);
    // The same drawings as 1_1.jpg and 1_2.jpg, under words in place of numbers.
    AddRowPicture(art, "Portal/Play.png", BigSlick, FELT);
    AddRowPicture(art, "Portal/Win.png", Icon::Trophy, BLUE);
}

// Each entry holds the key, then English, Traditional and Simplified. The key has to equal the
// game's string to the letter, with its punctuation, spaces and line breaks. Each wording must
// keep the %d, since the number is filled in after the lookup: 5 turns "+%d分" into "+5 pts" in
// English.
void DescribeTexts(Catalog& art)
{
    // The game looks these up by their traditional Chinese.
    art.Localizable({
        {"寶箱", "Boxes", "寶箱", "宝箱"},
        {"任務", "Prizes", "任務", "任务"},
        {"說明", "Rules", "說明", "说明"},
        {"進行中", "Active", "進行中", "进行中"},
        {"完成", "Done", "完成", "完成"},
        {"寶箱尚未開啟。", "The boxes are not open yet.", "寶箱尚未開啟。", "宝箱尚未开启。"},
        {"贈獎尚未開啟。", "The prizes are not open yet.", "贈獎尚未開啟。", "赠奖尚未开启。"},
        {"+%d分", "+%d pts", "+%d分", "+%d分"},
        {"%d積分", "%d pts", "%d積分", "%d积分"},
        {"一次最多只能接%d個任務", "You can take at most %d tasks at a time.", "一次最多只能接%d個任務",
         "一次最多只能接%d个任务"},
        {"累積的進度不會保留，\n確定要放棄任務嗎?", "Your progress will be lost.\nGive up this task?",
         "累積的進度不會保留，\n確定要放棄任務嗎?", "累积的进度不会保留，\n确定要放弃任务吗?"},
        {"1. 每日中午12:00歸零重新計算。", "1. Scores start afresh at 12:00 noon each day.",
         "1. 每日中午12:00歸零重新計算。", "1. 每日中午12:00归零重新计算。"},
        {"2. 當日未領取的寶箱會被清空，請務必把握領取時間。", "2. Boxes not claimed on the day are lost.",
         "2. 當日未領取的寶箱會被清空，請務必把握領取時間。", "2. 当日未领取的宝箱会被清空，请务必把握领取时间。"},
        {"3. 同時最多接取%d個任務，放棄該任務資料即清空。", "3. Tap up to %d tasks. Giving one up clears it.",
         "3. 同時最多接取%d個任務，放棄該任務資料即清空。", "3. 同时最多接取%d个任务，放弃该任务资料即清空。"},
        {"4. 免費的霓貝點數不列入儲值條件唷!", "4. Free points do not count as a deposit!",
         "4. 免費的霓貝點數不列入儲值條件唷!", "4. 免费的霓贝点数不列入储值条件唷!"},
    });
}

// The groups share no picture name, so none replaces what another has drawn.
void Describe(Catalog& art)
{
    DescribeIcons(art);
    DescribePanel(art);
    DescribeRows(art);
    DescribeScoreBar(art);
    DescribeDetails(art);
    DescribePortalIcons(art);
    DescribeTexts(art);
}

// The only user of Describe: without this object none of the pictures and texts above would be
// described.
const Feature ACTIVITIES("Activities", Describe);

} // namespace
} // namespace Art
