/*
 * Fills the six cells of a card so that only the prize appears three times. The prize goes into
 * three random cells, then one decoy fills two cells and a different one the last. For a rare
 * prize of 500, tenths of 3 and 20 give 150 twice and 1000 once.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchCells.h"

#include "Vaskor/Random.h"

namespace KxMobile
{

namespace
{

constexpr int PRIZE_CELLS = 3;
constexpr int PAIRED_DECOYS = 2;

/// A decoy is so many tenths of the prize.
constexpr std::array<std::int64_t, 10> RARE_TENTHS{1, 2, 3, 4, 6, 8, 20, 40, 60, 80};
constexpr std::array<std::int64_t, 10> COMMON_TENTHS{1, 4, 8, 20, 60, 100, 400, 8000, 10000, 20000};

template <class Array>
auto& PickFrom(Array& items)
{
    return items[Vaskor::GenRandomUint(0, static_cast<unsigned>(items.size() - 1))];
}

std::int64_t DrawDecoy(const Kx2::ScratchCardPrize& prize)
{
    // Multiplied first, since 3 / 10 alone would be cut to 0. Neither table holds 10, so a decoy
    // cannot equal the prize.
    return prize.amount * PickFrom(prize.isRare ? RARE_TENTHS : COMMON_TENTHS) / 10;
}

} // namespace

ScratchCells DealScratchCells(const Kx2::ScratchCardPrize& prize)
{
    ScratchCells cells;
    for (int placed = 0; placed < PRIZE_CELLS;)
    {
        // A value of 0 marks a free cell; a taken one is drawn again.
        if (ScratchCell& cell = PickFrom(cells); cell.value == 0)
        {
            cell = {prize.amount, !prize.code.IsMoney()};
            ++placed;
        }
    }

    const std::int64_t paired = DrawDecoy(prize);
    std::int64_t single = paired;
    while (single == paired || single == prize.amount)
        single = DrawDecoy(prize);

    int decoys = 0;
    for (ScratchCell& cell : cells)
    {
        if (cell.value == 0)
            cell = {decoys++ < PAIRED_DECOYS ? paired : single, Vaskor::GenRandomUint(0, 1) == 1};
    }
    return cells;
}

} // namespace KxMobile
