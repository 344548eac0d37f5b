#include "KxMobile/Common/Web/HttpDataLoader.h"

#include "Engine/Services/HttpClient.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Trace.h"

#include <cstdio>

namespace KxMobile
{

HttpDataLoader& HttpDataLoader::Instance()
{
    return *Vaskor::Singleton<HttpDataLoader>::Instance();
}

bool HttpDataLoader::SendSyncRequest(const std::string& url, std::string& body, std::chrono::seconds timeout)
{
    Engine::HttpResponse response =
        Engine::HttpClient::instance().sendBlocking({.url = url, .userAgent = "libcurl-agent/1.0", .timeout = timeout});
    std::printf("%zu bytes retrieved\n", response.body.size());
    Vaskor::Trace::Write(Vaskor::Trace::Level::INFO, response.body);
    if (response.transferError != 0)
    {
        Vaskor::Trace::WriteWarning("Could not get remote data");
        Vaskor::Trace::WriteWarning("The error code is : %d", response.transferError);
        return false;
    }
    body = std::move(response.body);
    return true;
}

void HttpDataLoader::SendSyncRequestNonAck(const std::string& url, std::chrono::seconds timeout)
{
    if (std::string body; !SendSyncRequest(url, body, timeout))
        Vaskor::Trace::Warn("SendSyncRequestNonAck", "Send sync requet non ack failed", {"The url is : " + url});
}

} // namespace KxMobile
