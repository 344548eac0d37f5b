/*
 * Runs the shared application object against a local portal: connecting, finding themes, joining
 * games by slot and reading what arrives. Calls on the hub only start an operation; its outcome
 * comes later as a notification, which Await steps frames to collect, and results such as the
 * theme list or the join result are read after that. One more test checks the decoding of a web
 * login code without a portal.
 */
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/Hub/WebLoginCode.h"
#include "Tests/Support/Game/GameFixture.h"

namespace KxMobile
{
namespace
{

using Portal::TestPortal;

class Hub : public Testing::GameFixture
{
protected:
    void SetUp() override
    {
        LaunchWithoutStages();
        ConnectAs(TestPortal::ALICE);
        Await(NetNotify::CONNECTED);
    }

    /// Passes over notifications of other types.
    NetNotify Await(NetNotify::Type type)
    {
        NetNotify notify;
        EXPECT_TRUE(StepUntil([&] { return hub.NetNotifyProcess(notify) && notify.type == type; }, 5)) << type;
        return notify;
    }

    // The search is asynchronous, so the list is read only after FOUND_THEMES; at(0) throws if no
    // theme was found.
    std::string FirstTheme()
    {
        hub.FindThemes();
        Await(NetNotify::FOUND_THEMES);
        return hub.GetThemeInfo().at(0).name;
    }

    void SendFromGame(int type)
    {
        GetPortal().WithSession(TestPortal::ALICE,
                                [type](Portal::Session& session) { session.SendFromGame(Kx2::Command(type)); });
    }

    UserApplication& hub = UserApplication::sharedUserApplication();
};

// Slot 3 first fails and then joins, while slot 0 must stay unjoined with an undefined result. The
// commands 6 and 7 must come out of slot 3 in the order sent and never out of slot 0.
TEST_F(Hub, KeepsEachSlotsNotificationsAndCommandsApart)
{
    constexpr int SLOT = 3;
    const std::string theme = FirstTheme();
    hub.Join(SLOT, "no such theme", {});
    EXPECT_EQ(Await(NetNotify::JOIN_FAILED).param, SLOT);
    EXPECT_EQ(hub.GetJoinResult(SLOT), Kx2::UserJoinGameResult::INVALID_THEME_NAME);
    hub.Join(SLOT, theme, {});
    EXPECT_EQ(Await(NetNotify::JOINED).param, SLOT);
    EXPECT_EQ(hub.GetThemeName(SLOT), theme);
    EXPECT_FALSE(hub.IsJoined(0));
    EXPECT_EQ(hub.GetJoinResult(0), Kx2::UserJoinGameResult::UNDEF);

    SendFromGame(6);
    SendFromGame(7);
    Kx2::Command command;
    for (const int type : {6, 7})
    {
        ASSERT_TRUE(StepUntil([&] { return hub.CommandProcess(SLOT, command); }));
        EXPECT_EQ(command.GetType(), type);
        EXPECT_FALSE(hub.CommandProcess(0, command));
    }

    hub.Leave(SLOT);
    EXPECT_EQ(Await(NetNotify::LEFT).param, SLOT);
    EXPECT_TRUE(hub.IsLeft(SLOT));
}

TEST_F(Hub, HearsNothingMoreFromTheGameOfAReplacedConnector)
{
    hub.Join(0, FirstTheme(), {});
    Await(NetNotify::JOINED);
    const auto oldGame = hub.GetGameClient(0);
    hub.CreateGameClient(0);

    SendFromGame(6);
    // A missing command proves nothing until it has had time to arrive. Waiting for the answer to
    // this later query, then settling, gives it that time.
    hub.QueryLcEncode(35, false);
    Await(NetNotify::LC_ENCODE);
    Settle();
    Kx2::Command command;
    // The old connector is still joined, so the silence of slot 0 comes from its replacement and
    // not from a lost game.
    EXPECT_TRUE(oldGame->IsJoined());
    EXPECT_FALSE(hub.CommandProcess(0, command));
    EXPECT_FALSE(hub.GetLcEncodeResult().text.empty());
}

TEST_F(Hub, AResetClientSignsInAgainAfterALostLink)
{
    hub.Join(0, FirstTheme(), {});
    Await(NetNotify::JOINED);
    const auto model = hub.RequireMultipleRankingModel(0);
    EXPECT_EQ(hub.RequireMultipleRankingModel(0), model);
    GetPortal().CutNow(Portal::Door::BASE, Portal::Cut::RESET);
    Await(NetNotify::DISCONNECTED);

    hub.ResetUserClient();
    EXPECT_EQ(hub.GetGameClient(0), nullptr);
    ConnectAs(TestPortal::BOB);
    hub.Join(0, FirstTheme(), {});
    Await(NetNotify::JOINED);
}

TEST_F(Hub, ReportsAFailedConnectionOnlyOnceItGivesUp)
{
    hub.ResetUserClient();
    GetPortal().SetOpen(Portal::Door::LOGIN, false);
    hub.Connect("Starvellium", {}, 2, 100);
    Await(NetNotify::CONNECT_FAILED);
    StepSeconds(1);
    // Each turn takes one notification and the loop ends when none is left, so a second
    // CONNECT_FAILED would be caught.
    for (NetNotify notify; hub.NetNotifyProcess(notify);)
        EXPECT_NE(notify.type, NetNotify::CONNECT_FAILED);
    EXPECT_FALSE(hub.GetUserClient()->IsConnecting());
}

TEST(WebLoginCode, IsDecodedWholeOrRefused)
{
    const std::string digits = "00FF" + std::string(58, '4') + "1A";
    Kx2::ConnectParameters parameters;
    parameters.password = "kept";
    // The refused codes are empty, one digit short, one digit long, of type A9, and ending in a
    // character that is not hexadecimal or is in lower case. A refusal must leave the password as
    // it was.
    for (const std::string& bad : {std::string(), "09" + digits.substr(1), "09" + digits + "0", "A9" + digits,
                                   "09" + digits.substr(1) + "g", "09" + digits.substr(1) + "a"})
    {
        EXPECT_FALSE(FromWebLoginCode(bad, parameters)) << bad;
        EXPECT_EQ(parameters.password, "kept");
    }

    ASSERT_TRUE(FromWebLoginCode("09" + digits, parameters));
    EXPECT_EQ(parameters.loginType, 9U);
    // The 64 digits give 32 bytes: 00, FF, 29 times 44 (the letter D) and 1A. The name has one
    // more zero byte at its end, and the explicit lengths keep the zero bytes in the expected
    // strings.
    EXPECT_EQ(parameters.userName, std::string("\0\xFF", 2) + std::string(29, 'D') + std::string("\x1A\0", 2));
    EXPECT_EQ(parameters.password, "");
}

} // namespace
} // namespace KxMobile
