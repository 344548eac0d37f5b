#pragma once

#include "Classes/Play/Component/Betting/AmountRange.h"
#include "Engine/Input/TouchDelegate.h"
#include "Engine/Labels/CharMapLabel.h"
#include "Engine/Labels/Label.h"

class HoldButton;

/// The stage that an exchange window answers to. The window closes itself after either call.
class ExchangeCallbacks
{
public:
    virtual ~ExchangeCallbacks() = default;
    virtual void OnExchangeConfirmed(std::uint32_t money) = 0;
    virtual void OnExchangeCancelled(std::uint32_t money) = 0;
};

/// The modal window in which the player chooses how much money to turn into chips. It starts closed.
class ExchangeInterface : public Engine::Node, public Engine::TouchDelegate
{
public:
    /// The owner must outlive this.
    explicit ExchangeInterface(ExchangeCallbacks& owner);

    /// `rate` is chips for one unit of money; the small blind sets the step of the plus and minus buttons.
    void SetExchangeRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum, std::uint32_t userMoney,
                         std::uint32_t smallBlind);
    /// The nearest amount that the range allows and the player has; all the player's money if that is below the range.
    [[nodiscard]] std::uint32_t ComputeAllocatedMoney(std::uint32_t amount) const;

    void OpenExchangeWnd();
    void CloseExchangeWnd();
    [[nodiscard]] bool IsOpen() const { return isVisible(); }

    void SetExchangeMoney(std::uint32_t amount);
    [[nodiscard]] std::uint32_t GetExchangeMoney() const { return m_chosen; }
    void SetScrollbarByPercent(float fraction, bool moveKnob);
    /// Moves only the knob.
    void SetScrollbarByMoney(std::uint32_t amount);
    void OnBtnPlusMoneyClick() { Step(m_step); }
    void OnBtnMinusMoneyClick() { Step(-std::int64_t{m_step}); }
    void SetExchangeMoneyLabel();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void GraphicBinding();
    void CreateSlider();
    void CreateLabels();
    void CreateButtons();
    [[nodiscard]] Engine::Point At(Engine::Point fraction) const;
    [[nodiscard]] std::string ChipsFor(std::uint32_t money) const;
    void MoveKnob(float fraction);
    void Step(std::int64_t by);

    ExchangeCallbacks& m_owner;
    std::uint32_t m_rate = 0;
    AmountRange m_range;
    std::uint32_t m_userMoney = 0;
    std::uint32_t m_step = 1;
    std::uint32_t m_chosen = 0;
    bool m_touching = false;
    bool m_dragging = false;

    Engine::Sprite* m_background = nullptr;
    /// The bar, the knob, their buttons and the labels of their ends.
    Engine::Node* m_slider = nullptr;
    Engine::Sprite* m_knob = nullptr;
    Engine::Point m_knobLeft;
    Engine::Point m_knobRight;
    HoldButton* m_plus = nullptr;
    HoldButton* m_minus = nullptr;
    Engine::Sprite* m_singleAmount = nullptr;
    Engine::Node* m_confirm = nullptr;
    Engine::Label* m_minimumLabel = nullptr;
    Engine::Label* m_maximumLabel = nullptr;
    Engine::Label* m_rateLabel = nullptr;
    Engine::Label* m_chipWordLabel = nullptr;
    Engine::CharMapLabel* m_chosenLabel = nullptr;
};
