#pragma once

#include "Kobaltrix2/Common/Records/ConnectParameters.h"

#include <string_view>

namespace KxMobile
{

/// Turns the code of a social login, two decimal digits of login type and 64 upper-case hexadecimal digits, into the
/// login type, a 33-byte user name and an empty password. False, changing nothing, for any other text.
[[nodiscard]] bool FromWebLoginCode(std::string_view code, Kx2::ConnectParameters& parameters);

} // namespace KxMobile
