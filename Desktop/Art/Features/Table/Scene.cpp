// The table itself, its top bar and buttons, the waiting notice and the chest.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size SCREEN{960, 640};
constexpr Rect RAIL{92, 104, 776, 372};
constexpr double RAIL_WIDTH = 26;
constexpr Size TOP_BAR{640, 70};
constexpr double TOP_BAR_PLAQUE_HEIGHT = 43;
constexpr Size CHEST_FRAME{114, 100};
constexpr int BOUNCE_FRAMES = 9;
constexpr int OPEN_FRAMES = 5;

void Table(Canvas& canvas)
{
    // The cloth is the rail's rectangle less 26 on each side: {118, 130, 724, 320}. Shadow, wood,
    // cloth and lines all derive from RAIL, but the name below has a fixed centre of its own.
    const Rect cloth = RAIL.Inset(RAIL_WIDTH);
    canvas.Fill(canvas.Bounds(), Radial(WOOD_DARK.Mixed(NIGHT, 0.35), NIGHT));
    canvas.Glow(Pill(RAIL.Moved(0, 14)), BLACK.Alpha(0.7), 30);
    WoodGrain(canvas, Pill(RAIL), RAIL);
    canvas.Stroke(Pill(RAIL.Inset(2)), WOOD.Lighter(0.3).Alpha(0.6), 2);
    // The layers go from back to front: this fill covers the middle of the wood, and what stays
    // uncovered is the rail.
    canvas.Fill(Pill(cloth), Radial(FELT.Lighter(0.06), FELT, FELT.Darker(0.3)));
    canvas.Stroke(Pill(cloth), Gilt(), 3);
    canvas.Stroke(Pill(cloth.Inset(34)), GOLD_LIGHT.Alpha(0.14), 2);
    canvas.Text("STARVELLIUM", Rect::Around({480, 240}, 400, 60),
                {.size = 46, .fill = FELT_DARK.Alpha(0.3), .face = Typeface::SERIF});
}

void TopBar(Canvas& canvas)
{
    // The plaque starts 14 above the picture, which cuts off its upper rounded corners, so it
    // seems to hang from the upper edge. The 14 added to the height keep its lower edge at 43; the
    // other 27 of the 70 pixels stay clear.
    const Rect plaque{2, -14, TOP_BAR.w - 4, TOP_BAR_PLAQUE_HEIGHT + 14};
    WoodGrain(canvas, Rounded(plaque, 14), plaque);
    Frame(canvas, plaque, 14, 2);
    Well(canvas, {14, 5, 216, 32});
    Well(canvas, {430, 5, 196, 32});
}

Drawing NetQuality(int litBars, Colour colour)
{
    return [=](Canvas& canvas) {
        for (int bar = 0; bar < 3; ++bar)
        {
            // Heights are 10, 18 and 26, and all bars stand on 28, since the top is 28 less the
            // height. Bars from litBars up stay grey, so the picture keeps its shape at every
            // quality.
            const double height = 10 + bar * 8;
            canvas.Fill(Rounded({12 + bar * 11, 28 - height, 8, height}, 2), bar < litBars ? colour : GREY.Alpha(0.5));
        }
    };
}

ButtonDrawing TopUpSwitch(bool automatic)
{
    return [=](Canvas& canvas, Look look) {
        const Rect face = ButtonFace(canvas, canvas.Bounds(), automatic ? GREEN : WOOD, look, 12);
        // Positions count from face, the rectangle ButtonFace returns, and not from the picture.
        // The box ends at 17 + 12 = 29, so the text begins at 32; a width of 36 less leaves 4 at
        // the right.
        CheckBox(canvas, Rect::Around({face.x + 17, face.Centre().y}, 24), automatic);
        canvas.Text({"Auto top-up", "自動兌換", "自动兑换"}, {face.x + 32, face.y, face.w - 36, face.h},
                    CaptionStyle(20));
    };
}

void Furniture(Catalog& art)
{
    art.Picture("table.png", SCREEN, Table);
    art.Picture("TableUpUi.png", TOP_BAR, TopBar);
    art.Icon("Lumcoin.png", 38, Icon::Coin);

    const std::pair<const char*, Words> titles[] = {{"Game_SV_6.png", {"Rookie Room", "新手廳", "新手厅"}},
                                                    {"Game_SV_2.png", {"Expert Room", "高手廳", "高手厅"}},
                                                    {"Game_SV_3.png", {"Tycoon Room", "富豪廳", "富豪厅"}}};
    for (const auto& title : titles)
        art.Localized(title.first, {168, 36},
                      [&](Canvas& canvas) { canvas.Text(title.second, canvas.Bounds(), TitleStyle(26)); });

    art.Picture("NetQuality_3.png", {48, 30}, NetQuality(3, GREEN.Lighter(0.2)));
    art.Picture("NetQuality_2.png", {48, 30}, NetQuality(2, GOLD));
    art.Picture("NetQuality_1.png", {48, 30}, NetQuality(1, RED.Lighter(0.15)));

    art.LocalizedButtons({"ChangeTable_Normal.png", "ChangeTable_Selected.png"}, {76, 62},
                         [](Canvas& canvas, Look look) {
                             const Rect face = ButtonFace(canvas, canvas.Bounds().Inset(2, 3), BLUE, look, 12);
                             canvas.Text({"New\ntable", "換桌", "换桌"}, face.Inset(3, 1), CaptionStyle(24));
                         });
    art.LocalizedButtons({"ManualExchange_Normal.png", "ManualExchange_Push.png"}, {144, 42}, TopUpSwitch(false));
    art.LocalizedButtons({"AutoExchange_Normal.png", "AutoExchange_Push.png"}, {144, 42}, TopUpSwitch(true));
}

void WaitingNotice(Catalog& art)
{
    art.Localized("WaitNewGame.png", {520, 60}, [](Canvas& canvas) {
        // The dots that follow lie further right in English, so the English text may be longer.
        const double width = canvas.GetLanguage() == Language::EN ? 520 : 330;
        // Both plates are centred: 520 fills the picture, and 330 leaves 95 clear on either side.
        const Rect plate = Rect::Around(canvas.Centre(), width, 60);
        Panel(canvas, plate, NIGHT.Alpha(0.92), 28);
        canvas.Text({"Waiting for the next hand", "請等待下一局", "请等待下一局"}, plate.Inset(24, 6), TitleStyle(34));
    });
    for (int frame = 0; frame < 3; ++frame)
        art.Picture(Numbered("Dot%d.png", frame), {48, 14}, [&](Canvas& canvas) {
            // Frame 0 shows one dot and frame 2 three, at 8, 24 and 40. The picture's size stays
            // the same, so dots already shown do not shift.
            for (int dot = 0; dot <= frame; ++dot)
                canvas.Fill(Circle({8 + dot * 16, 7}, 5), Gilt());
        });
}

Rect ChestIn(int column, int row)
{
    const Rect cell{column * CHEST_FRAME.w, row * CHEST_FRAME.h, CHEST_FRAME.w, CHEST_FRAME.h};
    // The box sits a little below the middle: 68 around a height of 54 leaves 20 above it in the
    // cell, enough for the bounce of 10.
    return Rect::Around(cell.At(0.5, 0.54), 68);
}

void Finger(Canvas& canvas)
{
    const Shape hand = Rounded({26, 14, 36, 34}, 12).Add(Pill({3, 14, 44, 13}));
    // The stroke goes under the fill, which hides its inner half and the seams where palm and
    // finger overlap; the sleeve then covers the wrist.
    canvas.Stroke(hand, INK, 4);
    canvas.Fill(hand, CREAM);
    canvas.Fill(Rounded({58, 12, 11, 38}, 3), Shaded(BLUE));
}

void Chest(Catalog& art)
{
    art.Picture("Chest.png", CHEST_FRAME, [](Canvas& canvas) { Icon::Chest(canvas, ChestIn(0, 0)); });
    // Nine frames fill two columns row by row, and the tenth cell stays empty.
    art.Picture("ChestBounce.png", {CHEST_FRAME.w * 2, CHEST_FRAME.h * 5}, [](Canvas& canvas) {
        for (int frame = 0; frame < BOUNCE_FRAMES; ++frame)
        {
            // The phase runs from 0 to 160 degrees and stops one step short of 180, where the
            // chest would stand as in frame 0, so a loop has no double frame. The chest rises
            // once, while the doubled phase tips it first one way and then the other: 6.9 degrees
            // in frame 2, -6.9 in frame 7.
            const double phase = std::numbers::pi * frame / BOUNCE_FRAMES;
            const Rect box = ChestIn(frame % 2, frame / 2).Moved(0, -10 * std::sin(phase));
            canvas.Glow(Circle(box.Centre(), 26), GOLD_LIGHT.Alpha(0.7), 12);
            canvas.Rotated(box.Centre(), 7 * std::sin(2 * phase), [&] { Icon::Chest(canvas, box); });
        }
    });
    art.Picture("ChestOpen.png", {CHEST_FRAME.w, CHEST_FRAME.h * OPEN_FRAMES}, [](Canvas& canvas) {
        for (int frame = 0; frame < OPEN_FRAMES; ++frame)
        {
            const Rect box = ChestIn(0, frame);
            // The box for the rays grows from 0.9 to 1.34 of the chest's; at 1.34 that is 91
            // pixels, still inside the cell of 114 by 100. The chest is shut in frames 0 and 1 and
            // open from 2 on.
            Rays(canvas, box.Scaled(0.9 + 0.11 * frame));
            (frame < 2 ? Icon::Chest : Icon::OpenChest)(canvas, box);
        }
    });
    art.Picture("ChestBg.png", {156, 64}, [](Canvas& canvas) {
        Panel(canvas, Rect::Around(canvas.Bounds().At(0.5, 0.65), 156, 38), NIGHT.Alpha(0.9), 18);
    });
    art.Picture("ChestFinger.png", {72, 60}, Finger);
}

void Texts(Catalog& art)
{
    art.Localizable({
        {"STRING_CALL", "Call", "跟注", "跟注"},
        {"STRING_CHECK", "Check", "過牌", "过牌"},
        {"STRING_RAISE", "Raise", "加注", "加注"},
        {"STRING_FOLD", "Fold", "棄牌", "弃牌"},
        {"STRING_ALLIN", "All in", "全下", "全下"},
        {"STRING_SMALL_BLIND", "Sm. blind", "小盲注", "小盲注"},
        {"STRING_BIG_BLIND", "Big blind", "大盲注", "大盲注"},
        {"STRING_WAIT_SHOW", "Show?", "等待亮牌", "等待亮牌"},
        {"STRING_SHOW_CARD", "Shows", "亮牌", "亮牌"},
        {"STRING_NO_SHOW", "Mucks", "不亮牌", "不亮牌"},
        {"STRING_GAME_TIP_SLOT", "The slot pays up to %s!", "拉霸最高可贏 %s！", "拉霸最高可赢 %s！"},
        {"STRING_CREATING_CHEST", "Preparing", "寶箱準備中", "宝箱准备中"},
        {"STRING_CHEST_RESULT_TIME_ERROR", "The chest is not ready yet. Keep playing a little longer.",
         "寶箱還不能開啟，請再玩一會兒。", "宝箱还不能开启，请再玩一会儿。"},
        {"STRING_BET_RESULT_MONEY_ERROR", "That amount cannot be bet. Please choose again.",
         "下注金額有誤，請重新下注。", "下注金额有误，请重新下注。"},
        {"STRING_BET_RESULT_ACTION_ERROR", "That move is not allowed now. Please choose again.",
         "現在不能執行這個動作，請重新選擇。", "现在不能执行这个动作，请重新选择。"},
        {"STRING_BET_RESULT_UNKNOWN", "The bet was not accepted. Please choose again.", "下注失敗，請重新選擇。",
         "下注失败，请重新选择。"},
        {"STRING_LEAVE_GAME", "Leave this table and return to the lobby?", "確定要離開牌桌，回到大廳嗎？",
         "确定要离开牌桌，回到大厅吗？"},
        {"STRING_CHANGE_TABLE", "Leave this table and sit at another?", "確定要換到另一張牌桌嗎？",
         "确定要换到另一张牌桌吗？"},
    });
}

const Feature FEATURE("Table scene", [](Catalog& art) {
    Furniture(art);
    WaitingNotice(art);
    Chest(art);
    Texts(art);
});
} // namespace
} // namespace Art
