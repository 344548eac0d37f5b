#pragma once

#include "Kobaltrix2/Common/Table/TableCodes.h"

#include <array>
#include <cstdint>

// The table's components know only display seats: 0 to 6, clockwise from the top right, turned so that the local
// player sits bottom centre. The stage converts every seat it reads, so a seat that reaches a component is in range.

inline constexpr int LOCAL_SEAT = 3;

template <class T>
using PerSeat = std::array<T, SEAT_COUNT>;

using SeatStates = PerSeat<SeatState>;
using SeatChips = PerSeat<std::uint32_t>;

/// A seat's first hole card lies in the slot of the seat's number, its second in the slot seven further on.
inline constexpr int HOLE_SLOT_COUNT = 2 * SEAT_COUNT;
inline constexpr int BOARD_CARD_COUNT = 5;

[[nodiscard]] constexpr std::array<int, 2> HoleSlotsOf(int seat)
{
    return {seat, seat + SEAT_COUNT};
}

[[nodiscard]] constexpr int SeatOfSlot(int slot)
{
    return slot % SEAT_COUNT;
}

[[nodiscard]] constexpr bool IsFirstCard(int slot)
{
    return slot < SEAT_COUNT;
}
