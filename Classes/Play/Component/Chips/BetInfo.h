#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Nodes/Layer.h"

/// The amount beside a stack of chips, centred on this node's position.
class BetInfo : public Engine::Layer
{
public:
    BetInfo();

    /// A bet is shortened ("2.5K") and has a background; winnings are larger and written out ("+2,500").
    void UpdateBetMoney(std::uint32_t amount, bool won);
    void SetBetColor(Engine::Color3 color) { m_label->setColor(color); }
    /// How wide the amount is written, in points.
    [[nodiscard]] float GetTextWidth() const { return m_label->getContentSize().width * m_label->getScale(); }

private:
    Engine::Sprite* m_background;
    Engine::Label* m_label;
};
