/*
 * Takes clients through the portal's account, login, base and verify doors and checks what each
 * grants, refuses or closes. A login by password yields a check key that stands in for the
 * password at the next hop, and each hop's answer gives the address of the next. The tests act as
 * the client over WireClient and look inside through TestPortal for what a client cannot see, such
 * as a picture's code or whether a notice is still in flight. Later tests cut, stall and close the
 * doors on purpose.
 */
#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Kobaltrix2/Common/Wire/AccountLogin.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/Common/Wire/LoginProtocol.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Tests/Support/Portal/WireClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <gmock/gmock.h>

namespace Portal
{
namespace
{

using Kx2::AccountLoginCode;
using Kx2::Command;
using testing::ElementsAre;

constexpr const char* ALICE = TestPortal::ALICE;
constexpr const char* PASSWORD = TestPortal::PASSWORD;

/// Whether a listener elsewhere on the machine could have the port now.
bool CouldBeTaken(std::uint16_t port)
{
    // Tries to bind the port on all IPv4 addresses, which fails while a socket in the portal holds
    // it on one of them. The probing socket closes on return, so it does not keep the port itself.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor other(io, boost::asio::ip::tcp::v4());
    boost::system::error_code error;
    other.bind({boost::asio::ip::address_v4::any(), port}, error);
    return !error;
}

class PortalLogin : public testing::Test
{
protected:
    /// The whole first hop for an account whose password is right.
    Kx2::AccountLoginResult LogInWith(const std::string& name, const KxMobile::VerifyTicket& ticket = {})
    {
        WireClient client(ports.account);
        client.LogIn(name, PASSWORD);
        KxMobile::LOGIN_TRANSFER_REQUEST request;
        request.verifyTicket = ticket;
        client.Send(Command(Kx2::U2A::LOGIN_REQUEST, request));
        return client.Drain().back().ReadContent<Kx2::AccountLoginResult>();
    }

    // The client is sent only a picture, so the code is fetched from inside the portal. It belongs
    // to the latest picture, so ask after the picture in question has arrived.
    std::int32_t ShownCode()
    {
        return portal.With<Gatekeeper>([](Gatekeeper& gatekeeper) { return gatekeeper.GetLastVerifyCode(); });
    }

    TestPortal portal;
    const Ports& ports = portal.GetPorts();
};

TEST_F(PortalLogin, ThreeHopsEachNameTheNextAndEndInTheUserInformation)
{
    WireClient account(ports.account);
    const std::uint32_t key = account.LogIn(ALICE, PASSWORD).checkKey;
    account.Expect(0x10);
    account.Send(Command(0x1f, KxMobile::LOGIN_TRANSFER_REQUEST()));
    const auto address = account.Expect(0x0f).ReadContent<Kx2::AccountServerAddress>();
    EXPECT_EQ(address.product.ToString(), "Kobaltrix2");
    EXPECT_EQ(account.Expect(0x1f).GetContent()[0], 1);

    // Connects to the address and port in the answer rather than to ports.login, so a wrong
    // address from the first hop fails here.
    WireClient login(address.port, address.address.ToString().c_str());
    // The password stays empty: the key from the account server takes its place, and the key
    // returned here does the same at the base server.
    const std::uint32_t baseKey = login.LogIn(ALICE, "", key).checkKey;
    login.Send(Command(0x11, Kx2::TransferRequest()));
    const auto permit = login.Expect(0x11).ReadContent<Kx2::TransferPermit>();
    login.Expect(0x14);
    EXPECT_FALSE(login.Receive());

    WireClient base(permit.port, permit.address.c_str());
    base.LogIn(ALICE, "", baseKey);
    base.Send(Command(0x16, Kx2::Registration()));
    for (const std::uint8_t service : {1, 5, 10, 11})
    {
        EXPECT_THAT(base.Expect(0x15).GetContent(), ElementsAre(service, 1));
    }
    const auto info = base.Expect(0x17).ReadContent<Kx2::UserInfo>();
    EXPECT_EQ(info.profile.nickname, L"Alice");
    EXPECT_EQ(info.money, TestPortal::MONEY);

    base.Send(Command(0x15));
    // Reads until the portal closes the link, so that the sign-out is checked after the portal has
    // ended the session.
    while (base.Receive())
    {
    }
    EXPECT_FALSE(portal.IsSignedIn(ALICE));
}

TEST_F(PortalLogin, EveryHopRefusesWrongCredentialsAndCloses)
{
    portal.Call([](Context& context) { context.GetAccounts().FindByName(TestPortal::PAUPER)->isBanned = true; });
    const std::uint32_t bobsKey = portal.IssueCheckKey(TestPortal::BOB);
    // Each row gives name, password, key and the permission expected. Bob's key is valid but does
    // not open Alice's account, and the banned account comes with the usual password, so its 10 is
    // due to the ban.
    const std::tuple<const char*, const char*, std::uint32_t, int> cases[] = {
        {"nobody", PASSWORD, 0, 2}, {ALICE, "wrong", 0, 5}, {ALICE, "", 0, 5},
        {ALICE, "", bobsKey, 5},    {"", "", 0, 20},        {TestPortal::PAUPER, PASSWORD, 0, 10}};
    for (const std::uint16_t port : {ports.account, ports.login, ports.base})
    {
        for (const auto& [name, password, key, permission] : cases)
        {
            // A refusal closes the link, so every case at every door needs a client of its own.
            WireClient client(port);
            const auto answer = client.LogIn(name, password, key);
            EXPECT_EQ(answer.permission, permission) << name;
            EXPECT_EQ(answer.checkKey, 0U);
            EXPECT_FALSE(client.Receive());
        }
    }
}

TEST_F(PortalLogin, ACommandBeforeTheLoginOrAnOversizedFrameEndsTheLink)
{
    WireClient early(ports.base);
    early.Send(Command(Kx2::U2B::REGISTER, Kx2::Registration()));
    EXPECT_FALSE(early.Receive());

    WireClient oversized(ports.base);
    // Only these three bytes go out, so the portal has to close on the start of the frame, without
    // waiting for the rest.
    oversized.SendBytes(std::vector<std::uint8_t>{1, 0x01, 0x0a});
    EXPECT_FALSE(oversized.Receive());
}

TEST_F(PortalLogin, TheCodeOfANoNicknameRefusalLetsItsHolderChooseOne)
{
    const Kx2::AccountLoginResult refusal = LogInWith(TestPortal::NEWCOMER);
    ASSERT_EQ(refusal.code, AccountLoginCode::NO_NICKNAME);

    portal.Call([&](Context& context) {
        Accounts& accounts = context.GetAccounts();
        // A code holds for one purpose: the one given out for choosing a nickname finds no account
        // when used for the web.
        EXPECT_EQ(accounts.FindByCode(Accounts::Purpose::WEB, refusal.text), nullptr);
        Account* account = accounts.FindByCode(Accounts::Purpose::NICKNAME, refusal.text);
        // A failure here leaves only the lambda; the test goes on with the login below.
        ASSERT_NE(account, nullptr);
        // The refused tries leave the account without a nickname, so the suggested one can still
        // be set. Once it is set, even a free name such as "Again" is refused.
        EXPECT_EQ(accounts.SetNickname(*account, "Alice", 3), Accounts::Refusal::TAKEN);
        EXPECT_EQ(accounts.SetNickname(*account, "bad\xff", 3), Accounts::Refusal::INVALID);
        EXPECT_EQ(accounts.SetNickname(*account, accounts.SuggestNickname("Alice"), 3), Accounts::Refusal::NONE);
        EXPECT_EQ(accounts.SetNickname(*account, "Again", 3), Accounts::Refusal::INVALID);
    });
    EXPECT_EQ(LogInWith(TestPortal::NEWCOMER).code, AccountLoginCode::SUCCESS);
}

TEST_F(PortalLogin, ASocialLoginIsAnsweredWithTheAccountsOwnNameAndPassword)
{
    const std::string code = portal.Call([](Context& context) { return context.GetAccounts().SocialLoginCode("ann"); });
    ASSERT_EQ(code.size(), 66U);
    std::string credential;
    // The first two characters are the login type in decimal; the other 64 are hex digits, two to
    // a byte, which give 32 bytes. The pair "4f", for example, becomes 79.
    for (std::size_t i = 2; i < code.size(); i += 2)
    {
        credential += static_cast<char>(std::stoi(code.substr(i, 2), nullptr, 16));
    }
    KxMobile::SessionLoginRecord request;
    request.loginType = static_cast<std::uint8_t>(std::stoi(code.substr(0, 2)));
    request.SetLoginText(credential);

    const auto answer = WireClient(ports.account).LogIn(request);
    EXPECT_TRUE(portal.GetAccount(answer.userName.ToString()).isSocial);
    EXPECT_EQ(WireClient(ports.login).LogIn(answer.userName.ToString(), answer.password.ToString()).permission, 1);

    // Flips the lowest bit of the last byte, so 0x41 would become 0x40. One changed bit is enough
    // for the login to be refused.
    credential.back() ^= 1;
    request.SetLoginText(credential);
    EXPECT_EQ(WireClient(ports.account).LogIn(request).permission, 2);
}

TEST_F(PortalLogin, APictureAllowsOneTryAndItsTicketServesOneAccount)
{
    WireClient guesser(ports.verify);
    guesser.LogIn({});
    EXPECT_EQ(guesser.Expect(11).GetContentLength(), 1536U);
    // Both codes are read before the loop starts, so the second is the right one for the picture
    // the client saw. It is refused too, because the wrong guess has used up the only try.
    for (const std::int32_t code : {ShownCode() + 1, ShownCode()})
    {
        guesser.Send(Command(11, KxMobile::VerifyRequest{ALICE, code}));
        guesser.Expect(13);
    }

    WireClient reader(ports.verify2, SECOND_VERIFY_HOST);
    reader.LogIn({});
    reader.Expect(11);
    reader.Send(Command(11, KxMobile::VerifyRequest{ALICE, ShownCode()}));
    const auto ticket = reader.Expect(12).ReadContent<KxMobile::tagHSEncodeResult>().ticket;
    EXPECT_EQ(LogInWith(ALICE, ticket).code, AccountLoginCode::SUCCESS);
    // Bob's password is right, but the ticket was earned under Alice's name.
    EXPECT_EQ(LogInWith(TestPortal::BOB, ticket).code, AccountLoginCode::VERIFICATION_REJECTED);
}

TEST_F(PortalLogin, ASecondSignInEndsTheFirstAndAHalfCloseIsAnswered)
{
    WireClient first(ports.base);
    first.SignIn(ALICE, PASSWORD);
    WireClient second(ports.base);
    second.SignIn(ALICE, PASSWORD);
    EXPECT_FALSE(first.Receive());

    portal.SetMoney(ALICE, 7);
    // The notice counts as in flight from when the portal sends it until the client has read it.
    EXPECT_TRUE(portal.IsInFlight());
    EXPECT_EQ(second.Expect(Kx2::B2U::MONEY_CHANGE).ReadContent<Kx2::MoneyNotice>().money, 7U);
    EXPECT_FALSE(portal.IsInFlight());

    // The client stops sending but can still read, so Receive sees the portal close its own side
    // in answer.
    second.HalfClose();
    EXPECT_FALSE(second.Receive());
}

TEST_F(PortalLogin, LinksAreCutStalledAndRefusedOnDemand)
{
    for (const Cut cut : {Cut::CLOSE, Cut::RESET})
    {
        // The cut is set up before the client connects. The login answer still arrives, then the
        // link ends, and the cut is used up.
        portal.CutAt(Door::ACCOUNT, 4, cut);
        WireClient client(ports.account);
        EXPECT_EQ(client.LogIn(ALICE, PASSWORD).permission, 1);
        EXPECT_FALSE(client.Receive());
        EXPECT_EQ(client.WasReset(), cut == Cut::RESET);
        EXPECT_FALSE(portal.IsCutPending(Door::ACCOUNT));
    }

    WireClient stalled(ports.base);
    stalled.SignIn(ALICE, PASSWORD);
    portal.CutNow(Door::BASE, Cut::STALL);
    portal.SetMoney(ALICE, 7);
    // A stalled door holds the notice back, so nothing is in flight until Resume lets it out.
    EXPECT_FALSE(portal.IsInFlight());
    portal.Resume(Door::BASE);
    stalled.Expect(Kx2::B2U::MONEY_CHANGE);

    portal.SetOpen(Door::LOGIN, false);
    EXPECT_THROW(WireClient{ports.login}, std::runtime_error);
    EXPECT_FALSE(CouldBeTaken(ports.login)) << "A closed door keeps its port";
    portal.SetOpen(Door::LOGIN, true);
    EXPECT_EQ(WireClient(ports.login).LogIn(ALICE, PASSWORD).permission, 1);
}

} // namespace
} // namespace Portal
