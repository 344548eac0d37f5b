#pragma once

#include "Kobaltrix2/Common/Prize/PrizeCode.h"

namespace Kx2
{

/// One product of a store. Texts are UTF-8.
struct ProductInfo
{
    PrizeKind kind = PrizeKind::NONE;
    std::uint32_t number = 0;
    std::string name;
    std::string shortName;
    std::string description;
    float amount = 0;       ///< The price.
    std::int32_t point = 0; ///< How much of the goods it buys.
    std::string currencyId;
};

} // namespace Kx2
