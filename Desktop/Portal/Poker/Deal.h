#pragma once

#include "Kobaltrix2/Common/Table/CardData.h"
#include "Kobaltrix2/Common/Table/TableCodes.h"

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Portal
{

using Seat = std::uint8_t;
using HoleCards = std::array<CardData, 2>;

/// Cards fixed in advance, written as ParseCards reads them. What is left out is shuffled.
struct StackedDeck
{
    std::map<Seat, std::string> holeCards;
    std::string board;
};

/// Every card that a hand can need.
struct Deal
{
    std::array<HoleCards, SEAT_COUNT> holeCards{};
    std::array<CardData, 5> board{};
};

/// Reads cards such as "As Td 2c 9h". Throws std::invalid_argument on anything else.
[[nodiscard]] std::vector<CardData> ParseCards(const std::string& text);

[[nodiscard]] std::vector<CardData> FullDeck();

/// Throws std::invalid_argument if the stacked cards repeat or do not fit.
[[nodiscard]] Deal Shuffle(std::mt19937& random, const StackedDeck& stacked = {});

} // namespace Portal
