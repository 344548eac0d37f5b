/*
 * Names the files that the table's pictures are loaded from, as constants known at compile time. A
 * constant takes one of three shapes: a plain file name, a ButtonPictures pair that holds the two
 * looks of one button, or an array from which a number picks the file. Two of the plain names are
 * printf patterns, which have to be filled in before they name a file. Being inline, a constant is
 * one object however many sources include this header. The compiler checks the spelling of a
 * constant but not of the file name inside it, so renaming a picture means changing its string
 * here too.
 */
#pragma once

#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

#include <array>
#include <cstddef>

/// Pictures of the table.
namespace ResourceNames
{

// Table and frame.
inline constexpr char PIC_TABLE[] = "table.png";
inline constexpr char PIC_TABLE_UP_UI[] = "TableUpUi.png";
inline constexpr char PIC_LUMCOIN[] = "Lumcoin.png";
inline constexpr char PIC_WAIT_NEW_GAME[] = "WaitNewGame.png";
inline constexpr char PIC_STARS[] = "Stars.png";
// Begins with a small letter, as table.png and the chips do, while most neighbours begin with a
// capital. On file systems that tell the two apart, a name has to match its file letter for
// letter.
inline constexpr char PIC_STREAK[] = "streak.png";

// Cards.
inline constexpr char PIC_CARD_BACK[] = "CardBack.png";
inline constexpr char PIC_CARD_BACK_SMALL[] = "CardBackSmall.png";
inline constexpr char PIC_CARD_FRAME[] = "CardFrame.png";
inline constexpr char PIC_CARD_MASK[] = "CardMask.png";
// A pattern, not a file: it takes one int and pads it to two digits, so 7 gives Card_07.png and 12
// gives Card_12.png.
inline constexpr char PIC_CARD_FORMAT[] = "Card_%02d.png";

// The betting bar.
inline constexpr ButtonPictures BUTTON_ALLIN{"Allin_Normal.png", "Allin_Selected.png"};
inline constexpr ButtonPictures BUTTON_CALL{"Call_Normal.png", "Call_Selected.png"};
inline constexpr ButtonPictures BUTTON_CHECK{"Check_Normal.png", "Check_Selected.png"};
inline constexpr ButtonPictures BUTTON_RAISE{"Raise_Normal.png", "Raise_Selected.png"};
inline constexpr ButtonPictures BUTTON_FOLD{"Fold_Normal.png", "Fold_Selected.png"};
inline constexpr ButtonPictures BUTTON_RAISE_CONFIRM{"RaiseConfirm_Normal.png", "RaiseConfirm_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CALL{"AutoCall_Normal.png", "AutoCall_Selected.png"};
// Each automatic action has two pairs of pictures, the second with Check added to the name. Do not
// confuse this pair with BUTTON_AUTO_CHECK, which is the plain pair of another action and has a
// BUTTON_AUTO_CHECK_CHECK of its own.
inline constexpr ButtonPictures BUTTON_AUTO_CALL_CHECK{"AutoCallCheck_Normal.png", "AutoCallCheck_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CALL_ANY{"AutoCallAny_Normal.png", "AutoCallAny_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CALL_ANY_CHECK{"AutoCallAnyCheck_Normal.png",
                                                           "AutoCallAnyCheck_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CHECK{"AutoCheck_Normal.png", "AutoCheck_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CHECK_CHECK{"AutoCheckCheck_Normal.png", "AutoCheckCheck_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CHECK_FOLD{"AutoCheckFold_Normal.png", "AutoCheckFold_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_CHECK_FOLD_CHECK{"AutoCheckFoldCheck_Normal.png",
                                                             "AutoCheckFoldCheck_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_FOLD{"AutoFold_Normal.png", "AutoFold_Selected.png"};
inline constexpr ButtonPictures BUTTON_AUTO_FOLD_CHECK{"AutoFoldCheck_Normal.png", "AutoFoldCheck_Selected.png"};
inline constexpr ButtonPictures BUTTON_SHOW_CARD{"ShowCard_Normal.png", "ShowCard_Selected.png"};
inline constexpr ButtonPictures BUTTON_NO_SHOW{"NoShow_Normal.png", "NoShow_Selected.png"};

// The table menu.
inline constexpr ButtonPictures BUTTON_LEAVE{"Leave_Normal.png", "Leave_Selected.png"};
inline constexpr ButtonPictures BUTTON_CHANGE_TABLE{"ChangeTable_Normal.png", "ChangeTable_Selected.png"};
// Three names and no pattern, so code that holds a quality as a number has to map it to one of
// them, and has nothing here for 0 or for 4.
inline constexpr char PIC_NET_QUALITY_3[] = "NetQuality_3.png";
inline constexpr char PIC_NET_QUALITY_2[] = "NetQuality_2.png";
inline constexpr char PIC_NET_QUALITY_1[] = "NetQuality_1.png";

// Markers and chips.
inline constexpr char PIC_BIG_BLIND[] = "BigBlind.png";
inline constexpr char PIC_SMALL_BLIND[] = "SmallBlind.png";
// The file is called Master.png, so a search of the art for "dealer" does not find it.
inline constexpr char PIC_DEALER_BUTTON[] = "Master.png";
// CHIP_PICTURES points at these four arrays, so they must stay declared above it. With a small
// blind of 50, blue stands for 50, green for 100, red for 250 and black for 500.
inline constexpr char PIC_BLUE_CHIP[] = "blueChip.png";
inline constexpr char PIC_GREEN_CHIP[] = "greenChip.png";
inline constexpr char PIC_RED_CHIP[] = "redChip.png";
inline constexpr char PIC_BLACK_CHIP[] = "blackChip.png";
inline constexpr char PIC_BET_INFO_BG[] = "betInfoBg.png";
/// Worth 1, 2, 5 and 10 small blinds.
inline constexpr std::array<const char*, 4> CHIP_PICTURES{PIC_BLUE_CHIP, PIC_GREEN_CHIP, PIC_RED_CHIP, PIC_BLACK_CHIP};

// The raise slider.
inline constexpr char PIC_RAISE_BUTTON[] = "RaiseButton.png";
inline constexpr char PIC_RAISE_BAR[] = "RaiseBar.png";
inline constexpr char PIC_RAISE_ALLIN[] = "RaiseAllin.png";
inline constexpr char PIC_RAISE_ALLIN_FLASH[] = "RaiseAllinFlash.png";
inline constexpr char PIC_RAISE_TIP_BG[] = "RaiseTipBg.png";
// The second file of a pair ends in _Push here and in _Selected on the betting bar, so the names
// cannot be built from a single rule of suffixes.
inline constexpr ButtonPictures BUTTON_RAISE_PLUS{"RaisePlus_Normal.png", "RaisePlus_Push.png"};
inline constexpr ButtonPictures BUTTON_RAISE_MINUS{"RaiseMinus_Normal.png", "RaiseMinus_Push.png"};

// Seats.
inline constexpr char PIC_PLAYER_INFO_BG[] = "PlayerInfoBg.png";
inline constexpr char PIC_PLAYER_TURN_BG[] = "PlayerTurnBg.png";
inline constexpr char PIC_USER_INFO_BG[] = "UserInfoBg.png";
inline constexpr char PIC_DEFAULT_HEAD[] = "DefaultHead.png";
inline constexpr char PIC_NEW_PLAYER[] = "NewPlayer.png";
// A picture apart from the button's Allin_Normal.png and Allin_Selected.png, though the three
// names start alike.
inline constexpr char PIC_ALLIN_BURST[] = "Allin.png";
// Filled in like PIC_CARD_FORMAT: 3 gives Head_03.png. Two digits are the least and not the most,
// so 100 would give Head_100.png.
inline constexpr char PIC_HEAD_FORMAT[] = "Head_%02d.png";

// Hand kinds and results.
inline constexpr char PIC_CARD_TYPE_BG[] = "CardTypeBg.png";
inline constexpr char PIC_RESULT_WINNER[] = "ResultWinner.png";
// A property list and not an image, so it cannot be loaded the way the pictures around it are.
inline constexpr char EXPLODING_RING[] = "ExplodingRing.plist";
/// By hand kind.
inline constexpr std::array<const char*, 10> HAND_KIND_PICTURES{
    "Type_HighCard.png", "Type_Pair.png",      "Type_TwoPairs.png",    "Type_ThreeOfAKind.png",  "Type_Straight.png",
    "Type_Flush.png",    "Type_FullHouse.png", "Type_FourOfAKind.png", "Type_StraightFlush.png", "Type_RoyalFlush.png"};
/// By hand kind, then the banner behind them.
inline constexpr std::array<const char*, 11> RESULT_PICTURES{
    "ResultHighCard.png",      "ResultPair.png",       "ResultTwoPairs.png",  "ResultThreeOfAKind.png",
    "ResultStraight.png",      "ResultFlush.png",      "ResultFullHouse.png", "ResultFourOfAKind.png",
    "ResultFlushStraight.png", "ResultRoyalFlush.png", "ResultBg.png"};
// The ten hand kinds take 0 to 9 and the banner comes last, so a new kind moves this index. Both
// arrays keep the kinds in the same order, which lets one number serve both: 6 gives
// Type_FullHouse.png and ResultFullHouse.png.
inline constexpr std::size_t RESULT_BACKGROUND_INDEX = 10;

// The chest.
inline constexpr char PIC_CHEST_BOUNCE[] = "ChestBounce.png";
inline constexpr char PIC_CHEST_OPEN[] = "ChestOpen.png";
inline constexpr char PIC_CHEST[] = "Chest.png";
inline constexpr char PIC_CHEST_BG[] = "ChestBg.png";
inline constexpr char PIC_CHEST_FINGER[] = "ChestFinger.png";
inline constexpr char PIC_COIN[] = "Coin.png";
inline constexpr std::array<const char*, 3> COIN_PICTURES{"1Gold.png", "10Silver.png", "100Copper.png"};
// Runs in the same order as COIN_PICTURES, so an index means the same metal in both: 1 gives
// 10Silver.png there and Silver.png here.
inline constexpr std::array<const char*, 3> COIN_UNIT_PICTURES{"Gold.png", "Silver.png", "Copper.png"};

// The exchange window.
inline constexpr char PIC_EXCHANGE_BG[] = "ExchangeBg.png";
inline constexpr char PIC_EXCHANGE_SCROLLBAR[] = "ExchangeScrollbar.png";
inline constexpr char PIC_EXCHANGE_NUMBER[] = "ExchangeNumber.png";
inline constexpr char PIC_BRING_LIMIT[] = "BringLimit.png";
inline constexpr ButtonPictures BUTTON_CONFIRM_EXCHANGE{"ConfirmExchange_Normal.png", "ConfirmExchange_Push.png"};
inline constexpr ButtonPictures BUTTON_EXCHANGE_SCROLLER{"ExchangeScroller_Normal.png", "ExchangeScroller_Push.png"};
inline constexpr ButtonPictures BUTTON_MANUAL_EXCHANGE{"ManualExchange_Normal.png", "ManualExchange_Push.png"};
inline constexpr ButtonPictures BUTTON_AUTO_EXCHANGE{"AutoExchange_Normal.png", "AutoExchange_Push.png"};
inline constexpr ButtonPictures BUTTON_EXCHANGE_PLUS{"ExchangePlus_Normal.png", "ExchangePlus_Push.png"};
inline constexpr ButtonPictures BUTTON_EXCHANGE_MINUS{"ExchangeMinus_Normal.png", "ExchangeMinus_Push.png"};

} // namespace ResourceNames
