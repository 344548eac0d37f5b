#include "Vaskor/Text/Escape.h"

#include "Vaskor/Text/Sprintf.h"

#include <charconv>
#include <cstdint>

namespace Vaskor
{
namespace
{

// File systems allow 255 bytes; the rest is left for a writer's temporary suffix.
constexpr std::size_t MAX_FILE_NAME = 200;
constexpr std::size_t KEPT_AT_EACH_END = 80;
constexpr int HEXADECIMAL = 16;

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// 64-bit FNV-1a, which unlike std::hash is the same in every build.
unsigned long long StableHash(std::string_view text)
{
    constexpr unsigned long long OFFSET_BASIS = 0xCBF29CE484222325;
    constexpr unsigned long long PRIME = 0x100000001B3;
    unsigned long long hash = OFFSET_BASIS;
    for (const char c : text)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * PRIME;
    return hash;
}

} // namespace

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text)
    {
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += '%' + ToHex({&c, 1});
    }
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char* digits = text.data() + i + 1;
        std::uint8_t byte = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, HEXADECIMAL).ptr == digits + 2)
        {
            decoded += static_cast<char>(byte);
            i += 2;
        }
        else
            decoded += text[i];
    }
    return decoded;
}

std::string ToPathComponent(std::string_view name)
{
    if (name.empty())
        return "%";
    std::string component = PercentEncode(name);
    if (component.front() == '.')
        component.replace(0, 1, "%2E");
    if (component.size() > MAX_FILE_NAME)
        component.replace(KEPT_AT_EACH_END, component.size() - 2 * KEPT_AT_EACH_END,
                          Sprintf("+%016llX+", StableHash(name)));
    return component;
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes)
    {
        const auto byte = static_cast<std::uint8_t>(c);
        hex += DIGITS[byte / HEXADECIMAL];
        hex += DIGITS[byte % HEXADECIMAL];
    }
    return hex;
}

} // namespace Vaskor
