#pragma once

#include "Kobaltrix2/UserClient/Outbox.h"
#include "Kobaltrix2/UserClient/Transceivers/BaseTransceiver.h"
#include "Kobaltrix2/UserClient/Transceivers/LoginTransceiver.h"
#include "Vaskor/FiniteState.h"

namespace Kx2
{

/// The way from the login server to a base server, the session there, and its end.
/// The socket thread calls Step; any thread may ask for a stop and use the getters.
class UserConnection
{
public:
    enum class State
    {
        INITIAL = 0,
        LOGIN_CONNECTING = 1,
        LOGIN_CHECK_RECONNECT = 2,
        LOGIN_WAIT_RECONNECT = 3,
        LOGIN_CONNECTED = 4,
        LOGIN_DISCONNECTING = 5,
        BASE_CONNECTING = 6,
        BASE_CHECK_RECONNECT = 7,
        BASE_WAIT_RECONNECT = 8,
        BASE_TRANSFERING = 9,
        BASE_REGISTERING = 10,
        BASE_DISCONNECTING_BEFORE_TRANSFERED = 11,
        BASE_CONNECTED = 12,
        BASE_DISCONNECTING = 14,
        DISCONNECTED = 15,
    };

    /// Called inside Step.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /// A throw closes the base link.
        virtual void OnBaseCommand(const Command& command) = 0;
        /// A throw means no retry. The deny reason already names the refusal that follows if there is none.
        virtual void OnConnectFailed(bool& retry, unsigned& delayMs) = 0;
        /// A throw ends the session.
        virtual void OnConnected() = 0;
        /// At most one of these two is called, and once.
        virtual void OnAccessDenied() = 0;
        virtual void OnDisconnected() = 0;
    };

    /// Both must outlive it.
    UserConnection(Listener& listener, Outbox& outbox);

    /// Call once, before the first Step.
    void Begin(const ConnectParameters& parameters);
    /// One pass. False once DISCONNECTED, when both links are closed.
    bool Step();

    /// Ends the connection from whatever state it is in.
    void RequestStop();
    /// The same, without waiting for the server to close its side.
    void Abandon();

    [[nodiscard]] State GetState() const { return m_state.GetPending(); }
    [[nodiscard]] AccessDenyReason GetAccessDenyReason() const { return m_denyReason; }
    [[nodiscard]] bool WasDenied() const { return m_denied; }
    [[nodiscard]] DisconnectReason GetDisconnectReason() const { return m_disconnectReason; }
    [[nodiscard]] unsigned GetNetworkQuality() const { return m_networkQuality; }

private:
    static constexpr unsigned QUALITY_WITHOUT_BASE = 2;

    void StepIn(State state);
    void StopWhileConnecting(State state);
    void PumpLinks();

    void StepLoginConnecting();
    void StepLoginCheckReconnect();
    void StepLoginConnected();
    void StepBaseConnecting();
    void StepBaseCheckReconnect();
    void StepBaseTransfering();
    void StepBaseRegistering();
    void StepBaseConnected();
    void StepBaseDisconnecting();

    void ConnectToBase();
    void GiveUpTransfer();
    /// Leaves the state when the transfer or the base link has failed.
    void CheckTransfer();
    [[nodiscard]] bool DecideRetry();

    void Finish();
    void FinishDenied(AccessDenyReason reason);
    void FinishDisconnected();
    void ReportDenial(AccessDenyReason reason);

    Listener& m_listener;
    Outbox& m_outbox;
    ConnectParameters m_parameters;
    Vaskor::FiniteState<State> m_state;
    std::unique_ptr<LoginTransceiver> m_login;
    std::unique_ptr<BaseTransceiver> m_base;
    std::uint32_t m_retries = 0;
    unsigned m_retryDelay = 0;

    std::atomic<bool> m_stopRequested = false;
    std::atomic<bool> m_abandoned = false;
    std::atomic<bool> m_denied = false;
    std::atomic<AccessDenyReason> m_denyReason = AccessDenyReason::NONE;
    std::atomic<DisconnectReason> m_disconnectReason = DisconnectReason::NOT_DISCONNECTED;
    std::atomic<unsigned> m_networkQuality = QUALITY_WITHOUT_BASE;
};

} // namespace Kx2
