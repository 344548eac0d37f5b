/*
 * Builds the page's node tree from the present plate and keeps in m_nodes the pointers that the
 * play and motion code use later. CreateNodes runs the steps in a fixed order, since each one
 * measures or fills what an earlier one made: the panel gives the main node its size, the main
 * node gives the wheel its place, and the wheel carries the slots. CreateReplace and CreateCenter
 * also run alone when the plate changes, so whatever depends on the plate hangs on the panel.
 * Design pixels are rescaled for the screen, while places are fractions of the parent.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelItem.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelNames.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelView.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelTTFLineSpaced.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Text/FillTemplate.h"

#include <algorithm>

using namespace Engine;
using ResourceNames::FONT_LOBBY;
using Vaskor::FillTemplate;

namespace KxMobile
{
namespace
{

// An order counts only among children of one parent. The slots and the highlight are ordered
// within the wheel, the result within the main node, and the others within the root.
constexpr int Z_MAIN = 1;
constexpr int Z_WHEEL = 2;
constexpr int Z_SLOT = 5;
constexpr int Z_HIGHLIGHT = 50;
constexpr int Z_RESULT = 55;
constexpr int Z_ILLUSTRATION = 60;
constexpr int Z_TEST_MENU = 100;

constexpr char COIN_ICON[] = "CommonUI_User_Coin.png";
constexpr char DIAMOND_ICON[] = "CommonUI_User_Diamond.png";
constexpr float PAGE_DROP = 20;

// Fractions of the panel, and of the main node, which has its size.
constexpr Point TITLE_PLACE{0.449, 0.878};
// The same as the title's place, so the result covers the title.
constexpr Point RESULT_PLACE{0.449, 0.878};
constexpr Point TURN_PLACE{0.833, 0.188};
constexpr Point BEAUTY_PLACE{0.831, 0.583};
// Used twice: for the wheel, measured on the main node, and for its centre, measured on the panel.
// The two coincide because both nodes have one size and one middle.
constexpr Point WHEEL_PLACE{0.375, 0.449};
constexpr Point WHEEL_SHADOW_PLACE{0.375, 0.1};
constexpr Point BUTTON_SHADOW_PLACE{0.833, 0.072};
constexpr Point ILLUSTRATE_PLACE{0.912, 0.371};
constexpr Point CLOSE_PLACE{0.955, 0.931};

struct Twinkle
{
    Point place;
    float pause;
};

constexpr std::array<Twinkle, 2> STARS{{{{0.93, 0.52}, 0.2F}, {{0.76, 0.62}, 0.4F}}};
constexpr float TWINKLE_SECONDS = 0.4F;

// On the turn button.
constexpr Point PRICE_ICON_PLACE{0.241, 0.327};
constexpr Point PRICE_PLACE{0.6, 0.327};
constexpr float PRICE_FONT_SIZE = 25;

// The wheel's centre. Offsets are in design pixels from the wheel's middle, places are fractions of the centre.
constexpr Size CENTRE_SIZE{404, 150};
constexpr Point CENTRE_OFFSET{0, 24};
constexpr Point TIP_OFFSET{0, -77};
constexpr float TIP_FONT_SIZE = 30;
constexpr float TIP_MARGIN = 10;
constexpr std::array<Point, 3> DAY_PLACES{{{0.14, 0.42}, {0.47, 0.42}, {0.8, 0.42}}};
constexpr std::array<Point, 2> DOT_PLACES{{{0.305, 0.42}, {0.635, 0.42}}};
constexpr Point BOX_ON_DAY{1, 0.922};
constexpr float DAY_FLASH_SECONDS = 0.6F;
constexpr float BALANCE_ICON_X = 0.222F;
constexpr float BALANCE_X = 0.58F;
constexpr float DIAMONDS_Y = 0.331F;
constexpr float COINS_Y = 0.694F;

constexpr float RESULT_FONT_SIZE = 30;
constexpr float RESULT_TEXT_SHARE = 0.8F;

constexpr float ILLUSTRATION_DELAY = 0.5F;
constexpr float RULE_FONT_SIZE = 34;
constexpr float RULE_LINE_SPACING = 42;
constexpr float RULE_WIDTH = 570;
constexpr float RULE_INDENT = 37;
constexpr float RULE_GAP = 10;

constexpr Point TEST_MENU_POSITION{500, 400};
constexpr float TEST_MENU_PADDING = 20;

Sprite* AddPicture(Node* parent, const std::string& file, Point place, Point anchor = ANCHOR_CENTER)
{
    return AddAt(parent, Picture(file), DisplayFix::Percent(parent, place), anchor);
}

// The frame is looked up by name, so its sheet must already be in the cache.
Sprite* AddFrame(Node* parent, const std::string& frame, Point place)
{
    return AddAt(parent, FramePicture(frame), DisplayFix::Percent(parent, place));
}

Point PageCentre()
{
    return DisplayFix::Center() - RescalePoint({0, PAGE_DROP});
}

/// A node of that size, covered with copies of a picture.
Ref<Node> CreateTiled(const std::string& file, Size size)
{
    auto node = Node::create();
    node->setContentSize(size);
    const Size tile = SizeOf(Sprite::create(file).get());
    // A tile without width or height would never move the loops below forward.
    if (tile.width <= 0 || tile.height <= 0)
        return node;
    for (Point at; at.y < size.height; at.y += tile.height)
    {
        for (at.x = 0; at.x < size.width; at.x += tile.width)
        {
            // Cuts the last column and row to what is left. A tile of 100 by 100 on an area of 404
            // by 150 gives five columns, the last 4 wide, and two rows, the second 50 high.
            const Size part{std::min(tile.width, size.width - at.x), std::min(tile.height, size.height - at.y)};
            AddAt(node, Sprite::create(file, {{}, part}), at, {0, 0});
        }
    }
    return node;
}

std::string DaysTip(int boxCount)
{
    // One box fills the template with 2 and 1. Both no box and two or more have fixed texts.
    if (boxCount == 1)
        return FillTemplate(STR_TIP, boxCount + 1, boxCount);
    return boxCount == 0 ? STR_TIP_NONE : STR_TIP_MAX;
}

/// Adds one rule with its top left corner at a point, and returns its height.
float AddRule(Node* parent, const std::string& text, Point topLeft)
{
    const float width = RescaleValue(RULE_WIDTH);
    const float spacing = RescaleValue(RULE_LINE_SPACING);
    const auto block = LabelTTFLineSpaced::createNodeWithIndent(text, FONT_LOBBY, RescaleValue(RULE_FONT_SIZE), spacing,
                                                                width, RescaleValue(RULE_INDENT));
    return AddAt(parent, block, topLeft - Point(0, spacing), {0, 0})->getContentSize().height;
}

} // namespace

void RefillWheelView::CreateNodes()
{
    // Comes first, because the builders below fetch frames from this sheet by name.
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(REFILL_WHEEL_SHEET);
    const auto root = Node::create();
    addChildDynamicLayer(root);
    m_nodes.root = root;
    root->addChild(MaskLayer::CreateMaskLayer());

    CreateReplace();
    CreateMain();
    CreateItems();
    CreateCenter();
    // If the button is pressed before this delay is over, ShowIllustrate builds the sheet itself,
    // and this later call then finds it and returns.
    root->runAction(
        Sequence::create({DelayTime::create(ILLUSTRATION_DELAY), CallFunc::create([this] { CreateIllustrate(); })}));
    // Records the resting places while the nodes still stand in them, before any motion shifts
    // them.
    for (Node* node : {m_nodes.wheel, m_nodes.main, m_nodes.panel})
        m_nodes.dropIn.emplace_back(node, node->getPosition());
}

// Overwrites m_nodes.panel and m_nodes.startMenu. A caller that replaces a panel must therefore
// save the old one and disable its menu first. The plate kind and m_plate must already describe
// the new plate.
void RefillWheelView::CreateReplace()
{
    const auto panel = Picture(IsFreePlate() ? "RefillWheel_Bg_Blue.png" : "RefillWheel_Bg_Purple.png");
    m_nodes.panel = AddAt(m_nodes.root, panel, PageCentre());
    AddPicture(panel, IsFreePlate() ? "RefillWheel_Title_Login.png" : "RefillWheel_Title_Turn.png", TITLE_PLACE);
    m_nodes.startMenu = AddAt(panel, MenuWithPriority::menuWithItems(TOUCH_PRIORITY, {CreateTurnButton()}),
                              DisplayFix::Percent(panel, TURN_PLACE));
}

// A free spin starts at once, while a paid one goes through OnPayMoreClick. The price is written
// into the button when it is built, so a new price shows only on a new button.
Ref<MenuItem> RefillWheelView::CreateTurnButton()
{
    if (IsFreePlate())
    {
        return MenuItemImage::create("RefillWheel_Btn_Turn.png", "RefillWheel_Btn_Turn_Selected.png",
                                     [this](MenuItem*) { OnStartClick(); });
    }
    auto button = MenuItemImage::create("RefillWheel_Btn_Turn_Diamond.png", "RefillWheel_Btn_Turn_Diamond_Selected.png",
                                        [this](MenuItem*) { OnPayMoreClick(); });
    AddPicture(button, m_plate.payType == Kx2::RefillWheelPayType::COINS ? COIN_ICON : DIAMOND_ICON, PRICE_ICON_PLACE);
    AddAt(button, Label::create(std::to_string(m_plate.price), FONT_LOBBY, RescaleValue(PRICE_FONT_SIZE)),
          DisplayFix::Percent(button, PRICE_PLACE));
    return button;
}

void RefillWheelView::CreateMain()
{
    Node* main = AddAt(m_nodes.root, Node::create(), PageCentre(), ANCHOR_CENTER, Z_MAIN);
    // A bare node has no size of its own, and the fractions below, as well as the wheel's place,
    // are measured on this one.
    main->setContentSize(m_nodes.panel->getContentSize());
    m_nodes.main = main;

    AddPicture(main, "RefillWheel_Beauty.png", BEAUTY_PLACE);
    for (const Twinkle& star : STARS)
    {
        Node* sprite = AddFrame(main, "RefillWheel_Star.png", star.place);
        // Starts dark, or the star would shine through its first pause and then jump to dark for
        // the fade-in.
        sprite->setOpacity(0);
        // The cycles last 0.2 + 0.4 + 0.4 = 1 second and 0.4 + 0.4 + 0.4 = 1.2 seconds, so the two
        // stars blink out of step and meet again every 6 seconds.
        sprite->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(star.pause), FadeIn::create(TWINKLE_SECONDS), FadeOut::create(TWINKLE_SECONDS)})));
    }
    AddPicture(main, "RefillWheel_Shadow_Wheel.png", WHEEL_SHADOW_PLACE, {0.5, 1});
    AddPicture(main, "RefillWheel_Shadow_Button.png", BUTTON_SHADOW_PLACE);
    // Stands outside any menu and has no callback. onTouchBegan tests for it instead, so that the
    // sheet can stay up for as long as the finger is held.
    m_nodes.illustrateButton =
        AddAt(main, MenuItemImage::create("RefillWheel_Btn_Illustrate.png", "RefillWheel_Btn_Illustrate_Light.png"),
              DisplayFix::Percent(main, ILLUSTRATE_PLACE));

    const auto close = MenuItemImage::create("News_Close_Selected.png", "News_Close_Normal.png",
                                             [this](MenuItem*) { OnCloseClick(); });
    m_nodes.closeMenu =
        AddAt(main, MenuWithPriority::menuWithItems(TOUCH_PRIORITY, {close}), DisplayFix::Percent(main, CLOSE_PLACE));
    // This menu belongs to the main node, so building another panel does not touch its visibility.
    m_nodes.closeMenu->setVisible(!IsFreePlate());

    // The wheel is a child of the root, so the fraction of the main node is shifted by that node's
    // lower left corner to give a point in the root.
    m_nodes.wheel =
        AddAt(m_nodes.root, Picture("RefillWheel_Bg_Wheel.png"),
              main->getBoundingBox().origin + DisplayFix::Percent(main, WHEEL_PLACE), ANCHOR_CENTER, Z_WHEEL);
}

Point RefillWheelView::GetTrackPoint(std::size_t slot) const
{
    // Throws if the slot lies beyond the track.
    return DisplayFix::Percent(m_nodes.wheel, REFILL_WHEEL_TRACK.at(slot));
}

void RefillWheelView::CreateItems()
{
    // The highlight starts at the first place of the track. Prize, slot and track place share one
    // index from here on.
    m_nodes.highlight =
        AddAt(m_nodes.wheel, FramePicture("RefillWheel_Rect_Light.png"), GetTrackPoint(0), ANCHOR_CENTER, Z_HIGHLIGHT);
    for (const Kx2::RefillWheelPrizeInfo& prize : GetPrizes(m_plateKind))
        AddSlot(prize);
}

void RefillWheelView::AddSlot(const Kx2::RefillWheelPrizeInfo& prize)
{
    // The count of slots is also the index of the next free place. Prizes beyond the end of the
    // track get no slot.
    if (const std::size_t next = m_nodes.slots.size(); next < REFILL_WHEEL_TRACK.size())
    {
        m_nodes.slots.push_back(
            AddAt(m_nodes.wheel, RefillWheelItem::create(prize), GetTrackPoint(next), ANCHOR_CENTER, Z_SLOT));
    }
}

// Everything here is added to the panel, so it fades and goes away with it. CreateReplace must
// have run before.
void RefillWheelView::CreateCenter()
{
    Node* panel = m_nodes.panel;
    const Point middle = DisplayFix::Percent(panel, WHEEL_PLACE);
    const Point centre = middle + RescalePoint(CENTRE_OFFSET);
    std::string tip;
    if (IsFreePlate())
    {
        // The number of box prizes tells how many days after the first have been reached, and it
        // decides the dots, the discs and the tip.
        const auto boxCount = static_cast<int>(GetPrizes(PlateKind::BOX).size());
        CreateDays(AddAt(panel, CreateTiled("RefillWheel_Center_Bg_Yellow.png", RescaleSize(CENTRE_SIZE)), centre),
                   boxCount);
        tip = DaysTip(boxCount);
    }
    else
    {
        CreateBalances(AddAt(panel, Picture("RefillWheel_Bg_Center_Diamond.png"), centre));
        tip = FillTemplate(STR_TIP_PAY, FillTemplate(STR_PRICE, m_plate.price, GetCurrencyName()));
    }

    const char* bandPicture = IsFreePlate() ? "RefillWheel_Center_Bg_Blue.png" : "RefillWheel_Bg_Center_Purple.png";
    Node* band = AddAt(panel, Picture(bandPicture), middle + RescalePoint(TIP_OFFSET));
    Node* label = AddAt(band, Label::create(tip, FONT_LOBBY, RescaleValue(TIP_FONT_SIZE)), DisplayFix::Center(band));
    ShrinkToWidth(label, band->getContentSize().width - RescaleValue(TIP_MARGIN));
}

void RefillWheelView::CreateDays(Node* centre, int boxCount)
{
    // Dot n lights up from n boxes on. With one box the first dot is lit and the second is gray.
    int dot = 0;
    for (const Point place : DOT_PLACES)
        AddFrame(centre, boxCount >= ++dot ? "RefillWheel_Center_Dot_Light.png" : "RefillWheel_Center_Dot_Gray.png",
                 place);
    int day = 0;
    for (const Point place : DAY_PLACES)
        CreateDay(centre, boxCount, ++day, place);
}

void RefillWheelView::CreateDay(Node* centre, int boxCount, int day, Point place)
{
    constexpr char LIT[] = "RefillWheel_Center_Bg_Number01.png";
    // The first day needs no box. With one box, days 1 and 2 are reached and day 3 stays gray.
    const bool isReached = boxCount + 1 >= day;
    Node* disc = AddFrame(centre, isReached ? LIT : "RefillWheel_Center_Bg_Number00.png", place);
    const char* digits = isReached ? "RefillWheel_Center_%d_Light.png" : "RefillWheel_Center_%d_Gray.png";
    AddFrame(disc, FillTemplate(digits, day), ANCHOR_CENTER);
    if (day > 1)
    {
        Node* box = AddFrame(disc, isReached ? "RefillWheel_Box01.png" : "RefillWheel_Box00.png", BOX_ON_DAY);
        // Days are built in rising order, and ShowBoxAnimation plays the boxes in that order and
        // treats the last as the end.
        if (isReached)
            m_nodes.boxes.push_back(box);
    }
    if (isReached)
    {
        const SpriteFrameCache& frames = SpriteFrameCache::getInstance();
        // Only the disc's own frame changes, so the digit and the box on it stay as they are.
        disc->runAction(RepeatForever::create(Animate::create(
            {frames.getSpriteFrameByName(LIT), frames.getSpriteFrameByName("RefillWheel_Center_Bg_Number02.png")},
            DAY_FLASH_SECONDS)));
    }
}

void RefillWheelView::CreateBalances(Node* centre)
{
    const auto addRow = [centre](const char* icon, float y) {
        AddPicture(centre, icon, {BALANCE_ICON_X, y});
        return AddAt(centre, BitmapLabel::create("", "KxMobilePurpleNumber.fnt"),
                     DisplayFix::Percent(centre, {BALANCE_X, y}));
    };
    m_nodes.diamonds = addRow(DIAMOND_ICON, DIAMONDS_Y);
    m_nodes.coins = addRow(COIN_ICON, COINS_Y);
    // Sends the stored balances through the usual path, so that the new labels do not stay empty
    // until the owner's next update.
    UpdateUserMoney(m_diamonds, m_coins);
}

void RefillWheelView::CreateResultLabel()
{
    Node* background = AddAt(m_nodes.main, Picture("RefillWheel_Bg_Result.png"),
                             DisplayFix::Percent(m_nodes.main, RESULT_PLACE), ANCHOR_CENTER, Z_RESULT);
    // Built on first use by ShowResultLabel, whose fade shows it. As a child of the main node it
    // outlasts a change of plate.
    background->setVisible(false);
    const Size size = background->getContentSize();
    const auto label = Label::create("", FONT_LOBBY, RescaleValue(RESULT_FONT_SIZE),
                                     {size.width * RESULT_TEXT_SHARE, size.height * RESULT_TEXT_SHARE},
                                     TextAlignment::CENTER, VerticalAlignment::CENTER);
    m_nodes.resultBackground = background;
    m_nodes.resultLabel = AddAt(background, label, DisplayFix::Center(background));
}

// Safe to call at any point of the drop in, because that motion changes only the wheel's height
// and this reads only its x.
void RefillWheelView::CreateIllustrate()
{
    if (m_nodes.illustration)
        return;
    // Over the wheel, clear of the finger that holds the button.
    Node* sheet = AddAt(m_nodes.root, Picture("RefillWheel_Bg_Illustrate.png"),
                        {m_nodes.wheel->getPositionX(), PageCentre().y}, ANCHOR_CENTER, Z_ILLUSTRATION);
    sheet->setVisible(false);
    m_nodes.illustration = sheet;

    // The rules are stacked downwards from zero in a node of their own, which is moved into place
    // once their total height is known.
    Node* rules = sheet->add(Node::create());
    float height = 0;
    for (const char* rule : STR_ILLUSTRATE)
    {
        // A line break starts a line of its own under the rule's text, so that an address is not cut.
        const std::string text = FillTemplate(rule, DeploymentSettings::Current().customerServiceContact);
        // Without a line break this is npos, and substr then takes the whole text. Only the first
        // break splits a rule.
        const std::size_t lineBreak = text.find('\n');
        height += AddRule(rules, text.substr(0, lineBreak), {0, -height});
        if (lineBreak != std::string::npos)
            height += AddRule(rules, text.substr(lineBreak + 1), {RescaleValue(RULE_INDENT), -height});
        // Rules of 84 and 42 with gaps of 10 start at 0 and -94 and add up to 178, as the gap
        // after the last one counts too.
        height += RescaleValue(RULE_GAP);
    }
    // The stack hangs down from its origin, so it is raised by half its height and moved left by
    // half its width, 285 design pixels.
    rules->setPosition(DisplayFix::Center(sheet) + Point(-RescaleValue(RULE_WIDTH) / 2.F, height / 2));
}

void RefillWheelView::CreateTestButton()
{
    if (!m_nodes.root)
        return;
    // Takes a member function, so that each button calls a step of the play directly.
    const auto button = [this](const char* picture, void (RefillWheelView::*press)()) {
        return MenuItemImage::create(picture, "News_Btn_Red.png", [this, press](MenuItem*) { (this->*press)(); });
    };
    const auto menu = MenuWithPriority::menuWithItems(TOUCH_PRIORITY,
                                                      {button("News_Btn_Green.png", &RefillWheelView::ShowAnimation),
                                                       button("News_Btn_Pink.png", &RefillWheelView::StopAnimate),
                                                       button("News_Btn_Pink.png", &RefillWheelView::OnPayMoreClick)});
    menu->alignItemsHorizontallyWithPadding(TEST_MENU_PADDING);
    AddAt(m_nodes.root, menu, TEST_MENU_POSITION, ANCHOR_CENTER, Z_TEST_MENU);
    // Changes only the kind that later steps read. The panel already built keeps its look.
    m_plateKind = PlateKind::FREE;
}

} // namespace KxMobile
