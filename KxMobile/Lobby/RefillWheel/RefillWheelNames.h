/*
 * Gathers the file names, message templates and slot places that the refill wheel's code draws on.
 * The placeholders of a template are filled in order, so a change to their number or order must be
 * matched where the template is filled. The folders end in a slash because the file name is simply
 * appended to them. The number of places in the track also sets the length of a lap in
 * RefillWheelSpin, and a slot number is an index into it.
 */
#pragma once

#include "Engine/Geometry.h"

#include <array>

// The names that the refill wheel's page and slots share.
namespace KxMobile
{

// Loaded by each slot as it is constructed, before it makes its first frame.
inline constexpr char REFILL_WHEEL_SHEET[] = "RefillWheel.plist";
// Posted by the page just before it hides, with the page itself as the argument.
inline constexpr char EVENT_REFILL_RETURN_THEME_LIST[] = "REFILL_EVENT_RETURN_THEMELIST";

// Frames of the sheet.
inline constexpr char IMG_RECT_NORMAL[] = "RefillWheel_Rect_Normal.png";
// The frame of a slot whose prize has isSpecial set.
inline constexpr char IMG_RECT_SPECIAL[] = "RefillWheel_Rect_Normal_Light.png";
// Used for blinking, whatever the prize; it is not the frame of a special prize.
inline constexpr char IMG_RECT_BLINK[] = "RefillWheel_Rect_Special.png";

// Files of their own.
inline constexpr char IMG_AWARD_GIFT[] = "RefillWheel_Item_Gift.png";
inline constexpr char IMG_AWARD_LUMCOIN[] = "RefillWheel_Item_Lumcoin.png";
inline constexpr char IMG_AWARD_DIAMOND[] = "RefillWheel_Item_Diamond.png";
// For prizes that count as cash. Those for which IsMoney holds get the Lumcoin picture instead.
inline constexpr char IMG_AWARD_CASH[] = "RefillWheel_Item_Money.png";

// The pictures of virtual and of real items, on the download host.
inline constexpr char URL_VITEM[] = "rd2/Common/VItem/BigItem/";
inline constexpr char URL_RITEM[] = "rd2/Common/RItem/";
// Takes the prize's id: 12 gives rd2/Common/VItem/BigItem/12.png once the folder is in front.
inline constexpr char IMG_VITEM[] = "%d.png";
inline constexpr char IMG_RITEM[] = "%d.png";

inline constexpr char SOUND_SPECAIL[] = "SoundSpecial.mp3";
inline constexpr char SOUND_NORMAL[] = "SoundSpecial.mp3";
inline constexpr char SOUND_MOVE[] = "SoundRemind.mp4";

inline constexpr char STR_DIAMOND[] = "%d";

// For a paid spin; takes the list of prizes won, joined by commas.
inline constexpr char STR_RESULT_PAY[] = "恭喜獲得%s。";
// For a free spin; its one placeholder takes the prizes won and, if there are box prizes,
// STR_RESULT_BOX and their list as well.
inline constexpr char STR_RESULT_FREE[] = "恭喜獲得時來運轉%s\n請持續登入領取獎勵！";
// The line breaks at both ends put this heading on a line of its own between the two lists.
inline constexpr char STR_RESULT_BOX[] = "\n連續登入獎勵：\n";
// Takes the days of login first and then the number of extra rewards.
inline constexpr char STR_TIP[] = "連續登入%d天，獲得%d個額外獎勵。";
inline constexpr char STR_TIP_MAX[] = "已獲得最大額外獎勵，請繼續登入維持喔！";
inline constexpr char STR_TIP_NONE[] = "持續登入可以獲得額外獎勵喔！";
inline constexpr char STR_TIP_PAY[] = "使用%s可再轉1次。";
/// The price and its currency.
inline constexpr char STR_PRICE[] = "%d%s";
// This name or the next is chosen by the plate's currency.
inline constexpr char STR_DIAMONDS[] = "鑽石";
inline constexpr char STR_COINS[] = "遊戲幣";
// Follows the name of the currency, so a lack of diamonds reads "鑽石不夠了嗎？".
inline constexpr char STR_NO_MONEY[] = "不夠了嗎？\n按「確認」立即補充吧！";
inline constexpr char STR_TRY_LATER[] = "伺服器忙碌中請稍後再試";
/// The prize, and the customer-service contact.
inline constexpr char STR_GET_WEBPRIZE[] = "恭喜獲得%s！\n請聯絡客服專線%s領取獎品。";
/// The fourth takes the customer-service contact.
inline constexpr std::array STR_ILLUSTRATE{
    "1. 已在該遊戲中取得登入獎勵者，於其他遊戲無法再領取登入補幣獎勵。",
    "2. 持續登入並玩遊戲，有更多機會取得好的獎勵喔！", "3. 連續登入若中斷，將從重新計算。",
    "4. 如有任何問題或獲得實體獎品，請聯絡客服專線：\n%s", "5. 本公司擁有變更或終止活動內容之權利。"};

/// The places of the slots as fractions of the wheel's background, clockwise from the top left.
inline constexpr std::array<Engine::Point, 16> REFILL_WHEEL_TRACK{{{0.097, 0.855},
                                                                   {0.258, 0.855},
                                                                   {0.419, 0.855},
                                                                   {0.58, 0.855},
                                                                   {0.741, 0.855},
                                                                   {0.902, 0.855},
                                                                   {0.902, 0.616},
                                                                   {0.902, 0.377},
                                                                   {0.902, 0.138},
                                                                   {0.741, 0.138},
                                                                   {0.58, 0.138},
                                                                   {0.419, 0.138},
                                                                   {0.258, 0.138},
                                                                   {0.097, 0.138},
                                                                   {0.097, 0.377},
                                                                   {0.097, 0.616}}};

} // namespace KxMobile
