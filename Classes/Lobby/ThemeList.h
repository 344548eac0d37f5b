#pragma once

#include "Kobaltrix2/Common/Records/GameRecords.h"

#include <string>
#include <vector>

/// A room as the lobby offers it. Money is in coins, the blind in chips.
struct ThemeInfoForSelectSelf
{
    enum class Status
    {
        TOO_LITTLE_MONEY = -1,
        ENTERABLE = 0,
        TOO_MUCH_MONEY = 1
    };

    std::string name;
    std::uint32_t exchangeRate = 0;
    std::uint32_t minimumMoney = 0;
    std::uint32_t maximumMoney = 0;
    std::uint32_t smallBlind = 0;
    /// For the money that the player had when the list was made.
    Status status = Status::ENTERABLE;

    [[nodiscard]] bool IsEnterable() const { return status == Status::ENTERABLE; }
    bool operator==(const ThemeInfoForSelectSelf&) const = default;
};

using ThemeList = std::vector<ThemeInfoForSelectSelf>;

/// This game's rooms among the portal's themes: those that the money admits to first, each group by rising blind.
[[nodiscard]] ThemeList BuildThemeList(const std::vector<Kx2::ThemeInfo>& themes, std::uint32_t money);
/// Null when there is none of that name.
[[nodiscard]] const ThemeInfoForSelectSelf* FindTheme(const ThemeList& themes, const std::string& name);

enum class BlindText
{
    /// "Blinds:500/1K chips"
    FULL = 1,
    /// "500/1K"
    AMOUNTS = 2
};

[[nodiscard]] std::string GetBlindString(std::uint32_t smallBlind, BlindText kind);
/// One blind of those texts, shortened as amounts are ("1K").
[[nodiscard]] std::string FormatBlindAmount(std::int64_t value);
/// "Lumcoins:chips", the two sides of the exchange rate.
[[nodiscard]] std::string GetRateUnits();
