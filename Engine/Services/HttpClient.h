#pragma once

#include "Engine/Services/Subscription.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

enum class HttpMethod
{
    GET,
    POST
};

struct HttpRequest
{
    /// Only http and https are spoken, also after a redirect, and certificates are verified.
    std::string url{};
    HttpMethod method = HttpMethod::GET;
    /// Whole header lines, such as "Accept: text/xml".
    std::vector<std::string> headers{};
    /// Sent with POST only.
    std::string body{};
    /// The caller's own label for the request; it is not sent.
    std::string tag{};
    std::string userAgent{};
    /// The limit on the whole transfer, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

struct HttpResponse
{
    HttpRequest request;
    /// The HTTP status, or 0 when no answer came.
    int code = 0;
    /// True only for a complete answer of status 200.
    bool succeeded = false;
    std::string body;
    /// libcurl's result: 0 when the transfer itself worked, whatever the status.
    int transferError = 0;
    /// Why it did not succeed.
    std::string error;
};

/// Performs requests one at a time, first in first out, on a worker thread of its own. Completions run on the engine
/// thread at the start of a frame. Call from the engine thread, except where noted.
class HttpClient
{
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& instance();

    HttpClient();
    /// Abandons the requests still on their way; their completions are never called.
    ~HttpClient();

    /// Dropping the handle does not stop the transfer, but the completion is then not called.
    Subscription send(HttpRequest request, Completion completion);
    /// For a request whose answer does not matter, or whose completion keeps alive all that it uses.
    void sendDetached(HttpRequest request, Completion completion = {});
    /// Performs the request on the calling thread, which may be any, without waiting for queued ones.
    [[nodiscard]] HttpResponse sendBlocking(HttpRequest request) const;

    /// Applies to every request sent from now on; 30 s at first.
    void setConnectTimeout(std::chrono::milliseconds timeout);

    /// How many requests have been sent whose completion has not had its turn yet.
    [[nodiscard]] std::size_t pendingCount() const;
    /// Waits, in real time, until the worker has nothing left to transfer; the next frame then runs every completion.
    /// False when the time ran out first.
    bool waitForTransfers(std::chrono::milliseconds limit) const;

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};

} // namespace Engine
