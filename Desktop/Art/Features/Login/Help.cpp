/*
 * Keeps the rules of the card game as three long constants, one for each language, and puts each
 * into a text file of its own; the page's title goes into a table of short texts instead. The
 * three texts have the same sections in the same order, from getting started to ties, and number
 * the steps of a hand and the kinds of hands alike. Nothing ties them together in code, so a
 * change to a rule has to be made in all three.
 */
#include "Kit/Kit.h"

// The help pages. Each line is a paragraph, which the game wraps.
namespace Art
{
namespace
{

// The compiler joins the pieces into one string, and a line ends only where \n is written. A
// sentence split over two pieces therefore needs its space at the end of the first, as after "In
// the lobby,". An empty line between sections is a piece with nothing but \n. In the list of
// hands, a \n in the middle of a piece puts the explanation on a line of its own, indented by five
// spaces.
constexpr char ENGLISH[] =
    "◆ Getting started\n"
    "Sign in with your account or through the social network, or press Register to open an account. In the lobby, "
    "choose a room and how many coins to bring; they become chips at the table, and turn back into coins when you "
    "leave.\n"
    "\n"
    "◆ The aim\n"
    "You get two cards that only you can see, and five more are dealt face up for everyone. Win the pot with the best "
    "five of those seven cards, or by making all the others fold.\n"
    "\n"
    "◆ A hand\n"
    "1. Blinds: the two players after the dealer button put in the small and the big blind. The button moves on "
    "after every hand.\n"
    "2. Each player gets two cards, and there is a round of betting.\n"
    "3. The flop: three shared cards, and a round of betting.\n"
    "4. The turn: a fourth card, and a round of betting.\n"
    "5. The river: a fifth card, and the last round.\n"
    "6. Show-down: the best hand takes the pot.\n"
    "\n"
    "◆ On your turn\n"
    "Check: pass, when there is no bet to match.\n"
    "Call: match the highest bet.\n"
    "Raise: bet more, which the others must match to stay in.\n"
    "Fold: give up the hand and what you have bet.\n"
    "All in: bet all your chips. You can win from each player only as much as you put in; the rest goes into a side "
    "pot for the others.\n"
    "A round ends when all who are still in have matched the highest bet. Act before your clock runs out.\n"
    "\n"
    "◆ Hands, from best to worst\n"
    "1. Royal flush    A♠ K♠ Q♠ J♠ 10♠\n     Ten to ace, all of one suit.\n"
    "2. Straight flush    9♥ 8♥ 7♥ 6♥ 5♥\n     Five in a row, all of one suit.\n"
    "3. Four of a kind    Q♠ Q♥ Q♦ Q♣ 4♦\n     Four of one rank.\n"
    "4. Full house    K♠ K♥ K♦ 7♣ 7♠\n     Three of a kind and a pair.\n"
    "5. Flush    A♦ J♦ 8♦ 6♦ 2♦\n     Any five of one suit.\n"
    "6. Straight    10♣ 9♦ 8♠ 7♥ 6♣\n     Five in a row. An ace may be high or low.\n"
    "7. Three of a kind    8♠ 8♥ 8♣ K♦ 3♠\n     Three of one rank.\n"
    "8. Two pairs    J♠ J♦ 5♥ 5♣ A♠\n     Two of one rank and two of another.\n"
    "9. One pair    10♥ 10♠ K♣ 6♦ 2♠\n     Two of one rank.\n"
    "10. High card    A♣ Q♦ 9♠ 5♥ 3♣\n     None of the above.\n"
    "\n"
    "◆ Ties\n"
    "Between hands of one kind the higher cards win: first those that make the kind, then the rest of the five. No "
    "suit beats another, and equal hands share the pot.\n";

// Chinese puts no spaces between words, so a piece here needs none at its end and holds a whole
// paragraph. The cards in the examples are the same as in the English text, which makes the three
// lists easy to compare.
constexpr char TRADITIONAL_CHINESE[] =
    "◆ 開始遊戲\n"
    "以會員帳號或社群帳號登入，或按「註冊」建立新帳號。在大廳選擇房間與攜入的晶幣，入座時換成籌碼，離桌時再換回晶幣。\n"
    "\n"
    "◆ 遊戲目標\n"
    "每人有兩張只有自己看得到的底牌，桌上另有五張公共牌。從七張牌中組出最大的五張，或讓其他人全部蓋牌，即可贏得彩池。\n"
    "\n"
    "◆ 牌局流程\n"
    "1. 盲注：莊家之後的兩位玩家分別下小盲注與大盲注。莊家每局輪替。\n"
    "2. 每人發兩張底牌，進行第一輪下注。\n"
    "3. 翻牌：發三張公共牌，進行第二輪下注。\n"
    "4. 轉牌：發第四張公共牌，進行第三輪下注。\n"
    "5. 河牌：發第五張公共牌，進行最後一輪下注。\n"
    "6. 攤牌：牌型最大的玩家贏得彩池。\n"
    "\n"
    "◆ 輪到您時\n"
    "過牌：無注可跟時，不下注並交給下一位。\n"
    "跟注：補到與最高注額相同。\n"
    "加注：提高注額，其他人必須跟上才能繼續。\n"
    "蓋牌：放棄本局與已下的籌碼。\n"
    "全下：押上所有籌碼。您最多向每位玩家贏得與自己所下相同的數額，其餘歸入邊池由其他人爭奪。\n"
    "所有未蓋牌的玩家都跟上最高注額後，該輪結束。請在時間內行動。\n"
    "\n"
    "◆ 牌型（由大到小）\n"
    "1. 皇家同花順    A♠ K♠ Q♠ J♠ 10♠\n     同花色的 10 到 A。\n"
    "2. 同花順    9♥ 8♥ 7♥ 6♥ 5♥\n     同花色且點數相連的五張牌。\n"
    "3. 四條    Q♠ Q♥ Q♦ Q♣ 4♦\n     四張同點數的牌。\n"
    "4. 葫蘆    K♠ K♥ K♦ 7♣ 7♠\n     三條加一對。\n"
    "5. 同花    A♦ J♦ 8♦ 6♦ 2♦\n     任意五張同花色的牌。\n"
    "6. 順子    10♣ 9♦ 8♠ 7♥ 6♣\n     點數相連的五張牌，A 可當最大或最小。\n"
    "7. 三條    8♠ 8♥ 8♣ K♦ 3♠\n     三張同點數的牌。\n"
    "8. 兩對    J♠ J♦ 5♥ 5♣ A♠\n     兩組對子。\n"
    "9. 一對    10♥ 10♠ K♣ 6♦ 2♠\n     兩張同點數的牌。\n"
    "10. 高牌    A♣ Q♦ 9♠ 5♥ 3♣\n     不符合以上任何牌型。\n"
    "\n"
    "◆ 牌型相同時\n"
    "先比組成牌型的點數，再比五張中其餘的牌。花色不分大小，完全相同則平分彩池。\n";

// More than the same text in other characters: folding and the pot, for example, go by other words
// than in the Traditional text. Converting that one would not give this one, so edit it by hand.
// The curly quotation marks around the button's name are ordinary characters to the compiler and
// need no backslash.
constexpr char SIMPLIFIED_CHINESE[] =
    "◆ 开始游戏\n"
    "用会员账号或社交账号登录，或按“注册”创建新账号。在大厅选择房间与带入的晶币，入座时换成筹码，离桌时再换回晶币。\n"
    "\n"
    "◆ 游戏目标\n"
    "每人有两张只有自己看得到的底牌，桌上另有五张公共牌。从七张牌中组出最大的五张，或让其他人全部弃牌，即可赢得底池。\n"
    "\n"
    "◆ 牌局流程\n"
    "1. 盲注：庄家之后的两位玩家分别下小盲注与大盲注。庄家每局轮换。\n"
    "2. 每人发两张底牌，进行第一轮下注。\n"
    "3. 翻牌：发三张公共牌，进行第二轮下注。\n"
    "4. 转牌：发第四张公共牌，进行第三轮下注。\n"
    "5. 河牌：发第五张公共牌，进行最后一轮下注。\n"
    "6. 摊牌：牌型最大的玩家赢得底池。\n"
    "\n"
    "◆ 轮到您时\n"
    "过牌：无注可跟时，不下注并交给下一位。\n"
    "跟注：补到与最高注额相同。\n"
    "加注：提高注额，其他人必须跟上才能继续。\n"
    "弃牌：放弃本局与已下的筹码。\n"
    "全下：押上所有筹码。您最多向每位玩家赢得与自己所下相同的数额，其余归入边池由其他人争夺。\n"
    "所有未弃牌的玩家都跟上最高注额后，该轮结束。请在时间内行动。\n"
    "\n"
    "◆ 牌型（由大到小）\n"
    "1. 皇家同花顺    A♠ K♠ Q♠ J♠ 10♠\n     同花色的 10 到 A。\n"
    "2. 同花顺    9♥ 8♥ 7♥ 6♥ 5♥\n     同花色且点数相连的五张牌。\n"
    "3. 四条    Q♠ Q♥ Q♦ Q♣ 4♦\n     四张同点数的牌。\n"
    "4. 葫芦    K♠ K♥ K♦ 7♣ 7♠\n     三条加一对。\n"
    "5. 同花    A♦ J♦ 8♦ 6♦ 2♦\n     任意五张同花色的牌。\n"
    "6. 顺子    10♣ 9♦ 8♠ 7♥ 6♣\n     点数相连的五张牌，A 可当最大或最小。\n"
    "7. 三条    8♠ 8♥ 8♣ K♦ 3♠\n     三张同点数的牌。\n"
    "8. 两对    J♠ J♦ 5♥ 5♣ A♠\n     两组对子。\n"
    "9. 一对    10♥ 10♠ K♣ 6♦ 2♠\n     两张同点数的牌。\n"
    "10. 高牌    A♣ Q♦ 9♠ 5♥ 3♣\n     不符合以上任何牌型。\n"
    "\n"
    "◆ 牌型相同时\n"
    "先比组成牌型的点数，再比五张中其余的牌。花色不分大小，完全相同则平分底池。\n";

void Describe(Catalog& art)
{
    // The file name tells the language: _en is English, _chs Simplified Chinese, and the name
    // without an ending Traditional Chinese. Mixing up two constants here would compile and show
    // the wrong page.
    art.File("help_en.txt", ENGLISH);
    art.File("help.txt", TRADITIONAL_CHINESE);
    art.File("help_chs.txt", SIMPLIFIED_CHINESE);
    // The title comes in the order English, Traditional, Simplified, which is not tied to the
    // order of the files above.
    art.SystemInfo({{"STRING_TITLE_HELP", "How to play", "遊戲說明", "游戏说明"}});
}

const Feature HELP("Help", Describe);

} // namespace
} // namespace Art
