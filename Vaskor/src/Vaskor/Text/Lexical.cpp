#include "Vaskor/Text/Lexical.h"

#include "Vaskor/Text/Sprintf.h"

namespace Vaskor::Lexical
{

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char c : text)
    {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

bool StringToIntegerConverter::Apply(unsigned& value, const std::string& text)
{
    const auto parsed = ParseInteger<unsigned>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

std::string Version::ToString() const
{
    return Sprintf("%u.%u.%u.%u", m_major, m_minor, m_build, m_revision);
}

} // namespace Vaskor::Lexical
