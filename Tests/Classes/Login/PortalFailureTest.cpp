#include "KxMobile/Common/Login/LoginModel.h"
#include "LoginFixture.h"
#include "Tests/Support/Socket/RawServer.h"

using namespace KxMobile;
using Portal::Cut;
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

struct Failure
{
    const char* name;
    Portal::Door door;
    /// How many frames the hop takes.
    unsigned frames;
    Cut cut;
};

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

TEST_P(DyingPortal, AtAnyStepGivesOneBoxAndAButtonThatWorks)
{
    const Failure& failure = GetParam();
    for (unsigned frame = 1; frame <= failure.frames; ++frame)
    {
        SCOPED_TRACE(frame);
        GetPortal().CutAt(failure.door, frame, failure.cut);
        ASSERT_NO_FATAL_FAILURE(Submit());
        ASSERT_TRUE(StepUntil([&] { return !GetPortal().IsCutPending(failure.door); }));
        ASSERT_TRUE(WaitOutTheFailure());
        ExpectOneBox(failure.door == Door::ACCOUNT ? TextOf(Reason::CONNECTION_FAILED) : Box()->GetText());
    }
    Submit();
    EXPECT_TRUE(ReachesLobby());
}

INSTANTIATE_TEST_SUITE_P(, DyingPortal,
                         testing::Values(Failure{"AccountCloses", Portal::Door::ACCOUNT, 7, Cut::CLOSE},
                                         Failure{"AccountResets", Portal::Door::ACCOUNT, 7, Cut::RESET},
                                         Failure{"AccountStalls", Portal::Door::ACCOUNT, 7, Cut::STALL},
                                         Failure{"LoginCloses", Portal::Door::LOGIN, 6, Cut::CLOSE},
                                         Failure{"LoginStalls", Portal::Door::LOGIN, 6, Cut::STALL},
                                         Failure{"BaseResets", Portal::Door::BASE, 9, Cut::RESET},
                                         Failure{"BaseStalls", Portal::Door::BASE, 9, Cut::STALL}),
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
