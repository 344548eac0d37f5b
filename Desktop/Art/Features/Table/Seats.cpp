// What lies on the table: seat panels, cards, chips and markers.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size SEAT{134, 172};
constexpr Size OWN_SEAT{158, 172};
constexpr int CLOCK_MARGIN = 5;
constexpr int AVATAR = 100;
constexpr int AVATARS_OF_EACH_SEX = 3;
constexpr Size CARD{78, 104};
constexpr Size BURST_FRAME{240, 142};
constexpr int BURST_FRAMES = 13;
constexpr int BURST_COLUMNS = 4;

/// In the order of the suit numbers on the wire, from 1.
constexpr std::array WIRE_SUITS{Suit::CLUB, Suit::DIAMOND, Suit::HEART, Suit::SPADE};
// Thirteen ranks from the ace up, and the card pictures count suit by suit: the queen of hearts is
// 2 * 13 + 11 + 1 = 38.
constexpr std::array RANKS{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

Drawing SeatPanel(Colour colour, Colour rim)
{
    return [=](Canvas& canvas) {
        const Shape plate = Rounded(canvas.Bounds().Inset(7, 4), 11);
        canvas.Fill(plate, Vertical(colour.Lighter(0.08), colour.Darker(0.45)));
        canvas.Stroke(plate, rim, 2);
    };
}

/// White, for the turn clock to tint.
void ClockRing(Canvas& canvas)
{
    // A line of 9 centred on this edge reaches 4.5 to both sides, so it starts right at the top
    // and bottom of the picture and 1.5 in from the left and right.
    canvas.Stroke(Rounded(canvas.Bounds().Inset(6, 4.5), 14), WHITE, 9);
}

void Seats(Catalog& art)
{
    art.Picture("PlayerInfoBg.png", SEAT, SeatPanel(NIGHT.Mixed(FELT_DARK, 0.6), GOLD_DARK));
    art.Picture("UserInfoBg.png", OWN_SEAT, SeatPanel(BLUE.Darker(0.55), GOLD));
    art.Picture("PlayerFrame.png", {SEAT.w + CLOCK_MARGIN, SEAT.h + CLOCK_MARGIN - 1}, ClockRing);
    art.Picture("UserFrame.png", {OWN_SEAT.w + CLOCK_MARGIN, OWN_SEAT.h + CLOCK_MARGIN - 1}, ClockRing);
    art.Picture("head_back.png", {AVATAR + 4, AVATAR + 4},
                [](Canvas& canvas) { canvas.Fill(Rounded(canvas.Bounds(), 4), INK); });
    // Dims the avatar behind a hand that lies open.
    art.Picture("PlayerTurnBg.png", {AVATAR + 5, AVATAR + 5},
                [](Canvas& canvas) { canvas.Fill(Rounded(canvas.Bounds(), 4), NIGHT.Alpha(0.8)); });
    art.Localized("NewPlayer.png", {116, 34}, [](Canvas& canvas) {
        Gloss(canvas, canvas.Bounds(), TEAL, 10);
        canvas.Text({"Next hand", "等待下局", "等待下局"}, canvas.Bounds().Inset(6, 2), CaptionStyle(22));
    });
    // The number both picks the portrait and names the file, so one pass gives man01.png and
    // woman01.png from the same number.
    for (int number = 1; number <= AVATARS_OF_EACH_SEX; ++number)
        for (const bool woman : {false, true})
            art.Picture(Numbered(woman ? "woman%02d.png" : "man%02d.png", number), {AVATAR, AVATAR},
                        [&](Canvas& canvas) { Portrait(canvas, canvas.Bounds(), number, woman); });
}

void Cards(Catalog& art)
{
    // It runs on across both loops and rises before use, so the names go from 01 to 52.
    int number = 0;
    for (const Suit suit : WIRE_SUITS)
        for (const char* rank : RANKS)
            art.Picture(Numbered("Card_%02d.png", ++number), CARD,
                        [&](Canvas& canvas) { CardFace(canvas, canvas.Bounds(), rank, suit); });

    // Drawn from the bounds, so it fits both sizes; 36 by 48 has the same 3 to 4 shape as 78 by
    // 104.
    const Drawing back = [](Canvas& canvas) { CardBack(canvas, canvas.Bounds()); };
    art.Picture("CardBack.png", CARD, back);
    art.Picture("CardBackSmall.png", {36, 48}, back);
    art.Picture("CardMask.png", CARD,
                [](Canvas& canvas) { canvas.Fill(Rounded(canvas.Bounds(), 8), BLACK.Alpha(0.55)); });
    // Four pixels larger than a card on each side. The line covers 0.5 to 6.5 from the picture's
    // edge, so when centred on a card it overlaps the card by 2.5 and leaves no gap.
    art.Picture("CardFrame.png", {CARD.w + 8, CARD.h + 8},
                [](Canvas& canvas) { canvas.Stroke(Rounded(canvas.Bounds().Inset(3.5), 9), Gilt(), 6); });
}

void AllInBurst(Canvas& canvas)
{
    for (int frame = 0; frame < BURST_FRAMES; ++frame)
    {
        const int row = frame / BURST_COLUMNS;
        // Frames fill the sheet row by row: frame 6 lies in column 2, row 1.
        const Rect cell{frame % BURST_COLUMNS * BURST_FRAME.w, row * BURST_FRAME.h, BURST_FRAME.w, BURST_FRAME.h};
        // The game places the burst a little right of the seat's centre.
        const Rect box = Rect::Around(cell.Centre() - Point{11, 0}, 136).Scaled(std::min(1.0, 0.4 + 0.2 * frame));
        // The star grows from 0.4 to full size by frame 3 and from then on just turns. It goes 5
        // degrees a frame, and as its 12 points repeat every 30, frame 12 stands as frame 6 does.
        // The text is outside the turn and stays level.
        canvas.Rotated(box.Centre(), 5.0 * frame,
                       [&] { canvas.Fill(Star(box.Centre(), box.w / 2, 12, 0.72), Radial(GOLD_LIGHT, ORANGE, RED)); });
        canvas.Text("ALL IN", box.Sub(0.06, 0.3, 0.88, 0.4), {.size = 34, .fill = WHITE, .outline = 4});
    }
}

void Chips(Catalog& art)
{
    const std::pair<const char*, Colour> chips[] = {
        {"blueChip.png", BLUE}, {"greenChip.png", GREEN}, {"redChip.png", RED}, {"blackChip.png", INK.Lighter(0.1)}};
    for (const auto& chip : chips)
        art.Icon(chip.first, 32, [&](Canvas& canvas, Rect box) { Icon::Chip(canvas, box, chip.second); });

    art.Picture("betInfoBg.png", {136, 40}, [](Canvas& canvas) {
        canvas.Fill(Pill(canvas.Bounds().Inset(1)), NIGHT.Alpha(0.78));
        canvas.Stroke(Pill(canvas.Bounds().Inset(1)), GOLD.Alpha(0.55), 1.5);
    });
    art.Picture("streak.png", {32, 32}, [](Canvas& canvas) {
        canvas.Fill(canvas.Bounds(), Horizontal(WHITE.Alpha(0), WHITE.Alpha(0.55), WHITE.Alpha(0)));
    });
    art.Picture("Master.png", {34, 34}, [](Canvas& canvas) {
        canvas.Fill(Circle(canvas.Centre(), 16), Shaded(CREAM));
        canvas.Stroke(Circle(canvas.Centre(), 15.5), INK, 2);
        canvas.Text("D", canvas.Bounds().Inset(4), {.size = 24, .fill = INK});
    });
    // Four rows of four hold 16 frames; more than that need another row here.
    art.Picture("Allin.png", {BURST_FRAME.w * BURST_COLUMNS, BURST_FRAME.h * 4}, AllInBurst);
}

const Feature FEATURE("Table seats", [](Catalog& art) {
    Seats(art);
    Cards(art);
    Chips(art);
});
} // namespace
} // namespace Art
