/*
 * Runs the refill wheel model through a free and a paid spin against a test portal, then checks
 * its wire format with the portal silenced. A spin is prepared by fixing the slot where it falls;
 * the model then moves through its data states as frames run. The tests read results through two
 * shared fields, the prize list and the index, which the model's getters fill.
 */
#include "Desktop/Portal/Features/WheelService.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelModel.h"
#include "PokerFixture.h"

namespace Kx2
{

namespace
{

using DataState = RefillWheelModel::DataState;
using Type = RefillWheelPrizeType;

class Wheel : public PokerFixture<56>
{
protected:
    void FixFall(std::uint32_t slot)
    {
        portal.With<Portal::WheelService>([&](auto& wheel) { wheel.FixFall(slot); });
    }

    std::shared_ptr<RefillWheelModel> model = manager.GetRefillWheelModel();
    std::vector<RefillWheelPrizeInfo> prizes;
    int index = -1;
};

TEST_F(Wheel, TheFreeSpinPaysOnceAndLaterSpinsCostDiamonds)
{
    FixFall(2);
    manager.Start();
    RunFrames();
    ASSERT_EQ(model->GetDataState(Type::FREE), DataState::READY);
    ASSERT_EQ(model->GetDataState(Type::VALUABLE), DataState::READY);
    EXPECT_TRUE(model->GetPrizeInfoList(prizes, Type::BOX) && prizes.size() == 1);
    // The fallen prize is delivered as the first element, while the index tells its slot on the
    // wheel. That is why the amount is read at 0 even when the index is 4.
    ASSERT_TRUE(model->GetFallPrizeInfo(prizes, index, Type::FREE));
    EXPECT_EQ(prizes.at(0).amount, 500U);

    model->SendReplyPlateAck();
    // The second acknowledgement must not pay again: the 500 appears once in the sum below.
    model->SendReplyPlateAck();
    model->RequestFreePlate();
    RunFrames();
    EXPECT_EQ(Coins(), TestPortal::MONEY + 500 + 300);
    EXPECT_EQ(model->GetDataState(Type::FREE), DataState::NO_PLATE);

    FixFall(4);
    model->RequestDiamondFall();
    RunFrames();
    EXPECT_EQ(model->GetChargeResult().code, RefillWheelChargeCode::SUCCESS);
    // This call also refills the prize list, which the coin check two lines down reads, so the
    // order matters.
    EXPECT_TRUE(model->GetFallPrizeInfo(prizes, index, Type::VALUABLE) && index == 4);
    EXPECT_EQ(alice.client->GetDiamond(), TestPortal::DIAMONDS - 5);
    EXPECT_EQ(Coins(), TestPortal::MONEY + 800 + prizes.at(0).amount);
}

TEST_F(Wheel, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    const std::string prize = "07 00 00 00 01 00 63 01 00 4E 00 09 00 00 00 01 03";
    // The 2 and the 10 (0A) in these terms come back in the diamond request below, as 02 00 and 0A
    // 00 00 00.
    const std::string terms = " 00 00 00 00 02 00 00 00 0A 00 00 00 00 00 00 00";
    PushCutThenWhole(100, "01 00 00 00 01 00 00  00 00 00 00 00" + terms);
    EXPECT_EQ(model->GetDataState(Type::FREE), DataState::NO_PLATE);
    PushCutThenWhole(101, "02 00 00 00 01 01 00 " + prize + " 01 00 00 00 00" + terms);
    ASSERT_TRUE(model->GetFallPrizeInfo(prizes, index, Type::VALUABLE));
    ASSERT_THAT(prizes, ElementsAre(testing::FieldsAre(7, "c", L"N", 9, true, Type::VALUABLE)));

    model->SendResult(prizes[0]);
    model->RequestDiamondFall();
    // The prize is echoed unchanged. It takes 17 bytes, hence the inner length 11 hex, and 3 more
    // for command and length give the outer 14 hex.
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 38 03 00 65 00 00", "0A: 38 14 00 66 11 00 " + prize,
                                            "0A: 38 09 00 67 06 00 02 00 0A 00 00 00"));

    PushCutThenWhole(102, "01 01 00 00 00" + terms);
    EXPECT_FALSE(model->GetFallPrizeInfo(prizes, index, Type::VALUABLE)) << "The fall is off the plate";
    PushCutThenWhole(104, "00 00 0C 00");
    EXPECT_FALSE(model->GetPrizeInfoList(prizes, Type::VALUABLE));
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 38 03 00 65 00 00"));
}

} // namespace

} // namespace Kx2
