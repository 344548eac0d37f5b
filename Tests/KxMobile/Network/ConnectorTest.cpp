/*
 * Runs a Connector against a RawServer over a real socket and checks framing, transform,
 * buffering, flow control and failure results. The fixture starts the connector and lets the
 * server accept it before each test body. Outgoing frames take two steps, Queue and then
 * FlushData, while incoming ones take ReceivePacket and then ReceiveCMD, which Receive repeats
 * until something other than "no frame yet" comes back. A frame on the wire is a type byte, a
 * little-endian 16-bit payload length and the transformed payload.
 */
#include "KxMobile/Network/Connector.h"

#include "AllocationCount.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Socket/RawServer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace KxMobile
{
namespace
{

using Testing::FromHex;
using Testing::RawServer;
using Testing::WaitUntil;
using Bytes = RawServer::Bytes;
using enum ZovResult;

// Shows up as decimal 32 in the traces that the refusal test looks for.
constexpr std::uint8_t TYPE = 0x20;

// Counts up from the low byte of the length and wraps after 255, so payloads of neighbouring
// lengths also differ in content: 257 gives 1, 2, 3 and so on. A frame delivered out of turn or
// shifted by a byte therefore fails the comparison.
Bytes PayloadOf(std::size_t length)
{
    Bytes payload(length);
    std::iota(payload.begin(), payload.end(), static_cast<std::uint8_t>(length));
    return payload;
}

class ConnectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(connector.Start(RawServer::HOST, server.Port(), 2, true, 1000), SUCCESS);
        server.Accept();
    }

    /// The first answer that is not "no frame yet".
    ZovResult Receive()
    {
        ZovResult result = FAILURE;
        std::ignore = WaitUntil([&] {
            // Bytes are read in before a frame is cut from them. FAILURE keeps the wait going, so
            // it is also the result when the wait runs out.
            result = connector.ReceivePacket() == CONNECTION_LOST ? CONNECTION_LOST : connector.ReceiveCMD(frame);
            return result != FAILURE;
        });
        return result;
    }

    Bytes ReceivePayload()
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot leave a function that
        // returns a value.
        EXPECT_EQ(Receive(), SUCCESS);
        const char* payload = frame.data() + Kx2::FRAME_HEADER_SIZE;
        return {payload, payload + Kx2::PayloadLength(frame.data())};
    }

    ZovResult Queue(const Bytes& payload)
    {
        return connector.SendData(TYPE, payload.data(), static_cast<std::uint16_t>(payload.size()));
    }

    // Declared before the connector, so the server exists when SetUp needs its port and outlives
    // the connector.
    RawServer server;
    Connector connector;
    FrameBuffer frame{};
};

TEST_F(ConnectorTest, TransformsPayloadsButNotHeaders)
{
    Queue(FromHex("00 01 7A FF"));
    Queue({});
    // The constant changes between queueing and flushing, which proves that the payload is
    // transformed when it is queued. It is put back before the first assertion that could end the
    // test, since it is shared beyond this fixture.
    Kx2::SetTransformConstant(0x01);
    Queue(FromHex("00"));
    Kx2::SetTransformConstant(Kx2::DEFAULT_TRANSFORM_CONSTANT);
    ASSERT_EQ(connector.FlushData(false), SUCCESS);
    // Each byte leaves as type plus constant minus byte, modulo 256. For the first frame that sum
    // is 7A, so 01 becomes 79 and FF becomes 7B; for the third it is 20 + 01 = 21. The headers
    // stay plain.
    EXPECT_EQ(server.Read(14), FromHex("20 04 00 7A 79 00 7B 20 00 00 20 01 00 21"));

    server.Send(FromHex("F0 02 00 4A 4B"));
    EXPECT_EQ(ReceivePayload(), FromHex("00 FF"));
}

TEST_F(ConnectorTest, GluedFramesOfEveryLengthArriveWholeAndInOrder)
{
    constexpr std::size_t GLUED = 7;
    for (std::size_t first = 0; first <= Kx2::MAX_PAYLOAD_SIZE; first += GLUED)
    {
        // Caps the last group. With a largest payload of 2560 it starts at 2555 and holds six
        // frames instead of seven.
        const std::size_t end = std::min(first + GLUED, Kx2::MAX_PAYLOAD_SIZE + 1);
        Bytes glued;
        for (std::size_t length = first; length < end; ++length)
            std::ranges::copy(RawServer::Frame(TYPE, PayloadOf(length)), std::back_inserter(glued));
        server.Send(glued);
        for (std::size_t length = first; length < end; ++length)
            ASSERT_EQ(ReceivePayload(), PayloadOf(length)) << length;
    }
}

TEST_F(ConnectorTest, DrippedFramesAreHandedOutOnlyWhenWhole)
{
    // The lengths sit around the points where the length's high byte comes into use and where the
    // payload reaches its limit.
    for (const std::size_t length : {0U, 1U, 2U, 255U, 256U, 2557U, 2558U, 2559U, 2560U})
    {
        for (const std::uint8_t byte : RawServer::Frame(TYPE, PayloadOf(length)))
        {
            connector.ReceivePacket();
            // Checked before each byte is sent, so the last check runs with the frame one byte
            // short.
            ASSERT_EQ(connector.ReceiveCMD(frame), FAILURE) << length;
            server.Send({&byte, 1});
        }
        ASSERT_EQ(ReceivePayload(), PayloadOf(length));
    }
}

TEST_F(ConnectorTest, FramesCostNoAllocation)
{
    const std::size_t atStart = AllocationCount();
    const Bytes payload = PayloadOf(Kx2::MAX_PAYLOAD_SIZE);
    Bytes wire(Kx2::MAX_FRAME_SIZE);
    const std::size_t before = AllocationCount();
    // Proves that the counter does notice the two vectors, without which the equality at the end
    // would mean nothing.
    ASSERT_GT(before, atStart);

    int echoed = 0;
    for (int i = 0; i < 100; ++i)
    {
        Queue(payload);
        connector.FlushData(true);
        server.Read(wire);
        server.Send(wire);
        // Counts successes instead of calling ReceivePayload, whose returned vector would itself
        // allocate.
        echoed += Receive() == SUCCESS;
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(echoed, 100);
}

TEST_F(ConnectorTest, RefusesWhatItCannotQueue)
{
    const Testing::TraceLog trace;
    EXPECT_EQ(Queue(PayloadOf(2561)), FAILURE);
    EXPECT_TRUE(trace.Contains("SendData()-> Length overflow/underflow. LEN=2561, CMD=32"));

    int queued = 0;
    // Ends because nothing is flushed meanwhile, so the send buffers run out.
    while (Queue(PayloadOf(2560)) == SUCCESS)
        ++queued;
    EXPECT_EQ(queued, 20);
    EXPECT_TRUE(trace.Contains("No empty send buffer. CMD=32"));
}

TEST_F(ConnectorTest, APeerThatReadsLateLosesNothing)
{
    const Bytes payload = PayloadOf(2000);
    std::size_t unread = 0;
    do
    {
        ASSERT_EQ(Queue(payload), SUCCESS);
        // Counted before the flush, so the frame whose flush is held up is still expected to
        // arrive.
        ++unread;
    } while (connector.FlushData(true) == SUCCESS);

    const Bytes expected = RawServer::Frame(TYPE, payload);
    Bytes arrived;
    ASSERT_TRUE(WaitUntil([&] {
        connector.FlushData(true);
        if (server.Available() > 0)
            std::ranges::copy(server.Read(server.Available()), std::back_inserter(arrived));
        // Also guarantees a whole number of frames, so the stride in the loop below lands exactly
        // on the end.
        return arrived.size() == unread * expected.size();
    }));
    for (auto at = arrived.begin(); at != arrived.end(); at += std::ssize(expected))
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), at));
}

TEST_F(ConnectorTest, FlowControlHoldsTheQueueUntilTheNextWindow)
{
    for (int i = 0; i < 12; ++i)
    {
        Queue(PayloadOf(2560));
        ASSERT_EQ(connector.FlushData(false), SUCCESS);
        std::ignore = server.Read(Kx2::MAX_FRAME_SIZE);
    }
    Queue({});
    EXPECT_EQ(connector.FlushData(false), FLOW_CONTROL);
    // Passing true sends despite the closed window, which empties the queue; the next frame is
    // queued so that there is something to hold again.
    EXPECT_EQ(connector.FlushData(true), SUCCESS);

    Queue({});
    connector.FlowControlRefresh(1000);
    // The limit is exclusive: 1000 leaves the window closed and 1001 opens a new one.
    EXPECT_EQ(connector.FlushData(false), FLOW_CONTROL);
    connector.FlowControlRefresh(1001);
    EXPECT_EQ(connector.FlushData(false), SUCCESS);
}

TEST_F(ConnectorTest, ACloseInMidFrameEndsTheStreamAfterTheWholeFrames)
{
    server.Send(RawServer::Frame(TYPE, {1}));
    // The header promises five bytes but two follow, so this remainder must not be handed out.
    server.Send(FromHex("20 05 00 01 02"));
    server.EndStream();
    EXPECT_EQ(ReceivePayload(), Bytes{1});
    EXPECT_EQ(Receive(), PEER_CLOSED);
    EXPECT_EQ(connector.ReceivePacket(), FAILURE);
}

TEST_F(ConnectorTest, AnImpossibleHeaderLosesTheLink)
{
    server.Send(RawServer::Frame(TYPE, {1}));
    // A length of 9000 is beyond the largest payload, yet the good frame ahead of it must still be
    // delivered.
    server.Send(RawServer::Frame(TYPE, PayloadOf(9000)));
    EXPECT_EQ(ReceivePayload(), Bytes{1});
    EXPECT_EQ(Receive(), CONNECTION_LOST);
}

TEST_F(ConnectorTest, AResetLosesTheLinkAndWritingOnRaisesNoSignal)
{
    server.Reset();
    // Reading first takes up the reset, so the later write reports EPIPE. Such a write raises
    // SIGPIPE by default, which would end the test program.
    EXPECT_EQ(Receive(), CONNECTION_LOST);
    Queue({});
    EXPECT_EQ(connector.FlushData(true), SOCKET_ERROR);
    EXPECT_EQ(connector.GetLastError(), EPIPE);
}

TEST_F(ConnectorTest, ARefusedConnectIsNotConnected)
{
    server.Refuse();
    EXPECT_EQ(connector.Start(RawServer::HOST, server.Port(), 2, true, 1000), CONNECTION_LOST);
    EXPECT_EQ(connector.Start("localhost", server.Port(), 2, true, 0), CONNECTION_LOST);
    // Five parts make no valid address, which is told apart from a host that turns the connection
    // down.
    EXPECT_EQ(connector.Start("1.2.3.4.5", server.Port(), 2, true, 1000), FAILURE);
    EXPECT_EQ(Queue({}), FAILURE);
}

TEST_F(ConnectorTest, PrintsItsIdentityWithinTheBuffer)
{
    char text[40];
    connector.PrintOut(text);
    EXPECT_EQ(text, Vaskor::Sprintf("Connector[%lx]", reinterpret_cast<std::uintptr_t>(&connector)));
    // Four bytes hold three characters and the terminator, and the terminator is not counted.
    EXPECT_EQ(connector.PrintOut({text, 4}), 3);
}

} // namespace
} // namespace KxMobile
