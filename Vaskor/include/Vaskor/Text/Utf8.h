#pragma once

#include <string>
#include <string_view>

/// UTF-8 by characters. Nothing here throws: a byte that begins no valid character counts as one REPLACEMENT.
namespace Vaskor::Utf8
{

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The number of characters.
std::size_t Length(std::string_view text);

/// The first characters of a text.
std::string Left(std::string_view text, std::size_t characters);

/// As much of a text as fits in a number of bytes without cutting a character.
std::string Truncate(std::string_view text, std::size_t maxBytes);

} // namespace Vaskor::Utf8
