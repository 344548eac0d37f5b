#pragma once

#include <cstdint>
#include <string>

namespace KxMobile
{

/// 1234567 reads "1,234,567", and -123 "-123".
[[nodiscard]] std::string WithThousandsSeparators(std::int64_t number);
/// The same for a number that is already written out, perhaps with leading zeros.
[[nodiscard]] std::string WithThousandsSeparators(std::string number);

/// An amount in thousands, millions or billions: "950", "2.5K", "3M", "1.2B". There is one decimal when at least 100
/// is left over, so 2050 reads "2K".
[[nodiscard]] std::string ShortAmount(std::int64_t amount);

} // namespace KxMobile
