/*
 * Runs one download as a state machine that is polled. A request makes its first attempt and
 * waits; RequestProcess then reads the recorded answer and moves to success or error, where the
 * hooks and handlers run. A failed attempt leads back to waiting through OnError until the
 * attempts are used up.
 */
#include "KxMobile/Common/Web/WebObject.h"

#include "KxMobile/Common/App/GuardedHandler.h"

namespace KxMobile
{
namespace
{

constexpr int MAX_ATTEMPTS = 3;

/// Takes a copy, since a handler may replace itself or destroy its web object.
void Call(WebObject::Handler handler)
{
    if (handler)
        handler();
}

} // namespace

std::string WebObject::CreateFileName(const std::string& name, const std::string& prefix)
{
    return prefix.empty() ? name : prefix + "_" + name;
}

void WebObject::SendRequest(const std::string& url, const std::string& name, const std::string& prefix, bool /*force*/,
                            WebRequestType kind)
{
    if (url.empty())
        return;
    SetRequest({kind, CreateFileName(name, prefix), url});
    Attempt();
}

void WebObject::SetRequest(WebRequest request)
{
    m_request = std::move(request);
    m_attempts = 0;
}

// An address already answered with success is not fetched again; the next poll finds its recorded
// answer and succeeds.
void WebObject::Attempt()
{
    ++m_attempts;
    WebClient::SendHttpWithGetAction(m_request);
    m_state = RequestState::WAITING;
}

void WebObject::RequestProcess()
{
    switch (m_state.Tick())
    {
    case RequestState::IDLE:
        break;
    case RequestState::WAITING:
        if (m_state.IsJustEntered())
            OnWaitResponse();
        if (WebResponse response; WebClient::IsHttpComplete(m_request.url, response))
            m_state = response.succeeded ? RequestState::SUCCESS : RequestState::ERROR;
        break;
    case RequestState::SUCCESS:
        // Set first, so that a request made by the hook or the handler stands.
        m_state = RequestState::IDLE;
        OnSuccess();
        Call(m_onSuccess);
        break;
    case RequestState::ERROR:
        // The state stays at ERROR after the last failure, so without this test the handler would
        // be called on each poll.
        if (!m_state.IsJustEntered())
            break;
        // The count includes the attempt that has just failed: after failures 1 and 2 OnError
        // runs, after failure 3 the error handler does.
        if (m_attempts < MAX_ATTEMPTS)
            OnError();
        else
            Call(m_onError);
        break;
    }
}

void WebObject::SetSuccessCallback(Engine::Object* target, Handler handler)
{
    m_onSuccess = GuardedHandler(target, std::move(handler));
}

void WebObject::SetErrorCallback(Engine::Object* target, Handler handler)
{
    m_onError = GuardedHandler(target, std::move(handler));
}

} // namespace KxMobile
