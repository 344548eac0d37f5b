// The mail box.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
// Shared by the four buttons that barButton adds.
constexpr Size BAR_BUTTON{88, 80};
// The delete tag takes its height from here, so that CELL_MARK falls on the same spot in both
// pictures.
constexpr Size CELL{392, 136};
constexpr Size FIELD_CAPTION{228, 52};
/// Shown at half size, as is the border, which is as thick.
constexpr int CORNER = 24;
// The corner's ring and the border's strip are both this thick, so they meet without a step.
constexpr int RIM = 5;
/// The colour with which the game fills a sheet.
constexpr Colour PAPER = Rgb(0xDFF5CF);

void Pencil(Canvas& canvas, Rect box)
{
    // The points are shares of the box. The first is the tip, at the lower left.
    Icon::Sign(canvas, box, Polygon({{0.18, 0.82}, {0.24, 0.58}, {0.66, 0.16}, {0.84, 0.34}, {0.42, 0.76}}));
}

void Bin(Canvas& canvas, Rect box)
{
    // Pail, lid and handle are separate lines, so no stroke joins one to the next.
    Icon::Sign(canvas, box,
               Line({{0.28, 0.32}, {0.33, 0.84}, {0.67, 0.84}, {0.72, 0.32}})
                   .Add(Line({{0.16, 0.28}, {0.84, 0.28}}))
                   .Add(Line({{0.42, 0.16}, {0.58, 0.16}})));
}

void ReplyArrow(Canvas& canvas, Rect box)
{
    // MoveTo lifts the pen after the arrow's head. Without it the shaft would start from the lower
    // barb instead of near the tip.
    Icon::Sign(canvas, box,
               Line({{0.42, 0.18}, {0.16, 0.42}, {0.42, 0.66}})
                   .MoveTo({0.18, 0.42})
                   .CurveTo({0.7, 0.38}, {0.84, 0.5}, {0.84, 0.82}));
}

void PaperPlane(Canvas& canvas, Rect box)
{
    // Into stretches the unit coordinates over the square. The point at (0.32, 0.5) is the notch
    // in the tail.
    const Shape plane = Polygon({{0.95, 0.5}, {0.14, 0.12}, {0.32, 0.5}, {0.14, 0.88}}).Into(box.Square());
    // Stroked before the fill, which then covers the inner half of the line and leaves about 2 of
    // ink outside the plane.
    canvas.Stroke(plane, INK, 4);
    canvas.Fill(plane, CREAM);
}

void DrawCloth(Canvas& canvas)
{
    const Rect tile = canvas.Bounds();
    canvas.Fill(tile, FELT.Mixed(FELT_DARK, 0.55));
    // The suits sit round (32, 32) and (96, 96) of the 128 wide tile and are 30 across, so neither
    // reaches an edge and copies can lie side by side without a cut suit.
    canvas.Fill(SuitShape(Suit::SPADE, Rect::Around(tile.At(0.25, 0.25), 30)), NIGHT.Alpha(0.14));
    canvas.Fill(SuitShape(Suit::HEART, Rect::Around(tile.At(0.75, 0.75), 30)), NIGHT.Alpha(0.14));
}

/// Where a cell has its envelope, and the delete tag its tick.
constexpr Rect CELL_MARK = Rect::Around({38, 32}, 44);

void DrawCell(Canvas& canvas, bool isUnread)
{
    const Rect card = canvas.Bounds();
    // Unread mail gets a warm paper, read mail a greyed one. The rim, the envelope's strength and
    // the red dot below follow the same flag.
    const Colour paper = isUnread ? CREAM.Mixed(GOLD_LIGHT, 0.3) : PAPER.Mixed(GREY, 0.3);
    canvas.Fill(Rounded(card.Inset(2), 14), Vertical(paper, paper.Darker(0.1)));
    if (isUnread)
    {
        Frame(canvas, card, 15, 4);
        Icon::Envelope(canvas, CELL_MARK);
        // The dot goes on last, over the envelope's upper right corner, round about (55, 21).
        Gloss(canvas, Rect::Around(CELL_MARK.At(0.88, 0.26), 16), RED, 8);
    }
    else
    {
        canvas.Stroke(Rounded(card.Inset(2), 14), FELT_DARK, 2);
        // Drawn at the same place as in an unread cell, only fainter, so the envelope does not
        // jump once the mail is read.
        canvas.Faded(0.4, [&] { Icon::Envelope(canvas, CELL_MARK); });
    }
}

void DrawDeleteTag(Canvas& canvas)
{
    // The negative inset widens the mark from 44 to 62, enough to hide the envelope beneath. It
    // then spans 7 to 69 across and 1 to 63 down, so it still fits the picture.
    RoundButton(canvas, CELL_MARK.Inset(-9), Icon::Check, RED);
}

/// The top left one.
void DrawCorner(Canvas& canvas)
{
    // The centre is the picture's lower right corner, so just a quarter of the disc shows. What
    // lies outside the arc stays unpainted and gives the round corner.
    canvas.Fill(Circle({CORNER, CORNER}, CORNER), GOLD);
    // Covers all but a ring of RIM: radius 24 in gold, then 19 in paper.
    canvas.Fill(Circle({CORNER, CORNER}, CORNER - RIM), PAPER);
}

/// The top one.
void DrawBorder(Canvas& canvas)
{
    canvas.Fill(canvas.Bounds(), PAPER);
    // Has to follow the paper, which fills the whole picture and would hide it.
    canvas.Fill(Rect(0, 0, CORNER, RIM), GOLD);
}

// The returned drawing keeps the pointer and not the characters, so the text must outlive it. The
// callers pass string literals, which last as long as the program.
Drawing FieldCaption(const char* text)
{
    return [text](Canvas& canvas) {
        Panel(canvas, canvas.Bounds(), WOOD, 12);
        canvas.Text(text, canvas.Bounds().Inset(10, 4), CaptionStyle(28, CREAM));
    };
}

void Pictures(Catalog& art)
{
    // Turns one stem into the names of both looks: Mail_Btn_Reply gives Mail_Btn_Reply_Normal.png
    // and Mail_Btn_Reply_Selected.png.
    const auto barButton = [&](const std::string& stem, const Symbol& symbol, Colour colour) {
        art.Buttons({stem + "_Normal.png", stem + "_Selected.png"}, BAR_BUTTON, Round(symbol, colour));
    };
    barButton("Mail_Btn_NewMail", Pencil, BLUE);
    barButton("Mail_Btn_Delete", Bin, RED);
    barButton("Mail_Btn_Reply", ReplyArrow, BLUE);
    barButton("Mail_Btn_SendMail", PaperPlane, GREEN);
    art.Buttons({"Mail_Btn_DeleteAll_Normal_en.png", "Mail_Btn_DeleteAll_Selected_en.png"}, {260, 64},
                Captioned("Delete selected", RED));
    art.Buttons({"Mail_Btn_DeleteAll_Normal_cht.png", "Mail_Btn_DeleteAll_Selected_cht.png"}, {260, 64},
                Captioned("刪除所選信件", RED), Language::CHT);
    art.Buttons({"CommonUI_Mail_Normal.png", "CommonUI_Mail_Selected.png"}, ROW_ICON, InRow(Icon::Envelope, BLUE));

    art.Picture("Mail_Bg_Texture.png", {128, 128}, DrawCloth);
    art.Picture("Mail_Btn_MailBg.png", CELL, [](Canvas& canvas) { DrawCell(canvas, true); });
    art.Picture("Mail_Btn_MailReadBg.png", CELL, [](Canvas& canvas) { DrawCell(canvas, false); });
    // It covers the cell's left end.
    art.Picture("Mail_Bg_DeleteTag.png", {124, CELL.h}, DrawDeleteTag);
    art.Picture("Mail_Pagelist.png", {190, 56}, [](Canvas& canvas) {
        // The panel begins at 11 and is 56 high, so it ends at 67, below the picture's 56. Its
        // lower edge and corners are cut off.
        Panel(canvas, {0, 11, 190, 56}, CREAM.Mixed(GOLD, 0.35), 16);
    });
    art.Picture("Mail_Input_Corner.png", {CORNER, CORNER}, DrawCorner);
    art.Picture("Mail_Input_Border.png", {CORNER, CORNER}, DrawBorder);
    // Nothing is drawn on purpose; the picture is just an empty canvas of its size.
    art.Picture("alpha_edit.png", {12, 12}, [](Canvas&) {});

    art.Picture("Mail_Bg_Receiver_en.png", FIELD_CAPTION, FieldCaption("To"));
    art.Picture("Mail_Bg_Title_en.png", FIELD_CAPTION, FieldCaption("Subject"));
    art.Picture("Mail_Bg_Receiver_cht.png", FIELD_CAPTION, FieldCaption("收件者"), Language::CHT);
    art.Picture("Mail_Bg_Title_cht.png", FIELD_CAPTION, FieldCaption("主旨"), Language::CHT);
}

void Describe(Catalog& art)
{
    Pictures(art);
    // Each row holds a key and then its wording in English, traditional and simplified Chinese.
    // MAIL_MSG_WANT_DELETE_ALL carries one %d in all three wordings, so a new wording has to keep
    // it.
    art.SystemInfo({
        {"MAIL_INPUT_RECEIVER", "The player's nickname", "請輸入對方的暱稱", "请输入对方的昵称"},
        {"MAIL_INPUT_TITLE", "What it is about", "請輸入主旨", "请输入主题"},
        {"MAIL_INPUT_CONTENT", "Tap here to write your message", "請點此輸入內容", "请点此输入内容"},
        {"MAIL_MSG_READING", "Loading mail...", "信件讀取中…", "信件读取中…"},
        {"MAIL_MSG_READ_FAIL", "The mail could not be loaded.", "信件讀取失敗。", "信件读取失败。"},
        {"MAIL_MSG_SENDING", "Sending...", "信件寄送中…", "信件发送中…"},
        {"MAIL_MSG_SEND_SUCCESS", "Your mail has been sent.", "信件已寄出。", "信件已发出。"},
        {"MAIL_MSG_SEND_FAIL", "The mail could not be sent. Please check the nickname.", "寄信失敗，請確認對方的暱稱。",
         "发信失败，请确认对方的昵称。"},
        {"MAIL_MSG_SEND_TOO_FAST", "You are sending too fast. Please wait a moment.", "寄信過於頻繁，請稍候再試。",
         "发信过于频繁，请稍候再试。"},
        {"MAIL_MSG_SERVER_BUSY", "The server is busy. Please try again later.", "伺服器忙碌中，請稍候再試。",
         "服务器繁忙，请稍候再试。"},
        {"MAIL_MSG_BOX_FULL", "That player's mail box is full.", "對方的信箱已滿。", "对方的信箱已满。"},
        {"MAIL_MSG_NAME_EMPTY", "Please enter a nickname.", "請輸入收件者。", "请输入收件人。"},
        {"MAIL_MSG_NAME_TOO_LONG", "The nickname is too long.", "收件者名稱過長。", "收件人名称过长。"},
        {"MAIL_MSG_TITLE_EMPTY", "Please enter a subject.", "請輸入主旨。", "请输入主题。"},
        {"MAIL_MSG_TITLE_TOO_LONG", "The subject is too long.", "主旨過長。", "主题过长。"},
        {"MAIL_MSG_CONTENT_TOO_LONG", "The message is too long.", "信件內容過長。", "信件内容过长。"},
        {"MAIL_MSG_WANT_DELETE", "Delete this mail?", "確定要刪除這封信件嗎？", "确定要删除这封信件吗？"},
        {"MAIL_MSG_WANT_DELETE_ALL", "Delete the selected mail (%d)?", "確定要刪除這 %d 封信件嗎？",
         "确定要删除这 %d 封信件吗？"},
        {"MAIL_MSG_NOT_CHOOSE_MAIL", "Tap the mail that you want to delete first.", "請先選擇要刪除的信件。",
         "请先选择要删除的信件。"},
        {"MAIL_MSG_DELETING", "Deleting...", "信件刪除中…", "信件删除中…"},
        {"MAIL_MSG_DELETE_SUCCESS", "The mail has been deleted.", "信件已刪除。", "信件已删除。"},
        {"MAIL_MSG_DELETE_ALL_SUCCESS", "The selected mail has been deleted.", "所選的信件已刪除。",
         "所选的信件已删除。"},
        {"MAIL_MSG_DELETE_FAIL", "A mail could not be deleted.", "信件刪除失敗。", "信件删除失败。"},
    });
}

const Feature MAIL("Mail", Describe);
} // namespace
} // namespace Art
