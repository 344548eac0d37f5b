/*
 * Builds the fixed surroundings of the game on the layer it is given, and later refreshes the
 * parts that change. The constructor adds the table picture, the top bar, the buttons, the network
 * mark and the settings, and keeps plain pointers to the nodes that later calls touch. Money,
 * network quality and the top-up setting are read from the application at the moment of each call,
 * so a change shows only after the matching method has been called. Presses on the table and
 * top-up buttons go out through the handlers, while the system button is dealt with here.
 */
#include "Classes/Play/TableFrame.h"

#include "Classes/GameApp.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Lobby/Settings/SystemMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/NumberFormat.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/TextEncoding.h"

using namespace Engine;
using namespace ResourceNames;
using KxMobile::AddAt;
using KxMobile::UserApplication;

namespace
{
// As fractions of the top bar.
constexpr Point NICKNAME_POINT{0.19, 0.7};
constexpr Point COIN_POINT{0.7, 0.7};
constexpr Point MONEY_POINT{0.835, 0.7};

constexpr Point TITLE_POINT{0.5, 0.968};
constexpr Point TOP_LEFT{0, 1};
constexpr float COIN_SCALE = 0.75F;
constexpr int FONT_SIZE = 24;
constexpr Color3 TEXT_COLOR{245, 241, 227};
constexpr int SYSTEM_Z = 2110;
/// The user client counts from 0, the best, to 4.
constexpr unsigned MIDDLING_QUALITY = 2;

// Looks for the code anywhere in the theme's name. A name with neither "SV_2" nor "SV_3", even an
// empty one, gets the SV_6 picture.
const char* TitlePicture(const std::string& theme)
{
    if (theme.find("SV_2") != std::string::npos)
        return "Game_SV_2.png";
    return theme.find("SV_3") != std::string::npos ? "Game_SV_3.png" : "Game_SV_6.png";
}

// The menu is moved to the origin so that the points given to its items need no correction for the
// menu's own place.
Node* AddMenu(Node& layer, int z)
{
    Menu* menu = layer.add(Menu::create(), z);
    menu->setPosition({});
    return menu;
}
} // namespace

// The starting quality matches the picture that the network mark is created with.
// UpdateNetworkQuality swaps pictures only on a change, so the two have to agree from the start.
TableFrame::TableFrame(Node& layer, const Handlers& handlers) : m_networkQuality(MIDDLING_QUALITY)
{
    Sprite* table = AddSprite(layer, PIC_TABLE, DisplayFix::Center());
    // The larger ratio fills the screen without gaps and lets the rest run over the edge: a 1000
    // by 500 picture on a 1200 by 900 screen is scaled by 1.8, not 1.2. An empty picture size is
    // left out because it would divide by zero.
    if (const Size picture = table->getContentSize(); picture != Size())
        table->setScale(std::max(GetVisibleSize().width / picture.width, GetVisibleSize().height / picture.height));

    CreateTopBar(layer);
    CreateButtons(layer, handlers);
    m_networkMark = AddSprite(layer, PIC_NET_QUALITY_2, OnScreen(NET_QUALITY_POINT));
    m_networkMark->setAnchorPoint(TOP_LEFT);
    CreateSystemMenu(layer, handlers);
}

void TableFrame::CreateTopBar(Node& layer)
{
    Sprite* bar = AddSprite(layer, PIC_TABLE_UP_UI, DisplayFix::Top());
    bar->setAnchorPoint({0.5, 1});
    AddSprite(*bar, PIC_LUMCOIN, DisplayFix::Percent(bar, COIN_POINT))->setScale(COIN_SCALE);

    // The labels are children of the bar, and their points are fractions of it, so they keep their
    // places on it wherever it lies.
    const auto addText = [bar](const std::string& text, Point fraction) {
        Label* label =
            AddAt(bar, Label::create(text, FONT_SEAT, RescaleValue(FONT_SIZE)), DisplayFix::Percent(bar, fraction));
        label->setColor(TEXT_COLOR);
        return label;
    };
    addText(Vaskor::NarrowString(theApp().GetUserClient()->GetNickname()), NICKNAME_POINT);
    // The label starts empty and has to exist before UpdateUserMoney, which writes through
    // m_money.
    m_money = addText("", MONEY_POINT);
    UpdateUserMoney();

    // The title is chosen once, when the frame is built.
    const std::string theme = UserApplication::sharedUserApplication().GetThemeName(UserApplication::GAME_SLOT);
    AddSprite(layer, KxMobile::LocalizedPicture(TitlePicture(theme)), OnScreen(TITLE_POINT));
}

void TableFrame::CreateButtons(Node& layer, const Handlers& handlers)
{
    Node* menu = AddMenu(layer, 0);
    // The lambdas hold their own copies of the handlers, because the parameter is only a reference
    // and a press comes long after the constructor has returned.
    const auto changeTable = [handler = handlers.changeTable](MenuItem*) { handler(); };
    const auto switchTopUp = [handler = handlers.switchTopUp](MenuItem*) { handler(); };
    m_changeTable =
        AddAt(menu, LocalizedButton(BUTTON_CHANGE_TABLE, changeTable), OnScreen(TABLE_MENU_RIGHT_POINT), TOP_LEFT);
    // Both top-up buttons lie on the same point and call the same handler. ShowTopUpButton keeps
    // at most one of them visible.
    m_manualTopUp = AddAt(menu, LocalizedButton(BUTTON_MANUAL_EXCHANGE, switchTopUp), OnScreen(EXCHANGE_BUTTON_POINT));
    m_automaticTopUp = AddAt(menu, LocalizedButton(BUTTON_AUTO_EXCHANGE, switchTopUp), OnScreen(EXCHANGE_BUTTON_POINT));
    ShowTopUpButton(true);
}

void TableFrame::CreateSystemMenu(Node& layer, const Handlers& handlers)
{
    m_systemMenu = layer.add(makeRef<KxMobile::SystemMenu>(), SYSTEM_Z);
    m_systemMenu->Init({SOUND_SYSTEM_BTN, handlers.leave});

    // The callback keeps this object's address, so the frame must exist for as long as the button
    // can be pressed.
    const auto button = MenuItemImage::create(KxMobile::SystemMenu::BUTTON.normal, KxMobile::SystemMenu::BUTTON.pressed,
                                              [this](MenuItem*) { OnClickSystem(); });
    // Moves the button in from the corner by half its size: one of 80 by 60 goes 40 to the left
    // and 30 down.
    m_systemButton =
        AddAt(AddMenu(layer, SYSTEM_Z), button, DisplayFix::RightTop() - button->getContentSize().getCenter());
}

void TableFrame::OnClickSystem()
{
    PlayEffect(SOUND_BUTTON);
    m_systemMenu->Switch();
}

void TableFrame::UpdateUserMoney()
{
    m_money->setString(KxMobile::WithThousandsSeparators(theApp().GetUserClient()->GetMoney(Kx2::CurrencyType::COIN)));
}

void TableFrame::UpdateNetworkQuality()
{
    const unsigned quality = theApp().GetUserClient()->GetNetworkQuality();
    // Stores the new value and compares the old one in a single step, so an unchanged quality
    // loads no picture.
    if (std::exchange(m_networkQuality, quality) == quality)
        return;
    // Five levels share three pictures, whose numbers run the other way: 0 and 1 show picture 3, 2
    // shows picture 2, and 3 and 4 show picture 1.
    if (quality == MIDDLING_QUALITY)
        m_networkMark->initWithFile(PIC_NET_QUALITY_2);
    else
        m_networkMark->initWithFile(quality < MIDDLING_QUALITY ? PIC_NET_QUALITY_3 : PIC_NET_QUALITY_1);
}

void TableFrame::ShowTopUpButton(bool show)
{
    // The setting is read at each call, so after it has been switched this must be called again to
    // swap the buttons.
    const bool isAutomatic = theApp().GetHandOver().isAutoExchange;
    m_automaticTopUp->setVisible(show && isAutomatic);
    m_manualTopUp->setVisible(show && !isAutomatic);
}

void TableFrame::ShowSystemButton(bool show)
{
    // Switch toggles, so without the test for an open menu, hiding the button would open the
    // settings.
    if (!show && m_systemMenu->GetIsOpen())
        m_systemMenu->Switch();
    m_systemButton->setVisible(show);
}
