// What the lobby says about rooms, contests, seats and leaving a table.

#include "Kit/Kit.h"

namespace Art
{
namespace
{

// Adds texts and no pictures. The rows stand in groups with a blank line between them: choosing a
// room and connecting, contests, finding a seat, and the reasons for leaving a table.
void Describe(Catalog& art)
{
    // A row holds the key, then English, Traditional Chinese and Simplified Chinese; swapping two
    // columns would show the wrong language without any error from the compiler. The marks %s and
    // %d are places for values, text for the first and a whole number for the second, so changing
    // one calls for a look at the code that fills it in. Line breaks are written into the text
    // where wanted, and may differ by language: the notice that there is no contest has two lines
    // in English and one in Chinese.
    art.Localizable({
        {"STRING_CHOOSE_BLIND_SELF", "Choose a room", "自選盲注", "自选盲注"},
        {"STRING_CHOOSE_BLIND_SELF_Desc", "Pick the blinds\nthat suit you\nand take a seat",
         "挑選適合的盲注\n隨時入座\n大顯身手", "挑选适合的盲注\n随时入座\n大显身手"},
        {"STRING_BLIND", "Blinds", "盲注", "盲注"},
        {"STRING_BLIND_RATE", " %s/%s ", " %s/%s ", " %s/%s "},
        {"STRING_COINS_NOT_ENOUGH", "Too few coins", "晶幣不足", "晶币不足"},
        {"STRING_ENTER_ROOM_FAILED_NO_MONEY", "This room needs at least %d %s. Go to the store?",
         "您的%s不足，入場至少需要 %d %s。要前往儲值嗎？", "您的%s不足，入场至少需要 %d %s。要前往充值吗？"},
        {"STRING_CONNECT_TIP1", "The game needs a steady connection.", "遊戲需要穩定的網路連線。",
         "游戏需要稳定的网络连接。"},
        {"STRING_CONNECT_TIP2", "Wi-Fi works best.", "建議使用 Wi-Fi。", "建议使用 Wi-Fi。"},

        {"STRING_COMING_SOON", "Coming soon", "敬請期待", "敬请期待"},
        {"STRING_TOURNEY_GAME", "Contests", "錦標賽", "锦标赛"},
        {"STRING_NO_TOURNEY_GAME", "No contest\nat the moment", "目前沒有比賽", "目前没有比赛"},
        {"STRING_TOURNEY_GAME_PLAYING", "Running now", "比賽進行中", "比赛进行中"},
        {"STRING_TOURNEY_ON_TIME", "Starts on the dot", "準時開賽", "准时开赛"},
        {"STRING_TOURNEY_BEFORE_START_TIME", "This contest has not started yet.", "比賽尚未開始。", "比赛尚未开始。"},

        {"STRING_ALLOCATED_WAITTING", "Looking for a seat...", "正在為您安排座位…", "正在为您安排座位…"},
        {"STRING_ALLOCATED_FAILED", "No seat could be found. Please try again.", "配桌失敗，請再試一次。",
         "配桌失败，请再试一次。"},
        {"STRING_ALLOCATED_SERVET_TYPE_ERROR", "This server does not offer that game.", "伺服器類型錯誤。",
         "服务器类型错误。"},
        {"STRING_ALLOCATED_ROOM_PARAMETERS_ERROR", "The room's settings are wrong.", "房間設定錯誤。",
         "房间设置错误。"},
        {"STRING_ALLOCATED_ROOM_NOT_USING_AUTO", "This room does not seat players automatically.",
         "此房間不支援自動配桌。", "此房间不支持自动配桌。"},
        {"STRING_ALLOCATED_CONTEST_TIME_END", "The contest is over.", "比賽已經結束。", "比赛已经结束。"},
        {"STRING_ALLOCATED_MONEY_RANGE_ERROR", "This room does not allow that bring-in.", "帶入金額不在允許的範圍內。",
         "带入金额不在允许的范围内。"},

        {"STRING_LEAVE_ROOM_BET_TIMEOUT", "You missed too many turns, and have left the table.",
         "您多次未下注，已離開牌桌。", "您多次未下注，已离开牌桌。"},
        {"STRING_LEAVE_ROOM_CONTINUE_TIMEOUT", "You did not go on in time, and have left the table.",
         "您未及時繼續遊戲，已離開牌桌。", "您未及时继续游戏，已离开牌桌。"},
        {"STRING_LEAVE_ROOM_BET_ACTION_ERROR", "That move was not allowed. You have left the table.",
         "下注動作錯誤，已離開牌桌。", "下注动作错误，已离开牌桌。"},
        {"STRING_LEAVE_ROOM_BET_MONEY_ERROR", "That bet was not allowed. You have left the table.",
         "下注金額錯誤，已離開牌桌。", "下注金额错误，已离开牌桌。"},
        {"STRING_LEAVE_ROOM_NO_MONEY", "You have too few Lumcoins to play on. Go to the store?",
         "您的晶幣不足，要前往儲值嗎？", "您的晶币不足，要前往充值吗？"},
        {"STRING_LEAVE_ROOM_CONTEST_END", "The contest is over. You have left the table.", "比賽結束，已離開牌桌。",
         "比赛结束，已离开牌桌。"},
        {"STRING_LEAVE_ROOM_TIMEOUT", "You were idle for too long, and have left the table.", "閒置過久，已離開牌桌。",
         "闲置过久，已离开牌桌。"},
    });
}

// Hands the table over. A new text needs just a new row above, with all three languages filled in,
// and no change here.
const Feature LOBBY_TEXTS("LobbyTexts", Describe);

} // namespace
} // namespace Art
