/*
 * Translates between bytes and the spaced hex text that tests write and compare.
 */
#include "Tests/Support/Foundation/Bytes.h"

#include "Vaskor/Text/Lexical.h"
#include "Vaskor/Text/Sprintf.h"

namespace Testing
{

std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    std::vector<std::uint8_t> bytes;
    for (const auto& digits : Vaskor::Lexical::Split(hex, ' '))
    {
        // Doubled or outer spaces leave empty pieces, which are skipped.
        if (!digits.empty())
            bytes.push_back(Vaskor::Lexical::ParseInteger<std::uint8_t>(digits, 16).value());
    }
    return bytes;
}

std::string Hex(std::span<const std::uint8_t> bytes)
{
    std::string hex;
    // The text is empty only before the first byte, so no space leads or trails.
    for (const auto byte : bytes)
        hex += Vaskor::Sprintf(hex.empty() ? "%02X" : " %02X", byte);
    return hex;
}

} // namespace Testing
