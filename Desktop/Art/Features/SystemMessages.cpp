// Texts that belong to no screen: the portal's result codes, the alerts and the shell's prompts.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
// Fills two separate tables of the catalogue: the currency's name goes to Localizable, everything
// else to SystemInfo. A text moved from one call to the other ends up in a different table, even
// though its key stays the same. The function has the same name as those of other features, which
// is possible because the unnamed namespace keeps it private to its source file.
void Describe(Catalog& art)
{
    // The currency's name is also spelled out in the two messages below about having too few or
    // too many coins for a room. They do not refer to this key, so a new name has to be put into
    // those sentences as well, in all three languages.
    art.Localizable({{"STRING_GAME_COIN_UNIT", "Lumcoins", "晶幣", "晶币"}});
    // Each row is a key followed by English, Traditional and Simplified Chinese. The key is the
    // fixed part, odd spellings such as SHUTTINGDOWN included, while the sentences may be reworded
    // freely. They are complete as they stand and have no places to fill in. The groups for
    // leaving a game, joining a room and a refused login each contain a DEFAULT row, worded
    // generally enough to fit any cause. In the leaving group, GAME_DISCONNECT speaks of the table
    // and BASE_DISCONNECT of the portal, so the two must not be swapped.
    art.SystemInfo({
        // Why the portal ended a connection or a game.
        {"STRING_USER_DISCONNECT_DEFAULT", "The connection to the portal was lost. Please sign in again.",
         "與伺服器的連線已中斷，請重新登入。", "与服务器的连接已中断，请重新登录。"},
        {"STRING_LEAVE_GAME_USER_REQUEST", "You have left the table.", "您已離開牌桌。", "您已离开牌桌。"},
        {"STRING_LEAVE_GAME_GAME_DISCONNECT", "The connection to the table was lost.", "與牌桌的連線已中斷。",
         "与牌桌的连接已中断。"},
        {"STRING_LEAVE_GAME_BASE_DISCONNECT", "The connection to the portal was lost.", "與伺服器的連線已中斷。",
         "与服务器的连接已中断。"},
        {"STRING_LEAVE_GAME_MASTER_KICK", "An administrator has removed you from the table.", "您已被管理員請離牌桌。",
         "您已被管理员请离牌桌。"},
        {"STRING_LEAVE_GAME_DEFAULT", "The game has ended. Please join again.", "遊戲已結束，請重新加入。",
         "游戏已结束，请重新加入。"},

        // Why a room could not be joined.
        {"STRING_USER_JOIN_GAME_INVALID_THEME_NAME", "That room does not exist.", "找不到這個廳館。",
         "找不到这个厅馆。"},
        {"STRING_USER_JOIN_GAME_THEME_NOT_ACTIVE", "That room is not open.", "這個廳館尚未開放。",
         "这个厅馆尚未开放。"},
        {"STRING_USER_JOIN_GAME_GAME_SERVER_TIMEOUT", "The room did not answer. Please try again later.",
         "廳館沒有回應，請稍後再試。", "厅馆没有响应，请稍后再试。"},
        {"STRING_USER_JOIN_GAME_USER_IP_NOT_ALLOWED", "This room cannot be joined from your network.",
         "您的網路位址無法進入這個廳館。", "您的网络地址无法进入这个厅馆。"},
        {"STRING_USER_JOIN_GAME_VERSION_NOT_MATCHED", "Please update the game to join this room.",
         "請更新遊戲後再進入廳館。", "请更新游戏后再进入厅馆。"},
        {"STRING_USER_JOIN_GAME_THEME_IS_FULL", "The room is full. Please choose another.",
         "廳館人數已滿，請選擇其他廳館。", "厅馆人数已满，请选择其他厅馆。"},
        {"STRING_USER_JOIN_GAME_USER_IS_DUPLICATE", "You are already in this room.", "您已經在這個廳館中。",
         "您已经在这个厅馆中。"},
        {"STRING_USER_JOIN_GAME_GAME_SERVER_IS_SHUTTINGDOWN", "The room is about to close.", "廳館即將關閉。",
         "厅馆即将关闭。"},
        {"STRING_USER_JOIN_GAME_MONEY_IS_BELOW_MINIMUM", "You have too few Lumcoins for this room.",
         "您的晶幣低於這個廳館的下限。", "您的晶币低于这个厅馆的下限。"},
        {"STRING_USER_JOIN_GAME_MONEY_IS_ABOVE_MAXIMUM", "You have too many Lumcoins for this room.",
         "您的晶幣超過這個廳館的上限。", "您的晶币超过这个厅馆的上限。"},
        {"STRING_USER_JOIN_GAME_LEVEL_IS_BELOW_MINIMUM", "Your level is too low for this room.",
         "您的等級不足，無法進入這個廳館。", "您的等级不足，无法进入这个厅馆。"},
        {"STRING_USER_JOIN_GAME_REPEATED_DISCONNECT", "You have dropped out too often. Please try again later.",
         "您斷線的次數過多，請稍後再試。", "您断线的次数过多，请稍后再试。"},
        {"STRING_USER_JOIN_GAME_DEFAULT", "The room could not be joined. Please try again later.",
         "無法進入廳館，請稍後再試。", "无法进入厅馆，请稍后再试。"},

        // Why a login was refused.
        {"STRING_ACCESS_DENY_USER_NAME_NOT_FOUND", "There is no such account.", "查無此帳號。", "查无此账号。"},
        {"STRING_ACCESS_DENY_DUPLICATE_LOGIN", "This account is already signed in.", "這個帳號已經登入。",
         "这个账号已经登录。"},
        {"STRING_ACCESS_DENY_PASSWORD_INCORRECT", "The password is wrong.", "密碼錯誤。", "密码错误。"},
        {"STRING_ACCESS_DENY_INVALID_PROTOCOL_VERSION", "Please update the game to sign in.", "請更新遊戲後再登入。",
         "请更新游戏后再登录。"},
        {"STRING_ACCESS_DENY_ACCOUNT_BANNED", "This account is suspended. Please contact customer service.",
         "這個帳號已被停權，請聯絡客服人員。", "这个账号已被停用，请联系客服人员。"},
        {"STRING_ACCESS_DENY_USER_NAME_IS_EMPTY", "Please enter your account.", "請輸入帳號。", "请输入账号。"},
        {"STRING_ACCESS_DENY_L1_REJECT", "The portal refused the login. Please try again later.",
         "伺服器拒絕登入，請稍後再試。", "服务器拒绝登录，请稍后再试。"},
        {"STRING_ACCESS_DENY_NO_BASE", "The portal is busy. Please try again later.", "伺服器忙碌中，請稍後再試。",
         "服务器繁忙，请稍后再试。"},
        {"STRING_ACCESS_DENY_VERIFY_NUMBER_ERROR", "The verification code is wrong.", "驗證碼錯誤。", "验证码错误。"},
        {"STRING_ACCESS_DENY_NO_NICKNAME", "Please choose a nickname first.", "請先建立暱稱。", "请先创建昵称。"},
        {"STRING_ACCESS_DENY_DEFAULT", "Signing in failed. Please try again later.", "登入失敗，請稍後再試。",
         "登录失败，请稍后再试。"},

        // Alerts.
        {"STRING_SYSTEM_INFO", "Notice", "系統訊息", "系统消息"},
        {"STRING_REGISTER_SUCCESS", "Your account is ready. Enter its password to sign in.",
         "註冊成功，請輸入密碼登入。", "注册成功，请输入密码登录。"},

        // The desktop shell's own prompts.
        {"STRING_SHELL_OK", "OK", "確定", "确定"},
        {"STRING_SHELL_CANCEL", "Cancel", "取消", "取消"},
        {"STRING_SHELL_NO_ANSWER", "The portal could not be reached.", "無法連線到伺服器。", "无法连接到服务器。"},
        {"STRING_SHELL_NO_BROWSER", "There is no browser to open the page in.", "沒有可開啟網頁的瀏覽器。",
         "没有可打开网页的浏览器。"},
        {"STRING_SHELL_NO_APP", "That game is not available on this device.", "這個裝置無法開啟該遊戲。",
         "这个设备无法打开该游戏。"},
        {"STRING_SHELL_SOCIAL_TITLE", "Social login", "社群登入", "社交登录"},
        {"STRING_SHELL_SOCIAL_QUESTION", "Sign in with a stand-in social account? No outside service is contacted.",
         "要以模擬的社群帳號登入嗎？不會連線到任何外部服務。", "要以模拟的社交账号登录吗？不会连接到任何外部服务。"},
        {"STRING_SHELL_STORE_TITLE", "Store", "商店", "商店"},
        {"STRING_SHELL_STORE_QUESTION", "Buy this item? Nothing will be charged.",
         "要購買這項商品嗎？不會收取任何費用。", "要购买这件商品吗？不会收取任何费用。"},
        {"STRING_SHELL_NICKNAME_TAKEN", "That nickname is taken.", "這個暱稱已有人使用。", "这个昵称已有人使用。"},
        {"STRING_SHELL_NICKNAME_INVALID", "That nickname cannot be used.", "無法使用這個暱稱。", "无法使用这个昵称。"},
    });
}

// Describe is only handed over here, not called by this code. Other features also name their
// constant FEATURE; the unnamed namespace prevents a clash, and the string is what tells them
// apart.
const Feature FEATURE{"SystemMessages", Describe};
} // namespace
} // namespace Art
