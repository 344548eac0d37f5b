/*
 * Drives a finance client against a local portal and records what its callbacks say as lines in
 * heard. A test either holds prizes in the portal's service and runs frames, or silences the
 * portal and pushes raw payloads so that the exact requests can be compared. The fixture is itself
 * the callback delegate, so it stops the client before it goes away.
 */
#include "Desktop/Portal/Features/FinanceService.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "KxMobile/Common/Finance/FinanceClientForIOS.h"
#include "Tests/Support/Models/ModelFixture.h"

namespace KxMobile
{

namespace
{

using Kx2::Command;
using Kx2::PrizeCode;
using Portal::TestPortal;
using testing::ElementsAre;
using testing::IsEmpty;

class Finance : public Testing::ModelFixture, public FinanceClientCallbacks
{
protected:
    Finance() { StartClient(10); }
    ~Finance() override { finance->Stop(); }

    void StartClient(std::uint32_t number)
    {
        // The old client still has this fixture as its delegate, so it is stopped once the new one
        // has taken its place. The call from the constructor finds no old one.
        const auto previous = std::exchange(finance, std::make_shared<FinanceClientForIOS>(alice.client, number));
        if (previous)
            previous->Stop();
        finance->Start();
        finance->SetCallBackDelegate(this);
    }

    void Step() override { finance->Process(); }
    void Deliver(Portal::Session& session, const Command& command) override
    {
        session.SendFromService(Kx2::ServiceType::FINANCE, command);
    }
    void OnAttainTotalLumcoin(int amount, std::string) override
    {
        heard.push_back(std::to_string(amount) + " attained");
    }
    void OnAttainTotalMoney(unsigned currency, int amount, std::string text) override
    {
        heard.push_back(Vaskor::Sprintf("%d %s %s", amount, currency == DIAMOND ? "diamonds" : "coins", text));
    }

    void Hold(const char* code, std::uint32_t amount)
    {
        portal.With<Portal::FinanceService>([&](auto& service) { service.Hold(aliceId, code, amount, L"獎"); });
    }

    std::shared_ptr<FinanceClientForIOS> finance;
    std::vector<std::string> heard;
};

// Eight coin prizes of 100 take two claims: seven are summed to 700 under a common text, and the
// eighth keeps the text it was held with. The zero amount and the literal code add neither a line
// nor money.
TEST_F(Finance, ClaimsMoneySevenPrizesAtATime)
{
    for (int prize = 0; prize < 8; ++prize)
        Hold(PrizeCode::LUMCOIN, 100);
    Hold(PrizeCode::DIAMOND, 3);
    Hold(PrizeCode::LUMCOIN, 0);
    Hold("00030001", 5);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("700 coins 自動領取", "100 coins 獎", "3 diamonds 獎"));
    EXPECT_EQ(Coins(), TestPortal::MONEY + 800);
    EXPECT_EQ(alice.client->GetDiamond(), TestPortal::DIAMONDS + 3);
}

TEST_F(Finance, PrizesWonLaterArriveToo)
{
    RunFrames();
    for (const std::uint32_t amount : {10, 20})
    {
        Hold(PrizeCode::LUMCOIN, amount);
        RunFrames();
    }
    EXPECT_THAT(heard, ElementsAre("10 coins 獎", "20 coins 獎"));
}

TEST_F(Finance, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    PushCutThenWhole(11, "01");
    EXPECT_THAT(TakeRequests(), ElementsAre("05: 11 04 00 0A 00 00 00"));
    Push(16, "");
    Push(11, "02");
    EXPECT_THAT(TakeRequests(), ElementsAre("05: 0C 01 00 01")) << "The list is asked for once";

    const std::string date = " DE 07 07 1F 17 3B 3A";
    const auto item = [&](const std::string& id, const std::string& received) {
        return " " + id + " 00 00 00 08 00 30 30 30 32 30 30 30 31 64 00 00 00 " + received + " 01 00 4E 00" + date +
               date + date + " 00";
    };
    const auto zeros = [](std::size_t count) { return " " + Testing::Hex(std::vector<std::uint8_t>(count)); };
    PushCutThenWhole(12, "01 00 00 00 01 03 00" + item("09", "00") + item("05", "01") + item("03", "00"));
    // Of the ids 9, 5 and 3, the one marked 01 is left out. The claim has seven four-byte places,
    // 28 bytes or 1C: two ids, then 20 zero bytes for the other five.
    EXPECT_THAT(TakeRequests(), ElementsAre("05: 0D 1C 00 03 00 00 00 09 00 00 00" + zeros(20)));

    Push(14, "01 04 00 00 00" + zeros(30));
    EXPECT_THAT(TakeRequests(), IsEmpty()) << "Nothing matched, so the claim is still open";
    // Id 9 matches, so its 100 coins are reported, and id 3, still unanswered, is claimed again
    // alone.
    PushCutThenWhole(14, "01 09 00 00 00" + zeros(30));
    EXPECT_THAT(TakeRequests(),
                ElementsAre("05: 10 08 00 64 00 00 00 00 00 00 00", "05: 0D 1C 00 03 00 00 00" + zeros(24)));
    EXPECT_THAT(heard, ElementsAre("100 coins N"));
}

TEST_F(Finance, AcknowledgesAttainedCoinsOnce)
{
    SilencePortal();
    StartClient(3);
    PushCutThenWhole(13, "32 00 00 00 01 00 00 00");
    Push(18, "");
    Push(18, "");
    PushCutThenWhole(19, "07 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00 00 00  04 00 00 00 01 00 00 00");
    Push(18, "");
    // Message 18 came three times, yet the 50 coins (32 in hex) are acknowledged once.
    EXPECT_THAT(TakeRequests(), ElementsAre("05: 0B 00 00", "05: 10 04 00 32 00 00 00"));
    EXPECT_THAT(heard, ElementsAre("50 attained", "4 diamonds 自動領取"));
}

TEST_F(Finance, OneStepDrainsTheQueueAndStopEndsTheCallbacks)
{
    const Command attained(13, Kx2::AttainLumcoin{5, 1});
    Queue(attained);
    Queue(attained);
    Step();
    EXPECT_EQ(heard.size(), 2U);

    // This command is still queued when the client stops, and the next step must not report it.
    Queue(attained);
    finance->Stop();
    Step();
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(finance.use_count(), 1);
}

} // namespace

} // namespace KxMobile
