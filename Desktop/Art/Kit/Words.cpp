/*
 * Fills a number into a printf pattern, measuring the text first so that it fits.
 */
#include "Kit/Words.h"

#include <cstdio>

namespace Art
{
std::string Numbered(const char* pattern, int number)
{
    std::string name(static_cast<size_t>(std::snprintf(nullptr, 0, pattern, number)), '\0');
    std::snprintf(name.data(), name.size() + 1, pattern, number);
    return name;
}
} // namespace Art
