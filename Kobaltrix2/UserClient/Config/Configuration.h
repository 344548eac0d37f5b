#pragma once

#include "Kobaltrix2/UserClient/Config/ConfigSection.h"

/// The portal client's tuning values. They are built in, and any thread may read them.
namespace Kx2::Configuration
{

/// Names compare without regard to case. Throws when there is no such section.
[[nodiscard]] const ConfigSection& GetSection(const std::string& name);

} // namespace Kx2::Configuration
