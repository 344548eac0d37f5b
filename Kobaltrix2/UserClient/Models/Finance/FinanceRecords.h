#pragma once

#include "Vaskor/DateTime.h"

#include <array>
#include <vector>

// The finance service holds prizes until they are claimed. Fields named `reserved` are carried as received.

namespace Kx2
{

enum class FinanceRequest : std::uint8_t
{
    OPEN = 11,
    PRIZE_LIST = 12,       ///< HAS_NOT_GOTTON_PRIZEITEM_TYPE
    CLAIM = 13,            ///< ReqPrizeIds
    ACKNOWLEDGE = 16,      ///< The coins and the diamonds of a claim, or the coins that were attained.
    OPEN_WITH_NUMBER = 17, ///< The client number.
};

enum class FinanceCommand : std::uint8_t
{
    PENDING_KIND = 11,   ///< HAS_NOT_GOTTON_PRIZEITEM_TYPE
    PRIZE_LIST = 12,     ///< Sequence of PrizeItemContent
    ATTAIN_LUMCOIN = 13, ///< AttainLumcoin
    CLAIM_RESULT = 14,   ///< GetPrizeItemResult
    HAS_PRIZES = 16,
    SYNC_MONEY = 18,
    ATTAIN_MONEY = 19, ///< AttainMoney
};

/// What kind of prizes wait. For MONEY to MIXED, the client asks for the list.
enum class HAS_NOT_GOTTON_PRIZEITEM_TYPE : std::uint8_t
{
    NONE = 0,
    ITEMS = 1,
    MONEY = 2,
    DIAMONDS = 3,
    MIXED = 4
};

inline constexpr std::size_t PRIZES_PER_CLAIM = 7;

struct PrizeItemContent
{
    std::uint32_t prizeId = 0;
    std::string prizeCode;
    std::uint32_t amount = 0;
    bool isReceived = false;
    std::wstring name;
    std::array<Vaskor::DateTime, 3> reservedTimes{};
    std::uint8_t reserved = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(prizeId, prizeCode, amount, isReceived, name, reservedTimes, reserved);
    }
};

/// Empty places hold 0.
using ReqPrizeIds = std::array<std::uint32_t, PRIZES_PER_CLAIM>;

struct PrizeItemResult
{
    std::uint8_t result = 0;
    std::uint32_t prizeId = 0; ///< 0 for an empty place.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, prizeId);
    }
};

using GetPrizeItemResult = std::array<PrizeItemResult, PRIZES_PER_CLAIM>;

/// Coins that were credited without a claim.
struct AttainLumcoin
{
    std::int32_t amount = 0;
    std::int32_t count = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(amount, count);
    }
};

struct AttainCurrency
{
    std::array<std::uint32_t, 3> reserved{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved);
    }
};

/// Coins and diamonds that were credited without a claim.
struct AttainMoney
{
    AttainLumcoin coins;
    std::array<std::uint32_t, 2> reserved{};
    std::vector<AttainCurrency> currencies;
    std::int32_t diamondAmount = 0;
    std::int32_t diamondCount = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(coins, reserved, currencies, diamondAmount, diamondCount);
    }
};

} // namespace Kx2
