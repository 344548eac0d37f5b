#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vaskor::Lexical
{

/// The integer that the whole text spells; none if anything else is in it, or if the number does not fit.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, int base = 10)
{
    Integer value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

/// The pieces between separators, empty ones too: always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

struct IntegerToStringConverter
{
    static std::string Apply(std::uint32_t value) { return std::to_string(value); }
};

struct StringToIntegerConverter
{
    /// Reads an unsigned decimal. On failure the value stays as it was.
    static bool Apply(unsigned& value, const std::string& text);
};

/// A version in four parts.
class Version
{
public:
    constexpr Version() = default;
    constexpr Version(std::uint16_t major, std::uint16_t minor, std::uint16_t build, std::uint16_t revision)
        : m_revision(revision), m_build(build), m_minor(minor), m_major(major)
    {
    }

    [[nodiscard]] constexpr std::uint16_t Major() const { return m_major; }
    [[nodiscard]] constexpr std::uint16_t Minor() const { return m_minor; }
    [[nodiscard]] constexpr std::uint16_t Build() const { return m_build; }
    [[nodiscard]] constexpr std::uint16_t Revision() const { return m_revision; }

    /// "major.minor.build.revision"
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Version&) const = default;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(m_revision, m_build, m_minor, m_major);
    }

private:
    std::uint16_t m_revision = 0;
    std::uint16_t m_build = 0;
    std::uint16_t m_minor = 0;
    std::uint16_t m_major = 0;
};

} // namespace Vaskor::Lexical
