/*
 * Checks the whole code before writing to the parameters, then unpacks its hexadecimal pairs into
 * the user name.
 */
#include "KxMobile/Common/Hub/WebLoginCode.h"

#include "Vaskor/Text/Lexical.h"

namespace KxMobile
{
namespace
{

constexpr std::size_t TYPE_DIGITS = 2;
constexpr std::size_t CODE_LENGTH = 66;
constexpr int HEXADECIMAL = 16;

} // namespace

bool FromWebLoginCode(std::string_view code, Kx2::ConnectParameters& parameters)
{
    using Vaskor::Lexical::ParseInteger;

    const auto type = ParseInteger<std::uint32_t>(code.substr(0, TYPE_DIGITS));
    if (!type || code.size() != CODE_LENGTH || code.find_first_not_of("0123456789ABCDEF") != std::string_view::npos)
        return false;

    parameters.loginType = *type;
    parameters.password.clear();
    parameters.userName.clear();
    // The checks above guarantee 32 full pairs of valid digits, so value() has a number to give:
    // "41" becomes 'A'.
    for (std::size_t at = TYPE_DIGITS; at < CODE_LENGTH; at += 2)
        parameters.userName += static_cast<char>(ParseInteger<std::uint8_t>(code.substr(at, 2), HEXADECIMAL).value());
    // This null counts in the string's size: 32 + 1 = 33.
    parameters.userName += '\0';
    return true;
}

} // namespace KxMobile
