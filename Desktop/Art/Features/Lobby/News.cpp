// The news panel and the news board, and the pictures that the local portal serves with its news.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
constexpr Size WINDOW_HALF{480, 640};
constexpr Size PAGE_HALF{460, 430};
constexpr Size TAB{136, 92};
constexpr Size BUTTON{216, 66};
constexpr Size SMALL_PICTURE{400, 240};
constexpr Size LARGE_PICTURE{915, 427};

/// The whole of a picture of which the canvas is the left half.
Rect Mirrored(const Canvas& canvas)
{
    // Twice the canvas's width from the same left edge, so 480 becomes 960. Shapes drawn over it
    // get their left corners and edge here, while the right half falls outside the canvas and
    // leaves no edge at the seam.
    return canvas.Bounds().Sub(0, 0, 2, 1);
}

void DrawNewspaper(Canvas& canvas, Rect box)
{
    const Rect page = box.Square().Inset(1, 4);
    canvas.Fill(Rounded(page, 4), CREAM);
    canvas.Stroke(Rounded(page, 4), INK, 2);
    // The headline spans both columns. Below it, the picture and the last of the three lines end
    // level, at 0.86 of the page.
    canvas.Fill(page.Sub(0.12, 0.14, 0.76, 0.16), RED);
    canvas.Fill(page.Sub(0.12, 0.42, 0.32, 0.44), BLUE);
    for (const double y : {0.42, 0.6, 0.78})
        canvas.Fill(page.Sub(0.52, y, 0.36, 0.08), GREY);
}

void DrawTextPage(Canvas& canvas)
{
    const Rect page = Mirrored(canvas);
    Well(canvas, page, 12, NIGHT.Alpha(0.85));
    // The gradient covers the whole page, from 40 to 880 of 920, so its full gold falls at 460,
    // the canvas's right edge. The line thus meets its mirror image at full strength.
    canvas.Fill(Rect(40, 156, page.w - 80, 2), Horizontal(GOLD.Alpha(0), GOLD, GOLD.Alpha(0)));
    Frame(canvas, page, 12, 2);
}

void DrawPoster(Canvas& canvas, Colour cloth, Point focus)
{
    const Rect all = canvas.Bounds();
    Backdrop(canvas, all, cloth);
    // The rays' square is 1.5 times as high as the poster, 360 against 240 for a small picture, so
    // it has to be clipped. The frame comes last, over the ends of the rays.
    canvas.Clipped(all, [&] { Rays(canvas, Rect::Around(focus, all.h * 1.5), GOLD_LIGHT.Alpha(0.6), 16); });
    Frame(canvas, all, 2, 3);
}

void DrawWelcome(Canvas& canvas)
{
    DrawPoster(canvas, FELT, canvas.Centre());
    const Rect card = Rect::Around(canvas.Centre(), 104, 146);
    // The pivot lies below the card, at 1.3 of its height. Turning both cards about it by 16
    // degrees either way spreads them like a hand; about their own centres they would merely
    // cross.
    const Point grip = card.At(0.5, 1.3);
    canvas.Rotated(grip, -16, [&] { CardFace(canvas, card, "A", Suit::SPADE); });
    canvas.Rotated(grip, 16, [&] { CardFace(canvas, card, "A", Suit::HEART); });
    // The chips are drawn after the cards and so lie in front of them.
    Icon::Chip(canvas, Rect::Around({70, 176}, 76), RED);
    Icon::Chip(canvas, Rect::Around({332, 176}, 76), BLUE);
}

void DrawGifts(Canvas& canvas)
{
    DrawPoster(canvas, PURPLE, canvas.Centre());
    Icon::OpenChest(canvas, Rect::Around({170, 120}, 180));
    Icon::Gift(canvas, Rect::Around({308, 158}, 104));
}

void DrawCoins(Canvas& canvas)
{
    // Both the rays and the coins are centred here, so the light seems to come from the pile. The
    // coins span 80 to 380 across, clear of the texts that start at 430.
    const Point pile{230, 220};
    DrawPoster(canvas, RED.Darker(0.2), pile);
    Icon::CoinPile(canvas, Rect::Around(pile, 300));
    canvas.Text("Top up your coins", {430, 90, 450, 90}, TitleStyle(60));
    canvas.Text("儲值金幣，暢玩牌桌", {430, 190, 450, 70}, TitleStyle(48));
    canvas.Text("The store is always open", {430, 280, 450, 50}, CaptionStyle(30));
}

/// The two wells lie behind the web pages.
void DrawBoard(Canvas& canvas)
{
    Window(canvas, canvas.Bounds());
    // The wells are placed from the centre: 306 - 278 leaves 28 free at either side of the 612
    // wide board. The upper well ends 91 above the middle and the lower begins 84 above it, a gap
    // of 7.
    const Point middle = canvas.Centre();
    Well(canvas, {middle.x - 278, middle.y - 241, 556, 150}, 4);
    Well(canvas, {middle.x - 278, middle.y - 84, 556, 322}, 4);
}

/// With a clear margin, since the page's lines begin right at the picture's edge.
void AddSmallPicture(Catalog& art, const std::string& name, const Drawing& draw)
{
    // Scaling by 0.93 about the centre leaves about 14 free at the left and right and 8 at the top
    // and bottom of 400 by 240. The drawing itself can go on using the full canvas's coordinates.
    art.Picture("Portal/News_" + name + ".png", SMALL_PICTURE,
                [&](Canvas& canvas) { canvas.Scaled(canvas.Centre(), 0.93, 0.93, [&] { draw(canvas); }); });
}

void AddTabIcon(Catalog& art, const std::string& key, const Symbol& symbol)
{
    // Set above the middle: the icon spans about 11 to 63 of the 92, which leaves the lower part
    // of the tab free.
    art.Picture("News_Icon_" + key + ".png", TAB,
                [&](Canvas& canvas) { symbol(canvas, Rect::Around(canvas.Bounds().At(0.5, 0.4), 52)); });
}

void AddButton(Catalog& art, const std::string& name, Colour colour)
{
    // A single picture in the normal look; these buttons have no pressed one.
    art.Picture("News_Btn_" + name + ".png", BUTTON,
                [&](Canvas& canvas) { ButtonFace(canvas, canvas.Bounds(), colour, Look::NORMAL, 18); });
}

void Describe(Catalog& art)
{
    art.Buttons({"CommonUI_KxNews_Normal.png", "CommonUI_KxNews_Selected.png"}, ROW_ICON, InRow(DrawNewspaper, TEAL));
    // The canvas is the window's left half, so the panel is drawn at full width and loses its
    // right side.
    art.Picture("News_Background.png", WINDOW_HALF,
                [](Canvas& canvas) { Panel(canvas, Mirrored(canvas), FELT_DARK, 18); });
    art.Picture("News_Ad_Bg.png", PAGE_HALF, DrawTextPage);
    art.Buttons({"News_Close_Normal.png", "News_Close_Selected.png"}, {68, 68}, Round(Icon::Close, RED));
    AddButton(art, "Green", GREEN);
    AddButton(art, "Pink", Rgb(0xCF4A8C));
    AddButton(art, "Red", RED);
    AddTabIcon(art, "Star", Icon::Star);
    AddTabIcon(art, "Gift", Icon::Gift);
    AddTabIcon(art, "Coin", Icon::CoinPile);

    art.Picture("NewsBox.png", {612, 540}, DrawBoard);
    art.Picture("NewsTxt.png", {220, 56}, [](Canvas& canvas) { Ribbon(canvas, canvas.Bounds(), "News 公告"); });

    AddSmallPicture(art, "Welcome", DrawWelcome);
    AddSmallPicture(art, "Gifts", DrawGifts);
    // Goes to the catalog directly and not through AddSmallPicture, so it fills its picture
    // without the margin.
    art.Picture("Portal/News_Coins.png", LARGE_PICTURE, DrawCoins, Language::CHT);
}

const Feature NEWS("News", Describe);

} // namespace
} // namespace Art
