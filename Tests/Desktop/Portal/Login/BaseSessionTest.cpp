/*
 * Signs a client in at the base server and checks how themes are listed, joined and left, and how
 * nested commands are passed on. Requests and answers go over the link, while portal.Call reaches
 * into the portal's Context to count themes or register handlers. Which theme the client has
 * joined decides some answers, so the order of joins matters.
 */
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Tests/Support/Portal/WireClient.h"

#include <gmock/gmock.h>

namespace Portal
{
namespace
{

using Kx2::Command;
using Kx2::UserJoinGameResult;
using testing::ElementsAre;

class PortalBase : public testing::Test
{
protected:
    PortalBase() { client.SignIn(TestPortal::ALICE, TestPortal::PASSWORD); }

    UserJoinGameResult Join(const std::string& theme)
    {
        client.Send(Command(0x12, Kx2::JoinGameRequest{theme, {}}));
        return client.Drain().front().ReadContent<Kx2::PermitJoinGameContent>().result;
    }

    // Comes before the client, whose initializer asks it for the port. Members are built in this
    // order and destroyed in reverse, so the client goes first at the end.
    TestPortal portal;
    WireClient client{portal.GetPorts().base};
};

TEST_F(PortalBase, EveryListedThemeIsOneTheLobbyShowsAndIsJoinedWithEnoughMoney)
{
    Kx2::SequenceCommandReceiver<Kx2::ThemeInfo> receiver;
    client.Send(Command(0x11, std::string("Starvellium")));
    for (const Command& part : client.Drain())
    {
        if (part.GetType() == 0x11)
        {
            receiver.Receive(part);
        }
    }
    std::vector<Kx2::ThemeInfo> themes;
    receiver.AssignTo(themes);
    ASSERT_EQ(themes.size(), portal.Call([](Context& context) { return context.GetThemes().size(); }));

    for (const Kx2::ThemeInfo& theme : themes)
    {
        EXPECT_THAT(theme.name, testing::ContainsRegex("SV_[623]"));
        const auto extra = Vaskor::MemoryReader(theme.extraData.GetBytes()).ReadObject<ThemeExtraData>();
        const bool isAffordable = extra.minimumMoney <= TestPortal::MONEY;
        EXPECT_EQ(Join(theme.name),
                  isAffordable ? UserJoinGameResult::SUCCESS : UserJoinGameResult::MONEY_IS_BELOW_MINIMUM);
        // Leaves before the next theme is tried, so that each join starts with none joined. After
        // a refused join there is nothing to leave, so the result is 0 just for the affordable
        // themes.
        client.Send(Command(0x13, Kx2::GameLeaving()));
        EXPECT_EQ(client.Drain().back().ReadContent<Kx2::PermitLeaveGameContent>().result == 0, isAffordable);
    }
    EXPECT_EQ(Join("nowhere"), UserJoinGameResult::INVALID_THEME_NAME);
}

TEST_F(PortalBase, NestedCommandsReachTheirHandlersAndAreAnsweredNested)
{
    constexpr std::uint8_t FREE_TYPE = 53;
    portal.Call([](Context& context) {
        context.HandlePoker(FREE_TYPE,
                            [](Session& session, Command& inner) { session.SendFromPoker(FREE_TYPE, inner); });
        context.HandleGamePass(FREE_TYPE,
                               [](Session& session, Command& inner) { session.SendPassFromGame(FREE_TYPE, inner); });
    });
    const Command nested(FREE_TYPE, Command(7, std::uint8_t{9}));

    client.Send(Command(0xa8, Kx2::Redirect{10, Command(FREE_TYPE)}));
    client.Send(Command(0xa8, Kx2::Redirect{10, nested}));
    // The number 10 takes four bytes, low byte first; then come the type 53 and the inner length
    // 4, 0. Those four bytes are the inner command: type 7, length 1, 0 and the content 9.
    EXPECT_THAT(client.Drain().back().GetContent(), ElementsAre(10, 0, 0, 0, FREE_TYPE, 4, 0, 7, 1, 0, 9));

    client.Send(Command(0x89, Kx2::Redirect{0, nested}));
    EXPECT_TRUE(client.Drain().empty()) << "no theme is joined";
    Join("SV_6_100");
    client.Send(Command(0x89, Kx2::Redirect{0, nested}));
    EXPECT_THAT(client.Expect(0x81).GetContent(), ElementsAre(0, 0, 0, 0, FREE_TYPE, 4, 0, 7, 1, 0, 9));
}

} // namespace
} // namespace Portal
