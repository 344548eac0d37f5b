#pragma once

#include "Vaskor/Text/Lexical.h"

namespace Kx2::ThisBuild
{

/// Its build part is the protocol version of the user's links.
[[nodiscard]] inline Vaskor::Lexical::Version SdkVersion()
{
    return {2, 0, 0, 0};
}

[[nodiscard]] inline Vaskor::Lexical::Version MinimumRequiredSdkVersion()
{
    return {1, 9, 17, 103};
}

} // namespace Kx2::ThisBuild
