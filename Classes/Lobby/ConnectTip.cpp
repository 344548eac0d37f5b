/*
 * Lays two localized lines on a translucent black band, which stays hidden until Show and then
 * fades and leaves its parent. Whoever keeps a reference must therefore expect the band to be
 * gone, as the lobby does when it tests its pointer before use.
 */
#include "Classes/Lobby/ConnectTip.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Labels/Label.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;

namespace
{

constexpr Color4 BAND_COLOR{0, 0, 0, 170};
// Fractions of the screen's height.
constexpr float BAND_Y = 0.593F;
// At a visible height of 640 the band is about 141 high.
constexpr float BAND_HEIGHT = 0.221F;

// These points are fractions of the band, not of the screen.
constexpr std::pair<const char*, Point> LINES[]{{"STRING_CONNECT_TIP1", {0.5, 0.7}},
                                                {"STRING_CONNECT_TIP2", {0.5, 0.3}}};
constexpr float FONT_SIZE = 32;
constexpr Color3 TEXT_COLOR{254, 254, 242};
constexpr float SHOW_SECONDS = 4;
constexpr float FADE_SECONDS = 0.5F;

} // namespace

ConnectTip::ConnectTip() : ColorLayer(BAND_COLOR)
{
    setContentSize({GetVisibleSize().width, GetVisibleSize().height * BAND_HEIGHT});
    setPosition(DisplayFix::Percent({0, BAND_Y}));
    for (const auto& [key, point] : LINES)
    {
        const auto label =
            Label::create(KxMobile::LocalizedText(key), ResourceNames::FONT_COURIER, RescaleValue(FONT_SIZE));
        KxMobile::AddAt(this, label, DisplayFix::Percent(this, point))->setColor(TEXT_COLOR);
    }
    setVisible(false);
}

void ConnectTip::Show()
{
    setVisible(true);
    // The steps run one after the other, so the band is gone 4.5 seconds after the call.
    runAction(Sequence::create({DelayTime::create(SHOW_SECONDS), FadeTo::create(FADE_SECONDS, 0),
                                CallFunc::create([this] { removeFromParent(); })}));
}
