/*
 * Formats whole numbers for display, either grouped in threes or shortened with a unit letter.
 */
#include "KxMobile/UI/NumberFormat.h"

#include "Vaskor/Text/Sprintf.h"

#include <array>

namespace KxMobile
{
namespace
{
struct Unit
{
    std::int64_t size;
    const char* letter;
};

constexpr std::array<Unit, 3> UNITS{{{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}}};
constexpr std::int64_t LEAST_REMAINDER_SHOWN = 100;
constexpr std::size_t GROUP = 3;
} // namespace

std::string WithThousandsSeparators(std::int64_t number)
{
    return WithThousandsSeparators(std::to_string(number));
}

std::string WithThousandsSeparators(std::string number)
{
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works from the right, so the positions still to come don't shift: in 1234567 commas go in at
    // 4 and then at 1.
    for (std::size_t end = number.size(); end > firstDigit + GROUP; end -= GROUP)
        number.insert(end - GROUP, ",");
    return number;
}

std::string ShortAmount(std::int64_t amount)
{
    for (const Unit& unit : UNITS)
    {
        const auto value = static_cast<float>(amount);
        const auto size = static_cast<float>(unit.size);
        // Units run from large to small, so the first that fits wins. Negative amounts fit none
        // and are written in full. The comparison is in float, where 999,999,999 rounds up to a
        // billion and reads "1.0B".
        if (value >= size)
            return Vaskor::Sprintf("%.*f%s", amount % unit.size >= LEAST_REMAINDER_SHOWN ? 1 : 0, value / size,
                                   unit.letter);
    }
    return std::to_string(amount);
}

} // namespace KxMobile
