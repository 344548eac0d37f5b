#pragma once

#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityRecords.h"

#include <tuple>

/// One activity, with how far the player has come in it.
struct PrizeActivityCellEntry
{
    /// In the order of listing.
    enum class Rank
    {
        IN_PROGRESS,
        NOT_STARTED,
        COMPLETED
    };

    [[nodiscard]] Rank GetRank() const
    {
        if (value >= activity.target)
            return Rank::COMPLETED;
        return value > 0 ? Rank::IN_PROGRESS : Rank::NOT_STARTED;
    }

    [[nodiscard]] bool operator<(const PrizeActivityCellEntry& other) const
    {
        return std::tuple(activity.themeId, GetRank(), activity.target) <
               std::tuple(other.activity.themeId, other.GetRank(), other.activity.target);
    }

    std::uint32_t groupId = 0;
    Kx2::PrizeActivityData activity;
    std::uint32_t value = 0;
};
