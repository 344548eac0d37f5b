#include "Kobaltrix2/UserClient/Config/Configuration.h"
#include "Kobaltrix2/UserClient/Transceivers/BaseTransceiver.h"
#include "Kobaltrix2/UserClient/Transceivers/KxLoginTransceiver.h"
#include "Kobaltrix2/UserClient/Transceivers/LoginTransceiver.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Socket/RawServer.h"
#include "Vaskor/Exception.h"

#include <gtest/gtest.h>

namespace Kx2
{
namespace
{

using Testing::FromHex;
using Testing::RawServer;
using Bytes = RawServer::Bytes;
using namespace std::string_literals;

constexpr std::size_t LOGIN_FRAME_SIZE = 51;

/// A record of zeros with some texts laid in at their offsets.
Bytes Record(std::size_t size, std::initializer_list<std::pair<std::ptrdiff_t, std::string>> fields)
{
    Bytes record(size);
    for (const auto& [offset, text] : fields)
        std::ranges::copy(text, record.begin() + offset);
    return record;
}

/// Each transceiver against literal bytes.
class Transceivers : public ::testing::Test
{
protected:
    Transceivers()
    {
        parameters.userName = "a-name-of-more-than-sixteen";
        parameters.password = "a-long-password-too";
        parameters.endpoint = {Vaskor::IpAddress(RawServer::HOST), server.Port()};
        parameters.checkKey = 0x04030201;
    }

    template <class Condition>
    static bool Pump(PortalTransceiver& link, Condition condition)
    {
        return Testing::WaitUntil([&] {
            link.MainProcess();
            return condition();
        });
    }

    static bool Reaches(PortalTransceiver& link, ConnectState state)
    {
        return Pump(link, [&] { return link.GetConnectState() == state; });
    }

    /// Returns the login frame that was granted.
    Bytes Grant(PortalTransceiver& link, const Bytes& answer = RawServer::LoginAnswer())
    {
        server.Accept();
        server.Send(answer);
        EXPECT_TRUE(Reaches(link, ConnectState::READY));
        Bytes login = server.Read(LOGIN_FRAME_SIZE);
        std::ignore = server.Read(LOGIN_FRAME_SIZE);
        return login;
    }

    void ExpectSent(PortalTransceiver& link, std::uint8_t type, const Bytes& payload)
    {
        const Bytes frame = RawServer::Frame(type, payload);
        ASSERT_TRUE(Pump(link, [&] { return server.Available() >= frame.size(); }));
        EXPECT_EQ(server.Read(frame.size()), frame);
    }

    AccessDenyReason Refuse(PortalTransceiver& link, std::uint8_t permission)
    {
        server.Accept();
        server.Send(RawServer::LoginAnswer(permission));
        EXPECT_TRUE(Reaches(link, ConnectState::ACCESS_DENIED));
        return link.GetDenyReason();
    }

    Testing::SteppedClock clock;
    RawServer server;
    ConnectParameters parameters;
};

TEST_F(Transceivers, AccountLoginYieldsTheNextServerAndItsKey)
{
    KxLoginTransceiver link(0);
    KxMobile::LOGIN_TRANSFER_REQUEST request{1, 7, {'t'}, 35, 1057, 0, "1.2", "device"};
    link.SetRequestTransfer(request);
    link.Connect(parameters);
    EXPECT_THROW(link.Connect(parameters), Vaskor::Exception);
    EXPECT_EQ(Grant(link),
              RawServer::Frame(
                  1, Record(48, {{0, "\x10"}, {2, "a-name-of-more-t"}, {19, "a-long-passwor"}, {40, "\1\2\3\4\1"}})));

    server.Send(RawServer::Frame(0x10));
    ExpectSent(link, 0x1f,
               Record(112, {{0, "\1"}, {4, "\7t"}, {72, "\x23"}, {74, "\x21\4"}, {77, "1.2"}, {93, "device"}}));

    server.Send(RawServer::Frame(0x0f, Record(50, {{0, "Other"}, {32, "10.0.0.9"}})));
    server.Send(RawServer::Frame(0x0b, Record(44, {{40, "\5"}})));
    ExpectSent(link, 0x0c, Bytes(4));
    EXPECT_EQ(link.GetConnectParameters().checkKey, 5U);
    EXPECT_FALSE(link.IsBaseEndpointReceived());

    server.Send(RawServer::Frame(0x0f, Record(50, {{0, "Kobaltrix2"}, {32, "10.0.0.1"}, {48, "\x22\x0a"}})));
    server.Send(RawServer::Frame(0x1f, Record(6, {{0, "\1"}, {4, "hi"}})));
    ASSERT_TRUE(Pump(link, [&] { return link.GetLoginText() == "hi"; }));
    EXPECT_EQ(link.GetConnectParameters().endpoint.ToString(), "10.0.0.1:2594");
    EXPECT_EQ(link.GetConnectParameters().checkKey, 0x44332211U);
}

TEST_F(Transceivers, ACheckKeyLoginSendsNoPassword)
{
    KxLoginTransceiver link(0);
    link.ProceedConnectWithCheckKey(parameters);
    EXPECT_EQ(Grant(link), RawServer::Frame(1, Record(48, {{0, "\x10"}, {2, "a-name-of-more-t"}, {40, "\1\2\3\4\1"}})));
}

TEST_F(Transceivers, ASocialLoginTradesItsCredentialForTheAccount)
{
    parameters.userName = "credential\0with-a-zero-inside-it!"s;
    parameters.loginType = 9;
    KxLoginTransceiver link(0);
    link.FacebookConnect(parameters);
    const Bytes answer = Record(48, {{2, "seventeen-letters"}, {19, "word"}, {45, "\1"}});
    EXPECT_EQ(Grant(link, RawServer::Frame(1, answer)),
              RawServer::Frame(1, Record(48, {{0, "\x10"}, {2, parameters.userName}, {44, "\x09"}})));

    server.Send(RawServer::Frame(0x10));
    ExpectSent(link, 0x1f, Bytes(112));
    EXPECT_EQ(link.GetConnectParameters().userName, "seventeen-letters");
    EXPECT_EQ(link.GetConnectParameters().password, "word");
}

TEST_F(Transceivers, AccountAnswersThatGrantNothing)
{
    struct Case
    {
        Bytes frame;
        ConnectState state;
        int reason;
        std::string code;
    };
    const Case cases[] = {
        {RawServer::Frame(0x1f, {9}), ConnectState::READY, 9, ""},
        {RawServer::Frame(0x1f, {0x22}), ConnectState::ACCESS_DENIED, 34, ""},
        {RawServer::Frame(0x1f, Record(12, {{0, "\x23"}, {4, "code\0old"s}})), ConnectState::ACCESS_DENIED, 30, "code"},
        {RawServer::Frame(0x1f), ConnectState::FAILED, 0, ""},
        {RawServer::Frame(0x0b, Bytes(43)), ConnectState::FAILED, 0, ""},
        {RawServer::Frame(0x0f, Record(49, {{0, "Kobaltrix2"}, {32, "10.0.0.1"}})), ConnectState::FAILED, 0, ""},
        {RawServer::Frame(0x0f, Record(50, {{0, "Kobaltrix2"}, {32, "nowhere"}})), ConnectState::FAILED, 0, ""},
    };
    for (const Case& answer : cases)
    {
        SCOPED_TRACE(Testing::Hex(answer.frame));
        KxLoginTransceiver link(0);
        link.Connect(parameters);
        Grant(link);
        server.Send(answer.frame);
        ASSERT_TRUE(
            Pump(link, [&] { return link.GetConnectState() != ConnectState::READY || link.IsVerificationNeeded(); }));
        EXPECT_EQ(link.GetConnectState(), answer.state);
        EXPECT_EQ(static_cast<int>(link.GetDenyReason()), answer.reason);
        EXPECT_EQ(link.GetLoginCode(), answer.code);
        EXPECT_FALSE(link.IsCheckKeyReceived() || link.IsBaseEndpointReceived());
    }
}

TEST_F(Transceivers, AccountLoginGivesUpAtItsThirdStart)
{
    server.Refuse();
    parameters.retryCount = 2;
    parameters.retryInterval = 100;
    KxLoginTransceiver link(0);
    link.Connect(parameters);
    for (const ConnectState expected : {ConnectState::FAILED, ConnectState::GAVE_UP})
    {
        clock.Advance(101);
        link.MainProcess();
        EXPECT_EQ(link.GetConnectState(), expected);
    }
    clock.Advance(101);
    link.MainProcess();
    EXPECT_EQ(link.GetStatus(), KxMobile::TransmitterStatus::IDLE);
}

TEST_F(Transceivers, EachServerHasItsOwnRefusals)
{
    struct Case
    {
        std::uint8_t permission;
        int account, login, base;
    };
    for (const Case& refusal :
         {Case{5, 5, 5, 5}, {9, 9, 9, 9}, {10, 10, 255, 255}, {21, 21, 255, 255}, {33, 33, 33, 255}})
    {
        KxLoginTransceiver account(0);
        account.Connect(parameters);
        EXPECT_EQ(static_cast<int>(Refuse(account, refusal.permission)), refusal.account);
        LoginTransceiver login;
        login.Connect(parameters);
        EXPECT_EQ(static_cast<int>(Refuse(login, refusal.permission)), refusal.login);
        BaseTransceiver base({});
        base.Connect(parameters);
        EXPECT_EQ(static_cast<int>(Refuse(base, refusal.permission)), refusal.base);
    }
}

TEST_F(Transceivers, ATransferPermitCountsOnlyWhenAskedFor)
{
    const Testing::TraceLog trace;
    const Bytes permit = RawServer::Frame(0x11, FromHex("00 07 00 31 2E 32 2E 33 2E 34 50 00"));
    LoginTransceiver link;
    link.Connect(parameters);
    Grant(link);
    server.Send(permit);
    ASSERT_TRUE(Pump(link, [&] { return trace.Contains("Unexpected command L2U_PERMIT_TRANSFER"); }));
    EXPECT_EQ(link.GetTransferState(), TransferState::NONE);

    link.RequestTransfer("SV");
    ExpectSent(link, 0x11, FromHex("FF FF FF FF 02 00 53 56"));
    server.Send(permit);
    server.Send(RawServer::Frame(0x14));
    ASSERT_TRUE(Pump(link, [&] { return link.GetTransferState() == TransferState::COMPLETED; }));
    EXPECT_EQ(link.GetConnectParameters().endpoint.ToString(), "1.2.3.4:80");
    EXPECT_EQ(link.GetConnectParameters().checkKey, 0x44332211U);
}

TEST_F(Transceivers, RedirectsCarryTheirTargetAndTheInnerCommand)
{
    const Command inner(7, std::uint16_t{0xBBAA});
    BaseTransceiver link({});
    link.Connect(parameters);
    link.SendCommandToGame(1, inner);
    Grant(link);

    link.SendCommandToGame(3, inner);
    ExpectSent(link, 0x88, FromHex("03 00 00 00 07 02 00 AA BB"));
    link.SendPassCommandToGame(3, inner);
    ExpectSent(link, 0x89, FromHex("03 00 00 00 07 02 00 AA BB"));
    link.SendCommandToService(ServiceType::POKER, inner);
    ExpectSent(link, 0xa8, FromHex("0A 00 00 00 07 02 00 AA BB"));
    link.SendPassCommandToService(ServiceType::MESSAGE, Command(7));
    ExpectSent(link, 0xa9, FromHex("01 00 00 00 07 00 00"));
}

TEST_F(Transceivers, NetworkQualityFollowsTheUnsignedDrift)
{
    for (const auto& [lateness, quality] : {std::pair{69, 0U}, {70, 1U}, {349, 2U}, {700, 4U}, {-1, 4U}})
    {
        bool arrived = false;
        BaseTransceiver link([&](const Command&) { arrived = true; });
        link.Connect(parameters);
        Grant(link);
        clock.Advance(static_cast<std::uint32_t>(5000 + lateness));
        server.Send(RawServer::Frame(2));
        server.Send(RawServer::Frame(0x20));
        ASSERT_TRUE(Pump(link, [&] { return arrived; }));
        EXPECT_EQ(link.GetNetworkQuality(), quality) << lateness;
    }
}

TEST(Configuration, IgnoresCaseAndThrowsOnAnyMiss)
{
    const ConfigSection& section = Configuration::GetSection("basetransceiver");
    EXPECT_EQ(section.GetUintValue("CONNECTTIMEOUT"), 10000U);
    EXPECT_THROW(std::ignore = section.GetBoolValue("ConnectTimeout"), Vaskor::Exception);
    EXPECT_THROW(std::ignore = section.GetUintValue("Other"), Vaskor::Exception);
    EXPECT_THROW(std::ignore = ConfigSection("S", {{"Key", {}}}).GetValue("Key"), Vaskor::Exception);
    EXPECT_THROW(std::ignore = Configuration::GetSection("Other"), Vaskor::Exception);
}

} // namespace
} // namespace Kx2
