/*
 * Describes the art that is not tied to one screen: splash, message boxes, payment header, a
 * loading ring and a few system texts. FRAMEWORK holds Describe under the feature's name, and
 * Describe passes the catalog to one function per group. Those functions give each picture a name,
 * a size and a callback that draws it, so the positions in a callback count from the corner of its
 * own picture.
 */
#include "Kit/Kit.h"

// The splash, the message boxes and the payment page's header.
namespace Art
{
namespace
{

// The game places the text, the buttons and the animation at fixed fractions of the box, and so leaves its right
// third to the dealer.
constexpr Size BOX{720, 560};
constexpr Rect BOX_WINDOW{14, 24, 644, 516};
// The second fraction counts from the bottom while the canvas counts from the top, hence the 1 - :
// 560 * 0.241445 puts the face at about y 135, and 720 * 0.762 at about x 549.
constexpr Point DEALER_FACE{BOX.w * 0.762, BOX.h*(1 - 0.758555)};
constexpr double DEALER_RADIUS = 74;
constexpr Size BOX_BUTTON{150, 58};
constexpr Size TWINKLE{190, 190};

constexpr int PAYMENT_BAR_HEIGHT = 80;

void DrawBox(Canvas& canvas)
{
    Window(canvas, BOX_WINDOW);
    // Serves as the clip for the portrait and then as the path of the gilt ring, which is stroked
    // last to cover the cut edge.
    const Shape medallion = Circle(DEALER_FACE, DEALER_RADIUS - 8);
    canvas.Clipped(medallion, [&] { Portrait(canvas, Rect::Around(DEALER_FACE, 2 * (DEALER_RADIUS - 8)), 1, true); });
    canvas.Stroke(medallion, Gilt(), 5);

    // Both cards turn about this point, 62 below their centres and so 9 below their feet, which
    // spreads their tops like a hand of cards.
    const Point fan{DEALER_FACE.x, 380};
    canvas.Rotated(fan, -11, [&] { CardFace(canvas, Rect::Around(fan - Point{8, 62}, 76, 106), "A", Suit::SPADE); });
    canvas.Rotated(fan, 11, [&] { CardFace(canvas, Rect::Around(fan - Point{-8, 62}, 76, 106), "K", Suit::HEART); });
    Icon::Chip(canvas, Rect::Around(fan + Point{-22, 62}, 62), RED);
    Icon::Chip(canvas, Rect::Around(fan + Point{22, 74}, 62), BLUE);
}

void DescribeBoxSheet(Gallery& sheet, Language language)
{
    sheet.Picture("MB_BG.png", BOX, DrawBox);
    // Captions are given in English, Traditional and Simplified Chinese, in that order, and the
    // sheet's language picks one.
    sheet.Buttons({"OK_01.png", "OK_02.png"}, BOX_BUTTON, Captioned({"OK", "確定", "确定"}), language);
    sheet.Buttons({"CANCEL_01.png", "CANCEL_02.png"}, BOX_BUTTON, Captioned({"Cancel", "取消", "取消"}, RED), language);
    // Draws nothing but is as large as the two animation frames, so it can take their place
    // without a shift.
    sheet.Picture("Empty.png", TWINKLE, [](Canvas&) {});
    for (const int frame : {0, 1})
    {
        sheet.Picture(Numbered("ANI_%02d.png", frame), TWINKLE, [frame](Canvas& canvas) {
            // Uses the radius of the medallion in DrawBox, so a frame centred on the dealer's face
            // puts the sparkle on the ring.
            Icon::Sparkle(canvas, Rect::Around(canvas.Centre().Toward(45, DEALER_RADIUS - 8), frame == 0 ? 30 : 52));
        });
    }
}

void DescribeSplash(Catalog& art)
{
    art.Picture("Kobaltrix.png", {560, 300}, [](Canvas& canvas) {
        const Point emblem{280, 96};
        canvas.Fill(Circle(emblem, 88), Shaded(BLUE));
        canvas.Stroke(Circle(emblem, 76), GOLD, 5);
        canvas.Fill(SuitShape(Suit::SPADE, Rect::Around(emblem, 96)), CREAM);
        canvas.Text("Kobaltrix", {0, 190, 560, 104}, {.size = 80, .fill = BLUE.Darker(0.35), .face = Typeface::SERIF});
    });
    art.Picture("Zov.png", {130, 56}, [](Canvas& canvas) {
        canvas.Fill(Pill(canvas.Bounds().Inset(2)), FELT_DARK);
        canvas.Text("ZOV", canvas.Bounds().Inset(14, 4), {.size = 32, .fill = GOLD});
    });
    art.Audio("LOGO", Sound().Melody(0, 0.12, "G4 C5 E5 G5 -", Voice::BELL));
}

void DescribePaymentHeader(Catalog& art)
{
    art.Picture("PaymentPic_ubar.png", {1600, PAYMENT_BAR_HEIGHT},
                [](Canvas& canvas) { Banner(canvas, canvas.Bounds()); });
    art.Buttons({"PaymentPic_back1.png", "PaymentPic_back2.png"}, {68, 68}, Round(Icon::ArrowLeft, BLUE));
    art.Picture("PaymentPic_money.png", {372, PAYMENT_BAR_HEIGHT}, [](Canvas& canvas) {
        // The corner radius of 29 is half the height of 58, which makes the ends round. The coin
        // shares the well's middle line, 10 + 29 = 39.
        Well(canvas, {16, 10, 346, 58}, 29);
        Icon::Coin(canvas, Rect::Around({336, 39}, 44));
    });
}

void Describe(Catalog& art)
{
    DescribeSplash(art);
    DescribePaymentHeader(art);
    // The same drawing fills both sheets and only the buttons' language differs.
    art.Sheet("MSG_BOX", [](Gallery& sheet) { DescribeBoxSheet(sheet, Language::CHT); });
    art.Sheet("MSG_BOX_en", [](Gallery& sheet) { DescribeBoxSheet(sheet, Language::EN); });
    art.Picture("AvatarLoading.png", {48, 48}, [](Canvas& canvas) {
        canvas.Stroke(Circle(canvas.Centre(), 19), NIGHT.Alpha(0.6), 8);
        // Covers 250 of the ring's 360 degrees, and the gap is what makes a turn visible. It is
        // thinner than the dark ring below, which therefore shows as a rim on both sides.
        canvas.Stroke(Arc(canvas.Centre(), 19, 0, 250), GOLD, 5);
    });
    art.SystemInfo({
        {"STRING_ATTAIN_LUMCOINS", "You received %d Lumcoins!", "您獲得了 %d 晶幣！", "您获得了 %d 晶币！"},
        {"STRING_ATTAIN_DIAMONDS", "You received %d diamonds!", "您獲得了 %d 顆鑽石！", "您获得了 %d 颗钻石！"},
        {"STRING_NO_NETWORK", "There is no network. Please check your connection.", "目前沒有網路，請檢查連線設定。",
         "目前没有网络，请检查连接设置。"},
        {"STRING_SERVER_MAINTAIN_CONTENT", "The servers are under maintenance. Please try again later.",
         "伺服器維護中，請稍後再試。", "服务器维护中，请稍后再试。"},
    });
}

const Feature FRAMEWORK("Framework", Describe);

} // namespace
} // namespace Art
