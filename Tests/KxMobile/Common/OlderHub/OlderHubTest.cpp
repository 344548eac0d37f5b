/*
 * Runs the older application interface, with its adapters and numeric status codes, against a
 * local portal. Start initializes the shared hub and begins the central connection; after that,
 * Pump calls MainProcess before each check until the condition holds or the wait ends. The user
 * client signs in once, while game and central adapters wait for it and then join, each with its
 * own status. Portal-side helpers send commands as the server would and look through the frames it
 * received.
 */
#include "KxMobile/Common/OlderHub/Kx1on2UserApplication.h"

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Tests/Support/Client/ClientEvents.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Vaskor/Exception.h"

#include <gtest/gtest.h>

namespace KxMobile
{
namespace
{

using Kx2::Command;
using Portal::Door;
using Portal::TestPortal;
using enum TransmitterStatus;

constexpr Kx2::ReleaseVersion VERSION{1, 0, 0};

class OlderHub : public ::testing::Test
{
protected:
    // The hub is a singleton that outlives each test. This body runs before the members are
    // destroyed, so the hub is finalized while the portal and the event recorder still exist.
    ~OlderHub() override { hub.Finalize(); }

    // A failed assertion in here leaves only this helper, and the calling test goes on.
    void Start(const std::string& centralName = "")
    {
        hub.Initialize(parameters.userClientKey, parameters, centralName, false);
        ASSERT_EQ(hub.GetCentralAdapter()->Connect(VERSION), ZovResult::SUCCESS);
    }

    template <class Condition>
    bool Pump(Condition condition)
    {
        return Testing::WaitUntil([&] {
            hub.MainProcess();
            return condition();
        });
    }

    bool Reaches(const Kx1on2::Transmitter& link, TransmitterStatus status)
    {
        return Pump([&] { return link.GetStatus() == status; });
    }

    // Searches all the frames received so far, so an earlier matching frame also satisfies it.
    bool PortalGets(std::uint8_t type, const std::string& payload)
    {
        return Pump([&] {
            return std::ranges::any_of(portal.Received(Door::BASE), [&](const Portal::Frame& frame) {
                return frame.type == type && Testing::Hex(frame.payload) == payload;
            });
        });
    }

    void AsPortal(const std::function<void(Portal::Session&)>& call) { portal.WithSession(TestPortal::ALICE, call); }

    /// The local portal has no central server, so this lists themes of its own choice as such.
    void ListCentralServers(std::initializer_list<std::string> names)
    {
        ASSERT_TRUE(Pump([&] { return hub.GetUserClientAdapter()->IsConnected(); }));
        Kx2::SequencePart<Kx2::ThemeInfo> list;
        for (const std::string& name : names)
        {
            list.items.emplace_back().name = name;
            list.items.back().serverType = Kx2::GameServerType::CENTRAL;
        }
        AsPortal([&](Portal::Session& session) { session.Send(Command(Kx2::B2U::THEMES, list)); });
    }

    // The portal must stay declared before the theme and the parameters, because both are
    // initialized from it.
    TestPortal portal;
    const std::string theme = portal.Call([](Portal::Context& context) { return context.GetThemes().front().name; });
    Kx2::ConnectParameters parameters = Testing::LoginParameters(portal);
    Testing::ClientEvents events;
    Kx1on2UserApplication& hub = *Kx1on2UserApplication::GetInstance();
};

TEST_F(OlderHub, JoinsAGameExchangesACommandAndLeaves)
{
    EXPECT_EQ(hub.GetUserClient(), nullptr);
    Start();
    const auto game = hub.GetGameAdapter(0);
    const auto stranger = hub.GetGameAdapter(1);
    game->SetThemeName(theme);
    stranger->SetThemeName("no such theme");
    game->Connect(VERSION);
    stranger->Connect(VERSION);

    const Testing::TraceLog trace;
    // Nothing has been pumped yet, so the game has not joined: data is dropped with a trace, and
    // Disconnect reports a lost connection instead of success.
    EXPECT_EQ(game->SendData(3, nullptr, 0), ZovResult::FAILURE);
    EXPECT_TRUE(trace.Contains("Drop send data! Type: 3"));
    EXPECT_EQ(game->Disconnect(), ZovResult::CONNECTION_LOST);

    ASSERT_TRUE(Reaches(*game, CONNECTED));
    ASSERT_TRUE(Reaches(*stranger, CLOSED));
    EXPECT_EQ(stranger->GetJoinResult(), Kx2::UserJoinGameResult::INVALID_THEME_NAME);
    EXPECT_TRUE(Reaches(*hub.GetCentralAdapter(), CLOSED));
    // The refused game is not counted, which leaves one join.
    EXPECT_EQ(hub.GetUserClientAdapter()->GetJoinCount(), 1);
    EXPECT_EQ(hub.GetUserClient()->GetNickname(), L"Alice");

    // The lobby's request for the player information, and its answer.
    EXPECT_EQ(game->SendData(3, nullptr, 0), ZovResult::SUCCESS);
    Command answer;
    EXPECT_TRUE(Pump([&] { return game->TakeCommand(answer) && answer.GetType() == 5; }));

    EXPECT_EQ(game->Disconnect(), ZovResult::SUCCESS);
    // Disconnect only begins the leaving. The status is CLOSING at once and becomes CLOSED when
    // the hub is pumped, after which the same adapter can connect again.
    EXPECT_EQ(game->GetStatus(), CLOSING);
    ASSERT_TRUE(Reaches(*game, CLOSED));
    EXPECT_EQ(hub.GetUserClientAdapter()->GetJoinCount(), 0);

    game->Connect(VERSION);
    ASSERT_TRUE(Reaches(*game, CONNECTED));
    portal.CutNow(Door::BASE, Portal::Cut::RESET);
    EXPECT_TRUE(Reaches(*game, CLOSED));
    EXPECT_TRUE(Pump([&] { return hub.GetUserClientAdapter()->IsDisconnected(); }));
}

TEST_F(OlderHub, TheCentralLinkServesItsHandlersAndTranslatesFinanceRecords)
{
    // With these two ignored, the portal's own theme list cannot compete with the one sent by the
    // test, and forwarded requests go unanswered but can still be found among the received frames.
    portal.Ignore(Door::BASE, Kx2::U2B::FIND_THEMES);
    portal.Ignore(Door::BASE, Kx2::U2B::TO_SERVICE);
    Start(theme);
    ListCentralServers({"before", theme, "after"});
    const auto central = hub.GetCentralAdapter();
    ASSERT_TRUE(Reaches(*central, CONNECTED));
    // A joined central link does not count as a game.
    EXPECT_EQ(hub.GetUserClientAdapter()->GetJoinCount(), 0);

    central->AddCommandHandler("mail", events.Handler("Mail"));
    // A handler's name may be used once; a second handler under it throws.
    EXPECT_THROW(central->AddCommandHandler("mail", events.Handler("Other")), Vaskor::Exception);
    const std::uint8_t unknown[] = {19, 2};
    const std::uint8_t request[] = {15, 2};
    // Under type 241 the first byte chooses the record. 19 has no translation and fails, while 15
    // goes out as 0C with a one-byte payload, the 02 that followed it.
    EXPECT_EQ(central->SendData(241, unknown, 2), ZovResult::FAILURE);
    EXPECT_EQ(central->SendData(241, request, 2), ZovResult::SUCCESS);
    EXPECT_TRUE(PortalGets(0xa8, "05 00 00 00 0C 01 00 02"));

    AsPortal([](Portal::Session& session) {
        session.SendFromGame(Command(228, std::uint8_t{1}));
        session.SendPassFromGame(Command(0, Kx2::ServiceEventList{{Kx2::ServiceEvent::CreateFake()}}));
        // This record must not reach the handler: after 228, the next event expected is the
        // translated form of record 15, 12 07. The service event is also kept from the handler and
        // is taken from the user adapter instead.
        session.SendFromService(Kx2::ServiceType::FINANCE, Command(16));
        session.SendFromService(Kx2::ServiceType::FINANCE, Command(15, std::uint8_t{7}));
    });
    for (const char* expected : {"Mail 228: 01", "Mail 241: 12 07"})
    {
        ASSERT_TRUE(Pump([&] { return !events.IsEmpty(); }));
        EXPECT_EQ(events.Next(), expected);
    }
    EXPECT_NE(hub.GetUserClientAdapter()->TakeServiceEvent(), nullptr);

    hub.GetUserClientAdapter()->SetTapjoyStateHandler([this](bool isOn) { events.OnTapjoyState(isOn); });
    hub.GetUserClient()->QueryTapjoyState();
    EXPECT_EQ(events.Next(), "Offers off");
}

TEST_F(OlderHub, WithoutTheConfiguredCentralServerTheLastIsTaken)
{
    portal.Ignore(Door::BASE, Kx2::U2B::FIND_THEMES);
    Start("absent");
    // Only the last name is a theme the portal really has, so a connection shows that the last was
    // chosen and not the first.
    ListCentralServers({"first", theme});
    EXPECT_TRUE(Reaches(*hub.GetCentralAdapter(), CONNECTED));
}

TEST_F(OlderHub, AFailedSignInClosesEveryWaitingLinkWithoutRetry)
{
    parameters.password = "wrong";
    parameters.retryCount = 5;
    // Five retries are allowed, but both links must close within the wait all the same. The user
    // adapter tells the causes apart: a wrong password is access denied, a closed door is a
    // disconnection.
    parameters.retryInterval = 60000;
    for (const bool isReachable : {true, false})
    {
        portal.SetOpen(Door::LOGIN, isReachable);
        Start();
        hub.GetGameAdapter(0)->Connect(VERSION);
        EXPECT_TRUE(Reaches(*hub.GetCentralAdapter(), CLOSED));
        EXPECT_TRUE(Reaches(*hub.GetGameAdapter(0), CLOSED));
        const auto user = hub.GetUserClientAdapter();
        EXPECT_TRUE(Pump([&] { return isReachable ? user->IsAccessDenied() : user->IsDisconnected(); }));
    }
}

} // namespace
} // namespace KxMobile
