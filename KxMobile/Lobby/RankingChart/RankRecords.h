#pragma once

#include "Vaskor/FixedString.h"

#include <array>
#include <cstdint>

namespace KxMobile
{

/// A name or a note. Its source may have filled it to the last byte, or cut it inside a character.
using RankText = Vaskor::FixedString<32>;

/// One row of a race's ranking.
struct RankInfo
{
    RankText name;
    std::int32_t rank = 0;
    std::int32_t score = 0;
};

/// The ranking of the portal's mahjong game, as it lies in memory. Its names are Big5.
struct MJ_MOBILE_RANK_INFO
{
    static constexpr std::size_t ROW_COUNT = 30;

    struct Role
    {
        std::int32_t role = 0;
        std::array<std::int32_t, 2> values{};
        RankText note;
    };

    RankInfo own;
    Role ownRole;
    std::array<RankInfo, ROW_COUNT> rows;
    std::array<Role, ROW_COUNT> roles;
};

static_assert(sizeof(RankInfo) == 40 && sizeof(MJ_MOBILE_RANK_INFO) == 1284 + 30 * 44);

} // namespace KxMobile
