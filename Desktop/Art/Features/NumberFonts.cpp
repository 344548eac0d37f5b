// The bitmap fonts that the lobby's panels share.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
// The characters of the currency's name in Traditional and then Simplified Chinese, which the
// fonts need beyond their usual set.
constexpr char32_t CURRENCY[] = U"遊戲幣游戏币";

TextStyle Golden(double size)
{
    return {.size = size, .fill = Gilt(), .outline = 2, .outlineColour = WOOD_DARK};
}

void Describe(Catalog& art)
{
    art.BitmapFont("KxMobileBiggerNumber", Golden(48), CURRENCY);
    art.BitmapFont("KxMobileBigNumber", Golden(36), CURRENCY);
    // This size also gets the three characters for points. The std::u32string is needed because
    // two character arrays cannot be added.
    art.BitmapFont("KxMobileSmallNumber", Golden(24), std::u32string(CURRENCY) + U"積积分");
    art.BitmapFont("KxMobileWhiteNumber", CaptionStyle(24));
    art.BitmapFont("KxMobilePurpleNumber", {.size = 26, .fill = WHITE, .outline = 2, .outlineColour = PURPLE});
}

const Feature NUMBER_FONTS("NumberFonts", Describe);
} // namespace
} // namespace Art
