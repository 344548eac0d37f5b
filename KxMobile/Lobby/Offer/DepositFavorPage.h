#pragma once

#include "Engine/Labels/Label.h"

#include <functional>

class MaskLayer;

namespace KxMobile
{

class LabelShadow;

/// The page of the time-limited deposit offer: what it looks like and how it moves. It starts closed.
class DepositFavorPage : public Engine::Node
{
public:
    struct Texts
    {
        std::string price;
        std::string amount;
        std::string total;
        std::string percentage;
    };

    DepositFavorPage(const std::function<void()>& onPurchase, const std::function<void()>& onClose);

    void SetTexts(const Texts& texts);
    void SetCountDown(const std::string& text);
    /// Empties every label, the title too.
    void ClearTexts();

    /// It blocks touches at once, even while it waits to appear.
    void Open(bool isDelayed);
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_isOpen; }
    [[nodiscard]] bool IsPanelVisible() const { return m_panel->isVisible(); }

private:
    void AddButton(const Engine::Ref<Engine::Node>& normal, const Engine::Ref<Engine::Node>& pressed,
                   Engine::Point fraction, const std::function<void()>& action);
    void BuildBoard();
    void BuildTimePlate();
    /// Has a node leave the chest for a place on the board.
    void Throw(Engine::Node& node, float delay, float startScale, Engine::Point fraction, float scale);
    void RunDiscountAnimate();

    MaskLayer* m_mask = nullptr;
    Engine::Sprite* m_panel = nullptr;
    Engine::Sprite* m_board = nullptr;
    Engine::Sprite* m_badge = nullptr;
    std::vector<Engine::Sprite*> m_coins;

    Engine::Label* m_price = nullptr;
    Engine::Label* m_amount = nullptr;
    Engine::Label* m_countDown = nullptr;
    LabelShadow* m_title = nullptr;
    LabelShadow* m_percentage = nullptr;
    LabelShadow* m_total = nullptr;
    bool m_isOpen = false;
};

} // namespace KxMobile
