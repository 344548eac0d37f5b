// Full frames through the connector, against the same bytes through a bare socket with the same options and write size.
// The two take turns on one thread, so whatever else the machine is doing slows both alike.

#include "KxMobile/Network/Connector.h"
#include "KxMobile/Network/Socket.h"
#include "Tests/Support/Socket/RawServer.h"

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace
{

using KxMobile::ZovResult;
using Testing::RawServer;

/// Fits in the socket buffers, so that no write has to wait for the reader.
constexpr int FRAMES_PER_TURN = 4;
// At 0.5, the connector may take up to twice the bare socket's time for the same bytes.
constexpr double LEAST_SHARE_OF_BARE = 0.5;
constexpr std::uint8_t TYPE = 0x20;

struct Links
{
    // The bare socket is already connected by its member initialiser when this body runs, so both
    // peers have a connection to accept.
    Links()
    {
        connector.Start(RawServer::HOST, framedPeer.Port(), 30, true, 0);
        connector.SetFlowControl(false, 0);
        framedPeer.Accept();
        barePeer.Accept();
    }

    ~Links() { close(bare); }

    // The order of the members matters: the bare socket's initialiser needs its peer's port, and
    // the wire frame is built from the payload.
    RawServer framedPeer;
    RawServer barePeer;
    KxMobile::Connector connector;
    int bare = KxMobile::OpenSocket(RawServer::HOST, barePeer.Port(), 0, {}).socket;

    RawServer::Bytes payload = RawServer::Bytes(Kx2::MAX_PAYLOAD_SIZE, 1);
    RawServer::Bytes wireFrame = RawServer::Frame(TYPE, payload);
    // Holds the bytes of one whole turn. The senders' peers read into it, and the bare receiver
    // takes its size as the count to reach.
    RawServer::Bytes turn = RawServer::Bytes(Kx2::MAX_FRAME_SIZE * FRAMES_PER_TURN);
    KxMobile::FrameBuffer frame{};
};

template <class Turn>
double SecondsFor(Turn turn)
{
    const auto start = std::chrono::steady_clock::now();
    turn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sums the time of each side over alternating turns. Both move the same bytes, so the ratio of the
// rates is the inverse ratio of the times: 2 s bare against 3 s framed is a share of 0.67.
template <class Framed, class Bare>
void Compare(benchmark::State& state, Framed framed, Bare bare)
{
    double framedSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        framedSeconds += SecondsFor(framed);
        bareSeconds += SecondsFor(bare);
    }

    const double bytes = static_cast<double>(state.iterations()) * FRAMES_PER_TURN * Kx2::MAX_FRAME_SIZE;
    state.counters["framed_bytes_per_s"] = bytes / framedSeconds;
    state.counters["bare_bytes_per_s"] = bytes / bareSeconds;
    state.counters["share_of_bare"] = bareSeconds / framedSeconds;
    if (bareSeconds / framedSeconds < LEAST_SHARE_OF_BARE)
        state.SkipWithError("Framed throughput is less than half that of a bare socket");
}

// Each turn writes its four frames and then reads them at the peer on the same thread, so the time
// covers the whole way and nothing is left over for the next turn.
void SendFullFrames(benchmark::State& state)
{
    Links links;
    const auto framed = [&] {
        for (int i = 0; i < FRAMES_PER_TURN; ++i)
        {
            links.connector.SendData(TYPE, links.payload.data(), Kx2::MAX_PAYLOAD_SIZE);
            // Flushed after each frame, to match the bare side's one send a frame.
            links.connector.FlushData(false);
        }
        links.framedPeer.Read(links.turn);
    };
    const auto bare = [&] {
        for (int i = 0; i < FRAMES_PER_TURN; ++i)
            send(links.bare, links.wireFrame.data(), links.wireFrame.size(), MSG_NOSIGNAL);
        links.barePeer.Read(links.turn);
    };
    Compare(state, framed, bare);
}

// The peer's sending is timed too, alike on both sides, so the difference between them lies in the
// receiving.
void ReceiveFullFrames(benchmark::State& state)
{
    Links links;
    const auto feed = [&](RawServer& peer) {
        for (int i = 0; i < FRAMES_PER_TURN; ++i)
            peer.Send(links.wireFrame);
    };
    const auto framed = [&] {
        feed(links.framedPeer);
        for (int received = 0; received < FRAMES_PER_TURN;)
        {
            // Asks for a complete frame first and reads from the socket only when that fails, so
            // frames that are already buffered are used up before the next read.
            if (links.connector.ReceiveCMD(links.frame) == ZovResult::SUCCESS)
                ++received;
            else
                links.connector.ReceivePacket();
        }
    };
    const auto bare = [&] {
        feed(links.barePeer);
        // Counts bytes, not frames, since a stream may split or join them. The reads go into a
        // buffer of the same type as the connector's frames.
        for (auto left = std::ssize(links.turn); left > 0;)
            left -= std::max<ssize_t>(recv(links.bare, links.frame.data(), links.frame.size(), 0), 0);
    };
    Compare(state, framed, bare);
}

// At four frames a turn, each benchmark moves 200,000 frames over each of its two links.
constexpr int TURNS = 50000;
BENCHMARK(SendFullFrames)->Iterations(TURNS);
BENCHMARK(ReceiveFullFrames)->Iterations(TURNS);

} // namespace
