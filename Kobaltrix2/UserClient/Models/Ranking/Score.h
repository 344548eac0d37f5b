#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kx2
{

/// A sum of scores, held within the range of a score whatever the peer sends.
inline std::int32_t ToScore(std::int64_t sum)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

} // namespace Kx2
