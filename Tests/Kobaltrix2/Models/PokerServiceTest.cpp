/*
 * Tests PokerServiceManager as the owner of the poker feature models: starting, routing commands,
 * restarting, changing users and stopping. Pushes use outer type 54 unless a test sends them
 * itself. Step calls ProcessCommand once, and a model handles at most one of its queued commands
 * in that time. Init creates the models and Stop lets go of them, so a test that wants to look at
 * an old model must hold its own shared pointer.
 */
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionModel.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageModel.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelModel.h"
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotModel.h"
#include "PokerFixture.h"
#include "Tests/Support/Foundation/WaitUntil.h"

namespace Kx2
{

namespace
{

using PokerService = PokerFixture<54>;

TEST_F(PokerService, StartSendsEachFeaturesOpeningInItsOuterCommand)
{
    SilencePortal();
    manager.Start();
    manager.SendCommand(PokerServiceType::RESERVED, Command(1));
    manager.SendCommand(PokerServiceType{7}, Command(1));
    // Lengths nest, each outer one being 3 more than the inner. In the 65 request the outer length
    // is 6 and the inner 3, and its payload 12 00 00 again has the form of a command number with
    // an empty body.
    EXPECT_THAT(TakeRequests(), ElementsAre("0A: 33 03 00 07 00 00", "0A: 34 03 00 06 00 00", "0A: 36 03 00 0B 00 00",
                                            "0A: 36 06 00 65 03 00 12 00 00", "0A: 37 03 00 01 00 00"));
}

TEST_F(PokerService, AModelTakesOneCommandAFrameAndOnlyItsOwn)
{
    const auto slot = manager.GetPokerSlotModel();
    // The first message belongs to feature 53, and the second is cut off after its command number.
    // Neither may use up a frame, or the first Step would not yet show the slot running.
    portal.WithSession(TestPortal::ALICE, [](Portal::Session& session) {
        session.SendFromPoker(53, Command(11, false));
        session.SendFromService(ServiceType::POKER, Command(54, std::uint8_t{11}));
    });
    Queue(Command(11, true));
    Queue(Command(11, false));
    Step();
    EXPECT_TRUE(slot->IsRunning());
    Step();
    EXPECT_FALSE(slot->IsRunning());
}

TEST_F(PokerService, RestartAndANewLoginBringFreshModelsThatWork)
{
    const auto first = manager.GetBoxMissionModel();
    // Init with the same client changes nothing, while Restart and Init with another client
    // replace the models.
    manager.Init(alice.client);
    EXPECT_EQ(manager.GetBoxMissionModel(), first);

    manager.Restart();
    RunFrames();
    EXPECT_FALSE(first->IsOpen());
    EXPECT_TRUE(manager.GetBoxMissionModel()->IsOpen());

    Testing::SignedInPlayer bob(portal, TestPortal::BOB);
    // The new model is not open, as no frame has run since. Stop comes before bob, a local, is
    // destroyed.
    manager.Init(bob.client);
    EXPECT_FALSE(manager.GetBoxMissionModel()->IsOpen());
    manager.Stop();
    EXPECT_EQ(manager.GetPokerSlotModel(), nullptr);
}

TEST_F(PokerService, NothingIsAskedOfAServiceThatIsDown)
{
    portal.WithSession(TestPortal::ALICE, [](Portal::Session& session) {
        session.Send(Command(B2U::SERVICE_STATE, ServiceStateReport{ServiceType::POKER, ServiceUserState::INITIAL}));
    });
    // The client must have taken in the new state before Start looks at it.
    alice.Settle();
    manager.Start();
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_TRUE(trace.Contains(" RequestBoxMission m_serviceClient not Running 0"));
    EXPECT_TRUE(trace.Contains(" RequestPokerSlot m_serviceClient not Running 0"));
    // With the service down no messages can come, so the model counts as finished at once.
    EXPECT_TRUE(manager.GetPassMessageModel()->IsFinished());

    const auto wheel = manager.GetRefillWheelModel();
    wheel->RequestFreePlate();
    wheel->RequestDiamondFall();
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // The trace names the shared helper and not the method called: RequestFreePlate appears as
    // RequestPlate and RequestDiamondFall as RequestNextFall.
    EXPECT_TRUE(trace.Contains(" RequestPlate m_serviceClient not Running 0"));
    EXPECT_TRUE(trace.Contains(" RequestNextFall m_serviceClient not Running 0"));
}

TEST_F(PokerService, CanBeStoppedInTheMiddleOfABurstEvenByACallback)
{
    struct Stopper : PokerSlotModelCallbacks
    {
        // Runs inside ProcessCommand, so the manager must survive losing its models while one of
        // them is still on the call stack.
        void OnPokerSlotRunning(bool) override { PokerServiceManager::Instance()->Stop(); }
    } stopper;

    for (int visit = 0; visit < 10; ++visit)
    {
        // The visit before ended with Stop, so the manager is initialized and given its delegate
        // anew.
        manager.Init(alice.client);
        manager.SetPokerSlotCallBackDelegate(&stopper);
        portal.WithSession(TestPortal::ALICE, [&](Portal::Session& session) {
            for (int i = 0; i < 200; ++i)
                Deliver(session, Command(11, true));
        });
        ASSERT_TRUE(Testing::WaitUntil([&] {
            Step();
            return !manager.IsInitialized();
        }));
    }
}

} // namespace

} // namespace Kx2
