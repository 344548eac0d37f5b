#include "KxMobile/Common/Login/NicknameRegisterView.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Menus/MenuItemLabel.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Services/EngineHelper.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/Facades/KeyboardMgr.h"
#include "KxMobile/Platform/Java/NicknameRegister.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Placement.h"

#include <array>

namespace KxMobile
{
namespace
{

using namespace Engine;

// Places and sizes are in design pixels.
constexpr Size DESIGN_AREA{960, 640};
constexpr Point SLIDE{0, 640};
constexpr Point CANCEL_OFFSET{-4, -2};
constexpr Point OK_POINT{840, 40};
constexpr Point BOX_POINT{60, 480};
constexpr Size BOX_SIZE{280, 52};
constexpr Size HIGHLIGHT_SIZE{144, 148};
constexpr Point ZODIAC_NAME_OFFSET{0, -50};
constexpr float SUGGESTION_GAP = 10;
constexpr Point LEFT_MIDDLE{0, 0.5};

constexpr char FONT_CAPTION[] = "Thonburi";
constexpr char FONT_NAME[] = "Helvetica";
constexpr float HEADING_SIZE = 36;
constexpr float HINT_SIZE = 26;
constexpr float SUGGESTION_SIZE = 32;
constexpr float ZODIAC_NAME_SIZE = 24;

constexpr Color3 HEADING_COLOR{255, 0, 0};
constexpr Color3 HINT_COLOR{240, 240, 170};
constexpr Color3 NICKNAME_COLOR{0, 78, 56};
constexpr Color3 ZODIAC_OUTLINE_COLOR{0, 30, 0};
constexpr Color4 HIGHLIGHT_COLOR{255, 255, 0, 60};

constexpr int Z_BASE = 1;
constexpr int Z_CONTENT = 2;
constexpr int Z_SUGGESTION = 3;
constexpr int Z_CANCEL = 99;
constexpr int Z_MENU = 300;
constexpr int Z_ABOVE_MENU = 301;

constexpr char ZODIAC_SHEET[] = "Zodiac_Pic.plist";
constexpr char POLL_TIMER[] = "CheckProcess";
constexpr float POLL_SECONDS = 0.2F;

struct Caption
{
    const char* textKey;
    Point position;
    float fontSize;
    Color3 color;
};

constexpr std::array CAPTIONS{
    Caption{"STRING_ENTER_NICKNAME", {40, 534}, HEADING_SIZE, HEADING_COLOR},
    Caption{"STRING_NICKNAME_LIMITATION", {300, 536}, HINT_SIZE, HINT_COLOR},
    Caption{"STRING_CHOOSE_ZODIAC", {40, 400}, HEADING_SIZE, HEADING_COLOR},
    Caption{"STRING_ZODIAC_DESCRIPTION", {280, 400}, HINT_SIZE, HINT_COLOR},
};

struct Zodiac
{
    const char* frame;
    const char* textKey;
    Point position;
};

/// In the order of the portal's avatar numbers.
constexpr std::array ZODIACS{
    Zodiac{"Aries.png", "STRING_ZODIAC_ARI", {122, 314}},
    Zodiac{"Taurus.png", "STRING_ZODIAC_TAU", {266, 314}},
    Zodiac{"Gemini.png", "STRING_ZODIAC_GEM", {410, 314}},
    Zodiac{"Cancer.png", "STRING_ZODIAC_CNC", {554, 314}},
    Zodiac{"Leo.png", "STRING_ZODIAC_LEO", {698, 314}},
    Zodiac{"Virgo.png", "STRING_ZODIAC_VIR", {842, 314}},
    Zodiac{"Libra.png", "STRING_ZODIAC_LIB", {122, 164}},
    Zodiac{"Scorpio.png", "STRING_ZODIAC_SCO", {266, 164}},
    Zodiac{"Sagittarius.png", "STRING_ZODIAC_SGR", {410, 164}},
    Zodiac{"Capricorn.png", "STRING_ZODIAC_CAP", {554, 164}},
    Zodiac{"Aquarius.png", "STRING_ZODIAC_AQR", {698, 164}},
    Zodiac{"Pisces.png", "STRING_ZODIAC_PSC", {842, 164}},
};

Ref<Label> MakeLabel(const std::string& text, const char* font, float size, Color3 color = Colors::WHITE)
{
    auto label = Label::create(text, font, static_cast<float>(RescaleValue(size)));
    label->setColor(color);
    return label;
}

/// Where the next thing in a row goes, after a node that is anchored at its left edge.
Point After(const Node& node)
{
    return node.getPosition() + Point(node.getContentSize().width + SUGGESTION_GAP, 0);
}

} // namespace

NicknameRegisterView::NicknameRegisterView(std::string loginContext, INicknameRegisterCallbacks* callbacks)
    : m_loginContext(std::move(loginContext)), m_callbacks(callbacks)
{
    Java::InitNicknameRegister();
}

void NicknameRegisterView::onEnter()
{
    Node::onEnter();
    setPosition(SLIDE);
    getParent()->setPosition(getParent()->getPosition() - SLIDE);
    if (!m_content)
        Init();
}

void NicknameRegisterView::onExit()
{
    getParent()->setPosition(getParent()->getPosition() + SLIDE);
    Node::onExit();
}

void NicknameRegisterView::Init()
{
    InitFrame();
    InitCaptions();
    InitZodiacItem();
    InitNicknameBox();
    InitSuggestion();
    schedule(
        POLL_TIMER, [this](float) { CheckProcess(); }, POLL_SECONDS);
}

Point NicknameRegisterView::At(Point designPixels) const
{
    return DisplayFix::GetChildByParentOrginalSize(m_content, DESIGN_AREA, designPixels);
}

void NicknameRegisterView::InitFrame()
{
    AddAt(this, Sprite::create("RegisterBg.png"), DisplayFix::Center(), ANCHOR_CENTER, Z_BASE);
    if (Sprite* bar = AddAt(this, Sprite::create("Titlebar.png"), DisplayFix::Top(), {0.5, 1}, Z_BASE))
        AddAt(bar, MakeLabel(SystemText("STRING_TITLE_CREATE_NICKNAME"), FONT_CAPTION, HEADING_SIZE),
              DisplayFix::Center(bar));

    const auto cancel = MenuItemImage::create("RegisterCancelNormal.png", "RegisterCancelPush.png",
                                              [this](MenuItem*) { NicknameRegisterCancel(); });
    AddAt(AddAt(this, Menu::create(), {}, {}, Z_CANCEL), cancel, DisplayFix::RightTop() + CANCEL_OFFSET, {1, 1});

    m_content = AddAt(this, Layer::create(), DisplayFix::Center(), ANCHOR_CENTER, Z_CONTENT);
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setContentSize(RescaleSize(DESIGN_AREA));
}

void NicknameRegisterView::InitCaptions()
{
    for (const Caption& caption : CAPTIONS)
    {
        AddAt(m_content, MakeLabel(SystemText(caption.textKey), FONT_CAPTION, caption.fontSize, caption.color),
              At(caption.position), {}, Z_BASE);
    }
}

void NicknameRegisterView::InitZodiacItem()
{
    Menu* menu = AddAt(m_content, Menu::create(), {}, {}, Z_MENU);
    AddAt(menu,
          MenuItemImage::create("OkNormal_1.png", "OkNormal_2.png", [this](MenuItem*) { NicknameRegisterCallback(); }),
          At(OK_POINT));
    const bool isEnglish = MultiLanguage::Instance().GetCurrentLanguage() == LANGUAGE_ENGLISH;
    AddAt(m_content, Sprite::create(isEnglish ? "textOK_en.png" : "textOK.png"), At(OK_POINT), ANCHOR_CENTER,
          Z_ABOVE_MENU);

    SpriteFrameCache::getInstance().addSpriteFramesWithFile(ZODIAC_SHEET);
    for (std::size_t index = 0; index < ZODIACS.size(); ++index)
    {
        const Zodiac& zodiac = ZODIACS.at(index);
        const auto item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(zodiac.frame),
                                                 Sprite::createWithSpriteFrameName(zodiac.frame),
                                                 [this, index](MenuItem*) { OnClickZodiac(index); });
        AddAt(menu, item, At(zodiac.position));
        const auto name =
            LabelFX::create(SystemText(zodiac.textKey), {}, TextAlignment::CENTER, FONT_NAME,
                            static_cast<float>(RescaleValue(ZODIAC_NAME_SIZE)), Colors::WHITE, 1, ZODIAC_OUTLINE_COLOR);
        AddAt(m_content, name, At(zodiac.position + ZODIAC_NAME_OFFSET), ANCHOR_CENTER, Z_ABOVE_MENU);
    }
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile(ZODIAC_SHEET);

    m_highlight = AddAt(m_content, ColorLayer::create(HIGHLIGHT_COLOR), At(ZODIACS.front().position), ANCHOR_CENTER,
                        Z_ABOVE_MENU);
    m_highlight->ignoreAnchorPointForPosition(false);
    m_highlight->setContentSize(RescaleSize(HIGHLIGHT_SIZE));
}

void NicknameRegisterView::InitNicknameBox()
{
    m_nickname = AddAt(m_content, EditBox::create(RescaleSize(BOX_SIZE), NineSliceSprite::create("white_edit.png")),
                       At(BOX_POINT), LEFT_MIDDLE, Z_BASE);
    m_nickname->setFontColor(NICKNAME_COLOR);
    m_nickname->setInputMode(InputMode::SINGLE_LINE);
    m_nickname->setInputFlag(InputFlag::SENSITIVE);
    m_nickname->setReturnKey(ReturnKey::DONE);
    m_nickname->setPlaceHolder(SystemText("STRING_INPUT_TEXT_NICKNAME"));
    m_nickname->setDelegate(this);
}

void NicknameRegisterView::InitSuggestion()
{
    m_suggestionGroup = AddAt(m_content, Node::create(), After(*m_nickname), {}, Z_SUGGESTION);
    m_suggestionGroup->setVisible(false);
    const Label* label =
        AddAt(m_suggestionGroup, MakeLabel("建議暱稱", ResourceNames::FONT_COURIER, SUGGESTION_SIZE, HEADING_COLOR), {},
              LEFT_MIDDLE);

    const auto choose = [this](MenuItem*) { OnSuggestItemFontClick(); };
    Menu* menu = AddAt(m_suggestionGroup, Menu::create(), After(*label));
    const MenuItem* dot = AddAt(menu, MenuItemImage::create("WhiteDot.png", "WhiteDot.png", choose), {}, LEFT_MIDDLE);
    m_suggestionItem = AddAt(menu, MenuItemLabel::create(MakeLabel("暱稱", FONT_NAME, SUGGESTION_SIZE), choose),
                             After(*dot), LEFT_MIDDLE);

    m_redDot =
        AddAt(m_suggestionGroup, Sprite::create(), menu->getPosition() + Point(dot->getContentSize().width / 2, 0));
    m_redDot->initWithFile("RedDot.png");
    m_redDot->setVisible(false);
}

void NicknameRegisterView::OnClickZodiac(std::size_t zodiac)
{
    m_zodiac = zodiac;
    m_highlight->setPosition(At(ZODIACS.at(zodiac).position));
}

void NicknameRegisterView::OnSuggestItemFontClick()
{
    m_redDot->setVisible(!m_redDot->isVisible());
    m_nickname->setText(m_redDot->isVisible() ? m_suggestion : "");
}

void NicknameRegisterView::editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/)
{
    m_redDot->setVisible(false);
}

void NicknameRegisterView::NicknameRegisterCallback()
{
    if (m_nickname->getText().empty())
        EngineHelper::showAlert(SystemText("STRING_SYSTEM_INFO"), SystemText("STRING_ENTER_NICKNAME"));
    else
        Java::SendNicknameForRegisterByJava(m_loginContext, m_nickname->getText(), static_cast<int>(m_zodiac));
}

void NicknameRegisterView::NicknameRegisterCancel()
{
    const Ref<Node> alive = this;
    if (m_callbacks)
        m_callbacks->OnCancelRegisterNickname();
    removeFromParent();
}

void NicknameRegisterView::CollapseKeypad()
{
    KeyboardMgr::Instance().CollapseKeypad();
}

void NicknameRegisterView::CheckProcess()
{
    if (!Java::GetIsRegisterSuccess())
        return UpdateSuggestName();

    const Ref<Node> alive = this;
    Engine::log("NicknameRegisterView::CheckProcess: %d", 1);
    GoogleAnalyticsCross::Instance().SendEvent("NewUser", "Show", "RegisterNickname", 0);
    unschedule(POLL_TIMER);
    if (m_callbacks)
        m_callbacks->OnRegisterNicknameSuccessful();
    Java::InitNicknameRegister();
    removeFromParent();
}

void NicknameRegisterView::UpdateSuggestName()
{
    std::string suggestion = Java::GetSuggestNickNameByJava();
    if (suggestion == m_suggestion)
        return;
    m_suggestion = std::move(suggestion);
    m_redDot->setVisible(false);
    m_suggestionItem->setString(m_suggestion);
    m_suggestionGroup->setVisible(!m_suggestion.empty());
}

} // namespace KxMobile
