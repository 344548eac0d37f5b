/*
 * Builds the lobby panel from nodes gathered in one container and later refreshes the labels, bar
 * and avatar it keeps pointers to. Init drives the building: the mode is stored first because it
 * chooses the layout, then the panel button is made, since the artwork points of the parts are
 * converted against it. The mode also decides what comes last, an experience bar or a second money
 * field for diamonds. Avatar pictures go through AvatarChangerCross, which is given the sprite
 * under the account id and is told by the destructor to drop it.
 */
#include "KxMobile/Lobby/Player/UserInfoMenu.h"

#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Trace.h"

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile
{
namespace
{

/// Points are those of the panel's artwork.
struct Layout
{
    const char* picture;
    // The artwork's size, which OnPanel passes along with each point so that the two belong
    // together.
    Size size;
    Point nickname;
    Point moneyField;
    Point money;
    // CreateLogoutButton completes this with the button's state and a language ending.
    const char* logoutStem;
    Point logout;
};

constexpr Layout FULL_LAYOUT{"CommonUI_User_Panel.png",   PLAYER_PANEL_SIZE,        PLAYER_PANEL_NICKNAME_POINT,
                             PLAYER_PANEL_MONEY_BG_POINT, PLAYER_PANEL_MONEY_POINT, "CommonUI_User_Logout",
                             PLAYER_PANEL_LOGOUT_POINT};
constexpr Layout SIMPLE_LAYOUT{"CommonUI_Simple_User_Panel.png",
                               SIMPLE_PANEL_SIZE,
                               SIMPLE_PANEL_NICKNAME_POINT,
                               {148, 32},
                               SIMPLE_PANEL_MONEY_POINT,
                               "CommonUI_Simple_User_Logout",
                               {20, 52}};

// Below FRONT_Z, so the labels and the avatar frame lie over the logout button.
constexpr int LOGOUT_Z = 200;
constexpr int FRONT_Z = 300;
/// The buttons lie on the panel, which is a button too.
constexpr int BUTTON_PRIORITY = Menu::DEFAULT_TOUCH_PRIORITY - 1;

constexpr float NICKNAME_FONT_SIZE = 28;
constexpr float MONEY_FONT_SIZE = 30;
constexpr float EXP_FONT_SIZE = 24;
constexpr Point NICKNAME_SHADOW{3, -2};
constexpr Size NICKNAME_ROOM{216, 44};
constexpr Size MONEY_ROOM{156, 48};
constexpr Size EXP_LINE_SIZE{202, 16};
constexpr Size EXP_TEXT_ROOM{202, 24};
constexpr Size AVATAR_SIZE{100, 100};
constexpr float AVATAR_SCALE = 0.8F;
constexpr std::uint32_t DEFAULT_AVATARS = 3;
constexpr float CURRENCY_ICON_SCALE = 0.8F;

// Fractions of a money field.
constexpr Point COIN_POINT{0.085, 0.472};
constexpr Point DIAMOND_POINT{0.099, 0.472};
constexpr Point CENTRED_AMOUNT_POINT{0.55, 0.45};

const Layout& LayoutOf(UserInfoMode mode)
{
    // The diamond mode starts from the full layout too; MakeRoomForDiamonds then moves what stands
    // elsewhere.
    return mode == UserInfoMode::SIMPLE ? SIMPLE_LAYOUT : FULL_LAYOUT;
}

// The icon is a child of the field and moves with it. The amount label is not, so whoever moves a
// field must move its label as well.
Ref<Sprite> CreateMoneyField(const char* iconPicture, Point iconPoint)
{
    const auto field = Picture("CommonUI_User_Money_Bg.png");
    AddAt(field, Picture(iconPicture), DisplayFix::Percent(field, iconPoint))->setScale(CURRENCY_ICON_SCALE);
    return field;
}

// Shows 0 until SetMoney or SetDiamond brings an amount.
Ref<Label> CreateAmountLabel()
{
    return Label::create("0", FONT_COURIER, RescaleValue(MONEY_FONT_SIZE));
}

} // namespace

UserInfoMenu::~UserInfoMenu()
{
    Vaskor::Trace::Write(Vaskor::Trace::Level::INFO, "UserInfoMenu::~UserInfoMenu");
    // The sprite was registered under m_accountId, so the id must not change between Init and
    // here.
    AvatarChangerCross::Instance().RemoveAvatarSprite(m_accountId);
}

void UserInfoMenu::Init(UserInfoMode mode, bool avatarChangeBlocked, std::function<void()> onLogout,
                        std::uint32_t accountId, const Kx2::UserProfile& profile)
{
    // m_mode and m_accountId are read while the parts are being built, so they are set before the
    // first of them.
    m_mode = mode;
    m_accountId = accountId;
    m_avatarChangeBlocked = avatarChangeBlocked;
    m_container = AddAt(this, Node::create(), GetVisibleOrigin(), {});

    const char* picture = LayoutOf(mode).picture;
    // Both states use the same picture, so a touch does not change the panel's look.
    m_panel = AddAt(AddAt(m_container, Menu::create(), {}),
                    MenuItemImage::create(picture, picture, [this](MenuItem*) { UserInfoMenuEvent(); }), {}, {});
    CreateNameAndMoney();
    CreateLogoutButton(std::move(onLogout));
    CreateAvatar(profile);
    CreateTitleLabel();
    // MakeRoomForDiamonds moves the nickname and the coin field, so it can only run after
    // CreateNameAndMoney.
    if (mode == UserInfoMode::FULL)
        CreateExpLine();
    else if (mode == UserInfoMode::DIAMONDS)
        MakeRoomForDiamonds();
}

// Needs m_panel and m_mode. The point must come from the current mode's layout, because that
// layout's size is used to convert it.
Point UserInfoMenu::OnPanel(Point point) const
{
    return DisplayFix::GetChildByParentOrginalSize(m_panel, LayoutOf(m_mode).size, point);
}

void UserInfoMenu::CreateNameAndMoney()
{
    const Layout& layout = LayoutOf(m_mode);
    const auto nickname =
        LabelShadow::Create("", {}, TextAlignment::CENTER, FONT_LOBBY, RescaleValue(NICKNAME_FONT_SIZE), Colors::WHITE,
                            Colors::BLACK, NICKNAME_SHADOW);
    m_nicknameLabel = AddAt(m_container, nickname, OnPanel(layout.nickname), ANCHOR_CENTER, FRONT_Z);
    m_moneyField =
        AddAt(m_container, CreateMoneyField("CommonUI_User_Coin.png", COIN_POINT), OnPanel(layout.moneyField));
    // Anchored at its right edge, so a longer amount grows to the left.
    m_moneyLabel = AddAt(m_container, CreateAmountLabel(), OnPanel(layout.money), {1, 0.5}, FRONT_Z);
}

void UserInfoMenu::CreateLogoutButton(std::function<void()> onLogout)
{
    const std::string stem = LayoutOf(m_mode).logoutStem;
    // Any language but Chinese gets the _EN pictures, for example
    // CommonUI_User_Logout_Normal_EN.png on the full panel.
    const char* ending = MultiLanguage::Instance().IsChineseLanguage() ? ".png" : "_EN.png";
    const auto button = MenuItemImage::create(stem + "_Normal" + ending, stem + "_Selected" + ending,
                                              [onLogout = std::move(onLogout)](MenuItem*) {
                                                  // Calling an empty std::function throws, so without
                                                  // a handler the touch does nothing.
                                                  if (onLogout)
                                                      onLogout();
                                              });
    AddAt(m_container, MenuWithPriority::menuWithItems(BUTTON_PRIORITY, {button}), OnPanel(LayoutOf(m_mode).logout), {},
          LOGOUT_Z);
}

void UserInfoMenu::CreateAvatar(const Kx2::UserProfile& profile)
{
    const auto frame = MenuItemImage::create("CommonUI_User_BG.png", "CommonUI_User_BG.png",
                                             [this](MenuItem*) { OnShowCameraAndPhotoLibMenu(); });
    // The avatar's point belongs to the full artwork, so PLAYER_PANEL_SIZE is used in every mode;
    // OnPanel would take the simple panel's size in the simple mode.
    const Point place = DisplayFix::GetChildByParentOrginalSize(m_panel, PLAYER_PANEL_SIZE, PLAYER_PANEL_AVATAR_POINT);
    // Built even in the simple mode, which only hides it, because UpdateUserImage and
    // LoadFacebookAvatar use the avatar inside without a null check.
    Node* menu = AddAt(m_container, MenuWithPriority::menuWithItems(BUTTON_PRIORITY, {frame}), place, {}, FRONT_Z);
    menu->setScale(AVATAR_SCALE);
    // On the simple panel it would cover the logout button and the coin.
    menu->setVisible(m_mode != UserInfoMode::SIMPLE);

    // Any gender other than MALE gets a picture from the woman's set.
    const char* pattern = profile.gender == Kx2::UserProfile::MALE ? PIC_MAN_FORMAT : PIC_WOMAN_FORMAT;
    // The remainder gives a player the same picture each time, numbered from 1: account 7 gives 7
    // % 3 + 1 = 2, account 9 gives 1.
    const std::string picture = Vaskor::FillTemplate(pattern, profile.accountId % DEFAULT_AVATARS + 1);
    // As a child of the frame it is shrunk by the menu's scale too: 100 points become 80, before
    // rescaling to the screen.
    m_avatar = AddAt(frame, WebSprite::create(picture, {{}, RescaleSize(AVATAR_SIZE)}), DisplayFix::Center(frame),
                     ANCHOR_CENTER, 1);
    // In the second case the sprite already has this picture; the call is made for the request to
    // the avatar changer.
    if (profile.IsSocialAccount())
        LoadFacebookAvatar(profile.socialId);
    else
        UpdateUserImage(picture);
}

// Only the full mode calls this, so in the others m_expLine stays null and UpdateExpLine returns
// early. The label stays hidden until the first percentage arrives.
void UserInfoMenu::CreateExpLine()
{
    AddAt(m_container, Sprite::create("CommonUI_User_ExpLineBg.png"), OnPanel(PLAYER_PANEL_EXP_BG_POINT), {});
    m_expLine =
        AddAt(m_container, Sprite::create("CommonUI_User_ExpLine.png"), OnPanel(PLAYER_PANEL_EXP_BAR_POINT), {});
    m_expLabel = AddAt(m_container, Label::create("", FONT_LOBBY, RescaleValue(EXP_FONT_SIZE)),
                       OnPanel(PLAYER_PANEL_EXP_LABEL_POINT), ANCHOR_CENTER, FRONT_Z);
    m_expLabel->setVisible(false);
}

void UserInfoMenu::MakeRoomForDiamonds()
{
    // The box's origin is in the container and the fraction is inside the field, so their sum
    // suits a label beside the field. A 200 by 50 field at {10, 20} gives {10 + 110, 20 + 22.5}.
    const auto centreOf = [](const Node* field) {
        return field->getBoundingBox().origin + DisplayFix::Percent(field, CENTRED_AMOUNT_POINT);
    };
    // The points of this mode are fractions of the panel, not artwork points, hence Percent in
    // place of OnPanel.
    m_nicknameLabel->setPosition(DisplayFix::Percent(m_panel, DIAMOND_PANEL_NICKNAME_POINT));
    m_moneyField->setPosition(DisplayFix::Percent(m_panel, DIAMOND_PANEL_MONEY_POINT));
    m_moneyLabel->setAnchorPoint(ANCHOR_CENTER);
    // Read from the field's new box, so the field has to be moved first.
    m_moneyLabel->setPosition(centreOf(m_moneyField));

    const Node* field = AddAt(m_container, CreateMoneyField("CommonUI_User_Diamond.png", DIAMOND_POINT),
                              DisplayFix::Percent(m_panel, DIAMOND_PANEL_DIAMOND_POINT));
    m_diamondLabel = AddAt(m_container, CreateAmountLabel(), centreOf(field), ANCHOR_CENTER, FRONT_Z);
}

void UserInfoMenu::SetNickname(const std::string& nickname)
{
    m_nicknameLabel->setString(nickname);
    // Measured after the text is set, so each name gets its own scale and none is left over from
    // the last one.
    m_nicknameLabel->setScale(ScaleToFit(m_nicknameLabel->GetTextSize(), RescaleSize(NICKNAME_ROOM)));
}

void UserInfoMenu::SetMoney(const std::string& text)
{
    SetTextWithin(*m_moneyLabel, text, MONEY_ROOM);
}

void UserInfoMenu::UpdateExpLine(int percent)
{
    if (!m_expLine)
        return;
    // Only the bar is limited, not the text: 150 fills the bar and reads 150, while -1 empties it
    // and hides the text.
    const float share = std::clamp(static_cast<float>(percent) / 100, 0.0F, 1.0F);
    // The bar is shortened by showing just the left part of its picture: 25 percent gives 0.25 *
    // 202 = 50.5 points before rescaling.
    m_expLine->setTextureRect(DisplayFix::Rescale({0, 0, share * EXP_LINE_SIZE.width, EXP_LINE_SIZE.height}));
    SetTextWithin(*m_expLabel, " " + std::to_string(percent) + "％", EXP_TEXT_ROOM);
    m_expLabel->setVisible(percent >= 0);
}

void UserInfoMenu::UpdateUserImage(const std::string& picture)
{
    m_avatar->SetTextureWithFile(picture);
    // Asked for after the app's picture is set; the other way round, a picture delivered at once
    // would be overwritten.
    AvatarChangerCross::Instance().UpdateAndRequestSprite(m_accountId, m_avatar);
}

void UserInfoMenu::LoadFacebookAvatar(const std::string& socialId)
{
    AvatarChangerCross::Instance().RequestFbImage(m_avatar, std::to_string(m_accountId), socialId);
}

void UserInfoMenu::UserInfoMenuEvent()
{
    // Empty until SetUserInfoMenuCallback is called, so touches before that do nothing.
    if (m_onTouch)
        m_onTouch();
}

void UserInfoMenu::OnShowCameraAndPhotoLibMenu()
{
    // The flag comes from Init and has no setter, so it holds for the panel's whole life.
    if (!m_avatarChangeBlocked)
        AvatarChangerCross::Instance().OpenContextMenu();
}

} // namespace KxMobile
