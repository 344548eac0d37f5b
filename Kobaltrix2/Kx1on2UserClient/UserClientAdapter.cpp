/*
 * Records what a user client reports through callbacks so that any thread can ask for it later.
 * The callbacks write the link state, a queue of service events and the chosen central theme into
 * a Session, and the adapter's methods read them there. Two kinds of report are not stored but
 * passed straight to handlers. The Session is shared, as the client it owns calls back into it and
 * may be held by others beyond the adapter's life.
 */
#include "Kobaltrix2/Kx1on2UserClient/UserClientAdapter.h"

#include "Kobaltrix2/Kx1on2UserClient/UserClientManager.h"
#include "Kobaltrix2/UserClient/CallGate.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx1on2
{

struct UserClientAdapter::Session final : Kx2::IUserClientCallbacks
{
    enum class State
    {
        UNCONNECTED,
        CONNECTED,
        DISCONNECTED,
        ACCESS_DENIED,
    };

    void OnConnectFailed(bool& retry, unsigned&) override
    {
        retry = false;
        state = State::DISCONNECTED;
    }

    void OnAccessDenied() override { state = State::ACCESS_DENIED; }
    void OnConnected() override { state = State::CONNECTED; }
    void OnDisconnected() override { state = State::DISCONNECTED; }
    void OnServiceEvent(std::shared_ptr<Kx2::ServiceEvent> event) override { events.PushBack(std::move(event)); }

    void OnFoundThemes(const std::vector<Kx2::ThemeInfo>& themes) override
    {
        const std::string preferred = UserClientManager::GetInstance()->GetCentralName();
        std::string chosen;
        for (const Kx2::ThemeInfo& theme : themes)
        {
            if (theme.serverType != Kx2::GameServerType::CENTRAL)
                continue;
            // With central themes A, B and C, a preferred B stops the loop at B, while an unlisted
            // D leaves the last, C. Without a central theme the name stays empty.
            chosen = theme.name;
            if (chosen == preferred)
                break;
        }
        centralThemeName = chosen;
        // Set after the name, so a thread that sees the flag also finds the name from that list.
        isThemeListReceived = true;
    }

    void OnReplyLcEncode(const std::string& text, std::uint8_t kind, bool isWebFrame) override
    {
        lcEncodeHandler.With([&](const LcEncodeHandler& handler) { handler(text, kind, isWebFrame); });
    }

    void OnTapjoyState(bool isOn) override
    {
        tapjoyStateHandler.With([isOn](const TapjoyStateHandler& handler) { handler(isOn); });
    }

    void OnReplyCareerStats(const Kx2::CareerStats&) override {}
    void OnReplyWebPage(const std::string&, Kx2::WebPageKind, bool) override {}
    void OnMoneyChange() override {}

    // One value for all outcomes, so at any moment at most one of IsConnected, IsDisconnected and
    // IsAccessDenied holds, and none before the first report.
    std::atomic<State> state = State::UNCONNECTED;
    Vaskor::ConcurrentDeque<std::shared_ptr<Kx2::ServiceEvent>> events;
    Vaskor::AtomicScalar<std::string> centralThemeName;
    std::atomic<bool> isThemeListReceived = false;
    Kx2::CallGate<LcEncodeHandler> lcEncodeHandler;
    Kx2::CallGate<TapjoyStateHandler> tapjoyStateHandler;
    /// Last, so that its threads have ended before the rest goes.
    std::shared_ptr<Kx2::IUserClient> client;
};

UserClientAdapter::UserClientAdapter(bool useThreadPool) : m_session(std::make_shared<Session>())
{
    m_session->client = Kx2::IUserClient::Create(m_session.get(), useThreadPool);
    // Shares ownership of the Session but points at the client, so whoever holds a copy of
    // m_client keeps the target of the callbacks alive too.
    m_client = {m_session, m_session->client.get()};
}

UserClientAdapter::~UserClientAdapter()
{
    // The Session can outlive the adapter, so the handlers, which may refer to things that go with
    // it, are dropped here.
    m_session->lcEncodeHandler.Set(nullptr);
    m_session->tapjoyStateHandler.Set(nullptr);
}

bool UserClientAdapter::IsConnected() const
{
    return m_session->state == Session::State::CONNECTED;
}

bool UserClientAdapter::IsDisconnected() const
{
    return m_session->state == Session::State::DISCONNECTED;
}

bool UserClientAdapter::IsAccessDenied() const
{
    return m_session->state == Session::State::ACCESS_DENIED;
}

std::shared_ptr<Kx2::ServiceEvent> UserClientAdapter::TakeServiceEvent()
{
    std::shared_ptr<Kx2::ServiceEvent> event;
    m_session->events.TryPopFront(event);
    return event;
}

bool UserClientAdapter::IsThemeListReceived() const
{
    return m_session->isThemeListReceived;
}

std::string UserClientAdapter::GetCentralThemeName() const
{
    return m_session->centralThemeName.Get();
}

void UserClientAdapter::SetLcEncodeHandler(LcEncodeHandler handler)
{
    m_session->lcEncodeHandler.Set(std::move(handler));
}

void UserClientAdapter::SetTapjoyStateHandler(TapjoyStateHandler handler)
{
    m_session->tapjoyStateHandler.Set(std::move(handler));
}

} // namespace Kx1on2
