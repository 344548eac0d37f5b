/*
 * Builds the activity icon in one of two layouts and animates it. Both have a chip picture and a
 * button for claiming boxes, but they answer differently: in the lobby the button pops in and out
 * and a press shrinks the whole icon, while at the table the button takes turns with a badge and a
 * press lifts the chip. ShowGetBoxBtn and OnBtnIconClick choose between the two by the type given
 * at construction.
 */
#include "KxMobile/Lobby/Activity/ActivityIcon.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/UI/Panels/BasePanel.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile::ActivityLook;

namespace KxMobile
{
namespace
{

// In the lobby.
constexpr Point LOBBY_CHIP_POINT{0.54, 0.55};
constexpr Point LOBBY_GET_BOX_POINT{0.1, 0.8};
constexpr float GET_BOX_SCALE = 0.8F;
// The pop overshoots the resting scale of 0.8 by a tenth (0.88), then falls a twentieth short of
// it (0.76) before it settles.
constexpr float GET_BOX_SWOLLEN_SCALE = 0.88F;
constexpr float GET_BOX_SHRUNKEN_SCALE = 0.76F;
constexpr float GET_BOX_GONE_SCALE = 0.4F;
constexpr float POP_SECONDS = 0.1F;
constexpr float PRESSED_SCALE = 0.95F;
constexpr float PRESS_SECONDS = 0.05F;

// At the table.
constexpr Point TABLE_POINT{0.208, 0.931};
constexpr Point BADGE_POINT{0.078, 0.728};
constexpr Point CHIP_POINT{0.5, 0.6};
constexpr Point BOX_POINT{0.55, 0.6};
constexpr float PRESSED_LIFT = 10;
constexpr float JUMP_HEIGHT = 5;
constexpr int JUMPS = 3;
constexpr float JUMP_SECONDS = 1;
constexpr float JUMP_EASE_RATE = 2;
constexpr float JUMP_PAUSE_SECONDS = 2;

} // namespace

ActivityIcon::ActivityIcon(ActivityType type, MenuItem::Callback onGetBox) : m_type(type)
{
    if (type == ActivityType::LOBBY)
        InitInLobby(std::move(onGetBox));
    else
        InitAtTable(std::move(onGetBox));
    // Comes after the layout, since that is what creates the button.
    m_getBox->setVisible(false);
    Sprite::setVisible(false);
}

void ActivityIcon::InitInLobby(MenuItem::Callback onGetBox)
{
    initWithFile(PIC_ACTIVITY_ICON_LOBBY);
    // The anchor is the icon's own lower right corner, which keeps it flush with that corner of
    // the screen whatever the picture's size.
    Sprite::setAnchorPoint({1, 0});
    Sprite::setPosition(DisplayFix::RightBottom());
    PutChip(PIC_ACTIVITY_ICON_CHIP, LOBBY_CHIP_POINT);
    m_getBox = GetBoxButton(std::move(onGetBox));
    m_getBox->setScale(GET_BOX_SCALE);
    m_getBoxMenu = PutButton(this, m_getBox, LOBBY_GET_BOX_POINT);
}

void ActivityIcon::InitAtTable(MenuItem::Callback onGetBox)
{
    initWithFile(PIC_ACTIVITY_ICON_PLAY);
    Sprite::setPosition(DisplayFix::Percent(TABLE_POINT));
    PutChip(PIC_ACTIVITY_ICON_CHIP_SMALL, CHIP_POINT);
    m_hotBadge = Put(this, Picture(PIC_ACTIVITY_ICON_HOT), BADGE_POINT);
    m_getBox = MenuItemImage::create(PIC_ACTIVITY_ICON_GET, PIC_ACTIVITY_ICON_GET, std::move(onGetBox));
    // Shares the badge's place, as ShowGetBoxBtnAtTable shows one or the other.
    m_getBoxMenu = PutButton(this, m_getBox, BADGE_POINT);
}

// A menu item is used for its two faces, the chip when unselected and the box when selected. It is
// put into no menu, so its face changes only by code.
void ActivityIcon::PutChip(const char* picture, Point fraction)
{
    m_chip = Put(this, MenuItemSprite::create(Picture(picture), Picture(PIC_ACTIVITY_ICON_BOX)), fraction);
}

void ActivityIcon::ShowGetBoxBtn(bool show)
{
    m_getBox->stopAllActions();
    if (m_type == ActivityType::TABLE)
        return ShowGetBoxBtnAtTable(show);

    // Showing takes three steps of 0.1 seconds each. Hiding shrinks the button to 0.4 first and
    // hides it last, so that the shrinking is seen; a later show grows from there.
    const auto scaleTo = [](float scale) { return ScaleTo::create(POP_SECONDS, scale); };
    m_getBox->runAction(show ? Sequence::create({Show::create(), scaleTo(GET_BOX_SWOLLEN_SCALE),
                                                 scaleTo(GET_BOX_SHRUNKEN_SCALE), scaleTo(GET_BOX_SCALE)})
                             : Sequence::create({scaleTo(GET_BOX_GONE_SCALE), Hide::create()}));
}

void ActivityIcon::ShowGetBoxBtnAtTable(bool show)
{
    m_hotBadge->setVisible(!show);
    m_getBox->setVisible(show);
    // A jump that was cut short has left it in the air.
    m_getBox->setPosition({});
    if (show)
    {
        // The jump ends at the menu's origin, where the button rests, so the repeats do not drift.
        // One round is 1 second of jumping and 2 of rest.
        const auto jump = JumpTo::create(JUMP_SECONDS, {}, static_cast<float>(RescaleValue(JUMP_HEIGHT)), JUMPS);
        m_getBox->runAction(RepeatForever::create(
            Sequence::create({EaseOut::create(jump, JUMP_EASE_RATE), DelayTime::create(JUMP_PAUSE_SECONDS)})));
        m_chip->selected();
    }
    else
    {
        m_chip->unselected();
    }
    RestChip();
}

// The box and the chip have different resting points, so this must follow each change of face.
void ActivityIcon::RestChip()
{
    m_chip->setPosition(GetPercentPoint(this, m_chip->isSelected() ? BOX_POINT : CHIP_POINT));
}

void ActivityIcon::OnBtnIconClick(bool pressed)
{
    stopAllActions();
    if (m_type == ActivityType::LOBBY)
    {
        runAction(ScaleTo::create(PRESS_SECONDS, pressed ? PRESSED_SCALE : 1));
        return;
    }
    const Point lift{0, pressed ? RescaleValue(PRESSED_LIFT) : 0};
    // Back to rest first, so that the lift is measured from there and repeated presses do not add
    // up.
    RestChip();
    m_chip->setPosition(m_chip->getPosition() + lift);
    m_hotBadge->setPosition(GetPercentPoint(this, BADGE_POINT) + lift);
}

// The test is made at the button's centre, so a node that overlaps no more than its edge leaves it
// enabled. The answer holds for the moment, so it must be asked again whenever either moves.
void ActivityIcon::YieldTo(const Node& cover)
{
    m_getBoxMenu->setEnabled(!BasePanel::IsTouched(&cover, m_getBox->getWorldBoundingBox().getCenter()));
}

} // namespace KxMobile
