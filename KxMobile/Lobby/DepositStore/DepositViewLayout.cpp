/*
 * Builds the nodes of the store page: a mask, a title bar with back button, balances and tabs, and
 * the product table beneath. Create calls CreateNodes, which fills m_nodes for the rest of the
 * class. The order counts: the bar gets its width before anything is placed in it by shares of its
 * size, and the table exists before CreateTabs, which may click a tab and so clear the table.
 */
#include "Engine/Nodes/NineSliceSprite.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Lobby/DepositStore/DepositCell.h"
#include "KxMobile/Lobby/DepositStore/DepositView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Lists/BaseTableView.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr char COINS_TAB[] = "遊戲幣";
constexpr char DIAMONDS_TAB[] = "鑽石";

constexpr int TOUCH_PRIORITY = MaskLayer::DEFAULT_TOUCH_PRIORITY - 1;
constexpr Color4 MASK_COLOR{0, 0, 0, 50};
constexpr std::uint8_t TITLE_OPACITY = 250;
constexpr Point BACK_PLACE{0.05, 0.5};
constexpr Point ANCHOR_RIGHT{1, 0.5};
constexpr float TAB_FONT_SIZE = 38;
constexpr float TAB_PADDING = 10;

// Places are shares of the parent's size: the box's in the title bar, the icon's in the box. On a
// bar 1000 wide, an x of 0.98 puts the box's right edge at 980.
struct BalanceLayout
{
    Point place;
    const char* icon;
    Point iconPlace;
};

constexpr BalanceLayout COIN_BALANCE{{0.98, 0.67}, "CommonUI_User_Coin.png", {0.085, 0.472}};
constexpr BalanceLayout DIAMOND_BALANCE{{0.98, 0.349}, "CommonUI_User_Diamond.png", {0.099, 0.472}};
constexpr float BALANCE_ICON_SCALE = 0.8F;
constexpr float BALANCE_FONT_SIZE = 28;
// The text is anchored at its right edge, so a longer amount grows to the left, towards the icon.
constexpr Point BALANCE_TEXT_PLACE{0.93, 0.5};

/// Returns the label, whose parent is the box.
Label* AddBalance(Node* titleBar, const BalanceLayout& layout)
{
    Node* box = AddAt(titleBar, Picture("CommonUI_User_Money_Bg.png"), DisplayFix::Percent(titleBar, layout.place),
                      ANCHOR_RIGHT);
    AddAt(box, Picture(layout.icon), DisplayFix::Percent(box, layout.iconPlace))->setScale(BALANCE_ICON_SCALE);
    return AddAt(box, Label::create("", ResourceNames::FONT_LOBBY, RescaleValue(BALANCE_FONT_SIZE)),
                 DisplayFix::Percent(box, BALANCE_TEXT_PLACE), ANCHOR_RIGHT);
}

} // namespace

void DepositView::CreateNodes()
{
    const auto root = Node::create();
    addChildDynamicLayer(root);
    m_nodes.root = root;
    root->addChild(MaskLayer::CreateMaskLayer(MASK_COLOR));

    const Size screen = GetVisibleSize();
    Node* bar = AddAt(root, StretchedPicture("LobbyCommonTitle_Bg.9.png"), DisplayFix::LeftTop(), {0, 1});
    bar->setContentSize({screen.width, bar->getContentSize().height});
    bar->setOpacity(TITLE_OPACITY);
    m_nodes.titleBar = bar;

    const auto back = MenuItemImage::create("CommonUI_Back_Normal.png", "CommonUI_Back_Selected.png",
                                            [this](MenuItem*) { HideView(); });
    AddAt(bar, MenuWithPriority::menuWithItems(TOUCH_PRIORITY, {back}), DisplayFix::Percent(bar, BACK_PLACE));
    m_nodes.coins = AddBalance(bar, COIN_BALANCE);
    m_nodes.diamonds = AddBalance(bar, DIAMOND_BALANCE);
    // The table gets the height that the bar leaves: 640 on a screen of 720 with a bar of 80.
    m_nodes.table = root->add(BaseTableView::create({screen.width, screen.height - bar->getContentSize().height},
                                                    BaseTableView::Direction::VERTICAL, TOUCH_PRIORITY));
    CreateTabs(back->getContentSize().width);
}

Ref<MenuItem> DepositView::CreateButton(const std::string& text)
{
    auto tab = MenuItemImage::create("LobbyCommonTitle_Normal.png", "LobbyCommonTitle_Push.png",
                                     [this](MenuItem* sender) { OnMenuClick(sender); });
    tab->setAnchorPoint({0.5, 0});
    AddAt(tab, CreateStoreLabel(text, TAB_FONT_SIZE), DisplayFix::Center(tab));
    return tab;
}

// Any one condition can rule the tab out, and the setting must be exactly "1", so "true" counts as
// no. The diamond balance does not follow this: UpdateUserInfo goes by m_isDiamondEnabled alone.
bool DepositView::AreDiamondsOffered() const
{
    return m_isDiamondEnabled && ConfigReader::Instance().GetConfigData("DiamondEnabled") == "1" &&
           !UserPreferences::Instance().FindIsBoolEnabled(UserPreferences::IS_APPLE_TEST);
}

void DepositView::CreateTabs(float left)
{
    m_nodes.tabs = m_nodes.titleBar->add(MenuWithPriority::menuWithItems(TOUCH_PRIORITY));
    float width = 0;
    const auto addTab = [&](const char* text, Kx2::PrizeKind kind) {
        // The tag carries the kind, which OnMenuClick reads back to tell the tabs apart.
        MenuItem* tab = m_nodes.tabs->add(CreateButton(text), 0, static_cast<int>(kind));
        width += tab->getContentSize().width;
        return tab;
    };
    MenuItem* coinTab = addTab(COINS_TAB, Kx2::PrizeKind::MONEY);
    MenuItem* diamondTab = AreDiamondsOffered() ? addTab(DIAMONDS_TAB, Kx2::PrizeKind::DIAMOND) : nullptr;
    m_nodes.tabs->alignItemsHorizontallyWithPadding(RescaleValue(TAB_PADDING));
    // Puts the menu at the middle of the tabs' joint width, counted without padding. With a back
    // button 100 wide and two tabs of 200, that is 100 + 400 / 2 = 300.
    m_nodes.tabs->setPosition(left + width / 2, 0);

    UserPreferences& preferences = UserPreferences::Instance();
    const int firstTab = preferences.GetKeyAndInteger(ResourceNames::KEY_DEPOSIT_TAG);
    if (diamondTab && firstTab == OPEN_ON_DIAMONDS)
    {
        // The wish for diamonds counts once: the stored value returns to coins, so the next
        // opening starts there unless it is set again.
        preferences.SetKeyAndInteger(ResourceNames::KEY_DEPOSIT_TAG, OPEN_ON_COINS);
        OnMenuClick(diamondTab);
    }
    else if (firstTab == OPEN_ON_COINS)
    {
        // The kind outlives Destroy, so after a visit to the diamonds this click switches back to
        // coins. On a first opening the kind is MONEY already, and the click only marks the tab.
        OnMenuClick(coinTab);
    }
}

} // namespace KxMobile
