#pragma once

#include <cstdint>
#include <string>

namespace Portal
{

/// From the system's entropy, never from the portal's seed.
[[nodiscard]] std::uint32_t SecretNumber(std::uint32_t lowest, std::uint32_t highest);
/// Upper-case hexadecimal digits.
[[nodiscard]] std::string SecretDigits(std::size_t count);

} // namespace Portal
