#pragma once

#include "Kobaltrix2/UserClient/Models/Ranking/RankingRecords.h"

// Monster contests: all players wear one monster down, and share its award by their points.

namespace Kx2
{

enum class MonsterState : std::uint8_t
{
    NONE = 0,
    ON_STAGE = 1,
    COUNT_DOWN = 2
};

/// What the final attack does to its player's share.
enum class FinalAttackBonus : std::uint8_t
{
    NONE = 0,
    MULTIPLY = 1,
    ADD = 2
};

struct MonsterSetting
{
    std::uint32_t rankingId = 0;
    std::uint32_t monsterId = 0;
    std::uint8_t key = 0;
    std::uint32_t currentLife = 0; ///< The life taken so far, not the life left.
    std::uint32_t totalLife = 0;
    std::uint32_t totalAward = 0;
    FinalAttackBonus bonusKind = FinalAttackBonus::NONE;
    std::uint32_t bonusValue = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, monsterId, key, currentLife, totalLife, totalAward, bonusKind, bonusValue);
    }
};

struct MonsterLife
{
    std::uint32_t rankingId = 0;
    std::uint32_t monsterId = 0;
    std::uint32_t currentLife = 0; ///< The life taken so far.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, monsterId, currentLife);
    }
};

struct MonsterAttackHistory
{
    std::uint32_t rankingId = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;
    std::wstring nickname;
    std::uint32_t reserved3 = 0;
    Vaskor::DateTime time;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, reserved1, reserved2, nickname, reserved3, time);
    }
};

struct MonsterLocation
{
    std::uint32_t rankingId = 0; ///< 0 until a location has arrived.
    std::uint32_t reserved = 0;
    MonsterState state = MonsterState::NONE;
    Vaskor::DateTime time = Vaskor::DateTime::MaxValue(); ///< When the count-down ends.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, reserved, state, time);
    }
};

struct MonsterFinalAttack
{
    std::uint32_t rankingId = 0;
    std::uint32_t accountId = 0;
    std::wstring nickname;
    std::uint32_t monsterId = 0;
    std::uint32_t reserved = 0;
    std::uint32_t points = 0;
    std::wstring text;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, accountId, nickname, monsterId, reserved, points, text);
    }
};

/// The player's points against one monster.
struct MonsterAttackPoint
{
    std::uint32_t monsterId = 0;
    NewScoreWithDescription points;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(monsterId, points);
    }
};

struct MonsterTopPlayer
{
    std::uint32_t reserved = 0;
    std::uint32_t rankingId = 0;
    TopPlayerInfo players;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, rankingId, players);
    }
};

} // namespace Kx2
