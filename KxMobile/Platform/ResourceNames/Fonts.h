#pragma once

/// Fonts and string tables.
namespace ResourceNames
{

inline constexpr char FONT_SEAT[] = "Helvetica-Bold"; ///< Seat panels, the chest and the table scene.
inline constexpr char FONT_BET[] = "Helvetica-Bold";  ///< Bet labels, chips, the betting bar and the exchange window.
inline constexpr char FONT_LOBBY[] = "Helvetica-Bold";
inline constexpr char FONT_COURIER[] = "Courier-Bold"; ///< Overlays, badges and most lists.

// Bitmap fonts.
inline constexpr char FONT_BIGGER_NUMBER[] = "KxMobileBiggerNumber.fnt";
inline constexpr char FONT_SMALL_NUMBER[] = "KxMobileSmallNumber.fnt";
inline constexpr char FONT_BIG_NUMBER[] = "KxMobileBigNumber.fnt";
inline constexpr char FONT_WHITE_NUMBER[] = "KxMobileWhiteNumber.fnt";

// String tables.
inline constexpr char TABLE_LOCALIZABLE[] = "Localizable";
inline constexpr char TABLE_SYSTEM_INFO[] = "SystemInfo";

} // namespace ResourceNames
