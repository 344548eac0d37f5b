#pragma once

#include "Engine/Ref.h"
#include "KxMobile/Common/Web/WebClient.h"
#include "Vaskor/FiniteState.h"

#include <functional>

namespace KxMobile
{

/// A mix-in that downloads one address, with up to three attempts. Its owner calls RequestProcess every frame.
/// Engine thread only.
class WebObject
{
public:
    using Handler = std::function<void()>;
    enum class RequestState
    {
        IDLE,
        WAITING,
        SUCCESS,
        ERROR
    };

    virtual ~WebObject() = default;

    /// "prefix_name", or the name alone. DeviceCross::CheckFileIsExist turns it into a path.
    [[nodiscard]] static std::string CreateFileName(const std::string& name, const std::string& prefix);

    /// Does nothing for an empty address. The base class always downloads, forced or not.
    virtual void SendRequest(const std::string& url, const std::string& name, const std::string& prefix, bool force,
                             WebRequestType kind);
    virtual void RequestProcess();
    [[nodiscard]] virtual std::string getFileName() const { return m_request.name; }
    [[nodiscard]] const std::string& GetUrl() const { return m_request.url; }
    [[nodiscard]] RequestState GetRequestState() const { return m_state.GetPending(); }

    /// A handler is not called once its target has died; one that needs no guard takes a null target.
    void SetSuccessCallback(Engine::Object* target, Handler handler);
    /// Called once the last attempt has failed.
    void SetErrorCallback(Engine::Object* target, Handler handler);

protected:
    virtual void OnWaitResponse() {}
    virtual void OnSuccess() {}
    /// Called after a failed attempt that was not the last. This version makes the next one.
    virtual void OnError() { Attempt(); }

    /// Names what is to be downloaded, with all attempts to go.
    void SetRequest(WebRequest request);
    void Attempt();
    void SetRequestState(RequestState state) { m_state = state; }

private:
    WebRequest m_request;
    int m_attempts = 0;
    Handler m_onSuccess;
    Handler m_onError;
    Vaskor::FiniteState<RequestState> m_state;
};

} // namespace KxMobile
