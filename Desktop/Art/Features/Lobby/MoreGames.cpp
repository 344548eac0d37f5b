// The more-games menu, and the icons that the local portal serves with its list of games.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size BAND_HALF{640, 277};
constexpr Size GAME_ICON{140, 140};
// Shared by the game icons and the empty slot, so that their outlines match.
constexpr double ICON_RADIUS = 26;

// Named("Bg") gives CommonUI_LobbyGame_Bg.png. The pictures for the portal do not go through here;
// AddGame builds their names.
std::string Named(const std::string& part)
{
    return "CommonUI_LobbyGame_" + part + ".png";
}

void DrawTiles(Canvas& canvas, Rect box)
{
    // Two rows of two tiles, each 0.43 wide, with a gap of 0.06 between them and a margin of 0.04
    // around.
    const Rect all = box.Square();
    Gloss(canvas, all.Sub(0.04, 0.04, 0.43, 0.43), RED, 6);
    Gloss(canvas, all.Sub(0.53, 0.04, 0.43, 0.43), GOLD, 6);
    Gloss(canvas, all.Sub(0.04, 0.53, 0.43, 0.43), GREEN, 6);
    Gloss(canvas, all.Sub(0.53, 0.53, 0.43, 0.43), CREAM, 6);
}

void DrawBand(Canvas& canvas)
{
    const Rect all = canvas.Bounds();
    canvas.Fill(all, Vertical(WOOD_DARK, WOOD.Darker(0.25), WOOD_DARK.Darker(0.4)));
    // The gilt edge runs along the top alone. A rim at the sides would show as a line where two
    // halves meet.
    canvas.Fill(Rect(0, 0, all.w, 4), Gilt());
}

/// In the icon's lower right corner, where it hides least.
void DrawDownloadMark(Canvas& canvas)
{
    // In the 156 wide picture the centre falls at about 134, so the mark of 42 ends just inside
    // the edge. A larger one would need a centre further in.
    const Rect mark = Rect::Around(canvas.Bounds().At(0.86, 0.86), 42);
    RoundButton(canvas, mark, Icon::ArrowDown, BLUE);
}

/// A tag in the upper left of its picture, so that it lands on the icon's corner.
void AddBlinkingTag(Catalog& art, const std::string& stem, const char* word, Colour colour)
{
    // Two pictures to alternate between: Hot_01 in the plain colour with white letters, Hot_02
    // lighter with golden ones.
    for (const int frame : {1, 2})
    {
        // The drawing borrows word, colour and frame by reference, so it is valid only within this
        // pass of the loop.
        art.Picture(Named(stem + Numbered("_%02d", frame)), {64, 84}, [&](Canvas& canvas) {
            const Rect tag(2, 4, 48, 22);
            Gloss(canvas, tag, frame == 1 ? colour : colour.Lighter(0.3), 8);
            canvas.Text(word, tag.Inset(4, 0), CaptionStyle(16, frame == 1 ? WHITE : GOLD_LIGHT));
        });
    }
}

void AddPrizeTag(Catalog& art, const std::string& name, Colour colour, const Symbol& symbol)
{
    art.Picture(Named(name), {120, 36}, [&](Canvas& canvas) {
        // The tag takes up the left 68 of 120. The plus spans about 11 to 31 and the symbol about
        // 34 to 60, so a symbol much larger than 26 would touch one or the other.
        const Rect tag(2, 2, 66, 32);
        Panel(canvas, tag, colour, 16);
        Icon::Plus(canvas, Rect::Around(tag.At(0.29, 0.5), 20));
        symbol(canvas, Rect::Around(tag.At(0.68, 0.5), 26));
    });
}

void AddGame(Catalog& art, const std::string& name, Colour colour, const Symbol& symbol)
{
    art.Picture("Portal/Game_" + name + ".png", GAME_ICON, [&](Canvas& canvas) {
        const Rect all = canvas.Bounds();
        // Drawn 1 short of the edge, so that the frame that follows covers the rim of the fill.
        canvas.Fill(Rounded(all.Inset(1), ICON_RADIUS), Radial(colour.Lighter(0.3), colour.Darker(0.3)));
        Frame(canvas, all, ICON_RADIUS);
        // About 90 wide on an icon of 140, which keeps it clear of the frame.
        symbol(canvas, all.Scaled(0.64));
    });
}

Symbol Ace(Suit suit)
{
    // The suit is captured by value, because the symbol is used after Ace has returned. The inset
    // makes a card of a square box: 12 percent off either side and 2 added above and below, so 90
    // by 90 becomes about 68 by 94.
    return [suit](Canvas& canvas, Rect box) { CardFace(canvas, box.Inset(box.w * 0.12, -2), "A", suit); };
}

void Describe(Catalog& art)
{
    art.Buttons({"CommonUI_Back_To_Lobby_Normal.png", "CommonUI_Back_To_Lobby_Selected.png"}, ROW_ICON,
                InRow(DrawTiles, PURPLE));
    art.Picture(Named("Bg"), BAND_HALF, DrawBand);
    art.Picture(Named("None"), GAME_ICON, [](Canvas& canvas) { Well(canvas, canvas.Bounds(), ICON_RADIUS); });
    art.Picture(Named("Page_Selected"), {14, 14},
                [](Canvas& canvas) { canvas.Fill(Circle(canvas.Centre(), 6), GOLD); });
    art.Picture(Named("Page_Unselected"), {14, 14},
                [](Canvas& canvas) { canvas.Fill(Circle(canvas.Centre(), 5), CREAM.Alpha(0.35)); });

    // One drawing serves both files below. The button holds all three wordings, and what differs
    // is the language passed with the picture.
    const Drawing invitation = [](Canvas& canvas) {
        Button(canvas, canvas.Bounds(), {"Play Now", "進入遊戲", "进入游戏"}, ORANGE);
    };
    art.Picture(Named("EnterGame"), {300, 96}, invitation, Language::CHT);
    art.Picture(Named("EnterGame_en"), {300, 96}, invitation);

    AddBlinkingTag(art, "Hot", "HOT", RED);
    AddBlinkingTag(art, "New", "NEW", GREEN);
    AddPrizeTag(art, "Prize", FELT_DARK, Icon::Coin);
    AddPrizeTag(art, "Prize_Gold", GOLD_DARK, Icon::Crown);
    // Whatever the name says, the picture shows the round button with the arrow pointing down.
    art.Picture(Named("Uninstall"), {156, 156}, DrawDownloadMark);
    art.Picture(Named("HD"), {46, 48}, [](Canvas& canvas) {
        // The tag fills the upper 28 or so of 48 and leaves the rest empty.
        const Rect tag = canvas.Bounds().Sub(0, 0, 1, 0.58);
        Panel(canvas, tag, NIGHT, 8);
        canvas.Text("HD", tag.Inset(5, 0), CaptionStyle(19, GOLD_LIGHT));
    });

    // The name becomes part of the file's name: Spades gives Portal/Game_Spades.png.
    AddGame(art, "Spades", BLUE, Ace(Suit::SPADE));
    AddGame(art, "Hearts", RED, Ace(Suit::HEART));
    AddGame(art, "Gems", PURPLE, Icon::Diamond);
    AddGame(art, "Kings", TEAL, Icon::Crown);
    AddGame(art, "Loot", GREEN, Icon::Chest);
    AddGame(art, "Cup", RED, Icon::Trophy);
    AddGame(art, "Blitz", ORANGE, Icon::Clock);
}

const Feature MORE_GAMES("MoreGames", Describe);

} // namespace
} // namespace Art
