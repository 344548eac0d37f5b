/*
 * Lays out the ticket contest's records as plain groups of numbers, each handed to an archive
 * through its Fields template. The records that stand alone begin with the id of their contest.
 */
#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingRecords.h"

// Ticket contests have no view; their records are only checked.

namespace Kx2
{

struct TicketPlayerScore
{
    std::uint32_t rankingId = 0;
    // The array type comes in through RankingRecords.h.
    std::array<std::uint32_t, 6> values{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, values);
    }
};

// Has no ranking id, because it travels inside a TicketSetting, which carries one.
struct BonusPrize
{
    std::array<std::uint32_t, 3> values{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(values);
    }
};

struct TicketSetting
{
    std::uint32_t rankingId = 0;
    std::array<std::uint32_t, 3> values{};
    std::vector<BonusPrize> prizes;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, values, prizes);
    }
};

struct TicketBuffer
{
    std::uint32_t rankingId = 0;
    std::uint32_t value = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, value);
    }
};

struct TicketPlayerRank
{
    std::uint32_t rankingId = 0;
    std::array<std::uint32_t, 2> values{};
    std::vector<RankInfo> ranks;

    template <class Archive>
    void Fields(Archive& archive)
    {
        // The id stays first, as in the other ticket records.
        archive(rankingId, values, ranks);
    }
};

} // namespace Kx2
