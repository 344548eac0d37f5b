/*
 * Sends HTTP requests and keeps what became of them by address. Sending puts an address into
 * m_pending; when the answer comes, its body is stored where the request's kind asks, the outcome
 * goes into m_completed, and the pending entry is dropped. Callers learn of the outcome by looking
 * the address up, not through a callback.
 */
#include "KxMobile/Common/Web/WebClientManager.h"

#include "Engine/Services/Files.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Escape.h"

namespace KxMobile
{
namespace
{

// Joins the fields with an ampersand before all but the first: a=1 and b=2 give "a=1&b=2". No
// fields give an empty body.
std::string FormBody(const WebRequest& request)
{
    std::string body;
    for (const auto& [name, value] : request.formFields)
        body += (body.empty() ? "" : "&") + Vaskor::PercentEncode(name) + "=" + Vaskor::PercentEncode(value);
    return body;
}

bool Store(WebRequestType kind, const std::string& name, const std::string& body)
{
    if (kind == WebRequestType::CACHE_FILE)
    {
        std::string path;
        // The result is ignored because the path is what is wanted here; a file that is not there
        // yet is about to be written.
        DeviceCross::Instance().CheckFileIsExist(name, path);
        return !path.empty() && Engine::Files::writeAtomically(path, body);
    }
    if (kind == WebRequestType::PREFERENCE)
        UserPreferences::Instance().SetKeyAndValue(name, body);
    return true;
}

} // namespace

WebClientManager& WebClientManager::Instance()
{
    return *Vaskor::Singleton<WebClientManager>::Instance();
}

void WebClientManager::SendHttpRequest(const WebRequest& request, Engine::HttpMethod method)
{
    const WebResponse* recorded = FindResponse(request.url);
    if (m_pending.contains(request.url) || (recorded && recorded->succeeded))
        return;
    // An old failure must go before the new attempt, or a poll would take it for the new answer.
    m_completed.erase(request.url);

    auto& client = Engine::HttpClient::instance();
    if (request.timeoutSeconds > 0)
        client.setConnectTimeout(std::chrono::seconds(request.timeoutSeconds));
    // The name travels as the request's tag and the kind in the capture, so that ResponseCallback
    // can store the body without looking the request up.
    m_pending[request.url] = client.send(
        {.url = request.url,
         .method = method,
         .headers = request.headers,
         .body = FormBody(request),
         .tag = request.name},
        [this, kind = request.kind](const Engine::HttpResponse& answer) { ResponseCallback(kind, answer); });
}

const WebResponse* WebClientManager::FindResponse(const std::string& url) const
{
    const auto found = m_completed.find(url);
    return found == m_completed.end() ? nullptr : &found->second;
}

void WebClientManager::Clear()
{
    m_pending.clear();
    m_completed.clear();
}

void WebClientManager::ResponseCallback(WebRequestType kind, const Engine::HttpResponse& answer)
{
    // A body that cannot be stored is a failure, so that those who wait for it hear of it.
    const bool succeeded = answer.succeeded && Store(kind, answer.request.tag, answer.body);
    m_completed[answer.request.url] = {answer.code, succeeded, answer.request.tag, answer.body};
    m_pending.erase(answer.request.url);
}

} // namespace KxMobile
