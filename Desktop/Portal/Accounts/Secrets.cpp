/*
 * Draws random numbers from a std::random_device that each thread has for itself, and builds
 * strings of hexadecimal digits with one draw for each digit.
 */
#include "Desktop/Portal/Accounts/Secrets.h"

#include <random>

namespace Portal
{
namespace
{
constexpr std::string_view DIGITS = "0123456789ABCDEF";
}

std::uint32_t SecretNumber(std::uint32_t lowest, std::uint32_t highest)
{
    thread_local std::random_device entropy;
    return std::uniform_int_distribution(lowest, highest)(entropy);
}

std::string SecretDigits(std::size_t count)
{
    std::string digits;
    while (digits.size() < count)
    {
        // Both bounds are inclusive, hence the minus one.
        digits += DIGITS[SecretNumber(0, DIGITS.size() - 1)];
    }
    return digits;
}

} // namespace Portal
