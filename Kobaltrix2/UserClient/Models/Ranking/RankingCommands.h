#pragma once

#include <cstdint>

namespace Kx2
{

/// The game pass command in which ranking commands travel.
inline constexpr std::uint8_t RANKING_PASS_TYPE = 12;

/// To the ranking service. All but LIST carry a ranking id.
enum class RankingRequest : std::uint8_t
{
    ORDER_SCORE = 7,
    START = 11,
    ROUND_SCORE = 12,
    AWARD_DESCRIPTIONS = 14,
    CONDITION_DESCRIPTIONS = 15,
    LIST = 18,
    LIST_ENTRY = 20
};

/// From the ranking service. "+ id" is a ranking id after the record, or as the tail of the sequence.
enum class RankingCommand : std::uint8_t
{
    HAVE_RANKING = 1,            ///< HaveRankingMsg + id
    SCORE = 2,                   ///< ScoreWithDescription + id
    WIN_SCORE = 3,               ///< ScoreWithDescription + id
    TOP_PLAYERS = 4,             ///< TopPlayerInfo + id
    PLAY_MESSAGE = 5,            ///< PlayMsg + id
    RESULT = 6,                  ///< ResultInfo + id
    INFO = 7,                    ///< RankingInfo + id
    ROUND_FINISHED = 8,          ///< RankingRoundInfo + id
    ROUND_SCORE = 9,             ///< RankingRoundCurScore + id
    PLAYER_RANK = 10,            ///< PlayerRankInfo + id
    ROUND_HISTORY = 11,          ///< RoundScoreHistory + id
    RUNNING = 12,                ///< id
    CONDITION_DESCRIPTIONS = 13, ///< Sequence of ConditionDescription + id
    AWARD_DESCRIPTIONS = 14,     ///< Sequence of AwardDescription + id
    LIST_ECHO = 18,
    LIST_ENTRY_ECHO = 20,
    PLAYER_RANK_ORDER = 21,         ///< PlayerRankOrder
    SCORE_MULTIPLE = 23,            ///< RankingInfoScoreMultipleDataOnly
    RANK_ORDER_GROUP = 24,          ///< RankOrderInfoGroup
    CONDITIONS = 25,                ///< Sequence of ConditionData + id
    EXTRA_AWARDS = 26,              ///< Sequence of ExAwardData + id
    LIST = 29,                      ///< Sequence of NewRankingListInfo
    LIST_ENTRY = 30,                ///< NewRankingListInfo
    TICKET_PLAYER_SCORE = 73,       ///< TicketPlayerScore
    TICKET_SETTING = 74,            ///< TicketSetting
    TICKET_RUN_OUT = 75,            ///< id
    TICKET_BUFFER = 76,             ///< TicketBuffer
    TICKET_PLAYER_RANK = 77,        ///< TicketPlayerRank
    MONSTER_SETTING = 91,           ///< MonsterSetting
    MONSTER_LIFE = 92,              ///< MonsterLife
    MONSTER_ATTACK = 93,            ///< MonsterAttackHistory
    MONSTER_ATTACK_HISTORY = 94,    ///< Sequence of MonsterAttackHistory
    MONSTER_LOCATION = 95,          ///< MonsterLocation
    MONSTER_FINAL_ATTACK = 96,      ///< MonsterFinalAttack
    MONSTER_POINTS_TAKEN_BACK = 97, ///< MonsterAttackPoint
    MONSTER_POINTS_WON = 98,        ///< MonsterAttackPoint
    MONSTER_POINTS = 99,            ///< MonsterAttackPoint
    MONSTER_SCORE = 100,            ///< NewScoreWithDescription
    MONSTER_TOP_PLAYERS = 101,      ///< MonsterTopPlayer
    MONSTER_RESERVED = 102,
    QUALIFICATIONS = 216,  ///< QualificationsData
    VALIDATE_RESULT = 217, ///< ValidateResult
};

} // namespace Kx2
