#pragma once

#include <array>

/// Names that the portal gives its themes and partners.
namespace ResourceNames
{

/// The theme list treats a theme whose name contains one of these specially.
inline constexpr std::array<const char*, 3> ROOM_CODES{"SV_6", "SV_2", "SV_3"};

/// By the portal's partner number.
inline constexpr std::array<const char*, 16> PARTNER_NAMES{
    "",         "",         "HiGame", "PChome", "",        "",         "",           "",
    "GameBase", "Facebook", "Yahoo",  "Gamer",  "i-Gamer", "MoreGame", "PChomeGame", ""};

} // namespace ResourceNames
