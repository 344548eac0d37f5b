#include "Desktop/Portal/Web/GameList.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Portal/RawConnection.h"
#include "Tests/Support/Portal/TestPortal.h"

#include <gtest/gtest.h>

namespace Portal
{
namespace
{

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto WEB_LIMIT = 300ms;
/// Far past every limit here, and far short of a hung test.
constexpr auto PATIENCE = 10s;
/// How often a slow client sends one more byte: well inside the limit, so that each byte would restart a limit that
/// counted from the last one.
constexpr auto TRICKLE_GAP = 50ms;
/// More than every buffer between the portal and a client that does not read.
constexpr std::size_t LARGE_PAGE = 32U << 20U;
constexpr int SMALL_RECEIVE_BUFFER = 4096;

const std::string A_PAGE = "GET " + std::string(GameList::LIST_PATH) + " HTTP/1.1\r\nHost: portal\r\n\r\n";

class PortalWeb : public testing::Test
{
protected:
    static Settings Limited()
    {
        Settings settings = TestPortal::DefaultSettings();
        settings.webLimit = WEB_LIMIT;
        return settings;
    }

    [[nodiscard]] std::size_t CountBusy()
    {
        return portal.With<WebSite>([](WebSite& site) { return site.GetListener().CountBusy(); });
    }

    /// The log's lines about this client that say this.
    [[nodiscard]] std::size_t CountLines(const RawConnection& client, const std::string& what) const
    {
        return portal.CountLogLines(client.GetName(), "a web connection at port " + std::to_string(port) + " " + what);
    }

    TestPortal portal{Limited()};
    const std::uint16_t port = portal.GetPorts().web;
};

TEST_F(PortalWeb, AClientThatHasNotSentItsWholeRequestInTimeIsClosedHoweverItTrickles)
{
    for (const bool trickles : {false, true})
    {
        SCOPED_TRACE(trickles ? "a byte now and then" : "nothing at all");
        // The limit counts from the portal's accept, which may come before the connect returns here.
        const auto start = steady_clock::now();
        RawConnection client(port);
        std::optional<std::string> answer;
        if (trickles)
        {
            client.Send("GET / HTTP/1.1\r\nX-Slow: ");
            while (!answer && steady_clock::now() - start < PATIENCE)
            {
                client.Send("a");
                answer = client.ReadToEnd(TRICKLE_GAP);
            }
        }
        else
        {
            answer = client.ReadToEnd(PATIENCE);
        }

        ASSERT_TRUE(answer.has_value()) << "The portal keeps the connection";
        EXPECT_EQ(*answer, "");
        EXPECT_GE(steady_clock::now() - start, WEB_LIMIT);
        // The socket is closed before the line is written.
        EXPECT_TRUE(Testing::WaitUntil(
            [&] { return CountLines(client, "is closed: it has not sent a whole request within 300 ms") == 1; },
            PATIENCE));
    }
}

TEST_F(PortalWeb, AClientThatDoesNotTakeItsAnswerIsClosedInTime)
{
    portal.With<WebSite>([](WebSite& site) { site.Override("/large", WebReply::Text(std::string(LARGE_PAGE, 'x'))); });
    RawConnection client(port, SMALL_RECEIVE_BUFFER);
    const auto start = steady_clock::now();
    ASSERT_TRUE(client.Send("GET /large HTTP/1.1\r\nHost: portal\r\n\r\n"));
    // Until the portal has accepted the connection and read the request, it has nothing to be busy with.
    ASSERT_TRUE(client.HasAnswerBegun(PATIENCE)) << "The portal does not answer";

    EXPECT_TRUE(Testing::WaitUntil([this] { return CountBusy() == 0; }, PATIENCE)) << "The portal keeps writing";
    EXPECT_GE(steady_clock::now() - start, WEB_LIMIT);
    EXPECT_EQ(CountLines(client, "is closed: it has not taken its answer within 300 ms"), 1U);
}

TEST_F(PortalWeb, WhatItRefusesItLogsOnceAndWhatItAnswersOrStallsOnPurposeItDoesNot)
{
    struct Case
    {
        const char* request;
        const char* line;
    };
    const Case cases[] = {
        {"GET /nowhere?password=secret HTTP/1.1\r\nHost: portal\r\n\r\n",
         "is refused: \"GET\" \"/nowhere\" is answered with 404"},
        {"POST / HTTP/1.1\r\nHost: portal\r\nContent-Length: 99999999\r\n\r\n", "is refused: body limit exceeded"},
        {"NOT HTTP\r\n\r\n", "is refused: bad target"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.request);
        RawConnection client(port);
        ASSERT_TRUE(client.Send(each.request));
        ASSERT_TRUE(client.ReadToEnd(PATIENCE).has_value());
        EXPECT_TRUE(Testing::WaitUntil([&] { return CountLines(client, each.line) == 1; }, PATIENCE))
            << (portal.GetLogLines().empty() ? "" : portal.GetLogLines().back());
    }
    for (const std::string& line : portal.GetLogLines())
    {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    const std::size_t refusals = portal.GetLogLines().size();

    portal.With<WebSite>([](WebSite& site) { site.Override("/stall", WebReply::Silence()); });
    RawConnection stalled(port);
    ASSERT_TRUE(stalled.Send("GET /stall HTTP/1.1\r\nHost: portal\r\n\r\n"));
    RawConnection answered(port);
    ASSERT_TRUE(answered.Send(A_PAGE));
    const auto page = answered.ReadToEnd(PATIENCE);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->starts_with("HTTP/1.1 200")) << *page;

    EXPECT_FALSE(stalled.ReadToEnd(3 * WEB_LIMIT).has_value()) << "A page that stalls on purpose was closed";
    EXPECT_EQ(portal.With<WebSite>([](WebSite& site) { return site.GetListener().CountSilenced(); }), 1U);
    EXPECT_EQ(portal.GetLogLines().size(), refusals);
}

} // namespace
} // namespace Portal
