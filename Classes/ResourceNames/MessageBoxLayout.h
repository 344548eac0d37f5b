/*
 * Holds the anchor, colours, text size and places used to lay out message boxes. As inline
 * constants they can be included in many source files and still be one object each.
 */
#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"

#include <array>

/// The look of the game's message boxes.
namespace ResourceNames
{

inline constexpr Engine::Point ANCHOR_TOP_LEFT{0, 1};
inline constexpr Engine::Color3 TEXT_YELLOW{255, 255, 0};
inline constexpr Engine::Color3 TEXT_WHITE{255, 255, 255};
inline constexpr Engine::Color3 TEXT_PALE_YELLOW{255, 255, 100};

// Lies midway between the two buttons of a confirm box: (0.489957 + 0.265225) / 2 = 0.377591. All
// three share one height, so move them together.
inline constexpr Engine::Point MSGBOX_SINGLE_BUTTON_POINT{0.377591, 0.175089};
inline constexpr Engine::Point MSGBOX_CONFIRM_POINT{0.489957, 0.175089};
inline constexpr Engine::Point MSGBOX_CANCEL_POINT{0.265225, 0.175089};
inline constexpr Engine::Point MSGBOX_PLAIN_TEXT_POINT{0.354591, 0.555}; ///< In a box without buttons.
// Equal to the point for a box without buttons but separate from it, so changing one leaves the
// other where it is.
inline constexpr Engine::Point MSGBOX_TEXT_POINT{0.354591, 0.555};
inline constexpr Engine::Size MSGBOX_TEXT_SIZE{400, 360};
inline constexpr Engine::Color3 MSGBOX_TEXT_COLOR{255, 255, 255};
inline constexpr Engine::Point MSGBOX_ANIMATION_POINT{0.762, 0.758555};
/// The template's points 5 to 8.
inline constexpr std::array<Engine::Point, 4> MSGBOX_EXTRA_POINTS{
    {{0.364591, 0.755}, {0.209591, 0.425}, {0.494591, 0.425}, {0.344591, 0.135}}};

} // namespace ResourceNames
