/*
 * Carries one user from the login server to the base server and keeps that link until it ends.
 * Each call of Step does the work of the current state: connect to login, ask for a transfer,
 * connect and register at the base, then let the login link go. The login link is held until
 * registration is complete, so a failed base connection can be followed by another transfer
 * request over it. RequestStop and Abandon leave the links alone and set flags that a later Step
 * acts on. DISCONNECTED is entered through Finish, and Step then returns false.
 */
#include "Kobaltrix2/UserClient/UserConnection.h"

#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Kobaltrix2/UserClient/Config/Configuration.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

#include <cerrno>

namespace Kx2
{
namespace
{

namespace Trace = Vaskor::Trace;
using enum UserConnection::State;

constexpr std::uint32_t TRANSFER_TIMEOUT_MS = 5000;
constexpr std::uint32_t REGISTRATION_TIMEOUT_MS = 10000;
constexpr std::uint32_t LEAVE_TIMEOUT_MS = 5000;

bool IsClosed(const PortalTransceiver& link)
{
    return link.GetConnectState() == ConnectState::DISCONNECTED;
}

/// Sends what is queued and closes, without waiting for the peer.
template <class Link>
void Close(std::unique_ptr<Link>& link)
{
    if (link && link->Disconnect() == KxMobile::ZovResult::SUCCESS)
        link->MainProcess();
    link.reset();
}

} // namespace

UserConnection::UserConnection(Listener& listener, Outbox& outbox) : m_listener(listener), m_outbox(outbox) {}

void UserConnection::Begin(const ConnectParameters& parameters)
{
    m_parameters = parameters;
    m_state = LOGIN_CONNECTING;
}

void UserConnection::RequestStop()
{
    auto unset = DisconnectReason::NOT_DISCONNECTED;
    // Only the first reason is kept: a stop asked for after the peer reset the link does not turn
    // CONNECTION_RESET into USER_REQUEST. It is set before the flag, so a thread that sees the
    // stop also finds a reason.
    m_disconnectReason.compare_exchange_strong(unset, DisconnectReason::USER_REQUEST);
    m_stopRequested = true;
}

void UserConnection::Abandon()
{
    // Set before the stop, so the step that acts on the stop already knows not to wait for the
    // base server.
    m_abandoned = true;
    RequestStop();
}

bool UserConnection::Step()
{
    const State state = m_state.Tick();
    // Sending comes before the state's own work, so a command queued by one step, such as
    // LEAVE_BASE, goes out at the start of the next.
    m_outbox.SendAll(m_base.get());
    // Relies on the order of the enumerators: the states of connecting must stand before
    // BASE_CONNECTED. From there on the states handle a stop themselves.
    if (m_stopRequested && state < BASE_CONNECTED)
        StopWhileConnecting(state);
    else
        StepIn(state);

    if (m_base)
        m_networkQuality = m_base->GetNetworkQuality();
    return GetState() != DISCONNECTED;
}

void UserConnection::StopWhileConnecting(State state)
{
    switch (state)
    {
    // These three end without a call to the listener. In LOGIN_DISCONNECTING, GiveUpTransfer has
    // already reported the denial.
    case LOGIN_WAIT_RECONNECT:
    case LOGIN_CONNECTED:
    case LOGIN_DISCONNECTING:
        return Finish();
    case BASE_WAIT_RECONNECT:
        return FinishDenied(AccessDenyReason::NO_BASE);
    default:
        return FinishDisconnected();
    }
}

void UserConnection::StepIn(State state)
{
    switch (state)
    {
    case INITIAL:
    case DISCONNECTED:
        return;
    case LOGIN_CONNECTING:
        return StepLoginConnecting();
    case LOGIN_CHECK_RECONNECT:
        return StepLoginCheckReconnect();
    case LOGIN_WAIT_RECONNECT:
        if (m_state.GetElapsed() >= m_retryDelay)
            m_state = LOGIN_CONNECTING;
        return;
    case LOGIN_CONNECTED:
        return StepLoginConnected();
    case LOGIN_DISCONNECTING:
        PumpLinks();
        if (IsClosed(*m_login))
            Finish();
        return;
    case BASE_CONNECTING:
        return StepBaseConnecting();
    case BASE_CHECK_RECONNECT:
        return StepBaseCheckReconnect();
    case BASE_WAIT_RECONNECT:
        // The login link is kept going during the wait, since the retry returns to LOGIN_CONNECTED
        // and asks for a new transfer over it. LOGIN_WAIT_RECONNECT does not pump, because its
        // retry makes a new login link.
        PumpLinks();
        if (m_state.GetElapsed() >= m_retryDelay)
            m_state = LOGIN_CONNECTED;
        return;
    case BASE_TRANSFERING:
        return StepBaseTransfering();
    case BASE_REGISTERING:
        return StepBaseRegistering();
    case BASE_DISCONNECTING_BEFORE_TRANSFERED:
        // The login link closed before the transfer was complete, so the base link is given up as
        // well and the attempt then counts as a failed login.
        m_base->Disconnect();
        PumpLinks();
        if (IsClosed(*m_base))
            m_state = LOGIN_CHECK_RECONNECT;
        return;
    case BASE_CONNECTED:
        return StepBaseConnected();
    case BASE_DISCONNECTING:
        return StepBaseDisconnecting();
    }
}

void UserConnection::PumpLinks()
{
    if (m_login)
        m_login->MainProcess();
    if (m_base)
        m_base->MainProcess();
}

void UserConnection::StepLoginConnecting()
{
    if (m_state.IsJustEntered())
    {
        m_login = std::make_unique<LoginTransceiver>();
        m_login->SetConnectCanceller([this] { return m_stopRequested.load(); });
        m_login->Connect(m_parameters);
    }
    m_login->MainProcess();

    if (m_login->GetConnectState() == ConnectState::READY)
    {
        m_state = LOGIN_CONNECTED;
    }
    else if (m_login->GetConnectState() == ConnectState::FAILED)
    {
        Trace::WriteWarning("S_LOGIN_CONNECTING ( %s )", MASKED_USER_NAME);
        m_state = LOGIN_CHECK_RECONNECT;
    }
    else if (m_login->GetConnectState() == ConnectState::ACCESS_DENIED)
    {
        FinishDenied(m_login->GetDenyReason());
    }
}

void UserConnection::StepLoginCheckReconnect()
{
    Trace::Warn(__func__, "Connect to Login failed", {Vaskor::Sprintf("  ip: %s", m_parameters.endpoint)});
    if (DecideRetry())
    {
        m_state = LOGIN_WAIT_RECONNECT;
        return;
    }
    Trace::Fail(__func__, "Connect to Login failed",
                {Vaskor::Sprintf("  %s ip: %s, retries: %u of %u", MASKED_USER_NAME, m_parameters.endpoint, m_retries,
                                 m_parameters.retryCount)});
    Finish();
}

bool UserConnection::DecideRetry()
{
    // With a retryCount of 2, the first two failures propose a retry and the third does not. Login
    // failures, base failures and rejected transfers share the count, which returns to 0 when a
    // registration succeeds. The listener may overrule both the choice and the delay; if it
    // throws, there is no retry.
    bool retry = ++m_retries <= m_parameters.retryCount;
    m_retryDelay = m_parameters.retryInterval;
    if (Vaskor::CallGuarded([&] { m_listener.OnConnectFailed(retry, m_retryDelay); }))
        return retry;
    Trace::Fail("CallConnectFailed", "OnConnectFailed() throws, stop to reconnect");
    return false;
}

void UserConnection::StepLoginConnected()
{
    if (m_state.IsJustEntered())
        m_login->RequestTransfer(m_parameters.gameName);
    m_login->MainProcess();

    if (m_login->GetTransferState() == TransferState::PERMITTED)
    {
        ConnectToBase();
    }
    else if (m_login->GetTransferState() == TransferState::REJECTED)
    {
        Trace::Warn(__func__, "Transfer to Base rejected");
        // Unlike a failed connection, a rejection is retried without a delay and without asking
        // the listener.
        if (++m_retries > m_parameters.retryCount)
            GiveUpTransfer();
        else
            m_state = LOGIN_CONNECTED;
    }
    else if (IsClosed(*m_login) || m_state.GetElapsed() > TRANSFER_TIMEOUT_MS)
    {
        GiveUpTransfer();
    }
}

void UserConnection::GiveUpTransfer()
{
    m_login->Disconnect();
    m_state = LOGIN_DISCONNECTING;
    // Reported while the login link is still closing; Finish follows once it has closed or a stop
    // is requested.
    ReportDenial(AccessDenyReason::NO_BASE);
}

void UserConnection::ConnectToBase()
{
    m_base = std::make_unique<BaseTransceiver>([this](const Command& command) { m_listener.OnBaseCommand(command); });
    m_base->SetConnectCanceller([this] { return m_stopRequested.load(); });
    m_state = BASE_CONNECTING;
    m_base->Connect(m_login->GetConnectParameters());
}

void UserConnection::StepBaseConnecting()
{
    PumpLinks();
    switch (m_base->GetConnectState())
    {
    case ConnectState::READY:
        m_state = BASE_TRANSFERING;
        return;
    case ConnectState::FAILED:
        m_state = BASE_CHECK_RECONNECT;
        return;
    case ConnectState::ACCESS_DENIED:
        Trace::Warn(__func__, "Access denied by Base");
        return FinishDenied(m_base->GetDenyReason());
    case ConnectState::DISCONNECTED:
        Trace::Warn(__func__, "Before Base Connecting, Base get OnDisconnect ");
        m_state = LOGIN_CONNECTED;
        return;
    default:
        return;
    }
}

void UserConnection::StepBaseCheckReconnect()
{
    Trace::Warn(__func__, "Connect to Base failed",
                {Vaskor::Sprintf("  ip: %s", m_base->GetConnectParameters().endpoint)});
    // A listener that gives up may tell its own thread at once that connecting failed, and that thread then asks
    // why: the refusal that giving up leads to must already be in place. A retry takes it back.
    const AccessDenyReason unrefused = m_denyReason.exchange(AccessDenyReason::NO_BASE);
    if (DecideRetry())
    {
        m_denyReason = unrefused;
        m_state = BASE_WAIT_RECONNECT;
    }
    else
        FinishDenied(AccessDenyReason::NO_BASE);
}

void UserConnection::StepBaseTransfering()
{
    PumpLinks();
    if (m_base->GetConnectState() == ConnectState::READY)
        m_state = BASE_REGISTERING;
    else
        CheckTransfer();
}

void UserConnection::StepBaseRegistering()
{
    if (m_state.IsJustEntered())
        m_base->SendCommand(Command(U2B::REGISTER, Registration{m_parameters.gameName, m_parameters.userClientKey}));
    // Past the limit the link is closed from this side, and once it is closed CheckTransfer ends
    // the attempt with BASE_CLOSED_WHILE_REGISTERING.
    if (m_state.GetElapsed() >= REGISTRATION_TIMEOUT_MS)
        m_base->Disconnect();
    PumpLinks();

    // All three are needed. If the transfer is complete but the user info is still missing,
    // CheckTransfer has no objection to the closed login link and the state waits on.
    if (m_login->GetTransferState() == TransferState::COMPLETED && IsClosed(*m_login) && m_base->IsUserInfoReceived())
    {
        m_retries = 0;
        m_login.reset();
        m_state = BASE_CONNECTED;
        return;
    }
    CheckTransfer();
}

// Shared by the two states between connecting to the base and being registered there. A closed
// login link is a failure only while the transfer is incomplete, since it also closes after a
// complete one.
void UserConnection::CheckTransfer()
{
    if (m_login->GetTransferState() == TransferState::CANCELLED)
    {
        Trace::Warn(__func__, "Transfer to Base canceled");
        FinishDenied(AccessDenyReason::NO_BASE);
    }
    else if (IsClosed(*m_base))
    {
        Trace::WriteWarning("Disconnected by Base when registering: %s", MASKED_USER_NAME);
        FinishDenied(AccessDenyReason::BASE_CLOSED_WHILE_REGISTERING);
    }
    else if (IsClosed(*m_login) && m_login->GetTransferState() != TransferState::COMPLETED)
    {
        m_state = BASE_DISCONNECTING_BEFORE_TRANSFERED;
    }
}

void UserConnection::StepBaseConnected()
{
    if (m_state.IsJustEntered())
    {
        // If the callback throws, the stop requested here is seen further down in the same step,
        // so the base server is still told that the user leaves.
        if (!Vaskor::CallGuarded([this] { m_listener.OnConnected(); }))
        {
            Trace::Fail("CallConnected", "OnConnected() throws, go to disconnect");
            RequestStop();
        }
        m_base->SuppressKeepAlive(Configuration::GetSection("UserClient").GetBoolValue("DisableKeepAlive"));
    }
    m_base->MainProcess();

    // The stop is tested first, so a link found closed after the request is not recorded as reset
    // or closed by the peer.
    if (m_stopRequested)
    {
        m_outbox.ToBase(Command(U2B::LEAVE_BASE));
        m_state = BASE_DISCONNECTING;
    }
    else if (IsClosed(*m_base))
    {
        const int error = m_base->GetLastSocketError();
        Trace::WriteWarning("%s doesn't call Disconnect() but disconnected, socket error: %u", MASKED_USER_NAME, error);
        m_disconnectReason =
            error == ECONNRESET ? DisconnectReason::CONNECTION_RESET : DisconnectReason::CONNECTION_CLOSED;
        m_state = BASE_DISCONNECTING;
    }
}

void UserConnection::StepBaseDisconnecting()
{
    m_base->MainProcess();
    // Leaving ends when the link has closed, after more than 5000 ms, or at once if the connection
    // was abandoned.
    if (IsClosed(*m_base) || m_abandoned || m_state.GetElapsed() > LEAVE_TIMEOUT_MS)
        FinishDisconnected();
}

void UserConnection::Finish()
{
    m_outbox.Close();
    Close(m_login);
    Close(m_base);
    m_state = DISCONNECTED;
}

// Like FinishDisconnected, it finishes before it reports, so the listener already finds the state
// DISCONNECTED.
void UserConnection::FinishDenied(AccessDenyReason reason)
{
    Finish();
    ReportDenial(reason);
}

void UserConnection::FinishDisconnected()
{
    Finish();
    if (!Configuration::GetSection("UserClient").GetBoolValue("QuietDisconnectTrace"))
        Trace::WriteInfo("%s disconnected, reason: %u", MASKED_USER_NAME, GetDisconnectReason());
    m_listener.OnDisconnected();
}

void UserConnection::ReportDenial(AccessDenyReason reason)
{
    // The reason is set before the call, so the listener can ask for it from inside
    // OnAccessDenied.
    m_denyReason = reason;
    m_denied = true;
    m_listener.OnAccessDenied();
}

} // namespace Kx2
