/*
 * Draws one amount in one of two styles, as a bet on a background or as winnings without one.
 * UpdateBetMoney sets size, text and background together, so a label can change from one style to
 * the other; the colour is set apart from it and stays as it was.
 */
#include "Classes/Play/Component/Chips/BetInfo.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/NumberFormat.h"

using namespace Engine;
using namespace ResourceNames;

namespace
{
constexpr float BACKGROUND_SCALE = 0.75F;
constexpr int BET_FONT_SIZE = 24;
constexpr int WON_FONT_SIZE = 32;
} // namespace

BetInfo::BetInfo()
    : m_background(AddSprite(*this, PIC_BET_INFO_BG)),
      m_label(add(Label::create("", FONT_BET, RescaleValue(BET_FONT_SIZE))))
{
    m_background->setScale(BACKGROUND_SCALE);
}

void BetInfo::UpdateBetMoney(std::uint32_t amount, bool won)
{
    m_label->setFontSize(RescaleValue(won ? WON_FONT_SIZE : BET_FONT_SIZE));
    m_label->setString(won ? "+" + KxMobile::WithThousandsSeparators(amount) : KxMobile::ShortAmount(amount));
    m_background->setVisible(!won);
}
