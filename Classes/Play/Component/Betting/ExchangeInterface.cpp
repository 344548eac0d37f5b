/*
 * Builds and runs the window in which an amount of money is chosen by dragging a knob or with plus
 * and minus, and is shown as chips. SetExchangeRate stores the range, the player's money and the
 * step; OpenExchangeWnd must come after it, because it starts from the bottom of that range.
 * Touches change m_chosen, and the label is written from it. Confirm and cancel both report
 * m_chosen to the owner and then close the window.
 */
#include "Classes/Play/Component/Betting/ExchangeInterface.h"

#include "Classes/Play/Component/Betting/HoldButton.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/MotionActions.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Menus/MenuItemSprite.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Common/MsgBox/MsgBoxPictures.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

#include <cmath>

using namespace Engine;
using namespace ResourceNames;
using KxMobile::AddAt;

namespace
{
// As fractions of the window.
constexpr Point BAR_POINT{0.5, 0.428};
constexpr Point KNOB_POINT{0.5, 0.389};
constexpr Point PLUS_POINT{0.922, 0.399};
constexpr Point MINUS_POINT{0.079, 0.399};
constexpr Point SINGLE_AMOUNT_POINT{0.1, 0.9};
constexpr Point CONFIRM_POINT{0.640046, 0.130165};
constexpr Point CANCEL_POINT{0.361111, 0.130165};
constexpr Point CHOSEN_POINT{0.45, 0.6};
constexpr Point RATE_POINT{0.5, 0.85};
constexpr Point CHIP_WORD_POINT{0.8, 0.6};

constexpr Point END_LABEL_DROP{0, -60};
constexpr Point SINGLE_CONFIRM_LIFT{0, 10};
constexpr Size DIGIT_PIXELS{50, 68};
constexpr int END_FONT_SIZE = 36;
constexpr int RATE_FONT_SIZE = 50;
constexpr int CHIP_WORD_FONT_SIZE = 48;
constexpr Color3 TEXT_COLOR{232, 232, 232};
constexpr Color4 DIM_COLOR{0, 0, 0, 170};

constexpr int TOUCH_PRIORITY = -138;
constexpr int MENU_PRIORITY = -139;
constexpr Size BUTTON_REACH{1.2, 1.2};
constexpr Size KNOB_REACH{1.5, 1.5};

constexpr float OPEN_START_SCALE = 0.1F;
constexpr float MOVE_SECONDS = 0.1F;
constexpr float REPEAT_SECONDS = 0.05F;
// Counted in intervals of REPEAT_SECONDS: a held button waits 10 * 0.05 = 0.5 seconds for its
// second step, then steps every 0.05 seconds.
constexpr int FIRST_REPEAT = 10;
constexpr char LABEL_TIMER[] = "SetExchangeMoneyLabel";
constexpr std::uint32_t BLIND_PER_STEP = 50;
} // namespace

ExchangeInterface::ExchangeInterface(ExchangeCallbacks& owner) : m_owner(owner)
{
    GraphicBinding();
    setVisible(false);
}

// The order matters: At measures the background, so that comes before whatever is placed on it,
// and CreateLabels needs the slider node and the knob's two stops from CreateSlider.
void ExchangeInterface::GraphicBinding()
{
    addChild(ColorLayer::create(DIM_COLOR));
    m_background = AddSprite(*this, PIC_EXCHANGE_BG, DisplayFix::Center());
    m_singleAmount = AddSprite(*m_background, KxMobile::LocalizedPicture(PIC_BRING_LIMIT), At(SINGLE_AMOUNT_POINT));
    CreateSlider();
    CreateLabels();
    CreateButtons();
}

Point ExchangeInterface::At(Point fraction) const
{
    return DisplayFix::Percent(m_background, fraction);
}

void ExchangeInterface::CreateSlider()
{
    m_slider = m_background->add(Node::create());
    const Rect bar = AddSprite(*m_slider, PIC_EXCHANGE_SCROLLBAR, At(BAR_POINT))->getBoundingBox();
    m_knob = AddSprite(*m_slider, BUTTON_EXCHANGE_SCROLLER.normal);
    // The knob's stops lie a third of its width inside the ends of the bar.
    const float margin = m_knob->getContentSize().width / 3;
    m_knobLeft = {bar.getMinX() + margin, At(KNOB_POINT).y};
    m_knobRight = {bar.getMaxX() - margin, At(KNOB_POINT).y};
    m_knob->setPosition(m_knobLeft);

    m_plus = AddAt(
        m_slider,
        makeRef<HoldButton>(BUTTON_EXCHANGE_PLUS, REPEAT_SECONDS, FIRST_REPEAT, [this] { OnBtnPlusMoneyClick(); }),
        At(PLUS_POINT));
    m_minus = AddAt(
        m_slider,
        makeRef<HoldButton>(BUTTON_EXCHANGE_MINUS, REPEAT_SECONDS, FIRST_REPEAT, [this] { OnBtnMinusMoneyClick(); }),
        At(MINUS_POINT));
}

void ExchangeInterface::CreateLabels()
{
    const auto addLabel = [](Node* parent, int size, Point position) {
        Label* label = AddAt(parent, Label::create("", FONT_BET, RescaleValue(size)), position);
        label->setColor(TEXT_COLOR);
        return label;
    };
    m_minimumLabel = addLabel(m_slider, END_FONT_SIZE, m_knobLeft + END_LABEL_DROP);
    m_maximumLabel = addLabel(m_slider, END_FONT_SIZE, m_knobRight + END_LABEL_DROP);
    m_rateLabel = addLabel(m_background, RATE_FONT_SIZE, At(RATE_POINT));
    m_chipWordLabel = addLabel(m_background, CHIP_WORD_FONT_SIZE, At(CHIP_WORD_POINT));

    const Size digit = RescaleSize(DIGIT_PIXELS);
    m_chosenLabel = AddAt(m_background, CharMapLabel::create("0", PIC_EXCHANGE_NUMBER, digit.width, digit.height, '0'),
                          At(CHOSEN_POINT));
}

void ExchangeInterface::CreateButtons()
{
    // Makes the handler for either button. The amount is reported before the window closes, and if
    // the owner has already closed it, CloseExchangeWnd does nothing more.
    const auto answer = [this](void (ExchangeCallbacks::*report)(std::uint32_t)) {
        return [this, report](MenuItem*) {
            (m_owner.*report)(m_chosen);
            CloseExchangeWnd();
        };
    };
    const auto pictures = KxMobile::MsgBoxPictures::Load(
        KxMobile::MultiLanguage::Instance().IsChineseLanguage() ? "MSG_BOX" : "MSG_BOX_en");

    Node* menu = m_background->add(KxMobile::MenuWithPriority::menuWithItems(MENU_PRIORITY));
    menu->setPosition({});
    m_confirm = AddAt(menu, LocalizedButton(BUTTON_CONFIRM_EXCHANGE, answer(&ExchangeCallbacks::OnExchangeConfirmed)),
                      At(CONFIRM_POINT));
    AddAt(menu,
          MenuItemSprite::create(Sprite::createWithSpriteFrame(pictures.cancelNormal),
                                 Sprite::createWithSpriteFrame(pictures.cancelPressed),
                                 answer(&ExchangeCallbacks::OnExchangeCancelled)),
          At(CANCEL_POINT));
}

void ExchangeInterface::onEnter()
{
    Node::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, TOUCH_PRIORITY, true);
}

void ExchangeInterface::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

void ExchangeInterface::SetExchangeRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum,
                                        std::uint32_t userMoney, std::uint32_t smallBlind)
{
    m_rate = rate;
    m_range = {minimum, maximum};
    m_userMoney = userMoney;
    // A small blind of 200 gives steps of 4; one of 20 would give 0, which would leave plus and
    // minus without effect, so the step is at least 1.
    m_step = std::max(smallBlind / BLIND_PER_STEP, 1U);

    std::string currency = KxMobile::LocalizedText("STRING_LUMCOIN");
    KxMobile::MultiLanguage::Instance().TranslateCoinUnit(currency);
    const std::string chipWord = KxMobile::LocalizedText("STRING_TEXAS_CHIP");
    m_rateLabel->setString(Vaskor::Sprintf("1 %s = %d %s", currency, rate, chipWord));
    m_chipWordLabel->setString(chipWord);
}

std::uint32_t ExchangeInterface::ComputeAllocatedMoney(std::uint32_t amount) const
{
    // Moving by 0 only clamps to the range. With a range of 100 to 500 and 300 in hand, 50 becomes
    // 100 and 400 becomes 300; with 80 in hand, both become 80.
    return std::min(m_range.Moved(amount, 0), m_userMoney);
}

void ExchangeInterface::OpenExchangeWnd()
{
    m_background->setScale(OPEN_START_SCALE);
    m_background->runAction(ScaleTo::create(MOVE_SECONDS, 1));
    setVisible(true);
    // Must come before the span is read, because it lowers the range to the player's money: 100 to
    // 500 with 100 in hand becomes a single amount, so the slider gives way to the picture for
    // that case.
    SetExchangeMoney(m_range.lowest);

    const bool isSingleAmount = m_range.Span() == 0;
    m_slider->setVisible(!isSingleAmount);
    m_singleAmount->setVisible(isSingleAmount);
    m_confirm->setPosition(At(CONFIRM_POINT) + (isSingleAmount ? SINGLE_CONFIRM_LIFT : Point()));
}

void ExchangeInterface::CloseExchangeWnd()
{
    // Keeps the sound from playing for a window that is already closed.
    if (!isVisible())
        return;
    setVisible(false);
    PlayEffect(SOUND_BUTTON);
}

std::string ExchangeInterface::ChipsFor(std::uint32_t money) const
{
    // The product needs 64 bits: 100000 money at a rate of 100000 is 10000000000 chips, more than
    // 32 bits hold.
    return std::to_string(std::uint64_t{m_rate} * money);
}

void ExchangeInterface::SetExchangeMoney(std::uint32_t amount)
{
    m_chosen = ComputeAllocatedMoney(amount);
    // From here on neither the knob nor the buttons can choose more than the player has: 300 in
    // hand turns 100 to 500 into 100 to 300. The range stays lowered until SetExchangeRate sets it
    // again.
    m_range = {std::min(m_range.lowest, m_userMoney), std::min(m_range.highest, m_userMoney)};
    m_knob->setPosition(m_chosen == m_userMoney ? m_knobRight : m_knobLeft);
    m_minimumLabel->setString(ChipsFor(m_range.lowest));
    m_maximumLabel->setString(ChipsFor(m_range.highest));
    SetExchangeMoneyLabel();
}

void ExchangeInterface::SetExchangeMoneyLabel()
{
    if (m_chosenLabel)
        m_chosenLabel->setString(ChipsFor(m_chosen));
}

void ExchangeInterface::MoveKnob(float fraction)
{
    // A held button steps every 0.05 seconds but a slide lasts 0.1, so the last slide must stop
    // before the next one starts.
    m_knob->stopAllActions();
    m_knob->runAction(MoveTo::create(MOVE_SECONDS, m_knobLeft + (m_knobRight - m_knobLeft) * fraction));
}

// Leaves the label alone, so the caller has to see to it; during a drag the timer does.
void ExchangeInterface::SetScrollbarByPercent(float fraction, bool moveKnob)
{
    m_chosen = m_range.At(fraction);
    if (moveKnob)
        MoveKnob(std::clamp(fraction, 0.0F, 1.0F));
}

void ExchangeInterface::SetScrollbarByMoney(std::uint32_t amount)
{
    // The amount must not be below the range, or the unsigned subtraction in FractionOf would wrap
    // round.
    MoveKnob(m_range.FractionOf(amount));
}

void ExchangeInterface::Step(std::int64_t by)
{
    m_chosen = m_range.Moved(m_chosen, by);
    SetExchangeMoneyLabel();
    SetScrollbarByMoney(m_chosen);
}

// While the slider is shown, this claims a touch even if it hits no control. A second finger is
// claimed too, but starts nothing until onTouchEnded clears m_touching.
bool ExchangeInterface::onTouchBegan(const Touch& touch)
{
    if (!IsOpen() || !m_slider->isVisible())
        return false;
    if (std::exchange(m_touching, true))
        return true;

    if (IsHit(*m_plus, touch.location, BUTTON_REACH))
        m_plus->Press();
    else if (IsHit(*m_minus, touch.location, BUTTON_REACH))
        m_minus->Press();
    else if (IsHit(*m_knob, touch.location, KNOB_REACH))
    {
        m_dragging = true;
        m_knob->initWithFile(BUTTON_EXCHANGE_SCROLLER.pressed);
        // During a drag the label is rewritten by this timer and not on each move.
        schedule(
            LABEL_TIMER, [this](float) { SetExchangeMoneyLabel(); }, REPEAT_SECONDS);
    }
    return true;
}

void ExchangeInterface::onTouchMoved(const Touch& touch)
{
    // A finger that slides off a button ends its repeats, and sliding back on does not press it
    // again.
    for (HoldButton* button : {m_plus, m_minus})
        if (!IsHit(*button, touch.location, BUTTON_REACH))
            button->Release();
    if (!m_dragging)
        return;

    const float x =
        std::clamp(std::trunc(m_background->convertToNodeSpace(touch.location).x), m_knobLeft.x, m_knobRight.x);
    m_knob->setPositionX(x);
    // With stops at 100 and 500, x = 200 gives 1 - 300 / 400 = 0.25, which in a range of 1000 to
    // 5000 is 2000. The knob is already in place, so it must not be animated as well.
    SetScrollbarByPercent(1 - (m_knobRight.x - x) / (m_knobRight.x - m_knobLeft.x), false);
}

void ExchangeInterface::onTouchEnded(const Touch& /*touch*/)
{
    m_touching = m_dragging = false;
    m_knob->initWithFile(BUTTON_EXCHANGE_SCROLLER.normal);
    m_plus->Release();
    m_minus->Release();
    unschedule(LABEL_TIMER);
    // The finger may have moved since the label was last written.
    SetExchangeMoneyLabel();
}
