/*
 * Turns the portal's themes into the lobby's sorted room list and writes the texts for blinds and
 * rates. BuildThemeList keeps themes whose name contains a known room code, decodes their terms
 * and compares them with the player's money. A status therefore holds for that amount alone, and
 * the list must be rebuilt when the money changes.
 */
#include "Classes/Lobby/ThemeList.h"

#include "Classes/ResourceNames/PortalNames.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/NumberFormat.h"
#include "Vaskor/Exception.h"
#include "Vaskor/MemoryReader.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Trace.h"

#include <algorithm>
#include <limits>

using namespace KxMobile;

namespace
{

constexpr std::uint32_t NO_MONEY_LIMIT = std::numeric_limits<std::int32_t>::max();

bool IsThemeNameFound(const std::string& name)
{
    return std::ranges::any_of(ResourceNames::ROOM_CODES,
                               [&name](const char* code) { return name.find(code) != std::string::npos; });
}

ThemeInfoForSelectSelf Describe(const Kx2::ThemeInfo& theme, std::uint32_t money)
{
    using Status = ThemeInfoForSelectSelf::Status;
    const auto terms = Vaskor::Decode<ThemeExtraData>(theme.extraData.GetBytes());
    // A maximum of 0 in the terms stands for no limit.
    const std::uint32_t maximum = terms.maximumMoney == 0 ? NO_MONEY_LIMIT : terms.maximumMoney;
    Status status = Status::ENTERABLE;
    // Both bounds are inclusive: with limits of 1000 and 5000, those two amounts may enter, 999 is
    // too little and 5001 too much.
    if (money > maximum)
        status = Status::TOO_MUCH_MONEY;
    else if (money < terms.minimumMoney)
        status = Status::TOO_LITTLE_MONEY;
    return {theme.name, terms.exchangeRate, terms.minimumMoney, maximum, terms.smallBlind, status};
}

} // namespace

ThemeList BuildThemeList(const std::vector<Kx2::ThemeInfo>& themes, std::uint32_t money)
{
    ThemeList list;
    for (const Kx2::ThemeInfo& theme : themes)
    {
        // The try is inside the loop so that one unreadable theme is skipped and the others
        // remain.
        try
        {
            if (IsThemeNameFound(theme.name))
                list.push_back(Describe(theme, money));
        }
        catch (const Vaskor::Exception&)
        {
            Vaskor::Trace::Warn(__func__, "The extra data of a theme is short", {"  theme: " + theme.name});
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // False sorts before true, hence the negation: an open 1000, a closed 500 and an open 200
        // become 200, 1000, 500. Equal rooms keep the portal's order.
        return std::pair(!a.IsEnterable(), a.smallBlind) < std::pair(!b.IsEnterable(), b.smallBlind);
    });
    return list;
}

const ThemeInfoForSelectSelf* FindTheme(const ThemeList& themes, const std::string& name)
{
    const auto found = std::ranges::find(themes, name, &ThemeInfoForSelectSelf::name);
    // The pointer leads into the caller's list and is valid until that list changes.
    return found == themes.end() ? nullptr : &*found;
}

std::string FormatBlindAmount(std::int64_t value)
{
    return ShortAmount(value);
}

std::string GetBlindString(std::uint32_t smallBlind, BlindText kind)
{
    // The big blind is doubled in 64 bits, as twice a small blind of 3000000000 does not fit in
    // 32.
    const std::string amounts = Vaskor::FillTemplate(LocalizedText("STRING_BLIND_RATE"), FormatBlindAmount(smallBlind),
                                                     FormatBlindAmount(2 * std::int64_t{smallBlind}));
    if (kind == BlindText::AMOUNTS)
        return amounts;
    return LocalizedText("STRING_BLIND") + ":" + amounts + LocalizedText("STRING_TEXAS_CHIP");
}

std::string GetRateUnits()
{
    return LocalizedText("STRING_LUMCOIN") + ":" + LocalizedText("STRING_TEXAS_CHIP");
}
