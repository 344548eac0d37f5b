/*
 * Defines the records that contest commands carry and the models keep. A record that travels has a
 * Fields template, which hands its members to an archive in a fixed order, so both ends must agree
 * on that order and on the member types. RankingRouter reads a record from a command and then
 * passes it to a handler, stores it in a model, or uses only its contest id. Records with a
 * rankingId name their contest themselves; for others the router may read an id that follows the
 * record. Defaults describe a contest about which nothing has been received yet.
 */
#pragma once

#include "Vaskor/DateTime.h"

#include <array>
#include <vector>

// What every kind of contest tells. Fields named `reserved` are carried as received.

namespace Kx2
{

// Selects the model class in MakeModel. The values pass through the archive, so renumbering them
// would change the meaning of received records.
enum class RankingType : std::uint8_t
{
    NONE = 0,
    ACCUMULATION = 1,
    ROUND = 2,
    TICKET = 3,
    MONSTER = 4
};

/// Which of the player's recharge levels raises the score.
enum class ConsumeScoreKind : std::uint8_t
{
    NONE = 0,
    FIRST_LEVEL = 1,
    SECOND_LEVEL = 2
};

/// The prize of a band of ranks.
struct ExAwardData
{
    std::uint32_t rankFrom = 0;
    std::uint32_t rankTo = 0;
    std::string prizeCode;
    std::wstring description;
    std::uint32_t count = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        // The order of this call, not of the declarations, is the order in the archive. Adding,
        // removing or swapping a member here shifts what is read after it.
        archive(rankFrom, rankTo, prizeCode, description, count);
    }
};

/// One contest of a room.
struct NewRankingListInfo
{
    std::uint32_t orderId = 0; ///< The position that a view asks for.
    std::wstring name;
    // The key of the contest's model. Several entries may share an orderId, so GetRankingId has to
    // choose between them.
    std::uint32_t rankingId = 0;
    std::vector<ExAwardData> exAwards;
    // GetRankingId skips entries for which this is false.
    bool isActive = false;
    std::wstring text1;
    std::wstring text2;
    RankingType type = RankingType::NONE;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(orderId, name, rankingId, exAwards, isActive, text1, text2, type);
    }
};

/// A period in which scores count several times.
struct ScoreMultipleData
{
    std::uint32_t multiple = 1;
    // Until a period is received it starts at the greatest date, so every earlier time lies before
    // it.
    Vaskor::DateTime from = Vaskor::DateTime::MaxValue();
    Vaskor::DateTime to = Vaskor::DateTime::MaxValue();

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(multiple, from, to);
    }
};

// Part of RankingInfo, so it is replaced whenever a new info is stored.
struct ConsumeScoreSetting
{
    ConsumeScoreKind kind = ConsumeScoreKind::NONE;
    std::array<std::uint32_t, 4> percents = {100, 100, 100, 100}; ///< For recharge levels 2 to 5.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(kind, percents);
    }
};

// An INFO command replaces the whole record, including the nested score multiple, which a
// SCORE_MULTIPLE command can also change alone.
struct RankingInfo
{
    RankingType type = RankingType::NONE;
    std::wstring name;
    // Orders contests: the earliest begin wins in GetDefaultRankingModel and GetRankingId. At
    // MaxValue a contest loses to any dated one.
    Vaskor::DateTime begin = Vaskor::DateTime::MaxValue();
    Vaskor::DateTime end = Vaskor::DateTime::MaxValue();
    ScoreMultipleData scoreMultiple;
    ConsumeScoreSetting consumeScore;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(type, name, begin, end, scoreMultiple, consumeScore);
    }
};

struct PlayerInfo
{
    std::uint32_t accountId = 0;
    std::wstring nickname;
    std::uint32_t score = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(accountId, nickname, score);
    }
};

using TopPlayerInfo = std::array<PlayerInfo, 3>;

struct PlayerRankInfo
{
    // Has exactly three elements, so its size does not tell how many players there are.
    TopPlayerInfo players;
    std::uint32_t rank = 0;
    std::uint32_t reserved = 0;
    std::uint32_t scoreBefore = 0; ///< Of the player one rank ahead.
    std::wstring text;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(players, rank, reserved, scoreBefore, text);
    }
};

// Holds no contest id. The router reads one from the command after these fields and passes both to
// OnHaveRanking.
struct HaveRankingMsg
{
    std::wstring name;
    std::wstring beginMessage;
    std::string webLink;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(name, beginMessage, webLink);
    }
};

struct ScoreWithDescription
{
    std::uint32_t reserved = 0;
    // Signed, unlike PlayerInfo::score, so a negative value can be carried.
    std::int32_t score = 0;
    std::wstring description;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, score, description);
    }
};

struct NewScoreWithDescription
{
    // Lets the router look the contest up without an id after the record.
    std::uint32_t rankingId = 0;
    std::uint32_t accountId = 0;
    std::int32_t score = 0;
    std::wstring description;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, accountId, score, description);
    }
};

struct PlayMsg
{
    std::wstring text;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(text);
    }
};

struct ResultInfo
{
    std::wstring title;
    std::array<std::wstring, 3> lines{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(title, lines);
    }
};

struct ConditionDescription
{
    std::uint32_t reserved1 = 0;
    std::wstring text;
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved1, text, reserved2);
    }
};

struct AwardDescription
{
    std::uint32_t reserved = 0;
    std::wstring title;
    std::wstring text;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, title, text);
    }
};

// Has no Fields because it is not read as one record. The two lists arrive by separate commands,
// so one may be filled while the other is still empty.
struct RankingInfoDescription
{
    std::vector<ConditionDescription> conditions;
    std::vector<AwardDescription> awards;
};

/// The tables that count, by small blind. With both bounds 0, all do.
struct ConditionData
{
    // The default zeros mean no limit, so the pair must be tested for that before it is used as a
    // range from 0 to 0.
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint8_t reserved1 = 0;
    std::wstring text;
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(low, high, reserved1, text, reserved2);
    }
};

struct RankInfo
{
    // Rank and score are signed here but unsigned in PlayerRankInfo and PlayerInfo. Compared
    // directly with an unsigned value, -1 would count as 4294967295.
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::wstring nickname;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rank, score, nickname);
    }
};

/// The player and the neighbours in the ranking.
struct PlayerRankOrder
{
    // Chooses the model that stores this record, as the router reads no further id for it.
    std::uint32_t rankingId = 0;
    std::vector<RankInfo> ranks;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, ranks);
    }
};

struct RankOrderInfo
{
    std::array<std::uint32_t, 3> values{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(values);
    }
};

struct RankOrderInfoGroup
{
    std::uint32_t rankingId = 0;
    std::vector<RankOrderInfo> orders;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, orders);
    }
};

struct RankingInfoScoreMultipleDataOnly
{
    std::uint32_t rankingId = 0;
    // Overwrites only this part of the contest's RankingInfo; name, dates and consume setting
    // stay.
    ScoreMultipleData scoreMultiple;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, scoreMultiple);
    }
};

struct QualificationsData
{
    std::uint32_t rankingId = 0;
    std::uint32_t reserved1 = 0;
    std::wstring text1;
    std::uint32_t reserved2 = 0;
    std::wstring text2;
    std::uint32_t reserved3 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, reserved1, text1, reserved2, text2, reserved3);
    }
};

struct ValidateResult
{
    std::uint32_t rankingId = 0;
    bool isValid = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(rankingId, isValid);
    }
};

} // namespace Kx2
