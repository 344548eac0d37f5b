#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"

#include <array>

/// Pictures and layout of the time-limited deposit offer.
namespace ResourceNames
{

inline constexpr char DEPOSIT_FAVOR_NAME[] = "DepositFavor";
inline constexpr char SHEET_DEPOSIT_FAVOR[] = "DepositFavor-hd.plist";
inline constexpr char SHEET_SALE[] = "Sale.plist";
inline constexpr ButtonPictures BUTTON_COMMON_UI_SALE{"CommonUI_Sale_Normal.png", "CommonUI_Sale_Selected.png"};
inline constexpr ButtonPictures BUTTON_SALE_BUY{"Sale_Buy_Normal.png", "Sale_Buy_Push.png"};
inline constexpr char PIC_SALE[] = "Sale.png";
inline constexpr char PIC_SALE_BG[] = "Sale_Bg.png";
inline constexpr char PIC_SALE_ICON_TIME_BG[] = "Sale_Icon_Time_Bg.png";
inline constexpr char PIC_SALE_WHITE_BG[] = "Sale_White_Bg.png";
inline constexpr char PIC_SALE_BOX[] = "Sale_Box.png";
inline constexpr char PIC_SALE_LUMCOIN_SINGLE[] = "Sale_Lumcoin_Single.png";
inline constexpr char PIC_SALE_RIBBON[] = "Sale_Ribbon.png";
inline constexpr char PIC_SALE_LUMCOIN[] = "Sale_Lumcoin.png";
inline constexpr char PIC_SALE_SPLITTER[] = "Sale_Splitter.png";
inline constexpr char PIC_SALE_MONEY_BG[] = "Sale_Money_Bg.png";
inline constexpr char PIC_SALE_RED_BG[] = "Sale_Red_Bg.png";
inline constexpr char PIC_SALE_TIME_BG[] = "Sale_Time_Bg.png";

inline constexpr Engine::Color3 SALE_TEXT_COLOR{40, 149, 156};
inline constexpr Engine::Color3 SALE_DARK_TEXT_COLOR{36, 68, 72};
inline constexpr Engine::Point SALE_BOARD_POINT{0.5, 0.485}; ///< A fraction of the panel.

// Fractions of the white board.
inline constexpr Engine::Point SALE_COIN_START_POINT{0.17, 0.517};
inline constexpr std::array<Engine::Point, 4> SALE_COIN_POINTS{
    {{0.079, 0.774}, {0.18, 0.697}, {0.246, 0.91}, {0.271, 0.69}}};
inline constexpr Engine::Point SALE_AMOUNT_COIN_POINT{0.6, 0.825};
inline constexpr Engine::Point SALE_MONEY_BG_POINT{0.669, 0.136};

} // namespace ResourceNames
