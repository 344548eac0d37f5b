#pragma once

#include <algorithm>
#include <cstdint>

/// The amounts that a slider offers. Every result lies within the range, however large the amounts are.
struct AmountRange
{
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;

    [[nodiscard]] std::uint32_t Span() const { return highest > lowest ? highest - lowest : 0; }

    [[nodiscard]] std::uint32_t At(double fraction) const
    {
        return lowest + static_cast<std::uint32_t>(std::clamp(fraction, 0.0, 1.0) * Span());
    }

    /// A range of one amount is all top.
    [[nodiscard]] float FractionOf(std::uint32_t amount) const
    {
        return Span() == 0 ? 1 : static_cast<float>(static_cast<double>(amount - lowest) / Span());
    }

    [[nodiscard]] std::uint32_t Moved(std::uint32_t amount, std::int64_t by) const
    {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(amount + by, lowest, lowest + Span()));
    }
};
