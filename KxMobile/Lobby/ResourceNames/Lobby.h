#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

#include <array>

/// Pictures and layout that the lobby and its panels share.
namespace ResourceNames
{

inline constexpr char PIC_WOMAN_FORMAT[] = "woman%02d.png";
inline constexpr char PIC_MAN_FORMAT[] = "man%02d.png";
inline constexpr char PIC_THEME_BABY[] = "ThemeBaby.png";
inline constexpr char PIC_THEME_HAPPY[] = "ThemeHappy.png";
inline constexpr char PIC_THEME_MOBILE[] = "ThemeMobile.png";
inline constexpr char PIC_THEME_RICHMAN[] = "ThemeRichman.png";
inline constexpr char PIC_THEME_ROOKIE[] = "ThemeRookie.png";

// Panels.
inline constexpr char PIC_ACTIVITY_BG[] = "Activity_Bg.png";
inline constexpr char PIC_CONTEST_PANEL_CLOCK[] = "ContestPanel_Clock.png";
inline constexpr char PIC_CONTEST_PANEL_CLOCK_PIN[] = "ContestPanel_ClockPin.png";
inline constexpr ButtonPictures BUTTON_ACTIVITY_PANEL_CLOSE_BTN{"ActivityPanel_CloseBtn_Normal.png",
                                                                "ActivityPanel_CloseBtn_Push.png"};
inline constexpr Engine::Point PANEL_PARKING_OFFSET{0, 1000}; ///< Lifts a closed panel out of view.
inline constexpr Engine::Color4 PANEL_TINT{0, 200, 200, 128};

/// 20 design points at the present content scale.
int SmallTextSize();

// The player panel, in points of its artwork.
inline constexpr Engine::Size PLAYER_PANEL_SIZE{400, 110};
inline constexpr Engine::Point PLAYER_PANEL_MONEY_POINT{370, 44};
inline constexpr Engine::Point PLAYER_PANEL_MONEY_BG_POINT{280, 46};
inline constexpr Engine::Point PLAYER_PANEL_NICKNAME_POINT{280, 80};
inline constexpr Engine::Point PLAYER_PANEL_LOGOUT_POINT{136, 46};
inline constexpr Engine::Point PLAYER_PANEL_EXP_BG_POINT{180, 6};
inline constexpr Engine::Point PLAYER_PANEL_EXP_BAR_POINT{181, 7};
inline constexpr Engine::Point PLAYER_PANEL_EXP_LABEL_POINT{280, 14};
inline constexpr Engine::Point PLAYER_PANEL_AVATAR_POINT{54, 54};
inline constexpr Engine::Size SIMPLE_PANEL_SIZE{288, 110};
inline constexpr Engine::Point SIMPLE_PANEL_MONEY_POINT{240, 30};
inline constexpr Engine::Point SIMPLE_PANEL_NICKNAME_POINT{160, 72};
inline constexpr std::array<Engine::Point, 3> SPARE_PLAYER_PANEL_POINTS{{{202, 54}, {146, 54}, {160, 130}}};

// With diamonds shown, as fractions of the panel.
inline constexpr Engine::Point DIAMOND_PANEL_NICKNAME_POINT{0.701, 0.832};
inline constexpr Engine::Point DIAMOND_PANEL_MONEY_POINT{0.701, 0.552};
inline constexpr Engine::Point DIAMOND_PANEL_DIAMOND_POINT{0.701, 0.228};

} // namespace ResourceNames
