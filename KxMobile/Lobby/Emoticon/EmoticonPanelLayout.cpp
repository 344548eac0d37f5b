// The emoticons' icon, and the panel that it opens.

#include "Engine/Menus/MenuItemSprite.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Lobby/Emoticon/EmoticonPanel.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"
#include "Vaskor/Trace.h"

#include <algorithm>

using namespace Engine;

namespace KxMobile
{

namespace
{

// In design units; InitUI() rescales it, while the width is that of the visible screen.
constexpr float PANEL_HEIGHT = 350;
constexpr Color4 PANEL_SHADE{0, 0, 0, 150};
// Fractions of the panel.
constexpr Point TABLE_POINT{0.5, 0.65};
constexpr Point DOTS_POINT{0.5, 0.3};
// The date label is anchored at its right edge, so its text ends 2% short of the panel's right
// side and grows to the left.
constexpr Point DATE_POINT{0.98, 0.3};

// One step behind EmoticonPanelObject::TOUCH_PRIORITY, which is -130. Keep this order: if the
// layer came first, its onTouchBegan() would claim the touches meant for tabs and faces while the
// panel is open.
constexpr int LAYER_PRIORITY = -129;
// Tabs are tagged with their role ids, 0 to 255, so a negative tag cannot be taken for one of
// them.
constexpr int BACK_TAG = -100;
constexpr int PRESSED_BRIGHTENING = 70;

// Both states come from the same picture file; only the second sprite is recoloured, so no
// separate pressed picture is needed.
Ref<MenuItem> BrighteningButton(const char* picture, MenuItem::Callback callback)
{
    const auto pressed = Sprite::create(picture);
    ChangeSpriteColor::ChangeColorOfSprite(pressed, PRESSED_BRIGHTENING, PRESSED_BRIGHTENING, PRESSED_BRIGHTENING);
    return MenuItemSprite::create(Sprite::create(picture), pressed, std::move(callback));
}

// Lays copies side by side from the left edge until the width is covered. With a panel of 1000 and
// tiles of 300 they start at 0, 300, 600 and 900, and the last one reaches past the edge to 1200.
void TileAcross(Node& panel, const char* picture)
{
    const Size size = panel.getContentSize();
    for (float x = 0; x < size.width;)
    {
        const Node* tile = AddAt(&panel, Sprite::create(picture), {x, size.height / 2}, {0, 0.5});
        // Without a tile x would not grow and the loop would not end, so a missing picture just
        // leaves the shade as background.
        if (!tile)
            return;
        x += tile->getContentSize().width;
    }
}

} // namespace

// Only the icon becomes a child of this layer. The panel and the animation node are merely created
// here, for the owner to add to the scene. Icon and panel both start hidden; ResetMenuList() shows
// the icon once a tab can be used.
void EmoticonPanel::InitUI()
{
    m_iconMenu =
        add(Menu::create({BrighteningButton("Emoticon_Icon_Normal.png", [this](MenuItem*) { OnIconClick(); })}));
    m_iconMenu->setVisible(false);
    m_animateNode = Node::create();

    const Size size{GetVisibleSize().width, static_cast<float>(RescaleValue(PANEL_HEIGHT))};
    m_panel = Node::create();
    m_panel->setContentSize(size);
    m_panel->setPosition(GetVisibleOrigin());
    m_panel->setVisible(false);
    m_panel->addChild(ColorLayer::create(PANEL_SHADE, size.width, size.height));
    TileAcross(*m_panel, "Emoticon_Bg.png");

    const auto back = BrighteningButton("Emoticon_Back_Normal.png", [this](MenuItem*) { OnBackClick(); });
    back->setTag(BACK_TAG);
    // Kept for ResetMenuList(), which starts the row of tabs to the right of this button.
    m_backButtonWidth = back->getContentSize().width;
    m_panel->add(MenuWithPriority::menuWithItems(EmoticonPanelObject::TOUCH_PRIORITY, {back}))
        ->setPosition(back->getContentSize().getCenter());
    // Starts empty and gets its buttons with each rebuild.
    m_tabMenu = m_panel->add(MenuWithPriority::menuWithItems(EmoticonPanelObject::TOUCH_PRIORITY));

    setTouchPriority(LAYER_PRIORITY);
    setTouchEnabled(true);
}

void EmoticonPanel::SetIconPosition(Point position)
{
    m_iconMenu->setPosition(DisplayFix::Percent(position));
}

void EmoticonPanel::InitEmoticonObjects()
{
    const EmoticonPanelObject::Handlers handlers{
        .tabClicked = [this](MenuItem* toggle) { OnTableMenuClick(toggle); },
        .faceClicked = [this](BaseCell* cell) { OnEmoticonClick(cell); },
        .pictureLoaded = OnWebImgLoaded,
    };
    // The old tabs go first, since their destructors take their button, table and date line out of
    // the panel. The new ones take copies of the entries, so later reports do not change what a
    // tab shows.
    m_tabs.clear();
    for (const EmoticonObjectEntry& entry : m_entries)
        m_tabs.push_back(makeRef<EmoticonPanelObject>(entry, handlers, 0));
}

void EmoticonPanel::ResetMenuList()
{
    Size tabs;
    for (const auto& tab : m_tabs)
    {
        m_tabMenu->addChild(tab->getButton());
        const Size button = tab->getButton()->getContentSize();
        // Widths add up, while the height is simply that of the latest button.
        tabs = {tabs.width + button.width, button.height};

        // The view lies at the panel's corner and keeps its own dots, so that they go with it.
        BaseTableView* table = tab->getTable();
        m_panel->addChild(table);
        table->SetTablePosition(DisplayFix::Percent(m_panel, TABLE_POINT));
        table->SetDotMenuPosition(nullptr, DisplayFix::Percent(m_panel, DOTS_POINT));
        m_panel->addChild(tab->getDateInfo());
        tab->getDateInfo()->setPosition(DisplayFix::Percent(m_panel, DATE_POINT));

        // The terms are written only here, so an open panel shows a new date after the next
        // rebuild and not as time passes.
        tab->InitTable();
        tab->SetDateInfo();
        tab->SetSelected(false);
    }
    m_tabMenu->alignItemsHorizontallyWithPadding(0);
    // Centres the row behind the back button. Two tabs of 120 by 80 and a back button 90 wide give
    // (120, 40) plus 90, that is (210, 40), so the row runs from 90 to 330.
    m_tabMenu->setPosition(tabs.getCenter() + Point(m_backButtonWidth, 0));

    // Picks the first tab whose button is enabled. If there is none, no tab is selected and the
    // icon keeps the visibility it had.
    const auto first = std::ranges::find_if(m_tabs, [](const auto& tab) { return tab->getIsInit(); });
    if (first == m_tabs.end())
        return;
    (*first)->SetSelected(true);
    // A rebuild can happen while the panel is open, for instance after a purchase; the icon must
    // then stay hidden.
    m_iconMenu->setVisible(!m_panel->isVisible());
}

// Icon and panel take turns: exactly one of them is visible, and the hidden icon takes no touches
// either.
void EmoticonPanel::SetPanelShow(bool show)
{
    m_iconMenu->setTouchEnabled(!show);
    m_iconMenu->setVisible(!show);
    m_panel->setVisible(show);
}

// The state of every tab is set outright, not flipped, so pressing the selected tab again leaves
// it selected.
void EmoticonPanel::OnTableMenuClick(const MenuItem* toggle)
{
    for (const auto& tab : m_tabs)
        tab->SetSelected(tab->GetEntry().GetRole().roleId == toggle->getTag());
}

// Nothing else is needed, because the tab has enabled its own button before it calls this.
void EmoticonPanel::OnWebImgLoaded()
{
    Vaskor::Trace::WriteVerbose("EmoticonPanel::OnWebImgLoaded");
}

// Lifting the finger outside the panel closes it; a touch that ends on the panel's background
// changes nothing.
void EmoticonPanel::onTouchEnded(const Touch& touch)
{
    if (m_panel->isVisible() && !IsTouched(m_panel, touch.location))
        SetPanelShow(false);
}

} // namespace KxMobile
