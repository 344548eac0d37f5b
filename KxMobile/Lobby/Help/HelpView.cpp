/*
 * Builds the login screen's help page once, in the constructor, and from then on only switches it
 * between shown and hidden. The frame is laid out before the text, because the height of the title
 * bar goes into the text panel's margins. ShowHelpView and HideHelpView pair the switch with
 * hiding and restoring the keyboards, while the constructor goes straight to SetShown and so
 * leaves the keyboards alone.
 */
#include "KxMobile/Lobby/Help/HelpView.h"

#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Common/Facades/KeyboardMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Scrolling/ScrollPanel.h"

using namespace Engine;
using namespace KxMobile;

namespace
{

constexpr Color4 DIM_COLOR{0, 0, 0, 200};
constexpr Size DIM_SIZE{480, 320};
constexpr Point TOP_CENTER{0.5, 1};
constexpr Point CLOSE_OFFSET{-10, 0};
constexpr Size PANEL_SHARE{0.87F, 0.8F};
constexpr Color4 PANEL_COLOR{241, 238, 224, 255};
/// Ahead of the login screen's buttons, which lie under the text.
constexpr int PANEL_TOUCH_PRIORITY = Menu::DEFAULT_TOUCH_PRIORITY - 1;
constexpr int FRONT = 1;

constexpr char FONT[] = "Helvetica";
constexpr float TITLE_SIZE = 36;
constexpr int TEXT_SIZE = 28;

constexpr char DEFAULT_FILE[] = "help.txt";

const char* FileOfLanguage()
{
    switch (MultiLanguage::Instance().GetCurrentLanguage())
    {
    case LANGUAGE_ENGLISH:
        return "help_en.txt";
    case LANGUAGE_SIMPLIFIED_CHINESE:
        return "help_chs.txt";
    default:
        return DEFAULT_FILE;
    }
}

} // namespace

Ref<HelpView> HelpView::CreateHelpView()
{
    return makeRef<HelpView>();
}

HelpView::HelpView()
{
    // The panel has to exist before SetShown runs, or it would stay enabled on a page that starts
    // hidden.
    InitUI();
    SetShown(false);
}

void HelpView::InitUI()
{
    addChild(ColorLayer::create(DIM_COLOR, DIM_SIZE.width, DIM_SIZE.height));
    AddAt(this, Sprite::create("RegisterBg.png"), DisplayFix::Center());
    const Sprite* bar = AddAt(this, Sprite::create("Titlebar.png"), DisplayFix::Top(), TOP_CENTER);
    AddAt(this, Label::create(SystemText("STRING_TITLE_HELP"), FONT, static_cast<float>(RescaleValue(TITLE_SIZE))),
          DisplayFix::Top(), TOP_CENTER);

    const auto close = MenuItemImage::create("RegisterCancelNormal.png", "RegisterCancelPush.png",
                                             [this](MenuItem*) { HideHelpView(); });
    AddAt(AddAt(this, Menu::create(), {}, {}, FRONT), close, DisplayFix::RightTop() + CLOSE_OFFSET, {1, 1});

    // A title bar that could not be made counts as having no height.
    InitText(bar ? bar->getContentSize().height : 0);
}

void HelpView::InitText(float titleBarHeight)
{
    const Size screen = GetVisibleSize();
    const Size size{screen.width * PANEL_SHARE.width, screen.height * PANEL_SHARE.height};
    const auto read = [size](const char* file) {
        return ScrollPanel::CreateTextPanelWithFile(file, FONT, TEXT_SIZE, Colors::BLACK, size, PANEL_COLOR);
    };
    // The language's own file is tried first, then the default one. If neither gives a panel,
    // m_panel stays null, which is why its users check it.
    auto panel = read(FileOfLanguage());
    if (!panel)
        panel = read(DEFAULT_FILE);

    // Half of what the panel leaves free on each axis, less the title bar's height. On a 480 by
    // 320 screen the panel is 417.6 by 256, so a bar 40 high gives margins of 31.2 and 12.
    const Point margins{(screen.width - size.width) / 2, (screen.height - size.height - titleBarHeight) / 2};
    m_panel = AddAt(this, panel, GetVisibleOrigin() + margins, ANCHOR_CENTER, FRONT);
    if (m_panel)
        m_panel->SetTouchPriority(PANEL_TOUCH_PRIORITY);
}

void HelpView::ShowHelpView()
{
    SetShown(true);
    KeyboardMgr::Instance().HideKeyboards();
}

void HelpView::HideHelpView()
{
    SetShown(false);
    KeyboardMgr::Instance().ShowKeyboards();
}

void HelpView::SetShown(bool isShown)
{
    // Visibility and the panel's touch handling are switched together, since the panel's priority
    // puts it ahead of the login screen's buttons.
    setVisible(isShown);
    if (m_panel)
        m_panel->SetIsEnable(isShown);
}
