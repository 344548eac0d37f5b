#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Portal/RawConnection.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Tests/Support/Portal/WireClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Portal
{
namespace
{

using namespace std::chrono_literals;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARVELLIUM_CHECKS_OBJECTS
#endif
#endif

// The address sanitizer comes with the undefined-behaviour checks, which need a descriptor of their own to look at an
// object and fail the program wherever none is left; so a build with them cannot run out of descriptors, and this
// test is built without them only.
#ifndef STARVELLIUM_CHECKS_OBJECTS

/// How long the portal is watched while it cannot accept.
constexpr auto WATCH = 500ms;
/// A portal that waits uses a small part of this; one that spins uses nearly all of a core.
constexpr double MOST_CPU_SHARE = 0.25;

/// Lowers this process's descriptor limit to what is open now and takes every descriptor left, until it is destroyed.
class DescriptorShortage
{
public:
    DescriptorShortage()
    {
        getrlimit(RLIMIT_NOFILE, &m_original);
        rlimit lowered = m_original;
        lowered.rlim_cur = HighestOpen() + 1;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int taken = open("/dev/null", O_RDONLY); taken >= 0; taken = open("/dev/null", O_RDONLY))
        {
            m_taken.push_back(taken);
        }
    }
    DescriptorShortage(const DescriptorShortage&) = delete;
    DescriptorShortage& operator=(const DescriptorShortage&) = delete;

    ~DescriptorShortage()
    {
        for (const int taken : m_taken)
        {
            close(taken);
        }
        setrlimit(RLIMIT_NOFILE, &m_original);
    }

    /// Lets the process open one descriptor more. The limit is raised by one rather than a taken descriptor closed,
    /// since how many the shortage took depends on the gaps among those the process had open, and may be none.
    void Free()
    {
        rlimit raised{};
        getrlimit(RLIMIT_NOFILE, &raised);
        ++raised.rlim_cur;
        setrlimit(RLIMIT_NOFILE, &raised);
    }

private:
    static rlim_t HighestOpen()
    {
        rlim_t highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        {
            highest = std::max<rlim_t>(highest, std::stoul(entry.path().filename()));
        }
        return highest;
    }

    rlimit m_original{};
    std::vector<int> m_taken;
};

std::chrono::nanoseconds ProcessCpuTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The share of a core that this process uses while it waits for WATCH.
double CpuShareWhileWaiting()
{
    const auto cpuBefore = ProcessCpuTime();
    const auto before = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(WATCH);
    return std::chrono::duration<double>(ProcessCpuTime() - cpuBefore) /
           std::chrono::duration<double>(std::chrono::steady_clock::now() - before);
}

/// The lines in which the portal says that a port cannot accept.
std::size_t CountAcceptFailures(const TestPortal& portal, std::uint16_t port)
{
    return portal.CountLogLines("-", "port " + std::to_string(port) + " cannot accept a connection (");
}

/// Opens a client while the process is out of descriptors, with the last one for the client's end, so that the portal
/// has none for its own; lets the client begin to ask; and checks that the portal waits without spinning meanwhile.
template <class Client>
void ConnectWhileShort(std::optional<Client>& client, std::uint16_t port, const std::function<void(Client&)>& ask)
{
    DescriptorShortage shortage;
    shortage.Free();
    client.emplace(port);
    ask(*client);
    EXPECT_LT(CpuShareWhileWaiting(), MOST_CPU_SHARE) << "The portal spins while it cannot accept";
}

TEST(PortalDoorway, OutOfDescriptorsItWaitsAndAcceptsOnceOneIsFree)
{
    TestPortal portal;
    const std::uint16_t port = portal.GetPorts().account;
    std::optional<WireClient> client;
    ConnectWhileShort<WireClient>(client, port,
                                  [&portal](WireClient&) { EXPECT_EQ(portal.CountLinks(Door::ACCOUNT), 0U); });

    EXPECT_EQ(client->LogIn(TestPortal::ALICE, TestPortal::PASSWORD).permission, 1);
    EXPECT_EQ(WireClient(port).LogIn(TestPortal::ALICE, TestPortal::PASSWORD).permission, 1);
    // Once for the run of failures, however many retries it took.
    EXPECT_EQ(CountAcceptFailures(portal, port), 1U);
}

TEST(PortalDoorway, OutOfDescriptorsTheWebDoorWaitsAndAnswersOnceOneIsFree)
{
    TestPortal portal;
    const std::uint16_t port = portal.GetPorts().web;
    std::optional<RawConnection> client;
    ConnectWhileShort<RawConnection>(client, port, [](RawConnection& connection) {
        EXPECT_TRUE(connection.Send("GET /nowhere HTTP/1.1\r\nHost: portal\r\n\r\n"));
    });

    const auto answer = client->ReadToEnd(10s);
    ASSERT_TRUE(answer.has_value()) << "The web door never took the connection";
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 404")) << *answer;
    EXPECT_EQ(CountAcceptFailures(portal, port), 1U);
}

/// Lets a client wait, having sent what `ask` sends, while the portal has no descriptor to accept it with; then gives
/// back just one. The door accepts the client with that one, and its next accept finds none left while nobody waits.
/// `isAccepted` tells when the door has taken the client. Returns once the door has dealt with that failure.
void TakeTheLastDescriptor(TestPortal& portal, std::uint16_t port, const std::function<void(RawConnection&)>& ask,
                           const std::function<bool(RawConnection&)>& isAccepted)
{
    DescriptorShortage shortage;
    shortage.Free();
    RawConnection waiting(port);
    ask(waiting);
    ASSERT_TRUE(Testing::WaitUntil([&] { return CountAcceptFailures(portal, port) > 0; }))
        << "The door did not find that it lacks a descriptor";
    shortage.Free();
    ASSERT_TRUE(Testing::WaitUntil([&] { return isAccepted(waiting); })) << "The door never took the waiting client";
    // The door tried its next accept in the same turn of the portal thread as the one that took the client, so what
    // the portal does about that failure comes before whatever is handed to the thread once that turn has been seen.
    // A client that came before then would find the door failing with somebody waiting.
    portal.Call([](Context&) {});
}

TEST(PortalDoorway, AShortageThatKeepsNobodyOutIsNotLogged)
{
    TestPortal portal;
    const std::uint16_t port = portal.GetPorts().account;
    TakeTheLastDescriptor(
        portal, port, [](RawConnection&) {},
        [&portal](RawConnection&) { return portal.CountLinks(Door::ACCOUNT) == 1; });

    EXPECT_EQ(WireClient(port).LogIn(TestPortal::ALICE, TestPortal::PASSWORD).permission, 1);
    EXPECT_EQ(CountAcceptFailures(portal, port), 1U);
}

TEST(PortalDoorway, AShortageThatKeepsNobodyOutOfTheWebDoorIsNotLogged)
{
    constexpr std::string_view REQUEST = "GET /nowhere HTTP/1.1\r\nHost: portal\r\n\r\n";
    TestPortal portal;
    const std::uint16_t port = portal.GetPorts().web;
    TakeTheLastDescriptor(
        portal, port, [REQUEST](RawConnection& waiting) { ASSERT_TRUE(waiting.Send(REQUEST)); },
        [](RawConnection& waiting) { return waiting.HasAnswerBegun(10ms); });

    RawConnection later(port);
    ASSERT_TRUE(later.Send(REQUEST));
    const auto answer = later.ReadToEnd(10s);
    ASSERT_TRUE(answer.has_value()) << "The web door never took the connection";
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 404")) << *answer;
    EXPECT_EQ(CountAcceptFailures(portal, port), 1U);
}

#endif

} // namespace
} // namespace Portal
