/*
 * Composes the poster from a background, two standing pictures and an invitation that blinks. The
 * menu supplies the node for the area, and the pictures are placed on it by fractions of its size,
 * so the layout follows the area.
 */
#include "Classes/Lobby/Pages/MoreGamesPoster.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"

using namespace Engine;
using namespace KxMobile;

namespace
{
// Where each picture stands, as fractions of the area.
constexpr Point DEALER_POINT{0.318, -0.363};
constexpr Point LOGO_POINT{0.683, 0.501};
constexpr Point INVITATION_POINT{0.683, 0.101};

constexpr float DEALER_SCALE = 0.868F;
constexpr float LOGO_SCALE = 1.208F;
constexpr int BLINK_BRIGHTNESS = 20;
constexpr float BLINK_SECONDS = 0.5F;

// The anchor is the bottom centre, so the point is where the picture's foot stands and scaling
// leaves the foot in place. The result can be null, which callers must test before using it.
Sprite* Stand(Node* area, const std::string& picture, Point place, float scale = 1)
{
    Sprite* sprite = AddAt(area, Sprite::create(picture), DisplayFix::Percent(area, place), {0.5, 0});
    if (sprite)
        sprite->setScale(scale);
    return sprite;
}
} // namespace

void AddMoreGamesPoster(CommonStageMenu& menu)
{
    // Every language other than Chinese gets the English pictures.
    const std::string ending = MultiLanguage::Instance().IsChineseLanguage() ? ".png" : "_en.png";
    Node* area = menu.AddLobbyGameBG(Sprite::create("LobbyBg.png"));
    Stand(area, "Beauty.png", DEALER_POINT, DEALER_SCALE);
    Stand(area, "Logo" + ending, LOGO_POINT, LOGO_SCALE);

    // It only looks like a button: the whole area takes the touch.
    const std::string picture = "CommonUI_LobbyGame_EnterGame" + ending;
    if (Sprite* invitation = Stand(area, picture, INVITATION_POINT))
    {
        const auto bright =
            ChangeSpriteColor::CreateAddColorSprite(picture, BLINK_BRIGHTNESS, BLINK_BRIGHTNESS, BLINK_BRIGHTNESS);
        // The bright sprite serves just to supply its frame and is not added to the area. The
        // action swaps the two frames for as long as it runs.
        invitation->runAction(RepeatForever::create(
            Animate::create({invitation->getDisplayFrame(), bright->getDisplayFrame()}, BLINK_SECONDS)));
    }
}
