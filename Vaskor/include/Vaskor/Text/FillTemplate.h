#pragma once

#include "Vaskor/Text/TextEncoding.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Vaskor
{

using TemplateArgument = std::variant<std::string, double>;

/// FillTemplate, for arguments gathered at run time.
std::string FillTemplateWith(std::string_view pattern, const std::vector<TemplateArgument>& arguments);

/// How many arguments FillTemplate would take for the pattern.
std::size_t CountTemplateFields(std::string_view pattern);

namespace Detail
{
template <class T>
TemplateArgument ToTemplateArgument(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_convertible_v<T, std::wstring_view>)
        return NarrowString(value);
    else
        return std::string(value);
}
} // namespace Detail

/// Fills a printf-like pattern that comes from outside (a download, a setting, a string table), which can do no harm.
///
/// Each of %s %d %i %u %f, with an optional zero-padded width (%02d), precision (%.2f) or length (%lld), takes the
/// next argument, whatever its type; %% gives %. Everything else stays as it is: URL escapes such as %20 and %3d, and
/// placeholders with no argument left. Arguments are not escaped: PercentEncode those that go into a URL.
template <class... Args>
std::string FillTemplate(std::string_view pattern, const Args&... args)
{
    return FillTemplateWith(pattern, {Detail::ToTemplateArgument(args)...});
}

} // namespace Vaskor
