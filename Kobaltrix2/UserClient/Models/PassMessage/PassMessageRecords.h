#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"

// Contests as the lobby sees them. Fields named `reserved` are carried as received.

namespace Kx2
{

/// Requests and their answers share a number. Requests 2 to 6 carry a ranking id, and answers 3 to 6 end with it.
enum class PassMessageCommand : std::uint8_t
{
    CONTEST_LIST = 1,           ///< Sequence of PreRankingInfo
    RANKING_DETAILS = 2,        ///< RankingInfoWithRankingId
    AWARD_DESCRIPTIONS = 3,     ///< Sequence of AwardDescription
    CONDITION_DESCRIPTIONS = 4, ///< Sequence of ConditionDescription
    EXTRA_AWARDS = 5,           ///< Sequence of ExAwardData
    CONDITIONS = 6,             ///< Sequence of ConditionData
    MONSTER_POINTS = 14,        ///< MonsterAttackPoint
    THEME_STATISTICS = 21,      ///< ThemeStatNotify
    MONSTER_SETTING = 31,       ///< MonsterSetting
    MONSTER_LIFE = 32,          ///< MonsterLife
    MONSTER_LOCATION = 33,      ///< MonsterLocation
    MONSTER_FINAL_ATTACK = 34,  ///< MonsterFinalAttack
    MONSTER_ATTACK_ORDER = 35,  ///< MonsterAttackOrder
};

/// One contest of the lobby's list.
struct PreRankingInfo
{
    std::uint32_t themeId = 0xFFFFFFFF;
    std::string themeName;
    std::uint32_t rankingId = 0;
    bool isContest = false;
    std::string reservedText;
    std::string linkKey; ///< Names the contest's page on the portal's web site.
    std::vector<ExAwardData> exAwards;
    RankingInfo info;
    Vaskor::DateTime referenceTime = Vaskor::DateTime::MaxValue(); ///< The service's time when it sent the record.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(themeId, themeName, rankingId, isContest, reservedText, linkKey, exAwards, info, referenceTime);
    }
};

struct RankingInfoWithRankingId
{
    std::uint32_t rankingId = 0;
    PlayerRankInfo playerRank;
    TopPlayerInfo topPlayers;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, playerRank, topPlayers);
    }
};

struct ThemeStatNotify
{
    std::uint32_t themeId = 0;
    std::uint8_t state = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(themeId, state);
    }
};

struct MonsterAttackOrder
{
    std::uint32_t rankingId = 0;
    std::uint32_t reserved = 0;
    std::vector<RankInfo> ranks;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, reserved, ranks);
    }
};

} // namespace Kx2
