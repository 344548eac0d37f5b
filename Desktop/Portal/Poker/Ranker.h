#pragma once

#include "Kobaltrix2/Common/Table/CardData.h"

#include <array>
#include <span>

namespace Portal
{

struct HandValue
{
    /// The stronger hand has the higher number; hands that tie have the same.
    std::uint32_t strength = 0;
    HandKind kind = HandKind::HIGH_CARD;
    /// The cards that make the hand, the most telling first.
    std::array<CardData, 5> best{};
};

/// The best five of five to seven different cards.
[[nodiscard]] HandValue Rank(std::span<const CardData> cards);

} // namespace Portal
