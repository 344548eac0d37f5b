#pragma once

#include "Engine/Geometry.h"

#include <array>

/// Where things lie on the table. Points are fractions of the visible screen; offsets are design points, to be divided
/// by the content scale factor.
namespace ResourceNames
{

/// By display seat; the local player sits at 3.
using SeatPoints = std::array<Engine::Point, 7>;

// Seats.
/// The top-left corner of each seat panel, from which the offsets count.
inline constexpr SeatPoints PLAYER_INFO_POINTS{
    {{0.837, 0.878}, {0.837, 0.565}, {0.66, 0.409}, {0.433, 0.409}, {0.222, 0.409}, {0.045, 0.565}, {0.045, 0.878}}};
/// The dealer button.
inline constexpr SeatPoints BUTTON_OFFSETS{
    {{-10, -80}, {-10, -50}, {140, 0}, {150, 0}, {140, 0}, {150, -50}, {150, -60}}};
inline constexpr SeatPoints LIGHT_OFFSETS{{{9, -3}, {9, -3}, {9, -3}, {13, -3}, {9, -3}, {9, -3}, {9, -3}}};
inline constexpr SeatPoints WINNER_OFFSETS{
    {{79, -86}, {79, -86}, {79, -86}, {89, -86}, {79, -86}, {79, -86}, {79, -86}}};
inline constexpr SeatPoints CARD_KIND_OFFSETS{
    {{67, -18}, {67, -18}, {67, -18}, {79, -18}, {67, -18}, {67, -18}, {67, -18}}};
inline constexpr SeatPoints EMOTICON_POINTS{
    {{0.907, 0.775}, {0.907, 0.462}, {0.728, 0.3}, {0.517, 0.3}, {0.29, 0.3}, {0.114, 0.462}, {0.114, 0.775}}};

// Chips.
inline constexpr SeatPoints SEAT_CHIP_POINTS{
    {{0.895, 0.757}, {0.895, 0.453}, {0.718, 0.289}, {0.5, 0.289}, {0.281, 0.289}, {0.104, 0.453}, {0.104, 0.757}}};
/// Where a seat's bet lies; its folded cards fly here too.
inline constexpr SeatPoints BET_POINTS{
    {{0.754, 0.665}, {0.77, 0.537}, {0.687, 0.437}, {0.5, 0.437}, {0.302, 0.437}, {0.229, 0.537}, {0.245, 0.675}}};
inline constexpr SeatPoints POT_POINTS{
    {{0.427, 0.743}, {0.427, 0.743}, {0.427, 0.743}, {0.427, 0.743}, {0.427, 0.743}, {0.427, 0.743}, {0.427, 0.743}}};
inline constexpr Engine::Point MAIN_POT_POINT{0.406, 0.743};
inline constexpr Engine::Point POT_COUNTER_POINT{0.5, 0.75};
inline constexpr Engine::Point BET_LABEL_LIFT{0, 40}; ///< Above its stack of chips.

// Cards.
inline constexpr Engine::Point DECK_POINT{0.5, 0.828};
inline constexpr std::array<Engine::Point, 5> PUBLIC_CARD_POINTS{
    {{0.322, 0.625}, {0.41, 0.625}, {0.498, 0.625}, {0.587, 0.625}, {0.675, 0.625}}};
inline constexpr SeatPoints HAND_CARD1_POINTS{
    {{0.931, 0.71}, {0.931, 0.406}, {0.752, 0.241}, {0.566, 0.27}, {0.318, 0.241}, {0.141, 0.403}, {0.141, 0.71}}};
inline constexpr SeatPoints HAND_CARD2_POINTS{
    {{0.952, 0.703}, {0.952, 0.397}, {0.772, 0.235}, {0.614, 0.271}, {0.339, 0.235}, {0.156, 0.397}, {0.156, 0.703}}};
/// Face-up hole cards, by card slot: every seat's first card, then every seat's second.
inline constexpr std::array<Engine::Point, 14> OPEN_CARD_OFFSETS{{{41, -86},
                                                                  {41, -86},
                                                                  {41, -86},
                                                                  {52, -86},
                                                                  {41, -86},
                                                                  {41, -86},
                                                                  {41, -86},
                                                                  {95, -86},
                                                                  {95, -86},
                                                                  {95, -86},
                                                                  {107, -86},
                                                                  {95, -86},
                                                                  {95, -86},
                                                                  {95, -86}}};
inline constexpr Engine::Point CARD_KIND_POINT{0.916, 0.231}; ///< The local player's hand kind.

// The betting bar.
inline constexpr std::array<Engine::Point, 4> BETTING_BUTTON_POINTS{
    {{0.291, 0.075}, {0.494, 0.075}, {0.697, 0.075}, {0.901, 0.075}}};
/// The call amount, on panel 2 and on panel 3.
inline constexpr std::array<Engine::Point, 2> AUTO_CALL_LABEL_POINTS{{{0.702, 0.043}, {0.718, 0.043}}};
inline constexpr Engine::Point RAISE_SLIDER_POINT{0.885, 0.562};

// The chest.
inline constexpr Engine::Point CHEST_FINGER_START_POINT{0.791, 0.781};
inline constexpr Engine::Point CHEST_FINGER_END_POINT{0.683, 0.812};
inline constexpr Engine::Point CHEST_POINT{0.625, 0.859};
inline constexpr Engine::Point CHEST_BACKGROUND_POINT{0.735, 0.843};

// The frame of the scene.
inline constexpr Engine::Point TABLE_MENU_LEFT_POINT{0.006, 1};
inline constexpr Engine::Point TABLE_MENU_RIGHT_POINT{0.836, 1};
inline constexpr Engine::Point EXCHANGE_BUTTON_POINT{0.5, 0.859};
inline constexpr Engine::Point NET_QUALITY_POINT{0, 0.979};
inline constexpr Engine::Point WAIT_NEW_GAME_POINT{0.5, 0.125};
inline constexpr Engine::Point WAIT_DOTS_POINT{0.7, 0.09};
inline constexpr Engine::Point RANKING_ICON_POINT{0.364, 0.858};
inline constexpr Engine::Point ACTIVITY_ICON_POINT{0.244, 0.848};
inline constexpr Engine::Point EMOTICON_ICON_POINT{0.144, 0.923};
inline constexpr Engine::Point SCREEN_CENTER_POINT{0.5, 0.5};
inline constexpr Engine::Point ABOVE_SCREEN_POINT{0.5, 1.5};

// Places on the artwork that nothing occupies.
inline constexpr SeatPoints SPARE_SEAT_INNER_POINTS{
    {{0.845, 0.834}, {0.845, 0.528}, {0.668, 0.365}, {0.462, 0.35}, {0.231, 0.365}, {0.054, 0.528}, {0.054, 0.834}}};
inline constexpr SeatPoints SPARE_SEAT_OUTER_POINTS{
    {{0.787, 0.875}, {0.787, 0.562}, {0.608, 0.4}, {0.397, 0.4}, {0.17, 0.4}, {-0.006, 0.562}, {-0.006, 0.875}}};
inline constexpr std::array<Engine::Point, 6> SPARE_TABLE_POINTS{
    {{0.645, 0.971}, {0.061, 0.934}, {0.197, 0.901}, {0.194, 0.901}, {0.162, 0.159}, {0.5, 0.468}}};

} // namespace ResourceNames
