#pragma once

#include "Kobaltrix2/Common/Json/JsonValue.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"

#include <vector>

// The scratch-card promotion of the finance service. Each TryParseJson tries every member, traces those it cannot read,
// and is true only when it has read them all.

namespace Kx2
{

/// A request and its reply have the same number, except that WEB_PRIZE from the service is a demand for an agreement.
enum class ScratchCardCommand : std::uint8_t
{
    PROMOTION = 32,
    NEXT_CARD = 80,
    CLAIM_NEXT = 81,
    CLAIM_ALL = 82,
    WEB_PRIZE = 83,
    LAST_RESERVED = 87
};

/// Every other number is a failure too.
enum ScratchCardResult : std::int32_t
{
    SCRATCH_CLAIMED = 0,
    SCRATCH_NOTHING_LEFT = 1,
    SCRATCH_FAILED = 2
};

struct PrizeInfo
{
    PrizeCode code;
    std::int32_t amount = 0;

    bool TryParseJson(const JsonValue& json);
};

/// Whatever is not coins is cash.
struct ScratchCardPrize : PrizeInfo
{
    /// A cash prize that is exchanged gives both of these for each unit.
    static constexpr std::int64_t COINS_PER_CASH = 100;
    static constexpr std::int64_t BONUS_PER_CASH = 10;

    bool isRare = false;

    [[nodiscard]] std::int64_t GetExchangeValue() const { return amount * (COINS_PER_CASH + BONUS_PER_CASH); }
    bool TryParseJson(const JsonValue& json);
};

struct ScratchCardCategory : ScratchCardPrize
{
    std::int32_t total = 0; ///< How many cards won this prize.

    bool TryParseJson(const JsonValue& json);
};

/// The player's holding.
struct ScratchCardInfo
{
    std::uint32_t count = 0;
    std::wstring hm; ///< "NOT AVAILABLE" without a promotion, and "YES,<date>" once it has an end.
    std::wstring ft = L"NO";

    bool TryParseJson(const JsonValue& json);
};

struct ScratchCardNextCard
{
    ScratchCardInfo info;
    ScratchCardPrize prize;
    std::string email;

    bool TryParseJson(const JsonValue& json);
};

struct ScratchCardClaimNextPermission
{
    std::int32_t result = SCRATCH_CLAIMED;
    ScratchCardInfo info;

    bool TryParseJson(const JsonValue& json);
};

struct ScratchCardClaimAllPermission
{
    std::int32_t result = SCRATCH_CLAIMED;
    ScratchCardInfo info;
    std::vector<ScratchCardCategory> categories;

    bool TryParseJson(const JsonValue& json);
};

struct ScratchCardWebPrizeAgreement
{
    bool exchange = false; ///< Whether a cash prize is taken in coins.
    std::string email;

    [[nodiscard]] JsonValue ToJson() const;
};

/// Reads every element of an array, also after one has failed.
template <class Record>
bool Dejsonize(const JsonValue& json, std::vector<Record>& records)
{
    if (json.Type() != JsonType::ARRAY)
        return false;
    records.assign(json.Size(), {});
    bool isWhole = true;
    for (std::size_t i = 0; i < records.size(); ++i)
        isWhole = records[i].TryParseJson(json[i]) && isWhole;
    return isWhole;
}

} // namespace Kx2
