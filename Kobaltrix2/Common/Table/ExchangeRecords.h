/*
 * Carries two exchanges between money and chips: a demand that the player answers and the server
 * then settles, and a standing automatic setting that the server acknowledges.
 */
#pragma once

#include <cstdint>

// Topping up chips at the table.

struct DemandExchange
{
    std::uint32_t exchangeMoney = 0;
    std::uint32_t exchangeChips = 0;
    /// The player's money before the exchange.
    std::uint32_t beforeMoney = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(exchangeMoney, exchangeChips, beforeMoney);
    }
};

/// To the server.
struct DemandExchangeAck
{
    // Starts as a refusal, so an answer that is left unfilled agrees to nothing.
    bool agree = false;
    std::uint32_t exchangeMoney = 0;
    std::uint32_t exchangeChips = 0;
    bool isAutoExchange = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(agree, exchangeMoney, exchangeChips, isAutoExchange);
    }
};

struct DemandExchangeResult
{
    // True is success here, the reverse of AutoExchangeAck, where a zero result means acceptance.
    bool ok = false;
    std::uint32_t exchangeMoney = 0;
    std::uint32_t exchangeChips = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(ok, exchangeMoney, exchangeChips);
    }
};

/// To the server.
struct AutoExchange
{
    bool isAutoExchange = false;
    std::uint8_t seatIndex = 0;
    std::uint32_t exchangeMoney = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(isAutoExchange, seatIndex, exchangeMoney);
    }
};

// Repeats the members of AutoExchange in the same order after the result, which by default reads
// as accepted.
struct AutoExchangeAck
{
    /// 0 when accepted.
    std::uint8_t result = 0;
    bool isAutoExchange = false;
    std::uint8_t seatIndex = 0;
    std::uint32_t exchangeMoney = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, isAutoExchange, seatIndex, exchangeMoney);
    }
};
