#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine
{

/// The number that the whole text spells, whatever the locale; nothing when it spells none that fits the type.
template <typename T>
[[nodiscard]] std::optional<T> parseNumber(std::string_view text)
{
    T value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace Engine
