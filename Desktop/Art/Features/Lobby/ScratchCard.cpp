/*
 * Draws a scratch card game with its start page, its play page and its message page, and adds a
 * lobby button and three sounds. Each page has a sheet ending in _Com for what needs no
 * translation, and a pair made by LanguageSheets for what does. The pair runs the same function
 * twice with another language, so a frame added there appears in both under one name. Banknotes
 * and Ticket draw into whatever box they are given, while the page backgrounds use fixed
 * coordinates that belong to the size of their picture.
 */
#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Colour CLOTH = Rgb(0x6B1420);
/// The game lays a veil of this colour over the choice page.
constexpr Colour PAPER = Rgb(0xF5FFDB);
constexpr Size BUTTON{190, 64};
constexpr Size SMALL_BUTTON{130, 56};
constexpr int CLOSE_SIDE = 60;

const Words TITLE{"Scratch Card", "刮刮卡", "刮刮卡"};

void Banknotes(Canvas& canvas, Rect box)
{
    // All further measures derive from this rectangle, so the notes keep their proportions at any
    // size. A box of 230 gives a note of about 189 by 101, one of 88 a note of about 72 by 39.
    const Rect note = Rect::Around(box.Centre(), box.w * 0.82, box.w * 0.44);
    // The notes turn about one shared centre and make a fan. Later ones cover earlier ones, so the
    // one at 8 degrees lies on top.
    for (const double degrees : {-20, -6, 8})
    {
        canvas.Rotated(note.Centre(), degrees, [&] {
            canvas.Fill(Rounded(note, note.h * 0.08), Shaded(GREEN.Lighter(0.25)));
            canvas.Stroke(Rounded(note, note.h * 0.08), FELT_DARK, note.h * 0.04);
            canvas.Stroke(Rounded(note.Inset(note.h * 0.12), note.h * 0.08), CREAM, note.h * 0.03);
            canvas.Fill(Circle(note.Centre(), note.h * 0.3), CREAM);
            canvas.Text("$", note, {.size = note.h * 0.5, .fill = FELT_DARK});
        });
    }
}

void Ticket(Canvas& canvas, Rect box)
{
    const Rect card = box.Sub(0.02, 0.18, 0.96, 0.64);
    canvas.Rotated(card.Centre(), -12, [&] {
        canvas.Fill(Rounded(card, card.h * 0.12), CREAM);
        canvas.Fill(Rounded(card.Inset(card.h * 0.12), card.h * 0.08), Gilt());
        // The zigzag is given in fractions of the card and drawn within its rotation, so it scales
        // and tilts along with it.
        canvas.Stroke(Line({card.At(0.22, 0.65), card.At(0.42, 0.33), card.At(0.52, 0.67), card.At(0.78, 0.35)}), RED,
                      card.h * 0.16);
    });
}

/// Points up and to the left, from a wrist at the lower right corner.
void Finger(Canvas& canvas)
{
    const Colour skin = Rgb(0xF6CFA6);
    canvas.Rotated(canvas.Centre(), -35, [&] {
        // Upright coordinates for the picture of 120 by 120; the rotation around them gives the
        // slant. They do not scale, so another picture size needs other numbers.
        const Shape parts[] = {Pill({72, 50, 18, 36}), Pill({58, 45, 18, 40}), Pill({41, 8, 20, 76}),
                               Rounded({38, 58, 52, 44}, 18), Pill({28, 64, 30, 20})};
        // All outlines come before all fills. The fills then cover the lines where parts overlap,
        // and the shapes merge into one hand with an outline only round the outside. Stroking and
        // filling part by part would leave lines across the palm.
        for (const Shape& part : parts)
            canvas.Stroke(part, INK, 5);
        for (const Shape& part : parts)
            canvas.Fill(part, skin);
        // Overlaps the lower edge of the palm, which ends at 102, and so hides it.
        Gloss(canvas, {42, 98, 44, 14}, BLUE, 4);
    });
}

void CloseButton(Gallery& sheet)
{
    sheet.Buttons({"CloseBtn.png", "CloseBtn2.png"}, {CLOSE_SIDE, CLOSE_SIDE}, Round(Icon::Close, RED));
}

/// A sheet in Chinese, and its twin in English with the same frame names.
void LanguageSheets(Catalog& art, const std::string& stem, const std::function<void(Gallery&, Language)>& frames)
{
    // The plain stem is the Chinese sheet and the ending _En the English one: SC_Main and
    // SC_Main_En.
    art.Sheet(stem, [&](Gallery& sheet) { frames(sheet, Language::CHT); });
    art.Sheet(stem + "_En", [&](Gallery& sheet) { frames(sheet, Language::EN); });
}

// The stem gives both file names, so AgainBtn stands for AgainBtn.png and AgainBtn2.png, the two
// looks of one button. The language picks the caption from the words.
void TextButton(Gallery& sheet, Language language, const std::string& stem, const Words& caption, Colour colour,
                Size size = BUTTON)
{
    sheet.Buttons({stem + ".png", stem + "2.png"}, size, Captioned(caption, colour), language);
}

void MainFrame(Catalog& art)
{
    art.Sheet("SC_Main_Com", [](Gallery& sheet) {
        CloseButton(sheet);
        sheet.Picture("SC_Main_Banner.png", {680, 132},
                      [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), RED.Darker(0.2)); });
        // The order fixes the file names, which count from 1: the coin pile is SC_Main_Award1.png
        // and the banknotes are SC_Main_Award3.png.
        const Symbol awards[] = {Icon::CoinPile, Icon::OpenChest, Banknotes};
        for (int i = 0; i < 3; ++i)
        {
            sheet.Picture(Numbered("SC_Main_Award%d.png", i + 1), {212, 180}, [&](Canvas& canvas) {
                Panel(canvas, canvas.Bounds(), CLOTH.Darker(0.45));
                // The rays reach 170 across and the award drawn over them 140, so they show around
                // it and still fit the height of 180.
                Rays(canvas, Rect::Around(canvas.Centre(), 170));
                awards[i](canvas, Rect::Around(canvas.Centre(), 140));
            });
        }
    });
    LanguageSheets(art, "SC_Main", [](Gallery& sheet, Language language) {
        const auto background = [](Canvas& canvas) {
            Window(canvas, {0, 44, 840, 540}, CLOTH);
            // The ribbon runs from 14 to 86 and the window starts at 44, so it has to be drawn
            // second to lie across the window's upper edge. With 220 on either side it is centred
            // in the 840.
            Ribbon(canvas, {220, 14, 400, 72}, TITLE);
        };
        sheet.Picture("SC_Main_Bg.png", {840, 632}, background, language);
        TextButton(sheet, language, "AgainBtn", {"Play Again", "再刮一次", "再刮一次"}, GREEN);
        TextButton(sheet, language, "BuyMoreBtn", {"Buy Coins", "購買更多", "购买更多"}, ORANGE);
        TextButton(sheet, language, "ContentBtn", {"Prizes", "活動內容", "活动内容"}, BLUE, SMALL_BUTTON);
        TextButton(sheet, language, "ExplainBtn", {"Rules", "活動說明", "活动说明"}, BLUE, SMALL_BUTTON);
    });
}

void CardFront(Canvas& canvas)
{
    canvas.Fill(canvas.Bounds(), Radial(WHITE, CREAM, GOLD_LIGHT));
    // At 640 the rays are wider than the card's 600 and run out at its sides. Fading them keeps
    // them paler than the stars and the crown drawn next.
    canvas.Faded(0.35, [&] { Rays(canvas, Rect::Around(canvas.Centre(), 640), GOLD, 20); });
    Icon::Star(canvas, Rect::Around({62, 90}, 60));
    Icon::Crown(canvas, Rect::Around({62, 190}, 84));
    Icon::Star(canvas, Rect::Around({62, 290}, 60));
}

/// Lies over the card, which shows through its opening.
void PlayBorder(Canvas& canvas)
{
    // The card of 600 by 390 is 20 wider and 34 higher than this, so its edges can stay hidden
    // under the border. A change to either size has to keep the card the larger one.
    const Rect opening{123, 113, 580, 356};
    Window(canvas, {30, 24, 766, 544}, CLOTH);
    Ribbon(canvas, {233, 8, 360, 64}, TITLE);
    canvas.Text({"Three of a kind wins", "刮出三個相同金額即中獎", "刮出三个相同金额即中奖"}, {163, 74, 500, 32},
                CaptionStyle(22, GOLD_LIGHT));
    // The coins stand in the strips beside the opening: the left ones end at 107 and the right
    // ones start at 719, clear of its edges at 123 and 703.
    for (const int y : {170, 290, 410})
    {
        Icon::Coin(canvas, Rect::Around({84, y}, 46));
        Icon::Coin(canvas, Rect::Around({742, y}, 46));
    }
    // This has to follow the window, which would otherwise fill the opening again. The frame comes
    // after it, to border the cut.
    canvas.Erase(Rounded(opening, 14));
    Frame(canvas, opening.Inset(-4), 16, 6);
    canvas.Text({"Cards left", "剩餘張數", "剩余张数"}, {125, 483, 135, 40}, CaptionStyle(26));
    // Centred on 503 like the caption beside it, which spans 483 to 523. The well itself stays
    // empty here.
    Well(canvas, Rect::Around({319, 503}, 104, 46));
}

void PlayFrame(Catalog& art)
{
    // The brush erases by its blend, over its whole square, so it must stay empty. It is kept out of the sheets so that
    // no neighbour bleeds into it.
    art.Picture("SC.png", {56, 56}, [](Canvas&) {});
    art.Sheet("SC_Play_Com", [](Gallery& sheet) {
        CloseButton(sheet);
        sheet.Picture("SC_Play_Front.png", {600, 390}, CardFront);
        sheet.Icon("SC_Lumcoin_Small.png", 68, Icon::Coin);
        sheet.Icon("SC_Cash_Small.png", 88, Banknotes);
        sheet.Picture("SC_Finger.png", {120, 120}, Finger);
        sheet.Picture("SC_Below_Banner.png", {790, 48},
                      [](Canvas& canvas) { Panel(canvas, canvas.Bounds(), RED.Darker(0.2), 22); });
    });
    LanguageSheets(art, "SC_Play", [](Gallery& sheet, Language language) {
        constexpr Size CLAIM_BUTTON{170, 58};
        sheet.Picture("SC_Play_Bg.png", {826, 586}, PlayBorder, language);
        TextButton(sheet, language, "GetBtn", {"Claim", "領獎", "领奖"}, GREEN, CLAIM_BUTTON);
        TextButton(sheet, language, "AutoBtn", {"Scratch All", "全部刮開", "全部刮开"}, BLUE, CLAIM_BUTTON);
    });
}

void MessageFrame(Catalog& art)
{
    art.Sheet("SC_Msg_Com", [](Gallery& sheet) {
        sheet.Icon("SC_Award_Effect.png", 340, [](Canvas& canvas, Rect box) { Rays(canvas, box, GOLD); });
        sheet.Icon("SC_Lumcoin_Big.png", 200, Icon::CoinPile);
        sheet.Icon("SC_Lumcoin_Super.png", 230, Icon::OpenChest);
        sheet.Icon("SC_Cash_Super.png", 230, Banknotes);
        // Both states use the same size and the same box, so that swapping them moves nothing but
        // the tick.
        sheet.Icon("SelectBtn.png", 56, [](Canvas& canvas, Rect box) { CheckBox(canvas, box, false); });
        sheet.Icon("SelectOkBtn.png", 56, [](Canvas& canvas, Rect box) { CheckBox(canvas, box, true); });
    });
    LanguageSheets(art, "SC_Msg", [](Gallery& sheet, Language language) {
        const auto background = [](Canvas& canvas) {
            // Lies within the window with 36 free at the sides and the foot and 40 at the top. The
            // window is drawn before the paper, and the frame after it, so that it borders the
            // paper's edge.
            const Rect paper{42, 92, 700, 442};
            Window(canvas, {6, 52, 772, 518}, CLOTH);
            canvas.Fill(Rounded(paper, 14), PAPER);
            Frame(canvas, paper.Inset(-2));
            Ribbon(canvas, {202, 20, 380, 68}, TITLE);
        };
        sheet.Picture("SC_Award_Bg.png", {784, 600}, background, language);
        TextButton(sheet, language, "OkBtn", {"OK", "確定", "确定"}, GREEN);
        TextButton(sheet, language, "BeforeBtn", {"Back", "上一步", "上一步"}, BLUE);
        TextButton(sheet, language, "SendBtn", {"Send", "送出", "送出"}, GREEN);
    });
}

void Describe(Catalog& art)
{
    art.Buttons({"CommonUI_ScratchCard_Normal.png", "CommonUI_ScratchCard_Selected.png"}, ROW_ICON,
                InRow(Ticket, PURPLE));
    MainFrame(art);
    PlayFrame(art);
    MessageFrame(art);
    art.Audio("SB_S01b", Sound().Sweep(0, 0.07, 900, 500));
    art.Audio("SB_S05", Sound().Melody(0, 0.09, "G4 C5 E5 G5 C5+E5+C6 - -", Voice::BELL));
    art.Audio("SB_S07", Sound().Noise(0, 0.14, 0.7, 0.3).Noise(0.1, 0.14, 0.5, 0.3));
}

const Feature SCRATCH_CARD("ScratchCard", Describe);
} // namespace
} // namespace Art
