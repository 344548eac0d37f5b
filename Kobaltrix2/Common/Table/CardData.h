#pragma once

#include <cstdint>

/// One playing card. Cards come off the wire unchecked: ask IsValid before using one as an index.
struct CardData
{
    static constexpr std::uint8_t SUIT_COUNT = 4;
    static constexpr std::uint8_t NO_CARD = 127;
    static constexpr std::uint8_t TWO = 2;
    static constexpr std::uint8_t ACE = 14;

    /// 1 clubs, 2 diamonds, 3 hearts, 4 spades, or NO_CARD.
    std::uint8_t suit = NO_CARD;
    std::uint8_t number = 0;

    [[nodiscard]] constexpr bool IsValid() const
    {
        return suit >= 1 && suit <= SUIT_COUNT && number >= TWO && number <= ACE;
    }
    bool operator==(const CardData&) const = default;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(suit, number);
    }
};

enum class HandKind : std::uint8_t
{
    HIGH_CARD = 0,
    ONE_PAIR = 1,
    TWO_PAIRS = 2,
    THREE_OF_A_KIND = 3,
    STRAIGHT = 4,
    FLUSH = 5,
    FULL_HOUSE = 6,
    FOUR_OF_A_KIND = 7,
    STRAIGHT_FLUSH = 8,
    ROYAL_FLUSH = 9,
};
