#pragma once

#include "Kit/Canvas.h"

namespace Art
{
enum class Suit
{
    SPADE,
    HEART,
    DIAMOND,
    CLUB
};

inline constexpr std::array SUITS{Suit::SPADE, Suit::HEART, Suit::DIAMOND, Suit::CLUB};

Shape SuitShape(Suit suit, Rect box);
Colour SuitColour(Suit suit);

/// Each icon fills the largest square in its box. Those that take nothing more can be passed as a Symbol.
namespace Icon
{
// Things, in their own colours.
void Coin(Canvas& canvas, Rect box);
void MetalCoin(Canvas& canvas, Rect box, Colour metal);
void CoinPile(Canvas& canvas, Rect box);
void Diamond(Canvas& canvas, Rect box);
void Star(Canvas& canvas, Rect box);
void Sparkle(Canvas& canvas, Rect box);
void Chip(Canvas& canvas, Rect box, Colour colour);
void Chest(Canvas& canvas, Rect box);
void OpenChest(Canvas& canvas, Rect box);
void Gift(Canvas& canvas, Rect box);
void Trophy(Canvas& canvas, Rect box);
void Crown(Canvas& canvas, Rect box);
void Envelope(Canvas& canvas, Rect box);
void Clock(Canvas& canvas, Rect box);

// Signs, in cream with a dark edge.
void ArrowLeft(Canvas& canvas, Rect box);
void ArrowRight(Canvas& canvas, Rect box);
void ArrowUp(Canvas& canvas, Rect box);
void ArrowDown(Canvas& canvas, Rect box);
void Close(Canvas& canvas, Rect box);
void Check(Canvas& canvas, Rect box);
void Plus(Canvas& canvas, Rect box);
void Minus(Canvas& canvas, Rect box);
void Question(Canvas& canvas, Rect box);
void Gear(Canvas& canvas, Rect box);
void Person(Canvas& canvas, Rect box);
/// A sign of your own, from lines drawn in the unit square.
void Sign(Canvas& canvas, Rect box, const Shape& lines, Colour colour = CREAM);
} // namespace Icon

/// A playing card, face up, with `rank` ("A", "10") in its corner.
void CardFace(Canvas& canvas, Rect rect, const std::string& rank, Suit suit);
void CardBack(Canvas& canvas, Rect rect);

/// Head and shoulders on a coloured ground, filling `rect`. Each number gives another person.
void Portrait(Canvas& canvas, Rect rect, int number, bool woman);
} // namespace Art
