/*
 * Plays the slot model against a test portal and checks the callbacks it raises and the bytes it
 * exchanges. The fixture is the model's callback delegate, and its callbacks append short texts to
 * one shared string, so a single comparison covers both order and values. One test lets the portal
 * answer; the other two silence it and push commands by hand, to compare requests byte for byte.
 */
#include "Desktop/Portal/Features/SlotService.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotModel.h"
#include "PokerFixture.h"

namespace Kx2
{

namespace
{

using Portal::SlotService;
using Vaskor::Sprintf;

class Slot : public PokerFixture<54>, public PokerSlotModelCallbacks
{
protected:
    Slot() { model->SetCallBackDelegate(this); }

    void OnPlayerBetResult(PokerSlotPlayerBetDataResult bet) override { heard += Sprintf("failed %d;", bet.result); }
    void OnPlayerBetPrize(PokerSlotPlayerBetPrize prize) override
    {
        heard += Sprintf("symbol %u pays %u;", prize.symbols.at(0), prize.money);
    }
    void OnPlayerGotJP(PokerSlotPlayerGotJP jackpot) override { heard += Sprintf("jackpot %u;", jackpot.money); }
    void OnPlayerGotBox(PokerSlotPlayerGotBox box) override
    {
        heard += Sprintf("box %u pays %u;", box.diamondLevel, box.money);
    }
    void OnPlayerDecreaseMoney(PokerSlotPlayerDecreaseMoney) override { heard += "charged;"; }
    void OnPlayerIncreaseMoney(PokerSlotPlayerIncreaseMoney) override { heard += "paid;"; }

    // Stacks the reels before betting, so the outcome is fixed, and empties the log on return, so
    // each result holds the callbacks of one pull.
    std::string Pull(const SlotService::Reels& reels)
    {
        portal.With<SlotService>([&](SlotService& slot) { slot.Stack(reels); });
        model->PlayerBet(SlotService::MODE);
        RunFrames();
        return std::exchange(heard, {});
    }

    std::shared_ptr<PokerSlotModel> model = manager.GetPokerSlotModel();
    std::string heard;
};

TEST_F(Slot, APullIsChargedAnsweredAndPaid)
{
    model->Start();
    RunFrames();
    EXPECT_EQ(Pull({2, 2, 2}), "charged;symbol 2 pays 5000;paid;");
    EXPECT_EQ(Pull({2, 2, 3}), "charged;symbol 2 pays 0;paid;");
    EXPECT_EQ(Pull({1, 1, 1}), "charged;box 1 pays 500;paid;");
    EXPECT_EQ(Pull({0, 0, 0}), "charged;jackpot 20200;paid;");
    // Four pulls at 1000 each make the 4000; the losing pull costs as much as the others.
    EXPECT_EQ(Coins(), TestPortal::MONEY - 4000 + 5000 + 500 + 20200);

    portal.SetMoney(TestPortal::ALICE, 999);
    EXPECT_EQ(Pull({2, 2, 2}), "failed -1;");
    // The money is still 999 here, so -7 instead of -1 shows that a stopped slot is reported ahead
    // of a lack of money.
    portal.With<SlotService>([](SlotService& slot) { slot.SetRunning(false); });
    EXPECT_EQ(Pull({2, 2, 2}), "failed -7;");
}

TEST_F(Slot, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    // Both entries are for mode 5, with 1000 (E8 03) and 1. The bet below carries 1000, so the
    // first entry counts; mode 4 has no entry and its bet sends nothing.
    PushCutThenWhole(
        6, "02 00 05 00 00 00 E8 03 00 00 00 00 00 00 00 00 00 00  05 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00");
    model->PlayerBet(5);
    EXPECT_THAT(TakeRequests(), IsEmpty()) << "It does not run yet";
    PushCutThenWhole(11, "01");
    model->PlayerBet(4);
    model->PlayerBet(5);
    // 36 hex is the fixture's 54. The length 0B is 11: one command byte, two length bytes and 8
    // bytes of content.
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 36 0B 00 01 08 00 05 00 00 00 E8 03 00 00"));

    PushCutThenWhole(1, "00 00 00 00 00 00 00 00 FE FF FF FF");
    PushCutThenWhole(
        2, "05 00 00 00 00 00 00 00 00 00 00 00 01 00 04 00 00 00 09 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    PushCutThenWhole(3, "05 00 00 00 00 00 00 00 08 00 00 00 00 00 00 00");
    PushCutThenWhole(4, "05 00 00 00 00 00 00 00 07 00 00 00 01 03 00 00 00 00 00 00 00");
    EXPECT_EQ(heard, "failed -2;symbol 4 pays 9;jackpot 8;box 3 pays 7;");
}

TEST_F(Slot, ItsRankingTravelsInsideItsOwnCommands)
{
    SilencePortal();
    model->Start();
    // Takes the start requests away, so that the last check sees just the ranking's own.
    EXPECT_EQ(TakeRequests().size(), 2U);
    Push(Command(101, Command(1, HaveRankingMsg{L"Cup", L"is on", ""}, std::uint32_t{7})));
    Push(Command(101, Command(12)));
    const auto ranking = model->GetSlotRankingModel();
    EXPECT_TRUE(ranking->HasRanking() && ranking->IsRankingRunning());
    EXPECT_EQ(ranking->GetRankingMsg(), L"Cup is on");
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 36 0A 00 65 07 00 0F 04 00 07 00 00 00",
                                            "0A: 36 0A 00 65 07 00 0E 04 00 07 00 00 00"));
}

} // namespace

} // namespace Kx2
