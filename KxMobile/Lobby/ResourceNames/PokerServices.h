#pragma once

#include "Engine/Geometry.h"

#include <array>
#include <string>

/// Names of the poker services, the emoticons and the slot machine.
namespace ResourceNames
{

inline constexpr char POKER_SERVER_NAME[] = "PokerServer";
inline constexpr char POKER_SERVER_GAME_NAME[] = "PokerServer";
inline constexpr wchar_t POKER_SERVER_TITLE[] = L"撲克伺服器";
inline constexpr char POKER_SLOT_NAME[] = "PokerSlot";
inline constexpr char POKER_SLOT_GAME_NAME[] = "PokerSlot";
inline constexpr wchar_t POKER_SLOT_TITLE[] = L"撲克拉霸機";
inline constexpr std::array<const char*, 2> PRIZE_ITEM_CODES{"00020001", "00020002"};

// Emoticons.
inline constexpr char EMOTICON_FOLDER[] = "EmoticonIcon";
inline constexpr char EMOTICON_FILE_FORMAT[] = "%s_%s.png";
// Texts of the emoticon sets. A text is also the key of its translations, so that a table without it shows the text
// itself.
inline constexpr char TEXT_EMOTICON_VALID_UNTIL[] = "使用期限：%s";
inline constexpr char TEXT_EMOTICON_NO_LIMIT[] = "無期限";
inline constexpr char TEXT_EMOTICON_NOT_BOUGHT[] = "尚未購買";
inline constexpr char TEXT_EMOTICON_CONDITION[] = "%s即可取得";
inline constexpr char TEXT_EMOTICON_LIMITED[] = "%s\n可取得此限量貼圖喔！";
inline constexpr char TEXT_EMOTICON_BUY[] = "確認以%d遊戲幣\n購買整套%s貼圖";

/// The built-in address of an icon, with two "%s" fields: the set's folder and the file name.
std::string EmoticonIconUrl();

// The slot machine; its points are those of the background artwork.
inline constexpr char PIC_REWARD_CHART[] = "RewardChart.png";
inline constexpr char PIC_SLOT_TIP[] = "SlotTip.png";
inline constexpr char PIC_SLOT_TIP2[] = "SlotTip2.png";
inline constexpr char PIC_BIG_PRIZE_PIC[] = "BigPrizePic.png";
inline constexpr char SHEET_BIG_PRIZE[] = "BigPrizePic.plist";
inline constexpr char ANIMATION_JACKPOT[] = "OnlineJPEffect";
inline constexpr char ANIMATION_LUCKY7[] = "Lucky7Effect";
inline constexpr Engine::Size SLOT_SIZE{189, 189};
inline constexpr Engine::Point SLOT_REEL_ANCHOR{0, 1};
inline constexpr std::array<Engine::Point, 3> SLOT_REEL_POINTS{{{26, 80}, {74, 80}, {122, 80}}};

} // namespace ResourceNames
