/*
 * Draws the deposit offer's page and animates it; the offer's data comes from the caller. The
 * constructor builds the whole node tree once: the mask, then a panel with ribbon, board, clock
 * plate and two buttons. The offer's texts arrive later through SetTexts and SetCountDown, which
 * shrink what is too wide. Open and Close flip m_isOpen, which decides whether a button acts,
 * switch the mask and move the panel. Open also throws the coins and the badge out of the chest in
 * turn and schedules the badge's pulse, which Close cancels.
 */
#include "KxMobile/Lobby/Offer/DepositFavorPage.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Menus/MenuItemSprite.h"
#include "KxMobile/Lobby/ResourceNames/DepositOffer.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile
{

namespace
{

constexpr Size PANEL_SIZE{968, 555};
constexpr Point ANCHOR_LEFT{0, 0.5};

// Points are fractions of the parent; so is a room, which is how wide a text may be before it shrinks.
constexpr Point CLOSE_POINT{0.945, 0.905};
constexpr Point PURCHASE_POINT{0.5, 0.108};
constexpr Point RIBBON_POINT{0.5, 0.872};
constexpr Point TITLE_POINT{0.5, 0.6};
constexpr float TITLE_FONT_SIZE = 55;
constexpr float TITLE_SHADOW = 2;

constexpr Point CHEST_POINT{0.149, 0.505};
constexpr Point BADGE_POINT{0.409, 0.8};
constexpr float PERCENTAGE_FONT_SIZE = 45;
constexpr float PERCENTAGE_ROTATION = -8;
constexpr float PERCENTAGE_ROOM = 0.8F;
constexpr float NUMBER_SHADOW = 5;
constexpr Point PRICE_TAG_POINT{0.903, 0.461};
constexpr float PRICE_FONT_SIZE = 60;
constexpr float PRICE_ROOM = 0.82F;
constexpr float AMOUNT_COIN_SCALE = 0.4F;
constexpr Point AMOUNT_POINT{0.649, 0.825};
constexpr float AMOUNT_FONT_SIZE = 75;
constexpr float AMOUNT_WIDTH = 250;
constexpr Point TOTAL_POINT{0.477, 0.43};
constexpr float TOTAL_FONT_SIZE = 95;
constexpr float TOTAL_ROOM = 0.33F;
constexpr Point TOTAL_CAPTION_POINT{0.356, 0.381};
constexpr float TOTAL_CAPTION_FONT_SIZE = 35;
constexpr float TOTAL_CAPTION_SHADOW = 3;

constexpr Point TIME_PLATE_POINT{0.2, 0.277};
constexpr Point CLOCK_POINT{0.12, 0.5};
constexpr float CLOCK_SCALE = 0.85F;
constexpr Point PIN_ANCHOR{0.9, 0.1};
constexpr float PIN_DEGREES_PER_SECOND = 180;
constexpr Point COUNT_DOWN_POINT{0.57, 0.5};
constexpr float COUNT_DOWN_FONT_SIZE = 40;
constexpr float COUNT_DOWN_ROOM = 0.68F;

constexpr float EASE_RATE = 0.5F;
constexpr float FOLDED_SCALE = 0.7F;
constexpr float POP_SECONDS = 0.05F;
constexpr float OPEN_DELAY_SECONDS = 0.5F;
constexpr float THROW_SECONDS = 0.3F;
constexpr float SECONDS_BETWEEN_THROWS = 0.15F;
constexpr float COIN_START_SCALE = 0.2F;
// Open reads this and SALE_COIN_POINTS with the same index, so each landing point needs a scale
// here. With four scales there may be four points at the most.
constexpr std::array COIN_SCALES{0.6F, 1.0F, 0.5F, 0.5F};
constexpr float BADGE_START_SCALE = 0.1F;
constexpr float BADGE_SCALE = 1.3F;
constexpr char PULSE_TIMER[] = "RunDiscountAnimate";
constexpr float PULSE_DELAY_SECONDS = 2;
constexpr float PULSE_SECONDS = 0.4F;
constexpr float PULSE_SWING = 0.1F;

// The position is worked out once, from the parent as it is now, so a parent needs its size before
// children are put on it.
template <class T>
T* Put(Node* parent, const Ref<T>& child, Point fraction, Point anchor = ANCHOR_CENTER)
{
    return AddAt(parent, child, DisplayFix::Percent(parent, fraction), anchor);
}

Ref<Label> PlainLabel(float fontSize, Color3 color)
{
    auto label = Label::create("", FONT_LOBBY, fontSize);
    label->setColor(color);
    return label;
}

Ref<LabelShadow> ShadowLabel(const std::string& text, float fontSize, Color3 color, float drop)
{
    return LabelShadow::Create(text, {}, TextAlignment::CENTER, FONT_LOBBY, fontSize, color, Colors::BLACK, {0, -drop});
}

// The label must already hang in its parent, because the room is a share of the parent's width: on
// a plate 200 wide, a room of 0.8 leaves 160. The text goes in first, so that the new one is what
// gets shrunk.
template <class AnyLabel>
void Write(AnyLabel* label, const std::string& text, float room)
{
    label->setString(text);
    ShrinkToWidth(label, label->getParent()->getContentSize().width * room);
}

Ref<Action> Eased(const Ref<Action>& action)
{
    return EaseOut::create(action, EASE_RATE);
}

} // namespace

DepositFavorPage::DepositFavorPage(const std::function<void()>& onPurchase, const std::function<void()>& onClose)
{
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET_DEPOSIT_FAVOR);
    m_mask = add(MaskLayer::CreateMaskLayer({}));
    m_mask->ShowMaskLayer(false);

    m_panel = add(Sprite::create());
    m_panel->setVisible(false);
    BatchSpriteCreater::GetMirrorSprite(m_panel, RescaleSize(PANEL_SIZE), DisplayFix::Center(), PIC_ACTIVITY_BG, 0);
    AddButton(Picture(BUTTON_ACTIVITY_PANEL_CLOSE_BTN.normal), Picture(BUTTON_ACTIVITY_PANEL_CLOSE_BTN.pressed),
              CLOSE_POINT, onClose);

    const auto titleSize = static_cast<float>(RescaleValue(TITLE_FONT_SIZE));
    m_title = Put(Put(m_panel, FramePicture(PIC_SALE_RIBBON), RIBBON_POINT),
                  ShadowLabel("儲值回饋", titleSize, Colors::YELLOW, TITLE_SHADOW), TITLE_POINT);
    BuildBoard();
    BuildTimePlate();
    AddButton(FramePicture(BUTTON_SALE_BUY.normal), FramePicture(BUTTON_SALE_BUY.pressed), PURCHASE_POINT, onPurchase);
}

// Gives each button a menu of its own, with a touch priority derived from the mask's, so the mask
// has to exist first. m_isOpen is looked at when the tap comes, not when the button is made; a tap
// during the closing fold therefore does nothing, although the button can still be seen.
void DepositFavorPage::AddButton(const Ref<Node>& normal, const Ref<Node>& pressed, Point fraction,
                                 const std::function<void()>& action)
{
    const auto item = MenuItemSprite::create(normal, pressed, [this, action](MenuItem*) {
        if (m_isOpen)
            action();
    });
    Put(m_panel, MenuWithPriority::menuWithItems(m_mask->getTouchPriority() - 1, {item}), fraction);
}

void DepositFavorPage::BuildBoard()
{
    m_board = Put(m_panel, FramePicture(PIC_SALE_WHITE_BG), SALE_BOARD_POINT);
    Put(m_board, FramePicture(PIC_SALE_BOX), CHEST_POINT);
    // The coins wait hidden at the chest. Their order matters, since Open pairs coin, point and
    // scale by index.
    for (std::size_t count = 0; count < SALE_COIN_POINTS.size(); ++count)
    {
        m_coins.push_back(Put(m_board, FramePicture(PIC_SALE_LUMCOIN_SINGLE), SALE_COIN_START_POINT));
        m_coins.back()->setVisible(false);
    }
    Sprite* amountCoin = Put(m_board, FramePicture(PIC_SALE_LUMCOIN_SINGLE), SALE_AMOUNT_COIN_POINT, ANCHOR_LEFT);
    amountCoin->setScale(AMOUNT_COIN_SCALE);

    m_badge = Put(m_board, FramePicture(PIC_SALE_RED_BG), BADGE_POINT);
    m_percentage = Put(m_badge, ShadowLabel("", PERCENTAGE_FONT_SIZE, Colors::WHITE, NUMBER_SHADOW), ANCHOR_CENTER);
    m_percentage->SetRotation(PERCENTAGE_ROTATION);

    Put(m_board, FramePicture(PIC_SALE_MONEY_BG), SALE_MONEY_BG_POINT);
    m_price = Put(Put(m_board, FramePicture(PIC_SALE_LUMCOIN), PRICE_TAG_POINT),
                  PlainLabel(PRICE_FONT_SIZE, SALE_TEXT_COLOR), ANCHOR_CENTER);
    m_amount = Put(m_board, PlainLabel(AMOUNT_FONT_SIZE, SALE_TEXT_COLOR), AMOUNT_POINT, ANCHOR_LEFT);
    // Both the coin and the amount are anchored at their left edge, so their x is where they
    // begin. The splitter is centred under the two together: with the coin at 300 and the amount's
    // room running from 350 to 600, it lands at 450. Only its height still comes from
    // AMOUNT_POINT.
    const float amountEnd = m_amount->getPositionX() + static_cast<float>(RescaleValue(AMOUNT_WIDTH));
    Put(m_board, FramePicture(PIC_SALE_SPLITTER), AMOUNT_POINT)
        ->setPositionX((amountCoin->getPositionX() + amountEnd) / 2);

    m_total = Put(m_board, ShadowLabel("", TOTAL_FONT_SIZE, Colors::RED, NUMBER_SHADOW), TOTAL_POINT, ANCHOR_LEFT);
    Put(m_board, ShadowLabel("共獲得", TOTAL_CAPTION_FONT_SIZE, Colors::RED, TOTAL_CAPTION_SHADOW),
        TOTAL_CAPTION_POINT);
}

void DepositFavorPage::BuildTimePlate()
{
    Sprite* plate = Put(m_panel, FramePicture(PIC_SALE_TIME_BG), TIME_PLATE_POINT);
    // The clock and its pin are optional: without their pictures the plate still gets its
    // count-down.
    if (Sprite* clock = Put(plate, Sprite::create(PIC_CONTEST_PANEL_CLOCK), CLOCK_POINT))
    {
        clock->setScale(CLOCK_SCALE);
        // The pin's anchor lies near a corner of its picture and sits on the clock's centre, so it
        // sweeps round like a hand, a full turn every two seconds.
        if (Sprite* pin = Put(clock, Sprite::create(PIC_CONTEST_PANEL_CLOCK_PIN), ANCHOR_CENTER, PIN_ANCHOR))
            pin->runAction(RepeatForever::create(RotateBy::create(1, PIN_DEGREES_PER_SECOND)));
    }
    m_countDown = Put(plate, PlainLabel(COUNT_DOWN_FONT_SIZE, Colors::WHITE), COUNT_DOWN_POINT);
}

void DepositFavorPage::SetTexts(const Texts& texts)
{
    Write(m_price, texts.price, PRICE_ROOM);
    Write(m_total, texts.total, TOTAL_ROOM);
    Write(m_percentage, texts.percentage, PERCENTAGE_ROOM);
    // The amount has a fixed room instead of a share of the board. BuildBoard centres the splitter
    // by the same AMOUNT_WIDTH, so the two have to stay equal.
    m_amount->setString(texts.amount);
    ShrinkToWidth(m_amount, static_cast<float>(RescaleValue(AMOUNT_WIDTH)));
}

void DepositFavorPage::SetCountDown(const std::string& text)
{
    Write(m_countDown, text, COUNT_DOWN_ROOM);
}

void DepositFavorPage::ClearTexts()
{
    m_title->setString("");
    SetTexts({});
    SetCountDown("");
}

void DepositFavorPage::Open(bool isDelayed)
{
    m_isOpen = true;
    m_mask->ShowMaskLayer(true);
    // A fold still running from Close would end in Hide and take the reopened panel away.
    m_panel->stopAllActions();
    m_panel->setScale(FOLDED_SCALE);
    m_panel->runAction(Sequence::create({DelayTime::create(isDelayed ? OPEN_DELAY_SECONDS : 0), Show::create(),
                                         Eased(ScaleTo::create(POP_SECONDS, 1))}));

    // The throws are staggered from this call on, not from the moment the panel appears: coins at
    // 0, 0.15, 0.3 seconds and so on, then the badge one step after the last coin.
    float delay = 0;
    for (std::size_t index = 0; index < m_coins.size(); ++index)
    {
        Throw(*m_coins[index], delay, COIN_START_SCALE, SALE_COIN_POINTS[index], COIN_SCALES[index]);
        delay += SECONDS_BETWEEN_THROWS;
    }
    Throw(*m_badge, delay, BADGE_START_SCALE, BADGE_POINT, BADGE_SCALE);
    scheduleOnce(
        PULSE_TIMER, [this](float) { RunDiscountAnimate(); }, PULSE_DELAY_SECONDS);
}

// IsOpen turns false at once, while IsPanelVisible stays true until the fold has ended.
void DepositFavorPage::Close()
{
    m_isOpen = false;
    m_mask->ShowMaskLayer(false);
    // This also drops a delayed Show, so a page closed before it appeared does not pop up later.
    m_panel->stopAllActions();
    // Open may have been cut off halfway; the fold starts from full size either way.
    m_panel->setScale(1);
    m_panel->runAction(Sequence::create({Eased(ScaleTo::create(POP_SECONDS, FOLDED_SCALE)), Hide::create()}));

    for (Sprite* coin : m_coins)
        coin->stopAllActions();
    m_badge->stopAllActions();
    m_badge->setVisible(false);
    // Otherwise a page closed within two seconds would still start the endless pulse.
    unschedule(PULSE_TIMER);
}

// Puts the node back at the chest first, so the same one can be thrown at every opening. Show
// comes after the delay, so a hidden node appears only as its flight begins; moving and growing
// then run side by side.
void DepositFavorPage::Throw(Node& node, float delay, float startScale, Point fraction, float scale)
{
    node.stopAllActions();
    node.setPosition(DisplayFix::Percent(m_board, SALE_COIN_START_POINT));
    node.setScale(startScale);
    const auto flight = Spawn::create({Eased(MoveTo::create(THROW_SECONDS, DisplayFix::Percent(m_board, fraction))),
                                       Eased(ScaleTo::create(THROW_SECONDS, scale))});
    node.runAction(Sequence::create({DelayTime::create(delay), Show::create(), flight}));
}

// One beat goes from 1.3 to 1.4, down to 1.2 and back to 1.3, in 1.2 seconds. It ends at the scale
// it began with, so the repeat does not jump. It runs until Close or the next Throw stops the
// badge's actions.
void DepositFavorPage::RunDiscountAnimate()
{
    m_badge->setPosition(DisplayFix::Percent(m_board, BADGE_POINT));
    m_badge->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(PULSE_SECONDS, BADGE_SCALE + PULSE_SWING),
         ScaleTo::create(PULSE_SECONDS, BADGE_SCALE - PULSE_SWING), ScaleTo::create(PULSE_SECONDS, BADGE_SCALE)})));
}

} // namespace KxMobile
