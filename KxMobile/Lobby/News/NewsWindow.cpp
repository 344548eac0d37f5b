/*
 * Builds the news window: a frame, a row of tabs with one for each page, and a row of buttons that
 * changes with the page. A tab's press goes through OnPageMenuClick, which marks the tab, slides
 * the marker and lets ShowCurrentPage fill in the content and the buttons. There are two layouts,
 * a framed text page and one large picture, and a single downloaded picture is moved between them.
 * What a button or the close item does is left to the handlers that the owner passes in.
 */
#include "KxMobile/Lobby/News/NewsWindow.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Menus/MenuItemToggle.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Services/Files.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Lobby/ResourceNames/News.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"
#include "Vaskor/Text/Escape.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using ResourceNames::FONT_LOBBY;

namespace KxMobile
{
namespace
{
// Taken relative to the mask's priority, so that the window's menus keep their place next to it if
// that number changes.
constexpr int TOUCH_PRIORITY = MaskLayer::DEFAULT_TOUCH_PRIORITY - 1;

// Fractions of the background.
constexpr Point PAGE_POINT{0.5, 0.49};
constexpr Point CLOSE_POINT{0.94, 0.91};
constexpr Point TAB_ROW_START{0.02, 0.91};
constexpr Point BUTTON_ROW_POINT{0.5, 0.081};

// Fractions of a text page's frame.
constexpr Point SMALL_PICTURE_POINT{0.235, 0.323};
constexpr Point TEXT_AREA_POINT{0.725, 0.323};
constexpr Point TITLE_POINT{0.5, 0.885};
constexpr Point TIME_POINT{0.5, 0.715};

constexpr Size PAGE_SIZE{915, 427};
constexpr Size SMALL_PICTURE_SIZE{400, 240};
constexpr Size TEXT_AREA_SIZE{490, 232};
constexpr Size HEADING_ROOM{880, 80};
constexpr float TITLE_FONT_SIZE = 48;
constexpr Point TITLE_SHADOW_OFFSET{0, -1};
constexpr float TEXT_FONT_SIZE = 32;
constexpr float LINE_WIDTH = 540;
constexpr std::size_t MAX_LINES = 5;

constexpr Size TAB_SIZE{136, 92};
constexpr Point TAB_FACE_POINT{0.5, 0.15};
constexpr Point TAB_SPLITTER_POINT{0.99, 0.5};
constexpr float TAB_FONT_SIZE = 26;
constexpr float TAB_OUTLINE = 1.5F;
constexpr float SLIDE_SECONDS = 0.1F;

constexpr float BUTTON_FONT_SIZE = 30;
constexpr int PRESSED_BRIGHTNESS = 70;
constexpr std::size_t FULL_BUTTON_ROW = 4;
constexpr float FULL_ROW_SPACING = 15;
/// How much of its button's width a caption may take.
constexpr float CAPTION_SHARE = 0.9F;

float FontSize(float pixels)
{
    return static_cast<float>(RescaleValue(pixels));
}

void AddCaption(Node* button, const Ref<Label>& caption)
{
    // The height offered is the caption's own, so only the width can shrink it. On a button 200
    // wide a caption has room for 180.
    const Size size = caption->getContentSize();
    caption->setScale(ScaleToFit(size, {button->getContentSize().width * CAPTION_SHARE, size.height}));
    AddAt(button, caption, DisplayFix::Center(button), ANCHOR_CENTER, 1);
}

Ref<Node> CreateMenuItemSprite(const NewsPageEntry& page, const std::string& facePicture)
{
    // The label comes from the news file, so it is made into a path component before it is used as
    // a file name.
    const std::string iconFile = Vaskor::ToPathComponent("News_Icon_" + page.labelIcon + ".png");
    Ref<Sprite> icon = Files::exists(iconFile) ? Sprite::create(iconFile) : nullptr;
    // An empty sprite of a tab's size stands in for a missing icon. The face and the splitter are
    // placed by fractions of this size, and CreatePageMenu adds it up for the row's width.
    if (!icon)
    {
        icon = Sprite::create();
        icon->setContentSize(RescaleSize(TAB_SIZE));
    }
    if (Node* face = AddAt(icon, Sprite::create(facePicture), DisplayFix::Percent(icon, TAB_FACE_POINT)))
    {
        AddCaption(face, LabelFX::create(page.labelName, {}, TextAlignment::CENTER, FONT_LOBBY, FontSize(TAB_FONT_SIZE),
                                         Colors::WHITE, TAB_OUTLINE, Colors::BLACK));
    }
    AddAt(icon, Sprite::create(ResourceNames::PIC_ACTIVITY_PANEL_BUTTON_SPLITTER),
          DisplayFix::Percent(icon, TAB_SPLITTER_POINT));
    return icon;
}

/// Its state 0 is the unselected tab, and 1 the selected.
Ref<MenuItemToggle> CreateMenuItemToggle(const NewsPageEntry& page, MenuItem::Callback callback)
{
    const std::string pushed = ResourceNames::BUTTON_ACTIVITY_PANEL_TAB.pressed;
    // Each state gets sprites of its own, four for a tab, since a node can have only one parent.
    // The unselected state changes its face while it is pressed; the selected one has the pushed
    // face in both.
    const auto state = [&](const std::string& face) {
        return MenuItemSprite::create(CreateMenuItemSprite(page, face), CreateMenuItemSprite(page, pushed));
    };
    return MenuItemToggle::create({state(ResourceNames::BUTTON_ACTIVITY_PANEL_TAB.normal), state(pushed)},
                                  std::move(callback));
}

/// Null for a colour that there is no picture of.
Ref<MenuItem> CreateButton(const NewsButton& button, MenuItem::Callback callback)
{
    static const std::map<NewsButton::Color, std::string> PICTURES{{NewsButton::Color::GREEN, "News_Btn_Green.png"},
                                                                   {NewsButton::Color::PINK, "News_Btn_Pink.png"},
                                                                   {NewsButton::Color::RED, "News_Btn_Red.png"}};
    const auto picture = PICTURES.find(button.color);
    // The number was cast from the file unchecked, so it may match no entry.
    if (picture == PICTURES.end())
        return nullptr;

    const auto pressed = ChangeSpriteColor::CreateAddColorSprite(picture->second, PRESSED_BRIGHTNESS,
                                                                 PRESSED_BRIGHTNESS, PRESSED_BRIGHTNESS);
    auto item = MenuItemSprite::create(Sprite::create(picture->second), pressed, std::move(callback));
    AddCaption(item, Label::create(button.name, FONT_LOBBY, FontSize(BUTTON_FONT_SIZE)));
    return item;
}
} // namespace

// The pages must not be empty, because the first tab and the current page are used without a
// check; News::ShowObject sees to that. The steps build on one another: the tabs hang on the
// background that CreateFrame makes, and ShowCurrentPage fills nodes that both have created.
NewsWindow::NewsWindow(std::vector<NewsPageEntry> pages, Handlers handlers)
    : m_pages(std::move(pages)), m_handlers(std::move(handlers)), m_picture(WebSprite::create())
{
    m_picture->setEnableShowLoading(true);
    // Without this the loading sign would go on turning after a failed download.
    m_picture->SetErrorCallback(this, [this] { m_picture->SetShowLoading(false); });
    CreateFrame();
    CreatePageMenu();
    ShowCurrentPage();
}

void NewsWindow::CreateFrame()
{
    m_background = AddAt(this, BatchSpriteCreater::GetMirrorSprite("News_Background.png", 0), DisplayFix::Center());
    const Point pageCentre = DisplayFix::Percent(m_background, PAGE_POINT);

    const Size pageSize = RescaleSize(PAGE_SIZE);
    m_backdrop = AddAt(m_background, ColorLayer::create({0, 0, 0, 255}, pageSize.width, pageSize.height), pageCentre);
    // Makes the position count from the anchor point, so that pageCentre is the middle of the
    // backdrop and not a corner.
    m_backdrop->ignoreAnchorPointForPosition(false);

    // Lies at the same place as the backdrop, and one of the two is visible at a time. The title,
    // the time and the text area are its children, so they appear and vanish with it.
    m_adFrame = AddAt(m_background, BatchSpriteCreater::GetMirrorSprite("News_Ad_Bg.png", 0), pageCentre);
    m_textArea = AddAt(m_adFrame, Node::create(), DisplayFix::Percent(m_adFrame, TEXT_AREA_POINT));
    m_textArea->setContentSize(RescaleSize(TEXT_AREA_SIZE));
    m_title = AddAt(m_adFrame,
                    LabelShadow::Create("", {}, TextAlignment::CENTER, FONT_LOBBY, FontSize(TITLE_FONT_SIZE),
                                        Colors::YELLOW, Colors::BLACK, TITLE_SHADOW_OFFSET),
                    DisplayFix::Percent(m_adFrame, TITLE_POINT));
    m_time = AddAt(m_adFrame, Label::create("", FONT_LOBBY, FontSize(TEXT_FONT_SIZE)),
                   DisplayFix::Percent(m_adFrame, TIME_POINT));

    const auto close =
        MenuItemImage::create(ResourceNames::NEWS_CLOSE_BUTTON.normal, ResourceNames::NEWS_CLOSE_BUTTON.pressed,
                              [onClose = m_handlers.onClose](MenuItem*) { onClose(); });
    AddAt(m_background, MenuWithPriority::menuWithItems(TOUCH_PRIORITY, {close}),
          DisplayFix::Percent(m_background, CLOSE_POINT));
    // Stays empty until SetButtonMenu fills it for the page that is shown.
    m_buttons = AddAt(m_background, MenuWithPriority::menuWithItems(TOUCH_PRIORITY),
                      DisplayFix::Percent(m_background, BUTTON_ROW_POINT));
}

void NewsWindow::CreatePageMenu()
{
    Menu* row = m_background->add(MenuWithPriority::menuWithItems(TOUCH_PRIORITY));
    float width = 0;
    for (std::size_t index = 0; index < m_pages.size(); ++index)
    {
        // The index is captured by value, since the loop's variable is gone by the time a tab is
        // pressed.
        m_tabs.push_back(
            row->add(CreateMenuItemToggle(m_pages[index], [this, index](MenuItem*) { OnPageMenuClick(index); })));
        // Cut to whole units at each step: three tabs of 136.5 give 136, 272 and 408.
        width = std::trunc(width + m_tabs.back()->getContentSize().width);
    }
    row->alignItemsHorizontallyWithPadding(0);
    // The items are laid out around the row's middle, so the row is moved right by half its width
    // to make the first tab begin at the start point. A width of 408 moves it by 204.
    row->setPosition(DisplayFix::Percent(m_background, TAB_ROW_START) + Point(width / 2, 0));

    m_tabs.front()->setSelectedIndex(1);
    // Added after the alignment, for two reasons: the first tab's position is only then known, and
    // the marker must not take a place in the row. Order -1 keeps it behind the tabs.
    m_slider = AddAt(row, Sprite::create(ResourceNames::PIC_ACTIVITY_PANEL_BUTTON_SLIDER),
                     m_tabs.front()->getPosition(), ANCHOR_CENTER, -1);
}

void NewsWindow::OnPageMenuClick(std::size_t index)
{
    // The index may come from outside the window, as News picks the starting page.
    if (index >= m_tabs.size())
        return;
    // A toggle changes its own state when pressed, so all are set again, even if the page stays
    // the same. Otherwise a press on the selected tab would leave it looking unselected.
    for (MenuItemToggle* tab : m_tabs)
        tab->setSelectedIndex(tab == m_tabs[index] ? 1 : 0);
    if (index == m_current)
        return;

    GoogleAnalyticsCross::Instance().SendEvent("Lobby", "Click", "NewsTab", 0);
    m_current = index;
    if (m_slider)
    {
        // A slide may still be running after a quick second press. The new one replaces it and
        // starts from wherever the marker is.
        m_slider->stopAllActions();
        m_slider->runAction(MoveTo::create(SLIDE_SECONDS, m_tabs[index]->getPosition()));
    }
    ShowCurrentPage();
}

void NewsWindow::ShowCurrentPage()
{
    SetContent(m_pages[m_current]);
    SetButtonMenu(m_pages[m_current].buttons);
}

void NewsWindow::SetContent(const NewsPageEntry& page)
{
    if (!page.title.isImage)
    {
        m_title->setString(page.title.value);
        // Has to follow setString, because the scale depends on the size of the new text.
        m_title->setScale(ScaleToFit(m_title->GetTextSize(), RescaleSize(HEADING_ROOM)));
    }
    if (!page.time.isImage)
        SetTextWithin(*m_time, page.time.value, HEADING_ROOM);

    if (page.type == NewsPageEntry::TEXT_PAGE)
        SetMixContent(page);
    else
        SetImgContent();

    // Takes the previous page's picture away, so that it is not seen under the new page's heading
    // while the download runs.
    m_picture->ClearTexture();
    m_picture->SendRequest(ConfigReader::Instance().FillConfigUrl(ResourceNames::NEWS_CONFIG_KEY, page.fileName),
                           page.fileName, "News", false);
}

void NewsWindow::SetMixContent(const NewsPageEntry& page)
{
    m_adFrame->setVisible(true);
    m_backdrop->setVisible(false);
    SetLines(page.lines);
    // As a child of the frame, the small picture is placed by fractions of the frame and not of
    // the background.
    MovePicture(m_adFrame, SMALL_PICTURE_POINT, SMALL_PICTURE_SIZE);
}

void NewsWindow::SetImgContent()
{
    m_adFrame->setVisible(false);
    m_backdrop->setVisible(true);
    // The picture must leave the frame here, or it would be hidden together with it.
    MovePicture(m_background, PAGE_POINT, PAGE_SIZE);
}

void NewsWindow::MovePicture(Node* holder, Point place, Size target)
{
    // A node has to leave its old parent before it gets a new one. False skips the clean-up, as
    // the picture comes back at once, and the window's own hold keeps it alive in between.
    m_picture->removeFromParent(false);
    AddAt(holder, m_picture, DisplayFix::Percent(holder, place));
    m_picture->SetTextureRect({{}, RescaleSize(target)});
}

void NewsWindow::SetLines(const std::vector<std::string>& lines)
{
    m_textArea->removeAllChildren();
    // Five lines share the height. Unscaled, 232 / 5 is 46.4 and each line gets 46, cut so that
    // the lines fall on whole units.
    const Size lineSize(RescaleValue(LINE_WIDTH), std::trunc(m_textArea->getContentSize().height / MAX_LINES));
    // Lines beyond the fifth are not shown.
    for (std::size_t index = 0; index < std::min(lines.size(), MAX_LINES); ++index)
    {
        const auto label = Label::create(lines[index], FONT_LOBBY, FontSize(TEXT_FONT_SIZE), lineSize,
                                         TextAlignment::LEFT, VerticalAlignment::CENTER);
        AddAt(m_textArea, label, lineSize.pointAt({0, MAX_LINES - 1 - index}), {0, 0});
    }
}

void NewsWindow::SetButtonMenu(const std::vector<NewsButton>& buttons)
{
    m_buttons->removeAllChildren();
    // The item keeps copies, since it outlives the window that its press closes.
    for (const NewsButton& button : buttons)
        m_buttons->addChild(CreateButton(button, [button, press = m_handlers.onButton](MenuItem*) { press(button); }));

    // Counted from the menu and not from the list, since a button of an unknown colour has no
    // item.
    const std::size_t count = m_buttons->getChildrenCount();
    // One more than the count, which also keeps an empty row from dividing by 0. On a background
    // 960 wide, two buttons give a share of 320 and a spacing of 160, and three give 240 and 120.
    const float share = m_background->getContentSize().width / static_cast<float>(count + 1);
    // Only a row of exactly four takes the fixed narrow spacing; any other count goes by the
    // share.
    m_buttons->alignItemsHorizontallyWithPadding(
        count == FULL_BUTTON_ROW ? static_cast<float>(RescaleValue(FULL_ROW_SPACING)) : std::trunc(share / 2));
}

} // namespace KxMobile
