#include "Kobaltrix2/Common/Wire/Frame.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Portal/TestPortal.h"
#include "Tests/Support/Portal/WireClient.h"

#include <gtest/gtest.h>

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
        client.Drain();
        lastPulse = steady_clock::now();
    }
    EXPECT_EQ(Links(), 1U);

    EXPECT_TRUE(IsClosedAfter(client, lastPulse, SILENCE_LIMIT));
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
