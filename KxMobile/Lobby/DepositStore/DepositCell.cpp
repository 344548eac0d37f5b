/*
 * Builds one row of the store list: an icon at the left, text in the middle and a button at the
 * right over a dividing line. The constructor sets the size and makes the button, then one Init
 * function fills in the rest. Text is fitted to the space before the button, so the button has to
 * be in place first.
 */
#include "KxMobile/Lobby/DepositStore/DepositCell.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Engine;

namespace KxMobile
{
namespace
{

constexpr float HEIGHT = 140;
constexpr float TEXT_GAP = 16;
constexpr Point BUTTON_PLACE{0.95, 0.5};
constexpr Point ICON_PLACE{0.05, 0.5};
constexpr Point NAME_PLACE{0.2, 0.55};
constexpr Point DESCRIPTION_PLACE{0.28, 0.25};
constexpr Point QUESTION_PLACE{0.22, 0.5};
constexpr Point ANCHOR_LEFT{0, 0.5};
constexpr Point SHADOW_OFFSET{0, -2};
constexpr float BUTTON_FONT_SIZE = 42;
constexpr float NAME_FONT_SIZE = 38;
constexpr float DESCRIPTION_FONT_SIZE = 26;
constexpr float QUESTION_FONT_SIZE = 64;
constexpr Color3 DESCRIPTION_COLOR{255, 255, 0};
// Icons are numbered 0 to 4, and rows further down share the last: index 7 uses icon 4.
constexpr int LAST_ICON = 4;
constexpr char EXPLAIN_TEXT[] = "點我看說明";
constexpr char ABOUT_DIAMONDS_TEXT[] = "如何使用鑽石？";

std::string PriceText(const Kx2::ProductInfo& product)
{
    // US dollars keep their cents, so 4.99 reads "USD$ 4.99". Other currencies lose the fraction
    // without rounding, so 150.9 in TWD reads "TWD$ 150".
    if (product.currencyId == "USD")
        return Vaskor::Sprintf("%s$ %.2f", product.currencyId, product.amount);
    // Cut to whole units, within what the text can hold.
    const double whole = std::clamp(std::trunc(static_cast<double>(product.amount)),
                                    static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
    return Vaskor::Sprintf("%s$ %d", product.currencyId, static_cast<int>(whole));
}

} // namespace

Ref<Node> CreateStoreLabel(const std::string& text, float fontSize, Color3 color)
{
    return LabelShadow::Create(text, {}, TextAlignment::LEFT, ResourceNames::FONT_LOBBY, RescaleValue(fontSize), color,
                               Colors::BLACK, SHADOW_OFFSET);
}

Ref<DepositCell> DepositCell::create()
{
    return makeRef<DepositCell>();
}

DepositCell::DepositCell()
{
    const float width = GetVisibleSize().width;
    // Set before any child is added, because the places below are fractions of this node's size.
    Node::setContentSize({width, static_cast<float>(RescaleValue(HEIGHT))});
    // Anchored at the middle of its right side, so that edge stays at 95% of the row whatever the
    // picture's width.
    m_buyButton =
        AddAt(this, MenuItemImage::create("LobbyCommonYellowBigBtn_Normal.png", "LobbyCommonYellowBigBtn_Push.png"),
              DisplayFix::Percent(this, BUTTON_PLACE), {1, 0.5});
    // Stretches the picture over the whole row: a 640 wide line in a 960 wide row is scaled by
    // 1.5. If the picture is missing, the row goes without a line.
    if (Node* line = AddAt(this, Sprite::create("Lobby_line.png"), DisplayFix::Bottom(this), {0.5, 0}))
        line->setScaleX(width / line->getContentSize().width);
}

void DepositCell::InitProduct(const Kx2::ProductInfo& product, int index)
{
    // Call one Init function once per cell, as earlier icons and labels are not removed.
    m_type = Type::PRODUCT;
    m_product = product;

    // The frames must be in the cache before the icon is looked up by name.
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("Recharge.plist");
    const char* icons = product.kind == Kx2::PrizeKind::MONEY ? "RechargeLumcoin%d.png" : "RechargeDiamon%d.png";
    AddIcon(Sprite::createWithSpriteFrameName(Vaskor::Sprintf(icons, std::min(index, LAST_ICON))));
    AddAt(m_buyButton, Label::create(PriceText(product), ResourceNames::FONT_LOBBY, RescaleValue(BUTTON_FONT_SIZE)),
          DisplayFix::Center(m_buyButton));

    // A copy, because the translation changes the text in place and m_product should keep the
    // original.
    std::string name = product.shortName;
    MultiLanguage::Instance().TranslateCoinUnit(name);
    AddText(name, NAME_FONT_SIZE, Colors::WHITE, NAME_PLACE);
    if (std::string description = product.description; !description.empty())
    {
        MultiLanguage::Instance().TranslateCoinUnit(description);
        AddText(description, DESCRIPTION_FONT_SIZE, DESCRIPTION_COLOR, DESCRIPTION_PLACE);
    }
}

void DepositCell::InitIllustrate(const char* url)
{
    m_type = Type::ILLUSTRATION;
    // The address must not be null, since a string cannot be assigned from a null pointer.
    m_illustrateUrl = url;
    AddIcon(Sprite::create("Recharge_Diamond_Qmark.png"));
    AddAt(m_buyButton, CreateStoreLabel(EXPLAIN_TEXT, BUTTON_FONT_SIZE), DisplayFix::Center(m_buyButton));
    AddText(ABOUT_DIAMONDS_TEXT, QUESTION_FONT_SIZE, Colors::WHITE, QUESTION_PLACE);
}

void DepositCell::AddIcon(const Ref<Node>& icon)
{
    AddAt(this, icon, DisplayFix::Percent(this, ICON_PLACE), ANCHOR_LEFT);
}

void DepositCell::AddText(const std::string& text, float fontSize, Color3 color, Point place)
{
    Node* label = AddAt(this, CreateStoreLabel(text, fontSize, color), DisplayFix::Percent(this, place), ANCHOR_LEFT);
    // The label is placed first because its left edge is part of the sum. With the button starting
    // at 700, a scaled gap of 16 and the label at 200, the text may be 484 wide.
    ShrinkToWidth(label, m_buyButton->getBoundingBox().origin.x - RescaleValue(TEXT_GAP) - label->getPositionX());
}

} // namespace KxMobile
