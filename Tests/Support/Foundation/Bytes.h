#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Testing
{

/// The bytes that a text such as "0A 00 FF" spells.
std::vector<std::uint8_t> FromHex(std::string_view hex);

/// Bytes as "0A 00 FF".
std::string Hex(std::span<const std::uint8_t> bytes);

} // namespace Testing
