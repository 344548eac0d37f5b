#pragma once

#include <cstdint>

/// How many chips of each colour picture an amount. They are worth 1, 2, 5 and 10 small blinds.
struct ChipStack
{
    std::uint32_t blue = 0;
    std::uint32_t green = 0;
    std::uint32_t red = 0;
    std::uint32_t black = 0;

    /// At most `cap` blacks and `cap` blues are used, so that a large amount makes few sprites. With a small blind of
    /// 0 the chips have no worth, and one blue stands for any amount.
    [[nodiscard]] static ChipStack Of(std::uint32_t amount, std::uint32_t smallBlind, std::uint32_t cap);

    [[nodiscard]] std::uint32_t Count() const { return blue + green + red + black; }
    bool operator==(const ChipStack&) const = default;
};
