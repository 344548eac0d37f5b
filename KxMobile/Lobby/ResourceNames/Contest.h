#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"

#include <array>

/// Pictures, texts and layout of the contest panels. Points are fractions of their parent. A text is also the key of
/// its translations.
namespace ResourceNames
{

inline constexpr ButtonPictures BUTTON_RANK{"RankButton_Normal.png", "RankButton_Light.png"};
inline constexpr ButtonPictures RIBBON_RANK{"RankRibbon_Normal.png", "RankRibbon_Light.png"};
inline constexpr char PIC_RANK_FLASH[] = "RankFlash.png";
inline constexpr char PIC_RANKING_TITLE_BG[] = "Ranking_Title_Bg.png";
inline constexpr char PIC_RANKING_INFO_BG[] = "Ranking_Info_Bg.png";
inline constexpr char PIC_RANKING_AWARD_COIN[] = "Ranking_Award_Coin.png";
inline constexpr char PIC_RANKING_AWARD_BOX[] = "Ranking_Award_Box.png";
inline constexpr Engine::Color3 CONTEST_TEXT_COLOR{16, 60, 64};
inline constexpr char TEXT_NO_FIGURE[] = "--";

// Accumulation and round contests.
inline constexpr char SCORE_FORMAT[] = "%d分";
inline constexpr char TEXT_RANK[] = "排名：";
inline constexpr char TEXT_TOTAL_SCORE[] = "總分：";
inline constexpr char TEXT_ONE_PLACE_UP[] = "前一名：";
inline constexpr char TEXT_ONE_PLACE_DOWN[] = "後一名：";
inline constexpr char TEXT_DOUBLE_SCORE_PERIOD[] = "積分加倍時段：";
inline constexpr char TEXT_DEPOSIT_SCORE[] = "儲值級分：";
inline constexpr char TEXT_TOP_PRIZE[] = "最大獎項";
inline constexpr char TEXT_PRIZE_IN_REACH[] = "可獲獎項";
inline constexpr char TEXT_ROUND_SCORE[] = "本回合分數：";
inline constexpr char TEXT_ROUND[] = "回合：";
inline constexpr Engine::Point CONTEST_FIRST_ROW_POINT{0.115, 0.752};
inline constexpr Engine::Point CONTEST_PERIOD_CAPTION_POINT{0.03, 0.706};
inline constexpr Engine::Point CONTEST_PERIOD_VALUE_POINT{0.682, 0.706};
inline constexpr Engine::Point CONTEST_RECHARGE_CAPTION_POINT{0.03, 0.259};
inline constexpr Engine::Point CONTEST_RECHARGE_VALUE_POINT{0.632, 0.259};
inline constexpr Engine::Point CONTEST_ACCUMULATION_AWARD_POINT{0.719, 0.568};
inline constexpr Engine::Point CONTEST_ROUND_AWARD_POINT{0.759, 0.622};

// Monster contests.
inline constexpr char PIC_MONSTER[] = "SpecialContest_Monster.png";
inline constexpr char PIC_MONSTER_FINAL[] = "SpecialContest_Monster_Final.png";
inline constexpr char COINS_FORMAT[] = "%s遊戲幣";
inline constexpr char SPACED_COINS_FORMAT[] = "%s 遊戲幣";
inline constexpr char TEXT_COUNTDOWN[] = "倒數時間";
inline constexpr char TEXT_REMAINING_TRIES[] = "剩餘次數";
inline constexpr char TEXT_FAVOUR[] = "好感度";
inline constexpr char TEXT_TOTAL_FAVOUR[] = "總好感度";
inline constexpr char TEXT_REWARD_NOW[] = "目前可得獎勵";
inline constexpr char TEXT_TOTAL_REWARD[] = "總獎勵";
inline constexpr char DURATION_FORMAT[] = "%d時%d分%d秒";
inline constexpr Engine::Size MONSTER_PANEL_SIZE{970, 555};
inline constexpr Engine::Size MONSTER_LIFE_BAR_SIZE{388, 34};
inline constexpr Engine::Point MONSTER_STAGE_POINT{0.5, 0.184};
inline constexpr Engine::Point MONSTER_POINT{0.14, 0.451};
inline constexpr Engine::Point MONSTER_BACKGROUND_POINT{0.5, 0.48};
inline constexpr Engine::Point ANCHOR_LEFT_MIDDLE{0, 0.5};

// Places on the artwork that nothing occupies.
inline constexpr std::array<Engine::Point, 9> SPARE_CONTEST_POINTS{{{0.189, 0.615},
                                                                    {0.189, 0.5},
                                                                    {0.498, 0.389},
                                                                    {0.498, 0.667},
                                                                    {0.582, 0.467},
                                                                    {0.605, 0.558},
                                                                    {0.492, 0.426},
                                                                    {0.226, 0.858},
                                                                    {0.22, 0.858}}};

} // namespace ResourceNames
