#include "Vaskor/Text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Vaskor::Utf8
{
namespace
{

constexpr unsigned CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MARK = 0x80;
constexpr unsigned CONTINUATION_MASK = 0x3F;
constexpr std::size_t MAX_SEQUENCE = 4;
/// By length of sequence: the least character that needs it, and the marks of its first byte.
constexpr std::array<char32_t, MAX_SEQUENCE + 1> LEAST_CHARACTER = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, MAX_SEQUENCE + 1> LEAD_MARK = {0, 0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t TakeFirst(std::string_view& text)
{
    const auto lead = static_cast<std::uint8_t>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > MAX_SEQUENCE || length - 1 > text.size())
        return REPLACEMENT;

    char32_t code = lead & ~LEAD_MARK[length];
    for (const char c : text.substr(0, length - 1))
    {
        const auto byte = static_cast<std::uint8_t>(c);
        if ((byte & ~CONTINUATION_MASK) != CONTINUATION_MARK)
            return REPLACEMENT;
        code = code << CONTINUATION_BITS | (byte & CONTINUATION_MASK);
    }
    if (code < LEAST_CHARACTER[length] || !IsCharacter(code))
        return REPLACEMENT;
    text.remove_prefix(length - 1);
    return code;
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
    {
        const char32_t code = IsCharacter(character) ? character : REPLACEMENT;
        std::size_t length = MAX_SEQUENCE;
        while (code < LEAST_CHARACTER[length])
            --length;
        text += static_cast<char>(LEAD_MARK[length] | code >> (length - 1) * CONTINUATION_BITS);
        for (std::size_t left = length - 1; left > 0; --left)
            text += static_cast<char>(CONTINUATION_MARK | (code >> (left - 1) * CONTINUATION_BITS & CONTINUATION_MASK));
    }
    return text;
}

std::size_t Length(std::string_view text)
{
    std::size_t length = 0;
    for (; !text.empty(); ++length)
        TakeFirst(text);
    return length;
}

std::string Left(std::string_view text, std::size_t characters)
{
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters)
        TakeFirst(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string Truncate(std::string_view text, std::size_t maxBytes)
{
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty();)
    {
        TakeFirst(rest);
        if (text.size() - rest.size() > maxBytes)
            break;
        kept = text.size() - rest.size();
    }
    return std::string(text.substr(0, kept));
}

} // namespace Vaskor::Utf8
