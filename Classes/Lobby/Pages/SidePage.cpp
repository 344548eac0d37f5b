/*
 * Builds the frame that the side pages share and leaves it parked beside the screen until someone
 * moves it. Derived pages place their content below the banner by GetBannerHeight.
 */
#include "Classes/Lobby/Pages/SidePage.h"

#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/FramePictures.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;
using namespace ResourceNames;
using KxMobile::AddAt;

namespace
{

// An alpha of 76 out of 255 is about 30 percent.
constexpr Color4 SHADE{0, 0, 0, 76};
constexpr Point ANCHOR_LEFT_TOP{0, 1};

} // namespace

SidePage::SidePage(const std::string& titlePicture, const std::string& title, float titleFontSize,
                   std::function<void()> onBack)
    : ColorLayer(SHADE)
{
    setPosition(PARKED);
    m_bannerHeight =
        AddAt(this, KxMobile::Picture(TOP_BANNER), DisplayFix::LeftTop(), ANCHOR_LEFT_TOP)->getContentSize().height;

    // Half the banner's height below the top edge: a height of 80 puts the title 40 down.
    const Point titlePoint = DisplayFix::Top() - Point(0, m_bannerHeight / 2);
    AddAt(this, Sprite::create(titlePicture), titlePoint);
    AddAt(this, Label::create(title, TITLE_FONT, RescaleValue(titleFontSize)), titlePoint);

    // The callback is called untested, so it must not be empty.
    const auto back = MenuItemImage::create(BACK_BUTTON.normal, BACK_BUTTON.pressed,
                                            [onBack = std::move(onBack)](MenuItem*) { onBack(); });
    AddAt(AddAt(this, Menu::create(), {}), back, DisplayFix::LeftTop(), ANCHOR_LEFT_TOP);
}
