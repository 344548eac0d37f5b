#include "KxMobile/Common/Login/LoginModel.h"
#include "LoginFixture.h"
#include "Tests/Support/Socket/RawServer.h"

using namespace KxMobile;
using Portal::Cut;
using Portal::Door;
using Testing::RawServer;

namespace
{

using FailingPortal = Testing::LoginFixture;

TEST_F(FailingPortal, AServerThatIsDownGivesOneBoxAndAButtonThatWorks)
{
    for (const Door door : {Door::ACCOUNT, Door::LOGIN, Door::BASE})
    {
        SCOPED_TRACE(static_cast<int>(door));
        GetPortal().SetOpen(door, false);
        SubmitLogin(ALICE);
        ExpectOneBox(AwaitBox(60));
        GetPortal().SetOpen(door, true);
    }
    SignIn();
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(FailingPortal, ALinkLostInTheLobbyIsExplainedBeforeTheGameSignsInAgain)
{
    SignIn();
    ASSERT_TRUE(ReachesLobby());
    GetPortal().CutNow(Door::BASE, Cut::RESET);
    EXPECT_EQ(AwaitBox(), SystemText("STRING_USER_DISCONNECT_DEFAULT"));
    StepSeconds(3);
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(IsLoadingOverlayShown());
    ConfirmBox();
    EXPECT_TRUE(ReachesLobby());
}

using Reason = Kx2::AccessDenyReason;

/// A failure of the account hop is the login screen's own, and always reads the same.
constexpr Reason ACCOUNT_FAILED = Reason::CONNECTION_FAILED;
/// The lobby was refused nothing: a link failed to open or closed before the transfer ended, or the lobby gave up
/// waiting after 30 s.
constexpr Reason NOTHING = Reason::NONE;
constexpr Reason NO_BASE = Reason::NO_BASE;
/// The base link closed, or the registration gave up after 10 s, before the player was registered.
constexpr Reason CLOSED = Reason::BASE_CLOSED_WHILE_REGISTERING;

struct Failure
{
    const char* name;
    Door door;
    Cut cut;
    /// Why the box says the sign-in failed, for a cut in place of each frame of the hop in turn, from the first.
    std::vector<Reason> reasons;
};

/// The reasons for the first frames, then `count` more frames for this one.
std::vector<Reason> Then(std::vector<Reason> reasons, std::size_t count, Reason reason)
{
    reasons.insert(reasons.end(), count, reason);
    return reasons;
}

void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << failure.name;
}

class DyingPortal : public Testing::LoginFixture, public testing::WithParamInterface<Failure>
{
protected:
    void Submit()
    {
        ASSERT_NO_FATAL_FAILURE(ReachLoginScreen());
        if (Panel().GetVerifyTextField()->isVisible())
            SubmitWithCode(PicturedCode());
        else
            SubmitLogin(ALICE);
    }

    /// In long frames, since a silent server is given minutes. Between two frames the other threads have their turn,
    /// as they do between a phone's frames, so that what a frame sets off has come back before the next one runs.
    [[nodiscard]] bool WaitOutTheFailure()
    {
        constexpr int PATIENCE_SECONDS = 200;
        constexpr double REAL_SECONDS_FOR_THE_NETWORK_THREADS = 10;
        for (int second = 0; second < PATIENCE_SECONDS && !Box(); ++second)
        {
            StepOneFrameOf(1000);
            Settle();
            Step();
        }
        // The stepped clock may pass the time-out before a busy socket thread has looked at it.
        return WaitUntil([this] { return Box() != nullptr; }, REAL_SECONDS_FOR_THE_NETWORK_THREADS);
    }
};

TEST_P(DyingPortal, AtAnyStepGivesOneBoxThatSaysWhyAndAButtonThatWorks)
{
    const Failure& failure = GetParam();
    for (unsigned frame = 1; frame <= failure.reasons.size(); ++frame)
    {
        SCOPED_TRACE(frame);
        UserPreferences::Instance().SetAutoLoginBlocked(false);
        GetPortal().CutAt(failure.door, frame, failure.cut);
        ASSERT_NO_FATAL_FAILURE(Submit());
        ASSERT_TRUE(StepUntil([&] { return !GetPortal().IsCutPending(failure.door); }));
        ASSERT_TRUE(WaitOutTheFailure());
        // Once the lobby could not connect, the login screen waits for the player instead of signing in by itself.
        if (failure.door != Door::ACCOUNT)
            EXPECT_TRUE(UserPreferences::Instance().IsAutoLoginBlocked());
        ExpectOneBox(TextOf(failure.reasons[frame - 1]));
    }
    Submit();
    EXPECT_TRUE(ReachesLobby());
}

// The login hop's frames: the link's opening three, the transfer request, the base's address, the transfer's end.
// The base hop's: the link's opening three, the registration, four service states, the user information.
// A stall before a link has opened, in its first two frames, is ended by the lobby's own 30 s alone; a later one by the
// transfer's 5 s or the registration's 10 s.
INSTANTIATE_TEST_SUITE_P(
    , DyingPortal,
    testing::Values(
        Failure{"AccountCloses", Door::ACCOUNT, Cut::CLOSE, std::vector(7, ACCOUNT_FAILED)},
        Failure{"AccountResets", Door::ACCOUNT, Cut::RESET, std::vector(7, ACCOUNT_FAILED)},
        Failure{"AccountStalls", Door::ACCOUNT, Cut::STALL, std::vector(7, ACCOUNT_FAILED)},
        Failure{"LoginCloses", Door::LOGIN, Cut::CLOSE, {NOTHING, NOTHING, NO_BASE, NO_BASE, NO_BASE, NOTHING}},
        Failure{"LoginStalls", Door::LOGIN, Cut::STALL, {NOTHING, NOTHING, NO_BASE, NO_BASE, NO_BASE, CLOSED}},
        Failure{"BaseResets", Door::BASE, Cut::RESET, Then({NO_BASE, NO_BASE}, 7, CLOSED)},
        Failure{"BaseStalls", Door::BASE, Cut::STALL, Then({NOTHING, NOTHING}, 7, CLOSED)}),
    [](const auto& info) { return info.param.name; });

class AccountServer : public Testing::LoginFixture, protected LoginModelCallbacks
{
protected:
    void OnAuthenticated() override { m_isAuthenticated = true; }
    void OnAccessDenied(Reason /*reason*/) override { ADD_FAILURE() << "Denied"; }

    bool m_isAuthenticated = false;
};

TEST_F(AccountServer, MaySendTheGrantBeforeTheAddress)
{
    RawServer server;
    deployment.loginPort = server.Port();
    DeploymentSettings::Install(deployment);
    LoginModel model(35, "1.2", 1057, "77", 0);
    model.SetCallbacksDelegate(this);
    model.SetUserInfo(ALICE, PASSWORD);
    model.DoLogin();
    const auto pump = [&] {
        for (int step = 0; step < 20; ++step)
            model.MainProcess();
        return m_isAuthenticated;
    };
    pump();
    server.Accept();
    server.Send(RawServer::LoginAnswer());
    server.Send(RawServer::Frame(0x1f, {1}));
    EXPECT_FALSE(pump());

    RawServer::Bytes address(50);
    std::ranges::copy(std::string_view("Kobaltrix2"), address.begin());
    std::ranges::copy(std::string_view("10.0.0.9"), address.begin() + 32);
    address[48] = 80;
    server.Send(RawServer::Frame(0x0f, address));
    ASSERT_TRUE(WaitUntil(pump));
    EXPECT_EQ(model.GetConnectParameters().endpoint.ToString(), "10.0.0.9:80");
    EXPECT_EQ(model.GetConnectParameters().checkKey, 0x44332211U);
}

TEST_F(AccountServer, IsToldTheGameTheVersionAndTheDevice)
{
    SignIn();
    std::string expected(112, '\0');
    expected[0] = 1;
    expected.replace(72, 10,
                     "\x23\0\x21\x04\0"
                     "1.0.0",
                     10);
    expected.replace(93, 4, "4242");
    const Portal::Frame request = GetPortal().Received(Door::ACCOUNT).back();
    EXPECT_EQ(request.type, 0x1f);
    EXPECT_EQ(std::string(request.payload.begin(), request.payload.end()), expected);
}

} // namespace
