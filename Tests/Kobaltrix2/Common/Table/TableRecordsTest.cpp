/*
 * Holds the table records to a fixed byte layout, for writing and for reading. The tests build
 * records, largely with different small numbers in neighbouring fields so that a swapped or
 * wrongly sized field changes the bytes, and hand them to one template with the expected hex text.
 * Numbers go low byte first; a list or text of variable length has a two-byte count in front.
 */
#include "Kobaltrix2/Common/Table/TableRecords.h"

#include "Kobaltrix2/Common/Command.h"
#include "Tests/Support/Foundation/Bytes.h"

#include <gtest/gtest.h>

namespace
{

/// The record is written as these bytes, and reading them takes them all and gives the record back.
template <class Record>
void Pin(const Record& record, const char* hex)
{
    // Only the content is compared, so the command type 0 has no bearing. The expected text must
    // be spaced and capitalised just as Testing::Hex prints it.
    EXPECT_EQ(Testing::Hex(Kx2::Command(0, record).GetContent()), hex);

    const std::vector<std::uint8_t> bytes = Testing::FromHex(hex);
    const Kx2::Command received(0, bytes.data(), bytes.size());
    // The record that was read is compared by writing it again, so record types need no equality
    // operator. A field that reading skipped would show here as long as the test gave it a value
    // other than its default.
    EXPECT_EQ(Testing::Hex(Kx2::Command(0, received.ReadContent<Record>()).GetContent()), hex);
    // Has to come after the read above, which uses the bytes up. A record that reads less than it
    // writes leaves some over.
    EXPECT_EQ(received.GetUnreadLength(), 0U) << hex;
}

TEST(TableRecords, Lobby)
{
    // 2000 is 0x07D0, hence D0 07 00 00. The leading 01 is the default of a field not set here.
    Pin(RequestAllocated{.bringInMoney = 2000}, "01 00 00 D0 07 00 00 00 00");
    Pin(RequestAllocated{.themeFlag = 2, .bringInMoney = 3, .isAutoExchange = true}, "01 02 00 03 00 00 00 00 01");
    Pin(RequestLeave{5}, "05 00 00 00");
    // The list {3, 4} becomes its count, 02 00, and then one byte for each entry.
    Pin(AllocatedResult{AllocatedReason::MONEY_RANGE_ERROR, 2, {3, 4}}, "08 02 00 00 00 02 00 03 04");
    Pin(LeaveResult{LeaveReason::NO_MONEY}, "07");
    Pin(CancelAllocatedAck{true}, "01");
    Pin(ThemeExtraData{.exchangeRate = 1, .minimumMoney = 2, .maximumMoney = 3, .smallBlind = 4},
        "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00");
    // Fields not named here are written too, which gives the runs of zeros. The one entry of
    // firstList is 01 00 for the count and FF FF FF FF for -1.
    Pin(ThemePlayerInfo{.themeFlag = 1,
                        .firstList = {-1},
                        .smallBlind = 2,
                        .slotTipAmount = 3,
                        .turnTime = 5,
                        .showCardTime = 6,
                        .bringInMinimum = 7,
                        .bringInMaximum = 8},
        "01 01 00 FF FF FF FF 00 00 00 00 00 00 02 00 00 00 00 "
        "00 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 08 00 00 00");
}

TEST(TableRecords, Seats)
{
    // Wide text takes two bytes a character and narrow text one, and the count is in characters:
    // U+661F becomes 01 00 1F 66, "u" becomes 01 00 75.
    const GamePlayerInfo player{1, L"星", "u", 2, 3, SeatState::WAITING, 5, GamePlayerInfo::AVATAR_MAN};
    Pin(RoomInfo{9, 100, 10, {player}},
        "09 00 00 00 64 00 00 00 0A 00 00 00 01 00 01 00 00 00 01 00 1F 66 01 00 75 02 00 00 00 03 00 00 00 04 05 4D");
    const SeatInfo seat{6, 1, L"A", 2, 3, 4, 5, SeatState::PLAYING, SeatInfo::HOLDS_NO_CARDS};
    Pin(AllSeatInfo{1, 2, 3, 4, true, {{4, 14}}, {seat}},
        "01 02 03 04 01 01 00 04 0E 01 00 "
        "06 01 00 00 00 01 00 41 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 03 08");
    Pin(PlayerAlready{1}, "01 00 00 00");
    Pin(PlayerContinue{1, 2, SeatState::ALSO_WAITING}, "01 00 00 00 02 0B");
    Pin(NotifyInteraction{1, 2}, "01 02");
}

TEST(TableRecords, Betting)
{
    // Each blind is a seat, a four-byte amount and an action: seat 1 with 100 gives 01 64 00 00 00
    // 11.
    Pin(
        StartGameRound{
            0, 1, 2, {3, 4}, {1, 13}, {1, 100, PlayerAction::SMALL_BLIND}, {2, 200, PlayerAction::BIG_BLIND}},
        "00 01 02 03 04 01 0D 01 64 00 00 00 11 02 C8 00 00 00 12");
    Pin(
        NotifyPlayerAction{
            .seatIndex = 1, .seatAction = 29, .standard = 2, .totalBet = 3, .raiseIncrement = 4, .allInIncrement = 5},
        "01 1D 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00");
    Pin(PlayerBet{200, PlayerAction::ALL_IN}, "C8 00 00 00 10");
    Pin(BetFail{BetError::ACTION}, "02");
    // Three cards are a fixed number, so no count stands before them.
    Pin(FlopInfo{{{{1, 2}, {3, 4}, {4, 5}}}}, "01 02 03 04 04 05");
    // A card that was not set is 7F 00, not two zeros.
    Pin(OneCardInfo{}, "7F 00");
    Pin(PlayerAutoBet{3, AutoBetMode::ONCE, 7}, "03 08 07 00 00 00");
    Pin(PlayerAutoBetResult{1, 3, AutoBetMode::FOLD, 7}, "01 03 04 07 00 00 00");
}

TEST(TableRecords, Results)
{
    const HandCardInfo hand{6, {1, 2}, {3, 4}};
    const WinnerCardInfo winner{5, {{{1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}}}, HandKind::STRAIGHT_FLUSH};
    Pin(OpenAllHand{{hand}}, "01 00 06 01 02 03 04");
    // One hand, one winner and no entry in the third list, of which only the count 00 00 remains.
    Pin(CardResultInfo{{hand}, {winner}, {}}, "01 00 06 01 02 03 04 01 00 05 01 06 01 05 01 04 01 03 01 02 08 00 00");
    Pin(MoneyResultInfo{{{.seatIndex = 2, .mayShow = true, .received = 3, .net = -1}}, {{4, 5}}, {{6, 7, 8}}},
        "01 00 02 01 00 00 00 00 03 00 00 00 FF FF FF FF "
        "01 00 04 00 00 00 05 00 00 00 01 00 06 07 00 00 00 08 00 00 00");
    Pin(OpenCardResult{2, true, {3, 4}, {1, 5}, {}}, "02 01 03 04 01 05 00 00 00 00 00 00");
    Pin(ChooseOpenCard{true}, "01");
    Pin(EndGameRound{{3, 5}}, "02 00 03 05");
    Pin(RoundContinue{}, "01");
    // The three numbers and the two texts have no count of their own; the empty text is just its
    // length, 00 00.
    Pin(ContestResult{1, {2, 3, 4}, {L"A", L""}}, "01 02 00 00 00 03 00 00 00 04 00 00 00 01 00 41 00 00 00");
}

TEST(TableRecords, TopUpAndChest)
{
    Pin(DemandExchange{.beforeMoney = 3}, "00 00 00 00 00 00 00 00 03 00 00 00");
    Pin(DemandExchangeAck{true, 2, 3, false}, "01 02 00 00 00 03 00 00 00 00");
    Pin(DemandExchangeResult{true, 2, 3}, "01 02 00 00 00 03 00 00 00");
    Pin(AutoExchange{true, 2, 3}, "01 02 03 00 00 00");
    // The same bytes as AutoExchange above, behind one leading byte.
    Pin(AutoExchangeAck{0, true, 2, 3}, "00 01 02 03 00 00 00");
    Pin(PlayerChestInfo{{ChestState::PAUSED, 4, 5}, {ChestState::READY, 6, 7}, 1},
        "02 04 00 00 00 05 00 00 00 03 06 00 00 00 07 00 00 00 01");
    Pin(OpenChestInfo{OpenChestResult::OPENED, ChestPrizeKind::ITEMS, 2, 3, L"A"},
        "00 01 02 00 00 00 03 00 00 00 01 00 41 00");
}

} // namespace
