#pragma once

#include "Classes/Play/Component/Betting/AmountRange.h"
#include "Engine/Input/TouchDelegate.h"
#include "Engine/Labels/Label.h"

#include <optional>

class HoldButton;

/// What the player may bet in one turn.
struct TurnLimits
{
    /// The mask of allowed actions.
    std::uint8_t allowed = 0;
    /// The bet to match and the smallest raise, as totals for the hand.
    std::uint32_t standard = 0;
    std::uint32_t raiseStandard = 0;
    /// The most that can be added.
    std::uint32_t allInBound = 0;
};

/// The upright slider on which a raise is chosen. While it is visible it takes every touch that no button does.
class RaiseScroller : public Engine::Node, public Engine::TouchDelegate
{
public:
    RaiseScroller();

    /// Selects the lowest amount, and returns it.
    std::uint32_t SetRaiseRange(const TurnLimits& limits, std::uint32_t ownBet, std::uint32_t bigBlind);
    /// The chips to add.
    [[nodiscard]] std::uint32_t GetAmount() const { return m_amount; }

    void SetScrollbarByPercent(float fraction, bool moveKnob);
    /// Moves only the knob.
    void SetScrollbarByMoney(std::uint32_t amount);
    void OnBtnPlusMoneyClick() { Step(m_step); }
    void OnBtnMinusMoneyClick() { Step(-std::int64_t{m_step}); }
    void SetRaiseMoney();
    /// Puts the knob where the bar is tapped.
    void DetectTouchedScrollbar(Engine::Point world);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override { onTouchEnded(touch); }

private:
    [[nodiscard]] Engine::Point KnobPlace(float fraction) const;
    /// False when the slider is there already.
    bool SetFraction(float fraction, bool moveKnob);
    void Step(std::int64_t by);
    void PlayAllinEffect();

    AmountRange m_range;
    std::uint32_t m_amount = 0;
    std::uint32_t m_step = 0;
    float m_fraction = 0;
    bool m_touching = false;
    bool m_dragging = false;
    bool m_effectRuns = false;

    Engine::Sprite* m_bar;
    Engine::Sprite* m_knob = nullptr;
    Engine::Label* m_label = nullptr;
    HoldButton* m_plus = nullptr;
    HoldButton* m_minus = nullptr;
};
