/*
 * Loads a frame's sprite sheets and gives the derived frames their building blocks: pictures,
 * labels, paragraphs and buttons. AddButton records each button, and GetTouchAreas reports those
 * visible at the time of the call, from which the view opens its mask. The sheets stay in the
 * sprite frame cache until DropSheets, so pictures have to be made before that.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchFrame.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Menus/MenuItemSprite.h"
#include "KxMobile/Common/MsgBox/MsgBox.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;

namespace KxMobile
{

namespace
{

constexpr int BUTTON_PRIORITY = MSG_BOX_TOUCH_PRIORITY + 100;
constexpr const char* SOUND_CLICK = "SB_S01b.mp4";
// For SC_Main this gives SC_Main.plist or SC_Main_En.plist, beside the shared SC_Main_Com.plist.
constexpr ScratchText LANGUAGE_SHEET{".plist", "_En.plist"};
constexpr float OUTLINE_WIDTH = 2;
constexpr float SMALLEST_FONT = 9;

float FontSize(float pixels)
{
    return static_cast<float>(RescaleValue(pixels));
}

} // namespace

ScratchFrame::ScratchFrame(const std::string& sheetStem, const std::string& background, int backgroundZ, Size grid)
    : m_sheets{sheetStem + "_Com.plist", sheetStem + LANGUAGE_SHEET.Get()}, m_grid(grid)
{
    for (const std::string& sheet : m_sheets)
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    m_background = AddPicture(this, background, {}, backgroundZ);
}

void ScratchFrame::DropSheets()
{
    // Emptying m_sheets makes a second call do nothing, as when CloseFrame closes a
    // ScratchMainFrame, which has already dropped its own.
    for (const std::string& sheet : std::exchange(m_sheets, {}))
        SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
}

std::vector<Rect> ScratchFrame::GetTouchAreas() const
{
    std::vector<Rect> areas;
    for (const MenuItem* button : m_buttons)
    {
        if (button->isVisible())
            areas.push_back(button->getWorldBoundingBox());
    }
    return areas;
}

Point ScratchFrame::At(Point point) const
{
    return DisplayFix::GetChildByParentOrginalSize(m_background, m_grid, point);
}

Sprite* ScratchFrame::AddPicture(Node* parent, const std::string& name, Point position, int z)
{
    return AddAt(parent, FramePicture(name), position, ANCHOR_CENTER, z);
}

Label* ScratchFrame::AddText(Node* parent, const std::string& text, const TextStyle& style, Point position, int z)
{
    const auto label = LabelFX::create(text, {}, TextAlignment::CENTER, style.font, FontSize(style.size), style.color,
                                       style.isOutlined ? OUTLINE_WIDTH : 0, Colors::BLACK);
    return AddAt(parent, label, position, ANCHOR_CENTER, z);
}

Label* ScratchFrame::AddParagraph(Node* parent, const std::string& text, const TextStyle& style, Point corner,
                                  Size room)
{
    const Size points = RescaleSize(room);
    // A height of 0 lets the label grow with its text, so the loop can measure it.
    const auto label = Label::create(text, style.font, FontSize(style.size), {points.width, 0}, TextAlignment::LEFT);
    // Goes down by 1, say from 12 to 11, 10 and 9, and stops there even if the text is still too
    // tall.
    while (label->getContentSize().height > points.height && label->getFontSize() > SMALLEST_FONT)
        label->setFontSize(label->getFontSize() - 1);
    label->setColor(style.color);
    return AddAt(parent, label, corner, {0, 1});
}

MenuItem* ScratchFrame::AddButton(const std::string& stem, Point position, int z, Action action)
{
    // The action comes last because it may close the frame, and this button and closure with it.
    const auto click = [action = std::move(action)](MenuItem*) {
        SoundController::Instance().PlaySoundWithNormalVolume(SOUND_CLICK);
        action();
    };
    const auto pushed = SpriteFrameCache::getInstance().getSpriteFrameByName(stem + "2.png");
    const auto button = MenuItemSprite::create(Sprite::createWithSpriteFrameName(stem + ".png"),
                                               Sprite::createWithSpriteFrame(pushed), click);
    button->setPosition(position);
    // With the menu at the frame's origin, the button's position counts in the frame's own
    // coordinates.
    add(MenuWithPriority::menuWithItems(BUTTON_PRIORITY, {button}), z)->setPosition(0, 0);
    // m_buttons only points to the button; the menu under this node keeps it alive.
    return m_buttons.emplace_back(button.get());
}

} // namespace KxMobile
