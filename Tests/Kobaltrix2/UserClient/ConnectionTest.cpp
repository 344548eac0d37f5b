/*
 * Takes a user client through connecting, signing in and ending, against a portal whose login and
 * base doors can be closed, told to ignore a request, or cut at a chosen frame. Callbacks reach
 * the tests as lines of text in an event queue, and timeouts are triggered by advancing the
 * fixture's clock. A connect goes to the login server first, asks it for a transfer and then
 * registers at the base, so the reported reason depends on how far it came. Releasing the client
 * must be quick at any of the tested stages and leave none of its threads behind.
 */
#include "UserClientFixture.h"

#include "Kobaltrix2/Common/Wire/LoginProtocol.h"
#include "Kobaltrix2/UserClient/Transceivers/KxLoginTransceiver.h"
#include "Tests/Support/Socket/RawServer.h"
#include "Vaskor/Concurrent/ThreadManager.h"

#include <gmock/gmock.h>

namespace Kx2
{
namespace
{

using ::testing::ElementsAre;

class Connection : public UserClientFixture
{
protected:
    // Besides the callback and its reason, waits until the portal counts no link at either door,
    // so a refused client does not keep a connection open.
    void ExpectDenial(int reason)
    {
        ExpectEnd({"Denied"});
        EXPECT_EQ(static_cast<int>(client->GetAccessDenyReason()), reason);
        EXPECT_TRUE(WaitUntil([&] { return portal.CountLinks(Door::LOGIN) + portal.CountLinks(Door::BASE) == 0; }));
    }

    // Call this before advancing the clock past a timeout: if the time moved before the request
    // was out, the wait would be measured from the later moment and might not expire.
    void AwaitFrame(Door door, std::uint8_t type)
    {
        ASSERT_TRUE(WaitUntil([&] { return !Sent(type, door).empty(); }));
    }

    void ExpectPromptRelease()
    {
        // Measured in real time, because the tests move the fixture's clock by hand and it would
        // not show a release that blocks.
        const auto start = std::chrono::steady_clock::now();
        client.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(ClientThreads(), "");
    }

    static std::string ClientThreads()
    {
        std::string names;
        for (const auto& thread : Vaskor::ThreadManager::GetInstance()->GetThreads())
            names += thread.GetName().starts_with("UserClient") ? thread.GetName() + ' ' : "";
        return names;
    }
};

TEST_F(Connection, ThreeHopsSignInOnceAndLeaveNoSecretInTheTrace)
{
    KxLoginTransceiver account(0);
    // The first hop goes to the account port. Its answer supplies the check key and base endpoint,
    // and the parameters taken from it replace the fixture's for the sign-in below.
    parameters.endpoint.port = portal.GetPorts().account;
    account.Connect(parameters);
    ASSERT_TRUE(WaitUntil([&] {
        account.MainProcess();
        return account.IsCheckKeyReceived();
    }));
    ASSERT_TRUE(account.IsBaseEndpointReceived());
    parameters = account.GetConnectParameters();

    // Disconnecting before any connect must have no effect; the same client signs in right after.
    client->Disconnect();
    EXPECT_TRUE(client->IsUnconnected());
    SignIn();
    EXPECT_THROW(client->Connect(parameters), Vaskor::Exception);
    EXPECT_EQ(client->GetNickname(), L"Alice");
    EXPECT_EQ(client->GetMoney(CurrencyType::COIN), TestPortal::MONEY);
    EXPECT_EQ(client->GetDiamond(), TestPortal::DIAMONDS);
    // 0B is the length of "Starvellium"; 23 00 is 35 and 21 04 is 1057.
    EXPECT_THAT(Sent(U2B::REGISTER), ElementsAre("0B 00 53 74 61 72 76 65 6C 6C 69 75 6D 23 00 21 04 00"));
    EXPECT_EQ(ClientThreads(), "UserClient[***].WorkerThread UserClient[***].SocketThread ");

    std::string themes = "Themes";
    for (const Portal::Theme& theme : Themes())
        themes += ' ' + theme.name;
    client->FindThemes("Starvellium");
    EXPECT_EQ(events.Next(), themes);
    // The portal may answer that nothing changed. The client then reports the list it already has,
    // so the same line is expected again.
    Push(Command(B2U::THEMES_UNCHANGED));
    EXPECT_EQ(events.Next(), themes);

    client->QueryLcEncode(35, false);
    const std::string code = events.Next().substr(std::string("Code 35 0: ").size());
    client->Disconnect();
    ExpectEnd({"Disconnected"});
    EXPECT_EQ(client->GetDisconnectReason(), DisconnectReason::USER_REQUEST);
    EXPECT_THAT(Sent(U2B::LEAVE_BASE), ElementsAre(""));

    EXPECT_TRUE(trace.Contains("*** disconnected, reason: 24"));
    // The parameters now hold what the account server returned, so the check key searched for is
    // the one really used.
    for (const std::string& secret :
         {parameters.userName, parameters.password, std::to_string(parameters.checkKey), code})
        EXPECT_FALSE(trace.Contains(secret)) << secret;
}

TEST_F(Connection, AWrongPasswordIsDeniedWithoutNamingTheUser)
{
    parameters.password = "wrong";
    client->Connect(parameters);
    ExpectDenial(5);
    EXPECT_TRUE(trace.Contains("userName: ***, permissionType: 5"));
    EXPECT_FALSE(trace.Contains(parameters.userName));
}

TEST_F(Connection, ADeadLoginServerIsTriedAsOftenAsAsked)
{
    portal.SetOpen(Door::LOGIN, false);
    parameters.retryCount = 2;
    client->Connect(parameters);
    // The count is of retries, not attempts: 2 allows three attempts in all, and the last failure
    // is reported as final.
    ExpectEnd({"Retry", "Retry", "ConnectFailed"});
}

TEST_F(Connection, ARetryWaitsForItsDelayAndCanSucceed)
{
    portal.SetOpen(Door::LOGIN, false);
    parameters.retryCount = 1;
    parameters.retryInterval = 1000;
    client->Connect(parameters);
    ASSERT_EQ(events.Next(), "Retry");
    portal.SetOpen(Door::LOGIN, true);
    ASSERT_TRUE(WaitUntil([&] {
        const bool isTrying = portal.CountFrames() > 0;
        // Moves the time in steps of 10 until the portal sees a frame, then holds it still. The
        // elapsed time therefore shows when the retry began, which must not be before 1000.
        clock.Advance(isTrying ? 0 : 10);
        return isTrying;
    }));
    EXPECT_GE(Vaskor::TickClock::Since(clock.DEFAULT_START), 1000U);
    EXPECT_EQ(events.Next(), "Connected");
}

TEST_F(Connection, ADeadBaseEndsWithNoBase)
{
    portal.SetOpen(Door::BASE, false);
    // Whoever hears that connecting failed may ask why at once, before the client has gone on to the refusal.
    events.AskWhyOnGivingUp(*client);
    client->Connect(parameters);
    EXPECT_EQ(events.Next(), "ConnectFailed 27");
    ExpectDenial(27);
}

TEST_F(Connection, TheBaseMayRefuse)
{
    portal.Deny(Door::BASE, 3);
    client->Connect(parameters);
    ExpectDenial(3);
}

TEST_F(Connection, ARejectedTransferIsAskedForAgainAsOftenAsAllowed)
{
    Script([](auto& script) { script.transfersToReject = 2; });
    parameters.retryCount = 1;
    client->Connect(parameters);
    ExpectDenial(27);
    // One retry means two requests, and both are rejected. Unlike a failed connection, a repeated
    // transfer request raises no "Retry" callback.
    EXPECT_EQ(Sent(U2L::REQUEST_TRANSFER, Door::LOGIN).size(), 2U);
}

TEST_F(Connection, ACancelledTransferIsReported)
{
    Script([](auto& script) { script.cancelNextTransfer = true; });
    client->Connect(parameters);
    ExpectDenial(27);
}

TEST_F(Connection, AnUnansweredTransferTimesOut)
{
    portal.Ignore(Door::LOGIN, U2L::REQUEST_TRANSFER);
    client->Connect(parameters);
    AwaitFrame(Door::LOGIN, U2L::REQUEST_TRANSFER);
    clock.Advance(5001);
    ExpectDenial(27);
}

TEST_F(Connection, AnUnansweredRegistrationTimesOut)
{
    portal.Ignore(Door::BASE, U2B::REGISTER);
    client->Connect(parameters);
    AwaitFrame(Door::BASE, U2B::REGISTER);
    clock.Advance(10000);
    ExpectDenial(28);
}

TEST_F(Connection, AMalformedRecordClosesTheLinkAndChangesNothing)
{
    SignIn();
    // The record ends too early. The link is closed, and the money keeps its value because a
    // partly read record is not applied.
    Push(B2U::MONEY_CHANGE, "01 00 00 00 01 00");
    ExpectEnd({"Disconnected"});
    EXPECT_EQ(client->GetMoney(CurrencyType::COIN), TestPortal::MONEY);
}

TEST_F(Connection, DisconnectEndsEvenIfTheBaseNeverCloses)
{
    SignIn();
    portal.Ignore(Door::BASE, U2B::LEAVE_BASE);
    client->Disconnect();
    AwaitFrame(Door::BASE, U2B::LEAVE_BASE);
    // The base received the goodbye but stays silent, so the client has to end the session on its
    // own once the wait is over.
    clock.Advance(5001);
    ExpectEnd({"Disconnected"});
}

TEST_F(Connection, ReleaseIsPromptWhileAConnectHangs)
{
    Testing::RawServer unreachable;
    unreachable.Choke();
    parameters.endpoint.port = unreachable.Port();
    // A new descriptor is the sign that the connect has opened its socket. Listing the directory
    // opens one as well, but it does so in both counts, so the comparison holds.
    const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = descriptors();
    client->Connect(parameters);
    ASSERT_TRUE(WaitUntil([&] { return descriptors() > before; }));
    ExpectPromptRelease();
}

TEST_F(Connection, ReleaseIsPromptWhileWaitingToRetry)
{
    parameters.retryCount = 1;
    parameters.retryInterval = 1000;
    // The base comes first because both doors stay closed afterwards: with the login door shut, no
    // client would get as far as the base.
    for (const Door door : {Door::BASE, Door::LOGIN})
    {
        portal.SetOpen(door, false);
        client = IUserClient::Create(&events, false);
        client->Connect(parameters);
        ASSERT_EQ(events.Next(), "Retry");
        ExpectPromptRelease();
    }
    EXPECT_TRUE(events.IsEmpty());
}

TEST_F(Connection, ReleaseIsPromptWhenTheBaseHasStalled)
{
    SignIn();
    portal.CutNow(Door::BASE, Cut::STALL);
    ExpectPromptRelease();
    EXPECT_TRUE(events.IsEmpty());
}

TEST_F(Connection, AClientMayBeReleasedInsideItsOwnCallback)
{
    SignIn();
    client->SetPassCommandHandlers(5, [this](const Command&) {
        // The handler runs on the client's own thread and still uses its captured pointer after
        // the reset, so the client must keep the handler alive until it returns. The thread cannot
        // wait for itself either, hence the wait for its end below.
        client.reset();
        events.Add("Released");
    });
    Push(Command(B2U::PASS_FROM_GAME, Redirect{0, Command(5, Command(1))}));
    EXPECT_EQ(events.Next(), "Released");
    EXPECT_TRUE(WaitUntil([&] { return ClientThreads().empty() && !portal.IsSignedIn(TestPortal::ALICE); }));
}

/// The login is cut at one frame. The login server's are: login, answer, ready, request, permit, complete.
/// The base's are: login, answer, ready, registration, four service states, user information.
struct CutPoint
{
    Door door;
    unsigned frame;
    std::vector<const char*> callbacks;
    // Stays 0 where the cut is reported as a failed connection and no denial follows.
    int denyReason;
};

class CutLogin : public Connection, public ::testing::WithParamInterface<CutPoint>
{
protected:
    void ConnectAndCut(Cut cut)
    {
        // The cut is set before connecting, so that no frame can slip past it. Waiting until it is
        // no longer pending makes sure the login really reached that point.
        portal.CutAt(GetParam().door, GetParam().frame, cut);
        client->Connect(parameters);
        ASSERT_TRUE(WaitUntil([&] { return !portal.IsCutPending(GetParam().door); }));
    }
};

TEST_P(CutLogin, ACloseIsReportedOnce)
{
    ConnectAndCut(Cut::CLOSE);
    for (const char* line : GetParam().callbacks)
        EXPECT_EQ(events.Next(), line);
    // Nothing may follow the expected lines, so a closed link is not reported a second time by
    // another path.
    ExpectEnd({});
    EXPECT_EQ(static_cast<int>(client->GetAccessDenyReason()), GetParam().denyReason);
}

TEST_P(CutLogin, AStallCanBeLeftByDisconnecting)
{
    ConnectAndCut(Cut::STALL);
    client->Disconnect();
    EXPECT_TRUE(WaitUntil([&] { return client->IsDisconnected() && client->CanDelete(); }));
}

TEST_P(CutLogin, AStallCanBeLeftByReleasing)
{
    ConnectAndCut(Cut::STALL);
    ExpectPromptRelease();
}

INSTANTIATE_TEST_SUITE_P(
    At, CutLogin,
    ::testing::Values(CutPoint{Door::LOGIN, 2, {"ConnectFailed"}, 0}, CutPoint{Door::LOGIN, 3, {"Denied"}, 27},
                      CutPoint{Door::LOGIN, 5, {"Denied"}, 27}, CutPoint{Door::LOGIN, 6, {"ConnectFailed"}, 0},
                      CutPoint{Door::BASE, 2, {"ConnectFailed", "Denied"}, 27}, CutPoint{Door::BASE, 3, {"Denied"}, 28},
                      CutPoint{Door::BASE, 4, {"Denied"}, 28}, CutPoint{Door::BASE, 9, {"Denied"}, 28}),
    [](const auto& test) {
        // Test names must be unique and free of spaces and punctuation, so door and frame number
        // are simply joined.
        return (test.param.door == Door::LOGIN ? "LoginFrame" : "BaseFrame") + std::to_string(test.param.frame);
    });

} // namespace
} // namespace Kx2
