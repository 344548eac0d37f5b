#pragma once

#include <string>
#include <string_view>

namespace Vaskor
{

/// Text as one value of a URL's query or one segment of its path: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

/// For a value in the query of an address that is itself a value in a query.
inline std::string PercentEncodeTwice(std::string_view text)
{
    return PercentEncode(PercentEncode(text));
}

/// Undoes PercentEncode. A '%' that begins no escape stays as it is.
std::string PercentDecode(std::string_view text);

/// Any name, even a whole URL, as one file name that cannot leave its folder. Plain names such as "icon_1.png" stay
/// as they are; different names give different files; the extension survives. Apply it once only.
std::string ToPathComponent(std::string_view name);

/// Two upper-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace Vaskor
