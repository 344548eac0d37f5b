#include "Kobaltrix2/Common/Wire/Frame.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Tests/Support/Portal/WireClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Portal
{
namespace
{

using namespace std::chrono_literals;
using Kx2::Command;
using Kx2::LinkControl::LOGIN;
using Kx2::LinkControl::PULSE;
using std::chrono::steady_clock;

constexpr auto LOGIN_LIMIT = 300ms;
constexpr auto SILENCE_LIMIT = 1s;
constexpr auto CLOSING_LIMIT = 500ms;
/// Far past every limit here, and far short of a hung test.
constexpr auto PATIENCE = 10s;
/// Well inside the silence limit, as the game's pulse is.
constexpr auto PULSE_GAP = 100ms;

const Command A_PULSE(PULSE, std::uint32_t{0});

class PortalSilence : public testing::Test
{
protected:
    static Settings Limited()
    {
        Settings settings = TestPortal::DefaultSettings();
        settings.loginLimit = LOGIN_LIMIT;
        settings.silenceLimit = SILENCE_LIMIT;
        settings.closingLimit = CLOSING_LIMIT;
        return settings;
    }

    /// Logs in at the account server.
    static WireClient& LogIn(WireClient& client)
    {
        EXPECT_EQ(client.LogIn(TestPortal::ALICE, TestPortal::PASSWORD).permission, 1);
        return client;
    }

    /// Whether the portal has left the link, which has not sent anything since `since`, open for that long at least.
    static bool IsClosedAfter(WireClient& client, steady_clock::time_point since, std::chrono::milliseconds limit)
    {
        return !client.Receive() && steady_clock::now() - since >= limit;
    }

    [[nodiscard]] std::size_t Links() { return portal.CountLinks(Door::ACCOUNT); }

    /// The log's lines about this client's link that say this.
    [[nodiscard]] std::size_t CountLines(const WireClient& client, const std::string& what) const
    {
        return portal.CountLogLines(client.GetName(), "the link at port " + std::to_string(port) + " " + what);
    }

    TestPortal portal{Limited()};
    const std::uint16_t port = portal.GetPorts().account;
};

TEST_F(PortalSilence, ALinkThatHasNotLoggedInInTimeIsClosedWhateverItSays)
{
    const auto start = steady_clock::now();
    WireClient mute(port);
    WireClient granted(port);
    KxMobile::SessionLoginRecord request;
    request.SetUserName(TestPortal::ALICE);
    request.SetPassword(TestPortal::PASSWORD);
    granted.Send(Command(LOGIN, request));
    granted.Expect(LOGIN);
    WireClient pulsing(port);
    const auto isPulsingClosed = [&pulsing] {
        try
        {
            pulsing.Send(A_PULSE);
            if (pulsing.Receive())
            {
                std::this_thread::sleep_for(PULSE_GAP);
                return false;
            }
        }
        catch (const std::runtime_error&)
        {
        }
        return true;
    };

    EXPECT_TRUE(Testing::WaitUntil(isPulsingClosed));
    EXPECT_GE(steady_clock::now() - start, LOGIN_LIMIT);
    EXPECT_TRUE(IsClosedAfter(mute, start, LOGIN_LIMIT));
    EXPECT_TRUE(IsClosedAfter(granted, start, LOGIN_LIMIT));
    EXPECT_TRUE(Testing::WaitUntil([this] { return Links() == 0; }));
    for (const WireClient* client : {&mute, &granted, &pulsing})
    {
        EXPECT_EQ(CountLines(*client, "is reset: it has not logged in within 300 ms"), 1U);
    }
}

TEST_F(PortalSilence, ALoggedInLinkLivesWhileItPulsesAndIsClosedOnceItFallsSilent)
{
    WireClient client(port);
    LogIn(client);
    const auto start = steady_clock::now();
    auto lastPulse = start;
    while (lastPulse - start < 3 * SILENCE_LIMIT)
    {
        std::this_thread::sleep_for(PULSE_GAP);
        // The silence counts from when the portal received the pulse, which is after it went out.
        lastPulse = steady_clock::now();
        client.Drain();
    }
    EXPECT_EQ(Links(), 1U);
    EXPECT_EQ(portal.GetLogLines(), std::vector<std::string>()) << "A link that goes well is logged";

    EXPECT_TRUE(IsClosedAfter(client, lastPulse, SILENCE_LIMIT));
    EXPECT_EQ(CountLines(client, "is reset: it has sent nothing for 1 s"), 1U);
}

TEST_F(PortalSilence, ALinkThatThePortalHasEndedIsResetInTimeWhateverItSends)
{
    struct Case
    {
        const char* name;
        /// Ends the link, and gives the moment just before the portal began to end it.
        std::function<steady_clock::time_point(WireClient&)> end;
        /// What the log says of the end, and of the reset.
        const char* ending;
        const char* reset;
        std::chrono::milliseconds limit;
    };
    const Case cases[] = {
        {"a frame before logging in",
         [](WireClient& client) {
             const auto sent = steady_clock::now();
             client.Send(Command(0x77));
             EXPECT_FALSE(client.Receive());
             return sent;
         },
         "is closed: it sent a frame of type 119 before its login was done",
         "is reset: it has not logged in within 300 ms", LOGIN_LIMIT},
        {"a refused login",
         [](WireClient& client) {
             const auto sent = steady_clock::now();
             EXPECT_EQ(client.LogIn(TestPortal::ALICE, "wrong").permission, 5);
             return sent;
         },
         "is closed: its login as \"alice\" was refused with permission 5",
         "is reset: it has not logged in within 300 ms", LOGIN_LIMIT},
        {"a link ended after logging in",
         [this](WireClient& client) {
             LogIn(client);
             // Once "ready" has been handled, the login limit no longer holds.
             client.Drain();
             const auto cut = steady_clock::now();
             portal.CutNow(Door::ACCOUNT, Cut::CLOSE);
             return cut;
         },
         nullptr, "is reset: it is still open 500 ms after the portal ended it", CLOSING_LIMIT},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The limits count from the portal's accept and its end of the link, so each moment here is taken before them.
        const auto opened = steady_clock::now();
        WireClient client(port);
        const auto ended = each.end(client);
        // A byte now and then, well inside the silence limit, as a client does that wants to keep the link.
        while (Links() > 0 && steady_clock::now() - ended < PATIENCE)
        {
            try
            {
                client.SendBytes(std::vector<std::uint8_t>{0});
            }
            catch (const std::runtime_error&)
            {
            }
            std::this_thread::sleep_for(PULSE_GAP);
        }

        EXPECT_EQ(Links(), 0U) << "The portal keeps a link that it has ended";
        EXPECT_GE(steady_clock::now() - (each.limit == LOGIN_LIMIT ? opened : ended), each.limit);
        if (each.ending != nullptr)
        {
            EXPECT_EQ(CountLines(client, each.ending), 1U);
        }
        EXPECT_EQ(CountLines(client, each.reset), 1U);
    }
}

TEST_F(PortalSilence, SilenceLastsUntilBothTheWallClockAndTheSteppedClockHavePassedTheLimit)
{
    Testing::SteppedClock clock;
    WireClient client(port);
    LogIn(client);

    // A test that steps the clock far ahead in a moment.
    clock.Advance(static_cast<std::uint32_t>(std::chrono::milliseconds(10 * SILENCE_LIMIT).count()));
    std::this_thread::sleep_for(SILENCE_LIMIT / 2);
    EXPECT_EQ(Links(), 1U);
    client.Drain();

    // One that holds the clock while it waits.
    std::this_thread::sleep_for(2 * SILENCE_LIMIT);
    EXPECT_EQ(Links(), 1U);

    clock.Advance(static_cast<std::uint32_t>(std::chrono::milliseconds(SILENCE_LIMIT).count()));
    EXPECT_FALSE(client.Receive());
}

} // namespace
} // namespace Portal
