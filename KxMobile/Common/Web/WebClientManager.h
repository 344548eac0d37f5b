#pragma once

#include "Engine/Services/HttpClient.h"
#include "KxMobile/Common/Web/WebClient.h"

#include <map>

namespace KxMobile
{

/// Keeps WebClient's requests and answers by address, so that each is fetched once. Engine thread only.
class WebClientManager
{
public:
    static WebClientManager& Instance();

    void SendHttpRequest(const WebRequest& request, Engine::HttpMethod method);
    /// Null while no answer is recorded.
    [[nodiscard]] const WebResponse* FindResponse(const std::string& url) const;
    void Forget(const std::string& url) { m_completed.erase(url); }
    void Clear();

private:
    void ResponseCallback(WebRequestType kind, const Engine::HttpResponse& answer);

    std::map<std::string, Engine::Subscription> m_pending;
    std::map<std::string, WebResponse> m_completed;
};

} // namespace KxMobile
