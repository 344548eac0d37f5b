#pragma once

#include "Vaskor/Text/TextEncoding.h"

#include <string>
#include <type_traits>

namespace Vaskor
{
namespace Detail
{

std::string SprintfImpl(const char* format, ...);
std::wstring SwprintfImpl(const wchar_t* format, ...);

/// The argument as a number, a pointer or an object with c_str, which lives to the end of the formatting call.
template <class T>
decltype(auto) ToPrintable(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else if constexpr (std::is_same_v<T, std::wstring>)
        return NarrowString(value);
    else if constexpr (std::is_same_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return (value);
}

template <class T>
auto ToVararg(const T& value)
{
    if constexpr (requires { value.c_str(); })
        return value.c_str();
    else
    {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "This type cannot be formatted");
        return value;
    }
}

} // namespace Detail

/// printf into a string of at most 4,031 bytes. "%s" also takes strings, wide strings (as UTF-8) and whatever has a
/// ToString; enumerations pass as their numbers. Any thread may call.
/// The format must be our own text: one from outside goes through FillTemplate.
template <class... Args>
std::string Sprintf(const char* format, const Args&... args)
{
    return Detail::SprintfImpl(format, Detail::ToVararg(Detail::ToPrintable(args))...);
}

/// The wide twin. "%ls" takes a wide string.
template <class... Args>
std::wstring Sprintf(const wchar_t* format, const Args&... args)
{
    return Detail::SwprintfImpl(format, Detail::ToVararg(args)...);
}

} // namespace Vaskor
