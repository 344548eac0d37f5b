/*
 * Builds what the login screen shows and hangs it on m_layer. InitUI lays out the pictures,
 * captions, buttons, stars, footer and help, and keeps m_verifyHalo and m_help for later handlers;
 * InitLoginPanel is separate because it needs the controller, which is made afterwards. Positions
 * are mostly fractions of the screen or of the background picture, turned into points on the spot.
 * Captions and text boxes share the same box constants, so that moving a box moves its caption
 * too.
 */
#include "Classes/Login/FlashStar.h"
#include "Classes/Login/LoginStage.h"
#include "Classes/ResourceNames/StagePictures.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Lobby/Help/HelpView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"

#include <array>

using namespace Engine;
using namespace KxMobile;
using namespace ResourceNames;

namespace
{

// Fractions of the visible screen. A box's origin is its top left corner.
constexpr Rect ACCOUNT_BOX{0.57F, 0.83F, 0.333F, 0.081F};
// Heights count upwards, and each row starts 0.12 below the last: 0.83, 0.71, 0.59. With boxes
// 0.081 high, the account box ends at 0.749 and leaves a gap of 0.039.
constexpr Rect PASSWORD_BOX{0.57F, 0.71F, 0.333F, 0.081F};
constexpr Rect VERIFY_BOX{0.57F, 0.59F, 0.139F, 0.081F};
constexpr Point LOGIN_BUTTON{0.844F, 0.328F};
constexpr Point SOCIAL_BUTTON{0.74F, 0.172F};
constexpr Point REGISTER_BUTTON{0.625F, 0.328F};
constexpr Point HELP_BUTTON{0.063F, 0.188F};
constexpr Point AGE_RATING{0.9F, 0.07F};

struct Star
{
    Point position;
    float scale;
};

/// The fourth lies above the screen, where the nickname dialog opens.
constexpr std::array STARS{Star{{0.417F, 0.875F}, 1}, Star{{0.229F, 0.416F}, 0.6F}, Star{{0.5F, 0.4F}, 0.7F},
                           Star{{0.938F, 1.371F}, 0.7F}, Star{{0.948F, 0.253F}, 0.7F}};

// Fractions of the background picture.
constexpr Point LOGO{0.278F, 0.811F};
constexpr Point BEAUTY{0.308F, 0.313F};

// Points from the origin of each caption's box.
constexpr Point ACCOUNT_HALO_OFFSET{-5, 5};
constexpr Point TITLE_HALO_OFFSET{-5, 10};
constexpr Point PASSWORD_HALO_OFFSET{-5, 3};
constexpr Point VERIFY_HALO_OFFSET{-5, 1};

constexpr float AGE_RATING_SCALE = 1.2F;
constexpr float FOOTER_FONT_SIZE = 28;
constexpr Point FOOTER_SHADOW_OFFSET{-2.5F, 2.5F};
// 204 of 255 is 80 percent.
constexpr std::uint8_t FOOTER_SHADOW_OPACITY = 204;
// Over the rest of the login screen, the nickname dialog at NICKNAME_DIALOG_Z included.
constexpr int HELP_Z = 1000;

Ref<MenuItem> MakeButton(const char* normal, const char* pressed, Point fraction, MenuItem::Callback callback)
{
    auto button = MenuItemImage::create(LocalizedPicture(normal), LocalizedPicture(pressed), std::move(callback));
    button->setPosition(DisplayFix::Percent(fraction));
    return button;
}

Ref<LabelShadow> MakeFooterLine(const std::string& text)
{
    auto label = LabelShadow::Create(text, {}, TextAlignment::RIGHT, FONT_COURIER,
                                     static_cast<float>(RescaleValue(FOOTER_FONT_SIZE)), Colors::WHITE, Colors::BLACK,
                                     RescalePoint(FOOTER_SHADOW_OFFSET));
    label->SetShadowOpacity(FOOTER_SHADOW_OPACITY);
    return label;
}

} // namespace

void LoginStage::InitUI()
{
    InitBackground();
    InitCaptions();
    InitButtons();
    // Added after the captions and buttons, so the stars are painted over them. Each call draws a
    // new angle and pace, so the stars don't twinkle in step.
    for (const Star& star : STARS)
        AddAt(m_layer, FlashStar::GetFlashStar(), DisplayFix::Percent(star.position))->setScale(star.scale);
    InitFooter();
    InitHelp();
}

void LoginStage::InitBackground()
{
    // The logo and the figure are children of the background, so they keep their places on the
    // picture wherever it lies on the screen.
    Sprite* background = AddAt(m_layer, Picture("LobbyBg.png"), DisplayFix::Center());
    const char* logo = MultiLanguage::Instance().IsChineseLanguage() ? "Logo.png" : "Logo_en.png";
    AddAt(background, Sprite::create(logo), DisplayFix::Percent(background, LOGO));
    AddAt(background, Sprite::create("Beauty.png"), DisplayFix::Percent(background, BEAUTY));
}

void LoginStage::InitCaptions()
{
    // The default anchor puts a caption's top right corner at the point, so with an offset of -5
    // it ends 5 points left of its box. The title passes {0, 0} and so stands above the account
    // box, growing to the right.
    const auto addHalo = [this](const char* name, const Rect& box, Point offset, Point anchor = {1, 1}) {
        return AddAt(m_layer, Picture(LocalizedPicture(name)), DisplayFix::Percent(box.origin) + offset, anchor);
    };
    addHalo(PIC_HALO_ACCOUNT, ACCOUNT_BOX, ACCOUNT_HALO_OFFSET);
    addHalo(PIC_HALO_TITLE, ACCOUNT_BOX, TITLE_HALO_OFFSET, {0, 0});
    addHalo(PIC_HALO_PW, PASSWORD_BOX, PASSWORD_HALO_OFFSET);
    m_verifyHalo = addHalo(PIC_HALO_VERIFY, VERIFY_BOX, VERIFY_HALO_OFFSET);
    // OnVerifyCodeNeed shows it, and OnAuthenticated hides it again.
    m_verifyHalo->setVisible(false);
}

void LoginStage::InitButtons()
{
    // The callbacks hold a plain this, so the buttons must not outlive the stage; StageEnd removes
    // their layer.
    const auto social = MakeButton(PIC_FB_NORMAL, PIC_FB_PUSH, SOCIAL_BUTTON, [this](MenuItem*) { DoFbLogin(); });
    const auto signUp =
        MakeButton(PIC_REGISTER_NORMAL, PIC_REGISTER_PUSH, REGISTER_BUTTON, [this](MenuItem*) { RegisterCallback(); });
    // The menu lies at the layer's origin, so that the buttons' screen positions hold inside it.
    // Any other place would shift them all.
    AddAt(m_layer, Menu::create({social, signUp}), {});
}

void LoginStage::InitFooter()
{
    const bool isExternalTest = CONFIG_DOMAIN() == "ExternalTest";
    Sprite* rating = AddAt(m_layer, Picture("AgeRatings_12.png"), DisplayFix::Percent(AGE_RATING));
    rating->setScale(AGE_RATING_SCALE);
    rating->setVisible(!isExternalTest &&
                       !UserPreferences::Instance().FindIsBoolEnabled(UserPreferences::IS_APPLE_TEST));

    std::string version = SystemText("STRING_GAME_VERSION") + DeviceCross::Instance().GetVersion();
    if (CONFIG_DOMAIN() == "InternalTest")
        version += "*內測*";
    else if (isExternalTest)
        version += "*外測*";

    // One picture width left of the rating, which keeps its place and size even when hidden. The
    // maintenance line hangs below this point by its top right corner, and the version stands
    // above it by its bottom right, so both end at the same edge however long they are.
    const Point corner = rating->getPosition() - Point(rating->getContentSize().width, 0);
    AddAt(m_layer, MakeFooterLine(SystemText("STRING_MAINTENANCE_TIME")), corner, {1, 1});
    AddAt(m_layer, MakeFooterLine(version), corner, {1, 0});
}

void LoginStage::InitHelp()
{
    const auto button = MakeButton(PIC_DESC_NORMAL, PIC_DESC_PUSH, HELP_BUTTON, [this](MenuItem*) { DescUrl(); });
    AddAt(m_layer, Menu::create({button}), {});
    // DescUrl uses this pointer without a check.
    m_help = m_layer->add(HelpView::CreateHelpView(), HELP_Z);
}

void LoginStage::InitLoginPanel()
{
    // The boxes are passed as fractions, but the button's place below is already in points.
    m_controller->SetLoginPanelNode(*this, ACCOUNT_BOX, PASSWORD_BOX, VERIFY_BOX, "");
    m_controller->CreateLoginButton(LocalizedPicture(PIC_LOGIN_NORMAL), LocalizedPicture(PIC_LOGIN_PUSH),
                                    DisplayFix::Percent(LOGIN_BUTTON), 1.0F);
}
