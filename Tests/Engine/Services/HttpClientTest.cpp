/*
 * Sends real requests to a small server on the loopback address, which plays back scripted answers
 * on its own thread and records what it was asked. Transfers go on in the background, but
 * callbacks wait until the test drains the engine queue, so nothing is heard before that. The
 * recorded requests may be read only through Finish, which first joins the server's thread.
 */
#include "Engine/Services/HttpClient.h"

#include "Engine/Services/EngineQueue.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

// The length comes from the body, so zero bytes in it are kept. The status may carry further
// header lines, as the redirects do with Location.
std::string Answer(const std::string& status, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Gives the answers, one to each connection, and is silent to any later one.
class ScriptedServer
{
public:
    explicit ScriptedServer(std::vector<std::string> answers) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        // Port 0 lets the system choose a free port, which getsockname then tells. The socket
        // listens before the thread starts, so a client can connect before the first accept.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_socket, SOMAXCONN);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, answers = std::move(answers)] {
            for (const std::string& answer : answers)
                Serve(answer);
        });
    }

    ~ScriptedServer()
    {
        Finish();
        close(m_socket);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    /// Stops listening, and gives the requests as they arrived.
    std::vector<std::string> Finish()
    {
        // Wakes the thread if it waits in accept; without this the join could wait forever. A
        // second call, as from the destructor, finds nothing to join.
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        return m_requests;
    }

private:
    void Serve(const std::string& answer)
    {
        const int link = accept(m_socket, nullptr, nullptr);
        if (link < 0)
            return;
        std::string& request = m_requests.emplace_back();
        std::array<char, 4096> block{};
        // Answers after the first block but reads on until the client closes, since the body of a
        // POST may come in a later block. Closing only the sending side marks the end of the
        // answer without cutting off what is still arriving.
        for (ssize_t size = 0; (size = recv(link, block.data(), block.size(), 0)) > 0;)
        {
            const bool isFirst = request.empty();
            request.append(block.data(), static_cast<std::size_t>(size));
            if (isFirst)
            {
                send(link, answer.data(), answer.size(), MSG_NOSIGNAL);
                shutdown(link, SHUT_WR);
            }
        }
        close(link);
    }

    int m_socket;
    int m_port = 0;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

// The transfers are over before the queue is drained, yet nothing has been heard and all three
// still count as pending. Dropping the second subscription silences its callback but doesn't stop
// the request: the server still sees /2.
TEST(Http, CompletesInOrderAndOnlyOnTheEngineThreadsTurn)
{
    ScriptedServer server({Answer("200 OK", "a\0b"s), Answer("200 OK", "unwanted"), Answer("200 OK", "c")});
    HttpClient client;
    std::vector<std::string> heard;
    const auto note = [&](const HttpResponse& response) { heard.push_back(response.request.tag + response.body); };

    const Subscription kept = client.send({.url = server.Url("/1"), .tag = "first:"}, note);
    client.send({.url = server.Url("/2")}, note).reset();
    client.sendDetached({.url = server.Url("/3"),
                         .method = HttpMethod::POST,
                         .headers = {"X-Game: 35"},
                         .body = "a=1&b=2",
                         .tag = "third:",
                         .userAgent = "agent/1"},
                        note);
    ASSERT_TRUE(client.waitForTransfers(30s));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(client.pendingCount(), 3U);

    EngineQueue::drain();
    EXPECT_THAT(heard, ElementsAre("first:a\0b"s, "third:c"));
    EXPECT_EQ(client.pendingCount(), 0U);
    EXPECT_THAT(server.Finish(), ElementsAre(StartsWith("GET /1 "), StartsWith("GET /2 "),
                                             AllOf(StartsWith("POST /3 "), HasSubstr("X-Game: 35\r\n"),
                                                   HasSubstr("User-Agent: agent/1\r\n"), EndsWith("\r\n\r\na=1&b=2"))));
}

// A followed redirect reports the code of the last answer. A code of 200 isn't enough when 9 bytes
// are promised and 3 arrive, and a connection closed without an answer gives code 0.
TEST(Http, OnlyAWholeAnswerOf200Succeeds)
{
    const struct
    {
        std::vector<std::string> answers;
        int code;
        bool succeeded;
    } cases[] = {
        {{Answer("302 Found\r\nLocation: /moved", ""), Answer("200 OK", "x")}, 200, true},
        {{Answer("204 No Content", "")}, 204, false},
        {{Answer("404 Not Found", "gone")}, 404, false},
        {{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"}, 200, false},
        {{""}, 0, false},
    };
    for (const auto& each : cases)
    {
        const ScriptedServer server(each.answers);
        const HttpResponse response = HttpClient().sendBlocking({.url = server.Url("/")});
        EXPECT_EQ(response.code, each.code) << each.answers[0];
        EXPECT_EQ(response.succeeded, each.succeeded) << each.answers[0];
        EXPECT_EQ(response.error.empty(), each.succeeded) << each.answers[0];
    }
}

// The file named exists and can be read, so a failure here means that the scheme was refused and
// not that the file was missing.
TEST(Http, LocalFilesAreOutOfReachAlsoByRedirect)
{
    const ScriptedServer server({Answer("302 Found\r\nLocation: file:///proc/self/exe", "")});
    for (const std::string& url : {"file:///proc/self/exe"s, server.Url("/")})
    {
        const HttpResponse response = HttpClient().sendBlocking({.url = url});
        EXPECT_FALSE(response.succeeded);
        EXPECT_TRUE(response.body.empty());
    }
}

TEST(Http, SilentServerHoldsUpNeitherABlockingCallNorShutdown)
{
    // Without answers the server accepts no connection, so clients wait in its queue and hear
    // nothing.
    const ScriptedServer server({});
    const auto start = std::chrono::steady_clock::now();
    {
        // The client is destroyed while its detached transfer is still open. That must neither
        // wait for the server nor leave a callback for the drain that follows.
        HttpClient client;
        client.sendDetached({.url = server.Url("/")}, [](const HttpResponse&) { ADD_FAILURE(); });
        EXPECT_FALSE(client.sendBlocking({.url = server.Url("/"), .timeout = 50ms}).succeeded);
        EXPECT_FALSE(client.waitForTransfers(0ms));
    }
    EngineQueue::drain();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

} // namespace
