/*
 * Follows a timed purchase offer in DepositFavorModel from its arrival to its end or its purchase.
 * The model is a singleton shared by all the tests here, so the fixture calls Init before each
 * test and End after it. Offers arrive as command 138, the store is a recorder of calls, and store
 * answers are fed in through StoreAnswers. Callbacks append words to one string, so its text shows
 * both what happened and in which order. A purchase that the store has confirmed outlives the
 * countdown, the view and a service outage, but not the user client.
 */
#include "Desktop/Portal/Web/PhoneStore.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"
#include "Tests/Support/Models/ModelFixture.h"

namespace Kx2
{

namespace
{

using Portal::TestPortal;
using testing::ElementsAre;
using testing::IsEmpty;

struct Store : IPurchaseStore
{
    void SetUserLC(const std::string& code) override { calls.push_back(code); }
    void SendRequestPurchase(const std::string& productId) override { calls.push_back(productId); }

    std::vector<std::string> calls;
};

class Offer : public Testing::ModelFixture, public DepositFavorModelCallbacks
{
protected:
    /// Product "p" for 90 seconds.
    static constexpr const char* OFFER =
        "01 00 70 01 00 00 00 02 00 00 00 03 00 00 00 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

    Offer()
    {
        model.SetStore(store);
        model.Init(alice.client, 35);
        model.SetCallBackDelegate(this);
    }
    // The singleton outlives this object, so End must detach it before the delegate and the store
    // go away.
    ~Offer() override { model.End(); }

    void Step() override { model.Process(); }
    void Deliver(Portal::Session& session, const Command& command) override
    {
        session.SendFromService(ServiceType::PUPPET, command);
    }
    void FavorTimeStart() override { heard += "start "; }
    void FavorTimeEnd() override { heard += "end "; }
    void FavorResultOK() override { heard += "bought "; }

    // Code 0 stands for success. An answer with code 1, or one for a product other than the one
    // offered, is ignored.
    void StoreAnswers(const std::string& productId, int code = 0)
    {
        model.OnGooglePlayResult(GoogleResponseCode{code}, "", {productId, "", ""});
    }

    void SetServiceState(ServiceUserState state)
    {
        portal.WithSession(TestPortal::ALICE, [&](Portal::Session& session) {
            session.Send(Command(B2U::SERVICE_STATE, ServiceStateReport{ServiceType::PUPPET, state}));
        });
        RunFrames();
    }

    DepositFavorModel& model = *DepositFavorModel::Instance();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::string heard;
};

TEST_F(Offer, IsEarnedByPlayAndBoughtInTheStore)
{
    model.ReqFavorInfo();
    RunFrames();
    EXPECT_EQ(model.GetRemainTime(), DepositFavorModel::NO_TIME);
    for (unsigned hand = 0; hand < TestPortal::DefaultSettings().handsForOffer; ++hand)
        FinishHand(0, false);
    model.ReqFavorInfo();
    RunFrames();
    ASSERT_TRUE(model.IsAllow());

    // No purchase has been requested yet, so this code must not reach the store. The calls checked
    // below contain only the later one.
    model.OnReplyLcEncode("asked for by another screen");
    Step();
    model.ReqPurchase();
    alice.WaitFor("Code 35 0");
    model.OnReplyLcEncode("code");
    Step();
    EXPECT_THAT(store->calls, ElementsAre("code", "coins.offer"));

    StoreAnswers("coins.offer", 1);
    StoreAnswers("another product");
    EXPECT_EQ(heard, "start ");
    // The portal has to know of the purchase before the model reports it, since the coins are paid
    // on that report.
    portal.With<Portal::PhoneStore>([&](auto& phoneStore) { phoneStore.RecordPurchase(aliceId, "coins.offer"); });
    StoreAnswers("coins.offer");
    RunFrames();
    EXPECT_EQ(heard, "start bought ");
    EXPECT_EQ(Coins(), TestPortal::MONEY + 72000);
}

TEST_F(Offer, RunsOutAcrossTheWrapOfTheTicks)
{
    PushCutThenWhole(138, OFFER);
    // The offer lasts 90,000 ms, so 1 ms is left. Pushing the same offer again must not start the
    // countdown afresh, and "start" is heard only once.
    clock.Advance(89'999);
    Push(138, OFFER);
    EXPECT_EQ(model.GetRemainTime(), 1);
    clock.Advance(1);
    // The time is up when this answer comes, so the offer ends and nothing is reported to the
    // service.
    StoreAnswers("p");
    RunFrames();
    EXPECT_EQ(heard, "start end ");
    EXPECT_EQ(model.GetRemainTime(), 0);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Offer, APaidPurchaseWaitsForTheServiceBeforeItIsReported)
{
    Push(138, OFFER);
    SetServiceState(ServiceUserState::INITIAL);
    StoreAnswers("p");
    // Longer than the 90 seconds of the offer, yet no "end" is heard: a purchase paid in time
    // holds the offer open until the service is back.
    clock.Advance(100'000);
    RunFrames();
    EXPECT_EQ(heard, "start ");

    SetServiceState(ServiceUserState::AVAILABLE);
    EXPECT_EQ(heard, "start bought ");
    model.ReqFavorInfo();
    // 8B reports the purchase with its product id, 01 00 70 being a string of length 1 holding
    // "p". 8A is 138, the request for offer information, and has no payload.
    EXPECT_THAT(TakeRequests(), ElementsAre("0B: 8B 03 00 01 00 70", "0B: 8A 00 00"));
}

TEST_F(Offer, APaidPurchaseOutlivesItsViewButNotItsUserClient)
{
    const auto buyWhileTheServiceIsDown = [&] {
        model.Init(alice.client, 35);
        model.SetCallBackDelegate(this);
        Push(138, OFFER);
        SetServiceState(ServiceUserState::INITIAL);
        StoreAnswers("p");
        model.End();
    };
    // Undoes the fixture's Init, so that each round below begins with a model that has ended.
    model.End();
    buyWhileTheServiceIsDown();
    buyWhileTheServiceIsDown();
    SetServiceState(ServiceUserState::AVAILABLE);
    // Both purchases are kept and reported separately, even though the product is the same. No
    // "bought" is heard, because End has detached the delegate.
    EXPECT_THAT(TakeRequests(), ElementsAre("0B: 8B 03 00 01 00 70", "0B: 8B 03 00 01 00 70"));
    EXPECT_EQ(heard, "start start ");

    buyWhileTheServiceIsDown();
    EXPECT_FALSE(trace.Contains("never confirmed"));
    // Releasing the service clients gives up the third purchase: it is traced as lost and not
    // sent.
    alice.client->ReleaseAllServiceClients();
    EXPECT_TRUE(trace.Contains("A paid purchase was never confirmed to the service, productId: p"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

} // namespace

} // namespace Kx2
