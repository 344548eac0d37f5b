#pragma once

#include "Engine/Nodes/Sprite.h"
#include "Kobaltrix2/Common/Table/CardData.h"

#include <optional>
#include <vector>

/// The label that tells the local player what the cards dealt so far make. The server alone decides who wins.
class CardKindDetector : public Engine::Node
{
public:
    CardKindDetector();

    void InitData();
    /// What is not a card is left out.
    void AddCard(CardData card);
    [[nodiscard]] HandKind ComputeCardKind();
    /// Shows the kind, with a hop if it has changed.
    void UpdateCardKind();

private:
    [[nodiscard]] Engine::Sprite& LabelOf(HandKind kind) const { return *m_labels.at(static_cast<std::size_t>(kind)); }

    std::vector<CardData> m_cards;
    std::optional<HandKind> m_shown;
    Engine::Sprite* m_background;
    std::vector<Engine::Sprite*> m_labels;
};
