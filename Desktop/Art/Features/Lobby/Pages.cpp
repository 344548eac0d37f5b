// The lobby's background and its three pages: the main cards, the list of rooms and the contests.

#include "Kit/Kit.h"

#include <random>

namespace Art
{
namespace
{

// AddMainCard lays out its contents in fixed numbers that suit this size, so a change here needs a
// look at those as well.
constexpr Size CARD{288, 400};
constexpr Size ROOM_ROW{868, 126};
constexpr Size CONTEST_CARD{440, 420};
constexpr Size TITLE_PLATE{520, 80};
constexpr int STARS = 150;

/// A starry night above the rim of a card table.
void DrawBackground(Canvas& canvas)
{
    const Rect all = canvas.Bounds();
    canvas.Fill(all, Vertical(NIGHT, BLUE.Darker(0.72), TEAL.Darker(0.55), FELT_DARK));
    // Gold that fades to nothing at the ellipse's edge, a glow behind the table without an
    // outline.
    canvas.Fill(Ellipse(Rect::Around(all.At(0.5, 0.68), 1300, 760)), Radial(GOLD.Alpha(0.24), GOLD.Alpha(0)));

    // A fixed seed gives the same sky on every run. The engine's sequence is laid down by the C++
    // standard, while the results of the library's distributions are not, so plain arithmetic
    // keeps the picture alike on every platform.
    std::minstd_rand random(35);
    // Yields 0 to 0.999 in steps of 0.001.
    const auto share = [&random] { return static_cast<double>(random() % 1000) / 1000; };
    for (int star = 0; star < STARS; ++star)
    {
        // Kept in a variable of its own, since C++ does not fix the order in which arguments are
        // evaluated. Two calls of share in one argument list could swap across and down from one
        // compiler to another.
        const double x = share();
        // The factor keeps the stars in the upper 72 percent, above the table.
        const Point centre = all.At(x, 0.72 * share());
        const double brightness = share();
        // Every eighth is a four-pointed star, the others are dots. Brightness sets both size and
        // strength: a dot goes from radius 0.7 at 0.3 opacity to nearly 1.7 at 0.85.
        canvas.Fill(star % 8 == 0 ? Star(centre, 5 + 6 * brightness, 4, 0.22) : Circle(centre, 0.7 + brightness),
                    GOLD_LIGHT.Alpha(0.3 + 0.55 * brightness));
    }

    // The ellipse's centre lies below the picture, so just the upper arc of the table shows. Rim,
    // cloth and inner line are all derived from this rectangle and move together.
    const Rect rim = Rect::Around(all.At(0.5, 1.14), 1750, 720);
    // The shadow goes under the wood, which then covers all of it but the halo outside the rim.
    canvas.Glow(Ellipse(rim), BLACK.Alpha(0.6), 24);
    WoodGrain(canvas, Ellipse(rim), rim);
    canvas.Stroke(Ellipse(rim), GOLD_DARK, 2);
    const Rect cloth = rim.Inset(44, 30);
    // The backdrop is given a rectangle, so the clip is what gives the cloth its round edge and
    // keeps the wood visible.
    canvas.Clipped(Ellipse(cloth), [&] { Backdrop(canvas, cloth); });
    canvas.Stroke(Ellipse(cloth), GOLD, 3);
    canvas.Stroke(Ellipse(cloth.Inset(70, 44)), GOLD_LIGHT.Alpha(0.22), 2);
}

void DrawChips(Canvas& canvas, Rect box)
{
    // The two smaller chips come first, so that the larger red one overlaps both.
    Icon::Chip(canvas, Rect::Around(box.At(0.2, 0.64), box.w * 0.56), BLUE);
    Icon::Chip(canvas, Rect::Around(box.At(0.8, 0.64), box.w * 0.56), GREEN);
    Icon::Chip(canvas, Rect::Around(box.At(0.5, 0.45), box.w * 0.76), RED);
}

void DrawAces(Canvas& canvas, Rect box)
{
    const Rect card = Rect::Around(box.Centre(), box.w * 0.62, box.h * 0.88);
    // Both turn about a point below the box, which fans them out. The spade is drawn second and
    // lies on top.
    canvas.Rotated(box.At(0.5, 1.3), -13, [&] { CardFace(canvas, card, "A", Suit::HEART); });
    canvas.Rotated(box.At(0.5, 1.3), 13, [&] { CardFace(canvas, card, "A", Suit::SPADE); });
}

/// A lit plate with a gold rim, which glows while pressed. Returns the plate.
Rect DrawPlate(Canvas& canvas, Colour colour, Look look, double radius)
{
    // The inset leaves a margin for the glow, which would otherwise be cut at the picture's edge.
    const Rect plate = canvas.Bounds().Inset(8);
    const Shape outline = Rounded(plate, radius);
    const Colour lit = look == Look::PRESSED ? colour.Lighter(0.18) : colour;
    // Just a pressed plate glows in gold; normal and disabled ones get a dark shadow.
    canvas.Glow(outline, look == Look::PRESSED ? GOLD_LIGHT : BLACK.Alpha(0.6), 8);
    canvas.Fill(outline, Vertical(lit, lit.Darker(0.4), lit.Darker(0.75)));
    // A disabled plate has a plain grey line in place of the gold frame.
    if (look == Look::DISABLED)
        canvas.Stroke(outline, GREY, 3);
    else
        Frame(canvas, plate, radius, 4);
    return plate;
}

/// The game writes in the card's lowest third.
void AddMainCard(Catalog& art, const std::string& stem, const Words& title, Colour colour, const Symbol& symbol)
{
    art.LocalizedButtons({stem + "Normal.png", stem + "Selected.png"}, CARD, [&](Canvas& canvas, Look look) {
        const Rect plate = DrawPlate(canvas, colour, look, 24);
        // The centre falls at about 106 down the card. The symbol of 152 then ends at 182, and the
        // pressed one of 164 at 188, right where the title begins, so it cannot grow further
        // without touching the text.
        const Point centre = plate.At(0.5, 0.255);
        // The rays are 300 wide on a plate of 272. The clip lies 4 inside the plate, with the
        // radius reduced from 24 to 20 to match, so they stay within the rim.
        canvas.Clipped(Rounded(plate.Inset(4), 20), [&] { Rays(canvas, Rect::Around(centre, 300), GOLD_LIGHT, 16); });
        symbol(canvas, Rect::Around(centre, look == Look::PRESSED ? 164 : 152));
        canvas.Text(title, {22, 188, CARD.w - 44, 54}, TitleStyle(38));
        Well(canvas, {18, 246, CARD.w - 36, 136}, 16, NIGHT.Alpha(0.6));
    });
}

void AddRoomRow(Catalog& art, const std::string& name, Colour colour, Look look, const Symbol& sign)
{
    art.Picture(name, ROOM_ROW, [&](Canvas& canvas) {
        DrawPlate(canvas, colour, look, 20);
        canvas.Faded(look == Look::DISABLED ? 0.45 : 1, [&] { DrawChips(canvas, Rect::Around({84, 62}, 92)); });
        // An empty symbol means a row without a sign, as DeiTaiButtonDisable.png asks for with {}.
        if (sign)
            sign(canvas, Rect::Around({790, 63}, 68));
    });
}

void DescribeRooms(Catalog& art)
{
    const Symbol enter = [](Canvas& canvas, Rect box) { RoundButton(canvas, box, Icon::ArrowRight, ORANGE); };
    AddRoomRow(art, "DeiTaiButtonNormal.png", FELT, Look::NORMAL, enter);
    AddRoomRow(art, "DeiTaiButtonSelected.png", FELT, Look::PRESSED, enter);
    AddRoomRow(art, "DeiTaiButtonDisable.png", GREY.Darker(0.35), Look::DISABLED, {});
    // Differs from the row above just by the cross at its right end.
    AddRoomRow(art, "DeiTaiButtonDisable2.png", GREY.Darker(0.35), Look::DISABLED, Icon::Close);
}

void DescribeContests(Catalog& art)
{
    art.Buttons({"ContestTheme_Normal.png", "ContestTheme_Selected.png"}, CONTEST_CARD, [](Canvas& canvas, Look look) {
        const Rect plate = DrawPlate(canvas, PURPLE, look, 24);
        // The parts are stacked by fixed heights: the trophy spans 17 to 95, the name plate 98 to
        // 160, and the well starts at 168. Moving one means moving the next.
        const Point centre{plate.Centre().x, 56};
        canvas.Clipped(Rounded(plate.Inset(4), 20), [&] { Rays(canvas, Rect::Around(centre, 280), GOLD_LIGHT, 16); });
        Icon::Trophy(canvas, Rect::Around(centre, 78));
        // The game writes the contest's name here, in purple.
        const Rect namePlate = Rect::Around({centre.x, 129}, 396, 62);
        canvas.Fill(Rounded(namePlate, 16), Vertical(WHITE, CREAM, GOLD_LIGHT));
        Frame(canvas, namePlate, 16, 2);
        Well(canvas, {22, 168, CONTEST_CARD.w - 44, 230}, 16, NIGHT.Alpha(0.55));
    });
    art.Buttons({"ContestInfo_Normal.png", "ContestInfo_Selected.png"}, {230, 56}, Captioned("Ranking 排行", BLUE));
}

void AddTitlePlate(Catalog& art, const std::string& name, const Symbol& symbol)
{
    art.Picture(name, TITLE_PLATE, [&](Canvas& canvas) {
        Panel(canvas, canvas.Bounds().Inset(2), FELT_DARK, 38);
        // The two symbols stand 44 from either end, centred at 44 and 476 of 520.
        for (const int x : {44, TITLE_PLATE.w - 44})
            symbol(canvas, Rect::Around({x, TITLE_PLATE.h / 2}, 52));
    });
}

void Describe(Catalog& art)
{
    art.Picture("LobbyBg.png", BACKDROP, DrawBackground);
    // The stem gets Normal.png or Selected.png added without an underscore, so LobbyButton1 gives
    // LobbyButton1Normal.png.
    AddMainCard(art, "LobbyButton1", {"Rooms", "自選盲注", "自选盲注"}, BLUE, DrawChips);
    AddMainCard(art, "LobbyButton2", {"Play Now", "快速入座", "快速入座"}, RED, DrawAces);
    AddMainCard(art, "LobbyButton3", {"Contests", "錦標賽", "锦标赛"}, PURPLE, Icon::Trophy);
    // Wrapped because a chip also needs a colour, while a symbol is called with just the canvas
    // and the box.
    AddTitlePlate(art, "DeiTaiTitle.png", [](Canvas& canvas, Rect box) { Icon::Chip(canvas, box, RED); });
    AddTitlePlate(art, "ContestTitle.png", Icon::Trophy);
    DescribeRooms(art);
    DescribeContests(art);
}

const Feature LOBBY_PAGES("LobbyPages", Describe);

} // namespace
} // namespace Art
