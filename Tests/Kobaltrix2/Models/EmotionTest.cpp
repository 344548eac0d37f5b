/*
 * Checks EmotionModel from the outside: what it reports, what it sends and when its callbacks may
 * run. The fixture seats a player at a table and passes pushes to the session under type 13. A
 * Listener turns callbacks into lines of text, and a test reads those lines in order with Next,
 * compares the bytes of the requests sent, or counts the steps of a slow callback. Nothing here
 * drives the model, so waiting for a line is also how a test waits for the model.
 */
#include "Desktop/Portal/Features/EmoticonService.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "Kobaltrix2/UserClient/Models/Emotion/EmotionModel.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Models/ModelFixture.h"

namespace Kx2
{

namespace
{

using Portal::EmoticonService;
using Portal::TestPortal;
using testing::ElementsAre;

struct Listener : EmotionModelCallbacks
{
    void OnEmotionRoleInfo(const std::vector<NewRoleData>& roles) override
    {
        heard.Add(Vaskor::Sprintf("%zu roles", roles.size()));
    }
    void OnEmotionPaidRoleInfo(const std::vector<RolePaidInfo>& paid) override
    {
        heard.Add(Vaskor::Sprintf("%zu paid", paid.size()));
    }
    void OnEmotionInfo(EmotionInfo info) override
    {
        heard.Add(Vaskor::Sprintf("%u shows %u.%u", info.senderId, info.roleId, info.faceId));
    }
    void OnEmotionRefuse(EmotionRefuse refusal) override { heard.Add(Vaskor::Sprintf("refused %u", refusal.reason)); }

    Testing::ClientEvents heard;
};

class Emotion : public Testing::ModelFixture
{
protected:
    void SetUp() override
    {
        alice.Join(GetTheme(0));
        model.emplace(alice.client, alice.game);
        model->SetCallBackDelegate(&listener);
    }

    // Callbacks arrive without being driven from the test, so a frame has no work to do here.
    void Step() override {}
    void Deliver(Portal::Session& session, const Command& command) override { session.SendPassFromGame(13, command); }

    // Declared before the model and so destroyed after it, which keeps the pointer given to
    // SetCallBackDelegate valid for the model's whole life.
    Listener listener;
    std::optional<EmotionModel> model;
};

TEST_F(Emotion, ASetIsBoughtAndItsFaceReachesAnotherPlayerAtTheTable)
{
    Testing::SignedInPlayer bob(portal, TestPortal::BOB);
    bob.Join(GetTheme(0));
    for (auto* player : {&alice, &bob})
    {
        player->game->SendCommand(Command(LobbyToServer::REQUEST_ALLOCATED, RequestAllocated{.bringInMoney = 100}));
        player->WaitFor("Command 1: 00");
    }
    Listener bobsListener;
    EmotionModel bobsModel(bob.client, bob.game);
    bobsModel.SetCallBackDelegate(&bobsListener);
    model->Init();
    bobsModel.Init();
    for (auto* each : {&listener, &bobsListener})
    {
        ASSERT_EQ(each->heard.Next(), "3 roles");
        ASSERT_EQ(each->heard.Next(), "0 paid");
    }

    EXPECT_TRUE(model->CanUseTheRole(EmoticonService::FREE_ROLE));
    // Neither set may be used yet. Just one refusal is read before the purchase's "1 paid", and
    // the next line Bob reads is the face sent after the purchase, so neither attempt reached him.
    model->SendEmotiomToGroup(EmoticonService::PAID_ROLE, 1);
    model->SendEmotiomToGroup(EmoticonService::EARNED_ROLE, 1);
    EXPECT_EQ(listener.heard.Next(), "refused 2");

    const auto before = Coins();
    model->SendEmotionCommand(Command(EmotionCommand::PURCHASE, PurchaseRequest{.roleId = EmoticonService::PAID_ROLE}));
    // Waiting for this line comes before reading the coins, because the purchase is answered
    // asynchronously.
    EXPECT_EQ(listener.heard.Next(), "1 paid");
    EXPECT_EQ(Coins(), before - EmoticonService::PRICE);
    model->SendEmotiomToGroup(EmoticonService::PAID_ROLE, 4);
    EXPECT_EQ(bobsListener.heard.Next(), std::to_string(aliceId) + " shows 2.4");
}

TEST_F(Emotion, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    model->Init();
    // Numbers have their low byte first: B8 0B is 0x0BB8, the year 3000. The closing 01 00 46 00
    // is a string of one UTF-16 unit, the face name F.
    PushCutThenWhole(
        8, "01 00 05 01 00 43 00 00 00 00 00 0A 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 B8 0B 01 01 00 00 00 "
           "01 00 02 00 00 00 00 01 00 46 00");
    EXPECT_EQ(model->GetRoleData(5).faces.at(0).name, L"F");
    // D0 07 is 0x07D0, the year 2000, which has passed, so role 5 is locked. The push after it
    // moves the year to 3000.
    PushCutThenWhole(2, "01 00 05 D0 07 01 01 00 00 00");
    EXPECT_FALSE(model->CanUseTheRole(5)) << "It was paid for until the year 2000";
    Push(2, "01 00 05 B8 0B 01 01 00 00 00");

    model->SendEmotiomToAll(5, 2);
    model->SendEmotiomToSomeone(5, 2, 9);
    model->SendEmotiomToGroup(6, 2);
    // A request is the type 0D, a length, the command number, an inner length and the payload. In
    // 0D 05 00 03 02 00 05 02 the payload is role 5 and face 2, and the outer length is 2 + 3. The
    // first two requests come from Init.
    EXPECT_THAT(TakeRequests(),
                ElementsAre("00: 0D 03 00 08 00 00", "00: 0D 03 00 02 00 00", "00: 0D 05 00 03 02 00 05 02",
                            "00: 0D 09 00 04 06 00 09 00 00 00 05 02", "00: 0D 05 00 05 02 00 06 02"));

    PushCutThenWhole(4, "09 00 00 00 05 02");
    // A push that was cut short must produce no line. Command 2 arrived whole twice, hence "1
    // paid" twice.
    for (const char* expected : {"1 roles", "1 paid", "1 paid", "9 shows 5.2"})
        EXPECT_EQ(listener.heard.Next(), expected);
}

TEST_F(Emotion, NoCallbackRunsOnceEndHasReturned)
{
    // Counts once on each side of the sleep, so an odd number means that a callback is still under
    // way.
    struct Slow : EmotionModelCallbacks
    {
        void OnEmotionInfo(EmotionInfo) override
        {
            ++steps;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++steps;
        }
        std::atomic<int> steps{0};
    } slow;
    model->SetCallBackDelegate(&slow);
    model->Init();
    // At 2 ms each, 200 callbacks need at least 400 ms, so End is called while many are still
    // waiting.
    portal.WithSession(TestPortal::ALICE, [&](Portal::Session& session) {
        for (int i = 0; i < 200; ++i)
            Deliver(session, Command(3, EmotionInfo()));
    });
    ASSERT_TRUE(Testing::WaitUntil([&] { return slow.steps > 0; }));
    // End must come before slow goes out of scope, since the model belongs to the fixture and
    // lives longer than this local.
    model->End();
    const int stepsAtEnd = slow.steps;
    EXPECT_EQ(stepsAtEnd % 2, 0);
    alice.Settle();
    EXPECT_EQ(slow.steps, stepsAtEnd);
}

} // namespace

} // namespace Kx2
