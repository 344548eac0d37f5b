/*
 * Drives links through login, keep-alive, closing and reconnecting against a RawServer, under a
 * clock that the tests step by hand. MainProcess does the work of a link, so the helpers call it
 * repeatedly: Pump until a condition holds, After a fixed number of times once the clock has
 * moved. Link writes its hooks into a string, which lets a test compare their order as well as
 * their presence. The second fixture takes a VerifyTransceiver through its exchange of picture,
 * request and result over the same kind of link.
 */
#include "KxMobile/Network/Transmitter.h"

#include "KxMobile/Network/VerifyTransceiver.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Socket/RawServer.h"

#include <gtest/gtest.h>

namespace KxMobile
{
namespace
{

using Testing::FromHex;
using Testing::RawServer;
using Bytes = RawServer::Bytes;
using enum TransmitterStatus;

// Three header bytes plus a 48-byte payload; the frame that follows a granted login has the same
// size.
constexpr std::size_t LOGIN_FRAME_SIZE = 51;
// Three header bytes plus a four-byte tick count.
constexpr std::size_t PULSE_FRAME_SIZE = 7;
constexpr std::uint8_t FATAL_COMMAND = 99;

/// Notes its hooks in `events`.
class Link final : public Transmitter
{
public:
    using Transmitter::GetDrift;
    using Transmitter::SetHost;
    using Transmitter::SetReconnectInterval;

    std::string events;
    int echoes = 0;
    bool reconnects = false;

private:
    void LoginInformation() override {}
    void OnConnect() override { events += "granted "; }
    void OnReady() override { events += "ready "; }
    void OnNetworkFail() override { events += "broken "; }
    void OnDisconnect() override { events += "released "; }
    void OnReconnect() override { events += "again "; }
    void OnAccessDenied(PERMISSION_TYPE why) override { events += "denied" + std::to_string(int(why)) + ' '; }
    void OnReceive(std::uint8_t type, const char*) override { echoes += type == Kx2::LinkControl::PULSE; }
    [[nodiscard]] bool IsReconnectable() const override { return reconnects; }

    bool OnCommand(std::uint8_t type, const void*, std::uint16_t) override
    {
        events += "command" + std::to_string(type) + ' ';
        // Returning false makes the link close, which the closing test relies on.
        return type != FATAL_COMMAND;
    }
};

// Waits for the socket in real time while the link's clock stands still, so no link timeout can
// expire in here.
template <class Condition>
bool Pump(Transmitter& link, Condition condition)
{
    return Testing::WaitUntil([&] {
        link.MainProcess();
        return condition();
    });
}

bool PumpTo(Transmitter& link, TransmitterStatus status)
{
    return Pump(link, [&] { return link.GetStatus() == status; });
}

class TransmitterTest : public ::testing::Test
{
protected:
    // Requires an idle link, since tests call it repeatedly. The login frame is read off here so
    // that later reads start at the bytes a test cares about.
    void Connect()
    {
        link.events.clear();
        link.SetHost(RawServer::HOST, server.Port());
        ASSERT_EQ(link.Connect(true, 0, 2, 1000), ZovResult::SUCCESS);
        server.Accept();
        link.MainProcess();
        std::ignore = server.Read(LOGIN_FRAME_SIZE);
    }

    void LogIn()
    {
        Connect();
        server.Send(RawServer::LoginAnswer());
        ASSERT_TRUE(PumpTo(link, CONNECTED));
        // Takes the second frame, sent after the grant, off the stream. Clearing the events then
        // drops "granted ready ", so tests see just what follows the login.
        std::ignore = server.Read(LOGIN_FRAME_SIZE);
        link.events.clear();
    }

    TransmitterStatus After(std::uint32_t milliseconds)
    {
        clock.Advance(milliseconds);
        // Several passes give a chain of state changes room to finish without more time going by.
        for (int pass = 0; pass < 4; ++pass)
            link.MainProcess();
        return link.GetStatus();
    }

    Testing::SteppedClock clock;
    RawServer server;
    Link link;
};

TEST_F(TransmitterTest, OnlyAWholeGrantLogsIn)
{
    // The grant comes first, so that its bytes are still in the buffer when the short answer arrives.
    const std::pair<Bytes, const char*> cases[] = {
        {RawServer::LoginAnswer(1), "granted ready released "},
        {RawServer::Frame(1, Bytes(45, 1)), "released "},
        {RawServer::LoginAnswer(33), "denied33 released "},
        {RawServer::Frame(0x11), "denied2 released "},
        {RawServer::Frame(2), "released "},
    };
    for (const auto& [answer, expected] : cases)
    {
        Connect();
        // The socket is connected, but application data is refused until the login is granted.
        EXPECT_EQ(link.SendData(0x20, nullptr, 0), ZovResult::FAILURE);
        server.Send(answer);
        server.EndStream();
        ASSERT_TRUE(PumpTo(link, IDLE));
        EXPECT_EQ(link.events, expected);
    }
}

TEST_F(TransmitterTest, ClosesWhenTheServerOrAHandlerSaysSo)
{
    for (const std::uint8_t type : {std::uint8_t{Kx2::LinkControl::CLOSE}, FATAL_COMMAND})
    {
        LogIn();
        // The frame after the closing one must not reach OnCommand, or "command33" would appear in
        // the events.
        for (const std::uint8_t sent : {std::uint8_t{0x20}, type, std::uint8_t{0x21}})
            server.Send(RawServer::Frame(sent));
        ASSERT_TRUE(PumpTo(link, CLOSED));
        server.EndStream();
        ASSERT_TRUE(PumpTo(link, IDLE));
        EXPECT_EQ(link.events, type == FATAL_COMMAND ? "command32 command99 released " : "command32 released ");
    }
}

TEST_F(TransmitterTest, AnUnansweredLoginTimesOut)
{
    Connect();
    // The limit is 60000 ms: one millisecond less still waits.
    EXPECT_EQ(After(59999), LOGGING_IN);
    EXPECT_EQ(After(1), IDLE);
    EXPECT_EQ(link.events, "released ");
}

TEST_F(TransmitterTest, AnIdleLinkLivesOnEchoesAndDiesWithout)
{
    LogIn();
    EXPECT_EQ(link.GetNetworkDelayTime(), 0U);
    // Forty rounds of 5010 ms make 200400 ms, well past the 120000 ms limit tested below, so the
    // echoes are what keeps the link up.
    for (int pulse = 1; pulse <= 40; ++pulse)
    {
        ASSERT_EQ(After(5010), CONNECTED);
        const Bytes sent = server.Read(PULSE_FRAME_SIZE);
        ASSERT_EQ(sent, RawServer::Frame(2, Vaskor::Encode(pulse * 5010)));
        server.Send(sent);
        // The echo must be taken in before the clock moves again, or it would be timed against a
        // later tick.
        ASSERT_TRUE(Pump(link, [&] { return link.echoes == pulse; }));
    }
    // Each round runs 10 ms over 5000, and 40 times 10 is 400. The delay reflects a single round.
    EXPECT_EQ(link.GetDrift(), 400);
    EXPECT_EQ(link.GetNetworkDelayTime(), 10U);

    // Counts from the last echo, which arrived without the clock moving.
    EXPECT_EQ(After(119999), CONNECTED);
    EXPECT_EQ(After(1), IDLE);
    EXPECT_EQ(link.events, "released ");
}

TEST_F(TransmitterTest, DisconnectFlushesAndDoesNotWaitForEverForThePeer)
{
    LogIn();
    link.SendData(0x20, nullptr, 0);
    EXPECT_EQ(link.Disconnect(), ZovResult::SUCCESS);
    EXPECT_EQ(link.Disconnect(), ZovResult::CONNECTION_LOST);
    // No time passes, so the queued frame goes out because of Disconnect itself.
    EXPECT_EQ(After(0), CLOSED);
    EXPECT_EQ(server.Read(3), FromHex("20 00 00"));
    // The server has not ended its stream; the link gives up waiting after 3000 ms.
    EXPECT_EQ(After(3000), IDLE);
    EXPECT_EQ(link.events, "released ");
}

TEST_F(TransmitterTest, ABrokenLinkIsReportedAndMadeAgainAfterTheInterval)
{
    link.reconnects = true;
    link.SetReconnectInterval(500);
    LogIn();
    server.Reset();
    ASSERT_TRUE(PumpTo(link, WAITING_TO_RECONNECT));
    // The wait must exceed the interval, so exactly 500 ms is not enough.
    EXPECT_EQ(After(500), WAITING_TO_RECONNECT);
    EXPECT_EQ(After(1), LOGGING_IN);
    EXPECT_EQ(link.events, "broken released again ");
}

TEST_F(TransmitterTest, ALinkThatStopsBeingReconnectableMakesNoMoreAttempts)
{
    link.reconnects = true;
    LogIn();
    server.Reset();
    ASSERT_TRUE(PumpTo(link, WAITING_TO_RECONNECT));
    // Withdrawn during the wait, so the link goes idle at the next pass and "again " is missing
    // from the events.
    link.reconnects = false;
    EXPECT_EQ(After(1), IDLE);
    EXPECT_EQ(link.events, "broken released ");
}

class VerifyTransceiverTest : public ::testing::Test
{
protected:
    using State = VerifyTransceiver::State;

    void SetUp() override
    {
        ASSERT_TRUE(link.DoProceedConnect(RawServer::HOST, server.Port()));
        // Nothing may be requested before the state is READY. The login frames are left unread for
        // the tests to examine.
        EXPECT_EQ(link.RequestToVerifyPic("early", 1), ZovResult::FAILURE);
        server.Accept();
        server.Send(RawServer::LoginAnswer());
        ASSERT_TRUE(Reaches(State::READY));
    }

    bool Reaches(State state)
    {
        return Pump(link, [&] { return link.GetState() == state; });
    }

    Testing::SteppedClock clock;
    RawServer server;
    VerifyTransceiver link;
};

TEST_F(VerifyTransceiverTest, TradesTheNumberInThePictureForATicket)
{
    // Two bytes, 32 characters '0' and zeros up to 48, with a 1 at offset 45.
    Bytes login = FromHex("10 00");
    login.resize(34, '0');
    login.resize(48);
    login[45] = 1;
    EXPECT_EQ(server.Read(LOGIN_FRAME_SIZE), RawServer::Frame(1, login));
    Bytes ready(40);
    std::ranges::copy(FromHex("11 22 33 44 00 01 00 00"), std::back_inserter(ready));
    EXPECT_EQ(server.Read(LOGIN_FRAME_SIZE), RawServer::Frame(4, ready));

    Bytes picture(1536);
    // One marked byte in an otherwise blank picture pins down where its pixels land.
    picture[16 + 2] = 255;
    server.Send(RawServer::Frame(11, picture));
    ASSERT_TRUE(Reaches(State::PICTURE_RECEIVED));
    EXPECT_EQ(link.GetPicture().pixels[HS_ENCODE_PIC::IndexOf(50, 1)], HS_ENCODE_PIC::INK);

    // The account may be a social login's credential, so the trace must not show it.
    const Testing::TraceLog trace;
    EXPECT_EQ(link.RequestToVerifyPic(std::string(25, 'a'), 0x1234), ZovResult::SUCCESS);
    link.MainProcess();
    // The account field has 20 bytes, so 25 letters are cut to 19 plus a terminator. The number
    // 0x1234 follows as four little-endian bytes, making 24 and, with the header, 27.
    Bytes request(19, 'a');
    std::ranges::copy(FromHex("00 34 12 00 00"), std::back_inserter(request));
    EXPECT_EQ(server.Read(27), RawServer::Frame(11, request));
    EXPECT_TRUE(trace.Contains("Verification requested for ***"));
    EXPECT_FALSE(trace.Contains("aaaa"));

    server.Send(RawServer::Frame(13));
    ASSERT_TRUE(Reaches(State::REFUSED));

    // Accepted even after a refusal. The first four bytes are the code, the next four the
    // little-endian key 0x04030201, and the other 68 are filled with 't' so that the last ticket
    // byte can be checked.
    Bytes result = FromHex("07 00 00 00 01 02 03 04");
    result.resize(76, 't');
    server.Send(RawServer::Frame(12, result));
    ASSERT_TRUE(Reaches(State::RESULT_RECEIVED));
    EXPECT_EQ(link.GetResult().code, 7);
    EXPECT_EQ(link.GetResult().checkKey, 0x04030201U);
    EXPECT_EQ(link.GetResult().ticket.back(), 't');
    server.EndStream();
    EXPECT_TRUE(Reaches(State::DISCONNECTED));
}

TEST_F(VerifyTransceiverTest, AShortPictureFailsTheLink)
{
    // One byte less than a full picture.
    server.Send(RawServer::Frame(11, Bytes(1535)));
    EXPECT_TRUE(Reaches(State::FAILED));
    EXPECT_EQ(link.GetStatus(), CLOSING);
}

} // namespace
} // namespace KxMobile
