/*
 * Turns touches on an upright bar and its plus and minus buttons into the number of chips to add.
 * The choice is held twice: m_amount is the figure that is handed out, and m_fraction, from 0 to
 * 1, says how far up the knob belongs. A drag or a tap works from fraction to amount, a button
 * press from amount to fraction, and both pass through SetFraction. SetRaiseRange has to come
 * first in a turn, because it sets the range and the step that the rest relies on. The label is
 * written separately, by SetRaiseMoney.
 */
#include "Classes/Play/Component/Betting/RaiseScroller.h"

#include "Classes/Play/Component/Betting/HoldButton.h"
#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Kobaltrix2/Common/Table/TableCodes.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

#include <cmath>

using namespace Engine;
using namespace ResourceNames;
using KxMobile::AddAt;

namespace
{
// As fractions of the bar.
constexpr Point PLUS_POINT{0.754, 0.906};
constexpr Point MINUS_POINT{0.295, 0.906};
constexpr Point EFFECT_POINT{0.525, 0.902};
constexpr float KNOB_BOTTOM = 0.14F;
constexpr float KNOB_TOP = 0.72F;

constexpr Point TIP_PLACE{-80, 86};
constexpr Point LABEL_POINT{0.5, 0.574};
constexpr int FONT_SIZE = 30;
constexpr Size KNOB_REACH{1.5, 1};
constexpr int TOUCH_PRIORITY = 0;

constexpr float SNAP_TO_BOTTOM_BELOW = 0.05F;
constexpr float SNAP_TO_TOP_ABOVE = 0.99F;
constexpr float KNOB_MOVE_SECONDS = 0.1F;
constexpr float REPEAT_SECONDS = 0.1F;
constexpr char LABEL_TIMER[] = "SetRaiseMoney";
constexpr float LABEL_SECONDS = 0.05F;
constexpr std::uint32_t THOUSAND = 1000;

constexpr float EFFECT_START_SCALE = 0.1F;
constexpr float EFFECT_EDGE_SECONDS = 0.3F;
constexpr float EFFECT_HOLD_SECONDS = 0.5F;
constexpr float EFFECT_EASE_RATE = 4;
constexpr int EFFECT_BLINKS = 3;
} // namespace

RaiseScroller::RaiseScroller() : m_bar(AddSprite(*this, PIC_RAISE_BAR))
{
    m_bar->setAnchorPoint({0.5, 0});
    m_plus = AddAt(m_bar, makeRef<HoldButton>(BUTTON_RAISE_PLUS, REPEAT_SECONDS, 1, [this] { OnBtnPlusMoneyClick(); }),
                   DisplayFix::Percent(m_bar, PLUS_POINT));
    m_minus =
        AddAt(m_bar, makeRef<HoldButton>(BUTTON_RAISE_MINUS, REPEAT_SECONDS, 1, [this] { OnBtnMinusMoneyClick(); }),
              DisplayFix::Percent(m_bar, MINUS_POINT));

    m_knob = AddSprite(*m_bar, PIC_RAISE_BUTTON, KnobPlace(0));
    // A child of the knob, so the amount travels with it.
    Sprite* tip = AddSprite(*m_knob, PIC_RAISE_TIP_BG, TIP_PLACE);
    m_label = AddAt(tip, Label::create("0", "Times", RescaleValue(FONT_SIZE)), DisplayFix::Percent(tip, LABEL_POINT));
}

void RaiseScroller::onEnter()
{
    Node::onEnter();
    // Registered just between onEnter and onExit, so that the dispatcher does not call a slider
    // that has left the scene.
    TouchDispatcher::getInstance().addDelegate(this, TOUCH_PRIORITY, true);
}

void RaiseScroller::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

// Fraction 0 lies at 0.14 of the bar, 1 at 0.72, and 0.5 halfway between, at 0.43.
Point RaiseScroller::KnobPlace(float fraction) const
{
    return DisplayFix::Percent(m_bar, {0.5, std::lerp(KNOB_BOTTOM, KNOB_TOP, fraction)});
}

std::uint32_t RaiseScroller::SetRaiseRange(const TurnLimits& limits, std::uint32_t ownBet, std::uint32_t bigBlind)
{
    const bool mayRaise = IsAllowed(limits.allowed, PlayerAction::RAISE);
    // The limits are totals for the hand, while the slider counts chips to add: a raise to 400
    // with 100 already bet needs 300. The subtraction is unsigned, so ownBet must not exceed the
    // total.
    const std::uint32_t least = (mayRaise ? limits.raiseStandard : limits.standard) - ownBet;
    const bool hasChoice = mayRaise && limits.allInBound >= least;

    // A player who may raise but holds less than the least raise has one amount left. With 300
    // needed and a bound of 250, the range shrinks to 250..250 and the knob goes to the top.
    m_range = {mayRaise && !hasChoice ? limits.allInBound : least, limits.allInBound};
    m_step = bigBlind;
    m_fraction = 0;
    m_amount = m_range.lowest;
    // A move still running would carry the knob away from the place set next.
    m_knob->stopAllActions();
    m_knob->setPosition(KnobPlace(hasChoice ? 0 : 1));
    SetRaiseMoney();
    return m_amount;
}

bool RaiseScroller::SetFraction(float fraction, bool moveKnob)
{
    // A repeated fraction ends here, so resting at the top does not start the all-in effect again.
    if (fraction == m_fraction)
        return false;

    m_fraction = fraction;
    if (fraction == 1)
        PlayAllinEffect();
    if (moveKnob)
    {
        m_knob->stopAllActions();
        m_knob->runAction(MoveTo::create(KNOB_MOVE_SECONDS, KnobPlace(fraction)));
    }
    return true;
}

void RaiseScroller::SetScrollbarByPercent(float fraction, bool moveKnob)
{
    // Makes the exact ends easy to reach: 0.04 becomes 0 and 0.995 becomes 1, and the all-in
    // effect needs exactly 1. Values outside 0 to 1, which a tap near the bar's edge can give, are
    // caught here too.
    if (fraction < SNAP_TO_BOTTOM_BELOW)
        fraction = 0;
    else if (fraction > SNAP_TO_TOP_ABOVE)
        fraction = 1;

    if (SetFraction(fraction, moveKnob))
        m_amount = m_range.At(fraction);
}

void RaiseScroller::SetScrollbarByMoney(std::uint32_t amount)
{
    // Goes round the snapping, so a button step that lands at 0.03 is not pulled down to 0.
    SetFraction(m_range.FractionOf(amount), true);
}

// The amount leads and the knob follows. It is not worked out again from the fraction, so rounding
// cannot shift it. The signed 64-bit step lets a 32-bit big blind be negated without wrapping.
void RaiseScroller::Step(std::int64_t by)
{
    m_amount = m_range.Moved(m_amount, by);
    SetRaiseMoney();
    SetScrollbarByMoney(m_amount);
}

void RaiseScroller::SetRaiseMoney()
{
    // 1000 reads "$ 1000" and 1500 reads "$ 1.5K". The rounding touches the text alone; m_amount
    // stays exact.
    m_label->setString(m_amount <= THOUSAND ? Vaskor::Sprintf("$ %d", m_amount)
                                            : Vaskor::Sprintf("$ %.1f", static_cast<float>(m_amount) / THOUSAND) + "K");
}

void RaiseScroller::DetectTouchedScrollbar(Point world)
{
    if (!m_bar->containsWorldPoint(world))
        return;
    const float height = m_bar->convertToNodeSpace(world).y - m_knob->getContentSize().height / 2;
    SetScrollbarByPercent(height / (KnobPlace(1).y - KnobPlace(0).y), true);
    SetRaiseMoney();
}

bool RaiseScroller::onTouchBegan(const Touch& touch)
{
    // One finger at a time: a second touch is refused until onTouchEnded clears m_touching.
    if (m_touching || !isVisible())
        return false;

    m_touching = true;
    if (IsHit(*m_plus, touch.location))
        m_plus->Press();
    else if (IsHit(*m_minus, touch.location))
        m_minus->Press();
    else if (IsHit(*m_knob, touch.location, KNOB_REACH))
    {
        m_dragging = true;
        // Moves change the amount but not the text, which this timer rewrites while the drag
        // lasts.
        schedule(
            LABEL_TIMER, [this](float) { SetRaiseMoney(); }, LABEL_SECONDS);
    }
    return true;
}

void RaiseScroller::onTouchMoved(const Touch& touch)
{
    // Sliding off a button stops its repeat, and sliding back does not press it again.
    for (HoldButton* button : {m_plus, m_minus})
        if (!IsHit(*button, touch.location))
            button->Release();
    if (!m_dragging)
        return;

    const float bottom = std::trunc(KnobPlace(0).y);
    const float top = std::trunc(KnobPlace(1).y);
    // With bottom 50 and top 250, a finger at 100 gives 1 - 150 / 200 = 0.25. Clamping keeps the
    // knob on its track when the finger runs past it.
    const float y = std::clamp(std::trunc(m_bar->convertToNodeSpace(touch.location).y), bottom, top);
    m_knob->setPositionY(y);
    // The knob is under the finger already, so no move is animated.
    SetScrollbarByPercent(1 - (top - y) / (top - bottom), false);
}

void RaiseScroller::onTouchEnded(const Touch& /*touch*/)
{
    m_touching = m_dragging = false;
    m_plus->Release();
    m_minus->Release();
    unschedule(LABEL_TIMER);
    // The finger may have moved since the label was last written.
    SetRaiseMoney();
}

void RaiseScroller::PlayAllinEffect()
{
    // Leaving the top and returning during the effect must not stack a second one. The flash
    // clears the flag when it ends, after 0.3 + 0.5 + 0.3 seconds.
    if (std::exchange(m_effectRuns, true))
        return;

    const Ref<Action> appear = Spawn::create({EaseIn::create(ScaleTo::create(EFFECT_EDGE_SECONDS, 1), EFFECT_EASE_RATE),
                                              RotateBy::create(EFFECT_EDGE_SECONDS, 360)});
    const Ref<Action> vanish =
        Spawn::create({FadeOut::create(EFFECT_EDGE_SECONDS), ScaleTo::create(EFFECT_EDGE_SECONDS, 2)});
    const auto play = [&](const char* picture, int z, const Ref<Action>& hold, const Ref<Action>& end) {
        Sprite* sprite = AddSprite(*m_bar, picture, DisplayFix::Percent(m_bar, EFFECT_POINT), z);
        sprite->setScale(EFFECT_START_SCALE);
        sprite->runAction(Sequence::create({appear, hold, vanish, end, RemoveSelfAction()}));
    };
    play(PIC_RAISE_ALLIN_FLASH, 1, Blink::create(EFFECT_HOLD_SECONDS, EFFECT_BLINKS),
         CallFunc::create([this] { m_effectRuns = false; }));
    play(PIC_RAISE_ALLIN, 2, DelayTime::create(EFFECT_HOLD_SECONDS), nullptr);
}
