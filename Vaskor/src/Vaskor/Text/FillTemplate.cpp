#include "Vaskor/Text/FillTemplate.h"

#include "Vaskor/Text/Sprintf.h"

#include <optional>

namespace Vaskor
{
namespace
{

constexpr int DEFAULT_PRECISION = 6;

struct Placeholder
{
    std::size_t length = 0; ///< In the pattern, with its '%'.
    std::size_t width = 0;
    int precision = DEFAULT_PRECISION;
};

/// Reads the placeholder at the start of a text that begins with '%'.
std::optional<Placeholder> ReadPlaceholder(std::string_view text)
{
    Placeholder placeholder;
    std::size_t at = 1;
    const auto digitAfter = [&](char mark) -> std::optional<int> {
        if (at + 1 >= text.size() || text[at] != mark || text[at + 1] < '0' || text[at + 1] > '9')
            return std::nullopt;
        at += 2;
        return text[at - 1] - '0';
    };
    placeholder.width = static_cast<std::size_t>(digitAfter('0').value_or(0));
    placeholder.precision = digitAfter('.').value_or(DEFAULT_PRECISION);
    at = text.find_first_not_of("lhz", at);
    if (at == std::string_view::npos || std::string_view("sdiuf").find(text[at]) == std::string_view::npos)
        return std::nullopt;
    placeholder.length = at + 1;
    return placeholder;
}

std::string Render(const Placeholder& placeholder, const TemplateArgument& argument)
{
    const auto* number = std::get_if<double>(&argument);
    std::string text = number ? Sprintf("%.*f", placeholder.precision, *number) : std::get<std::string>(argument);
    if (text.size() < placeholder.width)
        text.insert(text.starts_with('-') ? 1 : 0, placeholder.width - text.size(), '0');
    return text;
}

} // namespace

std::size_t CountTemplateFields(std::string_view pattern)
{
    std::size_t count = 0;
    while (!pattern.empty())
    {
        if (pattern.front() == '%' && ReadPlaceholder(pattern))
            ++count;
        pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
    return count;
}

std::string FillTemplateWith(std::string_view pattern, const std::vector<TemplateArgument>& arguments)
{
    std::string filled;
    auto argument = arguments.begin();
    while (!pattern.empty())
    {
        const auto placeholder = pattern.front() == '%' ? ReadPlaceholder(pattern) : std::nullopt;
        if (placeholder && argument != arguments.end())
        {
            filled += Render(*placeholder, *argument++);
            pattern.remove_prefix(placeholder->length);
        }
        else
        {
            filled += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return filled;
}

} // namespace Vaskor
