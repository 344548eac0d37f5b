// A request's round trip through the user client, against a bare round trip over loopback, taken in turns in one run.
// The client's answer comes by its socket thread and its worker thread, each of which polls at an interval.

#include "Tests/Support/Models/ModelFixture.h"

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr double POLLING_INTERVAL_MS = 1;
// At one millisecond an interval, the client's median may lie up to 3 ms above the bare one: with
// a bare median of 0.1 ms, 3.0 ms passes and 3.2 ms is a miss.
constexpr double MOST_POLLING_INTERVALS = 3;
constexpr int ROUND_TRIPS = 2000;
constexpr std::size_t REQUEST_SIZE = 16;
constexpr std::uint8_t CODE_KIND = 35;

/// Reports a figure that was missed. The message is kept, since the benchmark library holds on to it.
void Miss(benchmark::State& state, const std::string& message)
{
    static std::string kept;
    kept = message;
    state.SkipWithError(kept.c_str());
}

// Takes a copy, since nth_element reorders what it is given. An even count yields the upper of the
// two middle values: of 2000, the one at index 1000 in sorted order. The values must not be empty.
double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// Two ends of a loopback link, the far one echoing on a thread of its own.
class EchoLink
{
public:
    EchoLink()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The port is left at zero, so the system picks a free one, and getsockname writes it back
        // into the address that the near end then connects to.
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("Cannot listen on loopback");
        m_near = socket(AF_INET, SOCK_STREAM, 0);
        // One thread can connect before it accepts, because the listening socket's queue completes
        // the connection on its own.
        if (connect(m_near, reinterpret_cast<sockaddr*>(&address), length) != 0)
            throw std::runtime_error("Cannot connect on loopback");
        m_far = accept(listener, nullptr, nullptr);
        close(listener);
        // Without this, a small write could be held back while earlier data is unacknowledged, and
        // the bare figure would hold that delay too.
        for (const int end : {m_near, m_far})
        {
            const int on = 1;
            setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        }
        // Started last, since the thread reads m_far as soon as it runs. Its loop ends when recv
        // returns zero or an error.
        m_echo = std::thread([this] {
            std::array<char, REQUEST_SIZE> bytes{};
            for (ssize_t got; (got = recv(m_far, bytes.data(), bytes.size(), 0)) > 0;)
                send(m_far, bytes.data(), static_cast<std::size_t>(got), MSG_NOSIGNAL);
        });
    }
    EchoLink(const EchoLink&) = delete;
    EchoLink& operator=(const EchoLink&) = delete;

    ~EchoLink()
    {
        // The shutdown makes the far end's recv return zero, which ends the echo loop. Only after
        // the join are the descriptors closed, so the thread never uses a closed one.
        shutdown(m_near, SHUT_RDWR);
        m_echo.join();
        close(m_near);
        close(m_far);
    }

    void RoundTrip()
    {
        std::array<char, REQUEST_SIZE> bytes{};
        send(m_near, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // The echo may come back in pieces, so the bytes are counted until all 16 are in. Each
        // piece overwrites the start of the buffer, as only the count matters.
        for (std::size_t got = 0; got < bytes.size();)
            got += static_cast<std::size_t>(std::max<ssize_t>(recv(m_near, bytes.data(), bytes.size() - got, 0), 0));
    }

private:
    int m_near = -1;
    int m_far = -1;
    std::thread m_echo;
};

/// Counts the answers to the request for a login code, one command each way.
class Answers : public Testing::ClientEvents
{
public:
    void OnReplyLcEncode(const std::string&, std::uint8_t, bool) override { m_count.fetch_add(1); }
    [[nodiscard]] int Count() const { return m_count.load(); }

private:
    // Atomic, because the answer is counted on a thread of the client's while the benchmark's
    // thread polls the count.
    std::atomic<int> m_count{0};
};

// Signs in first, outside the timed loop, then times one request and one bare round trip in each
// iteration. The medians of the two lists are compared, so a few slow turns do not decide the
// result.
void RequestRoundTrip(benchmark::State& state)
{
    Portal::TestPortal portal;
    Answers answers;
    const auto client = Kx2::IUserClient::Create(&answers, false);
    client->Connect(Testing::LoginParameters(portal));
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!client->IsConnected() && Clock::now() < deadline)
        std::this_thread::yield();
    if (!client->IsConnected())
    {
        state.SkipWithError("Not signed in");
        return;
    }
    EchoLink echo;

    std::vector<double> throughClient;
    std::vector<double> bare;
    for ([[maybe_unused]] auto iteration : state)
    {
        // Read before the request goes out, so that an answer arriving at once still shows as a
        // change in the count.
        const int before = answers.Count();
        auto start = Clock::now();
        client->QueryLcEncode(CODE_KIND, false);
        while (answers.Count() == before)
            std::this_thread::yield();
        throughClient.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        start = Clock::now();
        echo.RoundTrip();
        bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    client->Disconnect();

    const double clientMedian = Median(throughClient);
    const double bareMedian = Median(bare);
    state.counters["client_median_ms"] = clientMedian;
    state.counters["bare_median_ms"] = bareMedian;
    // The client's extra time in polling intervals: medians of 2.1 ms and 0.1 ms give 2.
    state.counters["polling_intervals_over_bare"] = (clientMedian - bareMedian) / POLLING_INTERVAL_MS;
    if (clientMedian > bareMedian + MOST_POLLING_INTERVALS * POLLING_INTERVAL_MS)
        Miss(state, "A request takes more than a bare round trip and three polling intervals: " +
                        std::to_string(clientMedian) + " ms against " + std::to_string(bareMedian) + " ms");
}

BENCHMARK(RequestRoundTrip)->Iterations(ROUND_TRIPS)->Unit(benchmark::kMillisecond);

} // namespace
