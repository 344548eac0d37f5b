#pragma once

#include <array>

namespace KxMobile
{

/// The scratch card has one text for both kinds of Chinese, and one for every other language.
struct ScratchText
{
    const char* chinese;
    const char* english;

    /// In the device's language.
    [[nodiscard]] const char* Get() const;
};

extern const std::array<ScratchText, 9> SCRATCH_RULES;

} // namespace KxMobile
