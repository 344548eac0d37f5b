/*
 * Builds the icon row from left to right, giving each event with a picture a menu of its own and a
 * badge node. A rebuild empties the row and starts again, while UpdateCommonUINumber() redraws a
 * single badge in place. The badge list runs parallel to the events, with nulls for those that
 * have no icon, so that an index means the same to the caller and to the view.
 */
#include "KxMobile/UI/Frame/CommonUIView.h"

#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/Actions/CommonAction.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/FramePictures.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Placement.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using KxMobile::AddAt;

namespace
{
// Keeps the row in front of the banner, and the badges in front of the icons.
constexpr int FRONT = 1;
constexpr float ICON_TOP = -10;

constexpr float CAPTION_FONT_SIZE = 22;
constexpr float CAPTION_OUTLINE = 2;
constexpr float CAPTION_Y = 20;
constexpr float CAPTION_MARGINS = 6;

constexpr Point BADGE_OFFSET{70, -39};
constexpr Point BADGE_TEXT_ANCHOR{0.5, 0.38};
constexpr float BADGE_FONT_SIZE = 26;
constexpr int MOST_ON_SMALL_BADGE = 9;
constexpr int MOST_ON_BADGE = 99;

void AddCaption(Node* picture, const std::string& text, Color3 fill, Color3 outline)
{
    // An icon need not have a picture for every state, so a missing one is passed over.
    if (!picture || text.empty())
        return;
    const auto caption =
        KxMobile::LabelFX::create(text, {}, TextAlignment::CENTER, ResourceNames::FONT_LOBBY,
                                  static_cast<float>(RescaleValue(CAPTION_FONT_SIZE)), fill, CAPTION_OUTLINE, outline);
    // A caption that is too wide is squeezed sideways only. On a picture 100 wide there is room
    // for 94, so a caption of 120 is scaled by 94 / 120, about 0.78, and one of 80 stays as it is.
    const float room = std::trunc(picture->getContentSize().width) - CAPTION_MARGINS;
    const float width = std::trunc(caption->getContentSize().width);
    if (width > room)
        caption->setScaleX(room / width);
    AddAt(picture, caption, {picture->getContentSize().width / 2, CAPTION_Y});
}

/// Null for an event without a picture.
Ref<MenuItem> CreateIcon(CommonUIView::ImageBtnEvent event)
{
    // The event is a copy, so its pictures can be replaced without touching the caller's.
    if (event.isBack)
    {
        event.normalImage = ResourceNames::BACK_BUTTON.normal;
        event.selectedImage = ResourceNames::BACK_BUTTON.pressed;
        event.disabledImage.clear();
    }
    if (event.normalImage.empty())
        return nullptr;

    const std::string& selected = event.selectedImage.empty() ? event.normalImage : event.selectedImage;
    const auto icon = MenuItemImage::create(event.normalImage, selected, event.disabledImage, event.callback);
    // An icon that has a disabled picture does not rock, even when focus is asked for.
    if (event.isFocus && event.disabledImage.empty())
        KxMobile::CommonAction::RunFocusAction(icon);
    AddCaption(icon->getNormalImage(), event.caption, Colors::YELLOW, Colors::BLACK);
    AddCaption(icon->getSelectedImage(), event.caption, Colors::WHITE, Colors::RED);
    AddCaption(icon->getDisabledImage(), event.caption, Colors::WHITE, Colors::BLACK);
    icon->addChild(event.additionNode);
    return icon;
}
} // namespace

Ref<CommonUIView> CommonUIView::CreateCommonUIView()
{
    return adoptRef(new CommonUIView);
}

// The row is a child of this node, which keeps it alive, so a plain pointer is enough.
CommonUIView::CommonUIView() : m_row(AddAt(this, Node::create(), DisplayFix::LeftTop(), {}, FRONT))
{
    AddAt(this, Sprite::create(ResourceNames::TOP_BANNER), DisplayFix::RightTop(), {1, 1});
}

void CommonUIView::UpdateCommonUIView(const std::vector<ImageBtnEvent>& events)
{
    // The decorations belong to their panels, and keep their actions and timers.
    for (const auto& addition : m_additions)
        addition->removeFromParent(false);
    m_additions.clear();
    // These point to children of the row without owning them, so the list must be emptied whenever
    // the row is.
    m_badges.clear();
    m_row->removeAllChildren();

    float x = 0;
    for (const ImageBtnEvent& event : events)
    {
        const auto icon = CreateIcon(event);
        if (!icon)
        {
            // The null holds the index, but x does not move. With events A (80 wide), one without
            // a picture, and B, the badges are A, null, B, and B stands at x = 80 with index 2.
            m_badges.push_back(nullptr);
            continue;
        }
        if (event.additionNode)
            m_additions.push_back(event.additionNode);
        AddAt(AddAt(m_row, Menu::create(), {}), icon, {x, ICON_TOP}, {0, 1});

        // The offset is measured from the icon's left edge: an icon at x = 80 has its badge at
        // (150, -39).
        Node* badge = AddAt(m_row, Node::create(), BADGE_OFFSET + Point(x, 0), {}, FRONT);
        KxMobile::CommonAction::RunShakeJump(badge);
        UpdateIconNumOnNode(badge, event.badgeNumber);
        m_badges.push_back(badge);
        x += icon->getContentSize().width;
    }
}

void CommonUIView::ClickSystemBtn(Engine::MenuItem* /*sender*/) {}

bool CommonUIView::UpdateCommonUINumber(std::size_t index, int number)
{
    if (index >= m_badges.size() || !m_badges[index])
        return false;
    UpdateIconNumOnNode(m_badges[index], number);
    return true;
}

void CommonUIView::UpdateIconNumOnNode(Node* node, int number)
{
    // The background depends on the number, so the badge is rebuilt whole. 9 gets the small one,
    // 10 the big one, and 150 the big one with the text "99"; 0 leaves the node empty.
    node->removeAllChildren();
    if (number <= 0)
        return;
    node->addChild(
        Sprite::create(number <= MOST_ON_SMALL_BADGE ? "CommonUI_Num_Bg_Small.png" : "CommonUI_Num_Bg_Big.png"));
    const auto label = Label::create(std::to_string(std::min(number, MOST_ON_BADGE)), ResourceNames::FONT_COURIER,
                                     static_cast<float>(RescaleValue(BADGE_FONT_SIZE)));
    AddAt(node, label, {}, BADGE_TEXT_ANCHOR);
}
