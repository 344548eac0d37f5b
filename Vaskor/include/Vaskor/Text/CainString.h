#pragma once

#include <cctype>
#include <string>

namespace Vaskor
{

/// Characters that compare without regard to case.
struct CainCharTraits : std::char_traits<char>
{
    static bool eq(char a, char b) { return Upper(a) == Upper(b); }
    static bool lt(char a, char b) { return Upper(a) < Upper(b); }

    static int compare(const char* a, const char* b, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            if (!eq(a[i], b[i]))
                return Upper(a[i]) - Upper(b[i]);
        }
        return 0;
    }

    static const char* find(const char* text, std::size_t count, char wanted)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            if (eq(text[i], wanted))
                return text + i;
        }
        return nullptr;
    }

private:
    static int Upper(char c) { return std::toupper(static_cast<unsigned char>(c)); }
};

using CainString = std::basic_string<char, CainCharTraits>;

} // namespace Vaskor
