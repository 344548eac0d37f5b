#pragma once

#include "Classes/Play/Component/Seats.h"
#include "Kobaltrix2/Common/Table/CardData.h"

#include <vector>

/// The cards that the server has revealed in this hand. A card that is not one of the 52 is traced and kept as "no
/// card", so that the cards after it stay in their places.
class PokerController
{
public:
    /// The frame number of a place that holds no card.
    static constexpr int NO_FRAME = 0;

    void Init();

    void SetUserCard(int slot, CardData card);
    [[nodiscard]] CardData GetUserCard(int slot) const { return m_userCards.at(slot); }
    /// Adds the next board card; a sixth is traced and skipped.
    void SetPublicCard(CardData card);
    [[nodiscard]] CardData GetPublicCard(int index) const;

    /// The number in the name of the card's picture, 1 to 52.
    [[nodiscard]] int GetUserCardFrameNum(int slot) const;
    [[nodiscard]] int GetPublicCardFrameNum(int index) const;

    [[nodiscard]] int UserCardLength() const { return HOLE_SLOT_COUNT; }
    [[nodiscard]] int PublicCardLength() const { return static_cast<int>(m_publicCards.size()); }

private:
    std::vector<CardData> m_publicCards;
    std::array<CardData, HOLE_SLOT_COUNT> m_userCards;
};
