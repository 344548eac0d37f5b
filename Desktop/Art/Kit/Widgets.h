#pragma once

#include "Kit/Canvas.h"

/// The furniture that every screen shares. Each piece stays inside the rectangle it is given.
namespace Art
{
enum class Look
{
    NORMAL,
    PRESSED,
    DISABLED
};

/// Draws a symbol into a square, as most of Icons.h does.
using Symbol = std::function<void(Canvas&, Rect)>;

/// Gold serif lettering, for headings.
TextStyle TitleStyle(double size);
/// Light lettering with a dark outline, which reads on anything.
TextStyle CaptionStyle(double size, Colour fill = WHITE);

/// Cloth lit from the middle, with a faint pattern of suits: the background of a screen.
void Backdrop(Canvas& canvas, Rect rect, Colour cloth = FELT);
void WoodGrain(Canvas& canvas, const Shape& shape, Rect bounds);
/// A wooden bar with a gold lower edge, for the top of a screen.
void Banner(Canvas& canvas, Rect rect);

/// A gold rim and nothing inside it.
void Frame(Canvas& canvas, Rect rect, double radius = 14, double width = 3);
/// A rounded plate with a gold rim.
void Panel(Canvas& canvas, Rect rect, Colour colour = FELT_DARK, double radius = 14);
/// A dialog: cloth in a wooden frame.
void Window(Canvas& canvas, Rect rect, Colour cloth = FELT_DARK);
/// A sunken field, for a number, an input or the track of a bar.
void Well(Canvas& canvas, Rect rect, double radius = 10, Colour colour = NIGHT.Alpha(0.8));
/// A shiny rimless lozenge: the filling of a bar, a badge, a tag.
void Gloss(Canvas& canvas, Rect rect, Colour colour, double radius);
/// A swallow-tailed band with a heading.
void Ribbon(Canvas& canvas, Rect rect, const Words& words, Colour colour = RED);
/// Rays that fade outward, to put behind a prize.
void Rays(Canvas& canvas, Rect rect, Colour colour = GOLD_LIGHT, int count = 12);

/// A button without a caption. Returns where its content goes, which sinks when pressed.
Rect ButtonFace(Canvas& canvas, Rect rect, Colour colour, Look look, double radius);
void Button(Canvas& canvas, Rect rect, const Words& caption, Colour colour = GREEN, Look look = Look::NORMAL);
void RoundButton(Canvas& canvas, Rect rect, const Symbol& symbol, Colour colour = WOOD, Look look = Look::NORMAL);
void CheckBox(Canvas& canvas, Rect rect, bool checked);

/// The size of a button in the lobby's icon row.
inline constexpr Size ROW_ICON{92, 92};
/// A whole picture of size ROW_ICON, with room at its foot for the caption that the game writes.
void RowIcon(Canvas& canvas, const Symbol& symbol, Colour colour, Look look);
} // namespace Art
