#pragma once

#include <chrono>
#include <string>

namespace KxMobile
{

/// GET requests that block the caller for the whole transfer. Any thread may call.
class HttpDataLoader
{
public:
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{60};

    static HttpDataLoader& Instance();

    /// True, with `body` replaced, when an answer came, whatever its status.
    bool SendSyncRequest(const std::string& url, std::string& body, std::chrono::seconds timeout = DEFAULT_TIMEOUT);
    /// Drops the answer; a failure is traced.
    void SendSyncRequestNonAck(const std::string& url, std::chrono::seconds timeout = DEFAULT_TIMEOUT);
};

} // namespace KxMobile
