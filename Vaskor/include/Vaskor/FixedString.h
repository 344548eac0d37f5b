#pragma once

#include "Vaskor/Text/Utf8.h"

#include <algorithm>
#include <array>

namespace Vaskor
{

/// Text in a wire field of exactly N bytes, padded with zeros.
template <std::size_t N>
class FixedString
{
public:
    FixedString() = default;
    /// Keeps the whole characters that fit in front of a terminator.
    FixedString(std::string_view text) { std::ranges::copy(Utf8::Truncate(text, N - 1), m_bytes.begin()); }
    FixedString(const std::string& text) : FixedString(std::string_view(text)) {}
    FixedString(const char* text) : FixedString(std::string_view(text)) {}

    /// Up to the first zero, or all N bytes if the peer sent none.
    [[nodiscard]] std::string ToString() const { return {m_bytes.begin(), std::ranges::find(m_bytes, '\0')}; }

    std::array<char, N>& GetBytes() { return m_bytes; }
    [[nodiscard]] const std::array<char, N>& GetBytes() const { return m_bytes; }

    bool operator==(const FixedString&) const = default;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(m_bytes);
    }

private:
    std::array<char, N> m_bytes{};
};

} // namespace Vaskor
