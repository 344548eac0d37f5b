/*
 * Plain value records for the chest's state and the outcome of opening it; each Fields fixes the
 * order in which an archive visits the members.
 */
#pragma once

#include "Kobaltrix2/Common/Table/TableCodes.h"

#include <string>

// The table's timed chest.

struct ChestEntry
{
    ChestState state = ChestState::NONE;
    std::uint32_t secondsLeft = 0;
    std::uint32_t reserved = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(state, secondsLeft, reserved);
    }
};

struct PlayerChestInfo
{
    // Both entries pass through the archive whatever the selector says.
    ChestEntry first;
    ChestEntry second;
    /// 1 when the second entry applies; any other value means the first.
    std::uint8_t selector = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(first, second, selector);
    }
};

struct OpenChestInfo
{
    // A default record already reads as opened, so a failure must set this explicitly.
    OpenChestResult result = OpenChestResult::OPENED;
    ChestPrizeKind prizeKind = ChestPrizeKind::COINS;
    std::uint32_t amount = 0;
    std::uint32_t reserved = 0;
    std::wstring prizeName;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, prizeKind, amount, reserved, prizeName);
    }
};
