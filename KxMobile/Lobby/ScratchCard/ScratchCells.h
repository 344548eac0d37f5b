#pragma once

#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"

#include <array>

namespace KxMobile
{

struct ScratchCell
{
    std::int64_t value = 0;
    bool isCash = false;

    bool operator==(const ScratchCell&) const = default;
};

using ScratchCells = std::array<ScratchCell, 6>;

/// What lies under the cover: the prize in three random cells, and decoys that never make three of a kind.
/// The prize's amount must be positive.
[[nodiscard]] ScratchCells DealScratchCells(const Kx2::ScratchCardPrize& prize);

} // namespace KxMobile
