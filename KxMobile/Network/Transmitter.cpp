#include "KxMobile/Network/Transmitter.h"

#include "Vaskor/Exception.h"
#include "Vaskor/TickClock.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace KxMobile
{
namespace
{

constexpr std::uint32_t LOGIN_TIMEOUT_MS = 60000;
constexpr std::uint32_t COMMAND_TIMEOUT_MS = 120000;
constexpr std::uint32_t PULSE_INTERVAL_MS = 5000;
constexpr std::uint32_t PEER_CLOSE_WAIT_MS = 3000;
constexpr int RECONNECT_BUFFERS = 30;
constexpr auto GRANTED = static_cast<std::uint8_t>(PERMISSION_TYPE::GRANTED);

using enum TransmitterStatus;

} // namespace

Transmitter::Transmitter() : m_lastTick(Vaskor::TickClock::Now()) {}

const char* Transmitter::GetClassName() const
{
    return "Transmitter";
}

void Transmitter::SetHost(std::string host, std::uint16_t port)
{
    m_host = std::move(host);
    m_port = port;
}

ZovResult Transmitter::Connect(bool transform, short protocolVersion, int bufferCount, int connectTimeoutMs)
{
    m_transform = transform;
    m_protocolVersion = protocolVersion;
    HostInitialize();
    const ZovResult started =
        m_connector.Start(m_host.c_str(), m_port, bufferCount, transform, connectTimeoutMs, m_connectCancelled);
    UpdateClock();
    if (started != ZovResult::SUCCESS)
    {
        if (IsReconnectable())
            m_status = WAITING_TO_RECONNECT;
        return ZovResult::FAILURE;
    }

    LoginInformation();
    m_loginRecord.tag = SessionLoginRecord::TAG;
    if (protocolVersion != 0)
        m_loginRecord.permission = static_cast<std::uint8_t>(protocolVersion);
    if (!SendLoginRecord(Kx2::LinkControl::LOGIN, m_loginRecord))
    {
        m_status = CLOSING;
        return ZovResult::FAILURE;
    }

    m_loginRecord.permission = GRANTED;
    m_status = LOGGING_IN;
    EnableTimeout(LOGIN_TIMEOUT_MS);
    m_echoes = {.loginTime = m_clock, .lastTime = m_clock};
    return ZovResult::SUCCESS;
}

ZovResult Transmitter::Disconnect()
{
    if (!HasLink())
        return ZovResult::CONNECTION_LOST;
    m_status = CLOSING;
    return ZovResult::SUCCESS;
}

ZovResult Transmitter::SendData(std::uint8_t type, const void* payload, std::uint16_t length)
{
    OnSend(type, static_cast<const char*>(payload));
    return m_status == CONNECTED ? m_connector.SendData(type, payload, length) : ZovResult::FAILURE;
}

ZovResult Transmitter::SendCommand(const Kx2::Command& command)
{
    return SendData(command.GetType(), command.GetContent().data(),
                    static_cast<std::uint16_t>(command.GetContentLength()));
}

void Transmitter::SendDiagnosticCommand(DiagnosticInfo&)
{
    VASKOR_THROW(Vaskor::Exception::NOT_IMPLEMENTED);
}

bool Transmitter::SendLoginRecord(std::uint8_t type, const SessionLoginRecord& record)
{
    const Kx2::Command command(type, record);
    return m_connector.SendData(type, command.GetContent().data(), SessionLoginRecord::SIZE) == ZovResult::SUCCESS;
}

void Transmitter::EnableTimeout(std::uint32_t milliseconds)
{
    m_deadline = m_clock + milliseconds;
}

void Transmitter::DisableTimeout()
{
    m_deadline.reset();
}

std::uint32_t Transmitter::GetNetworkDelayTime() const
{
    if (m_echoes.count == 0)
        return 0;
    return static_cast<std::uint32_t>(std::abs(std::int64_t{PULSE_INTERVAL_MS} - m_echoes.interval));
}

bool Transmitter::WasRefused() const
{
    return GetLastSocketError() == ECONNREFUSED;
}

bool Transmitter::HasLink() const
{
    return m_status >= LOGGING_IN && m_status <= CONNECTED;
}

void Transmitter::MainProcess()
{
    UpdateClock();
    if (m_status == IDLE)
        return;

    ReadSocket();
    StatusProcess();
    if (m_status != IDLE && m_status != CLOSED)
        Flush(false);
    if (HasLink())
        TimerStep();
}

void Transmitter::UpdateClock()
{
    const std::uint32_t now = Vaskor::TickClock::Now();
    m_clock += now - std::exchange(m_lastTick, now);
}

void Transmitter::ReadSocket()
{
    const ZovResult result = m_connector.ReceivePacket();
    if (result == ZovResult::CONNECTION_LOST)
    {
        if (!m_closeDeadline)
            OnNetworkFail();
        m_status = CLOSED;
    }
    if (result == ZovResult::CONNECTION_LOST || result == ZovResult::FAILURE)
        m_closeDeadline.reset();
}

void Transmitter::Flush(bool force)
{
    switch (m_connector.FlushData(force))
    {
    case ZovResult::SUCCESS:
    case ZovResult::WOULD_BLOCK:
    case ZovResult::ERROR_IN_GRACE:
        break;
    case ZovResult::FLOW_CONTROL:
        OnOverFlow();
        break;
    default:
        m_status = CLOSED;
    }
}

void Transmitter::TimerStep()
{
    if (m_deadline && m_clock >= *m_deadline)
    {
        OnTimeout();
        DisableTimeout();
        return;
    }
    if (m_clock - m_lastPulse >= PULSE_INTERVAL_MS)
    {
        m_traffic = m_connector.GetFrameCounts();
        KeepAlivePulse();
        m_lastPulse = m_clock;
    }
    m_connector.FlowControlRefresh(static_cast<std::uint32_t>(m_clock));
}

void Transmitter::KeepAlivePulse()
{
    if (m_keepAliveSuppressed)
        return;
    const Kx2::Command pulse(Kx2::LinkControl::PULSE, static_cast<std::uint32_t>(m_clock));
    m_connector.SendData(pulse.GetType(), pulse.GetContent().data(), sizeof(std::uint32_t));
}

void Transmitter::OnTimeout()
{
    m_status = TIMED_OUT;
}

ZovResult Transmitter::ServerStatusCommandProcess(std::uint8_t, const char*)
{
    return ZovResult::SUCCESS;
}

bool Transmitter::ReceiveFrame()
{
    const ZovResult result = m_connector.ReceiveCMD(m_frame);
    if (result == ZovResult::PEER_CLOSED)
        m_status = CLOSING;
    if (result != ZovResult::SUCCESS)
        return false;

    if (FrameType() == Kx2::LinkControl::PULSE)
        NoteEcho();
    OnReceive(FrameType(), Payload());
    return true;
}

void Transmitter::NoteEcho()
{
    ++m_echoes.count;
    m_echoes.drift =
        static_cast<std::int32_t>(m_clock - m_echoes.loginTime - std::uint64_t{m_echoes.count} * PULSE_INTERVAL_MS);
    m_echoes.interval = static_cast<std::int32_t>(m_clock - std::exchange(m_echoes.lastTime, m_clock));
}

bool Transmitter::TakeLoginRecord()
{
    const auto record = Kx2::ReadFixedRecord<SessionLoginRecord>(Payload(), Kx2::PayloadLength(m_frame.data()));
    if (record)
        m_loginRecord = *record;
    return record.has_value();
}

void Transmitter::StatusProcess()
{
    switch (m_status)
    {
    case IDLE:
        return;
    case LOGGING_IN:
        return StepLoggingIn();
    case REMOTE_STATUS:
        return StepRemoteStatus();
    case READY_CHECK:
        return StepReadyCheck();
    case CONNECTED:
        return StepConnected();
    case WAITING_TO_RECONNECT:
        return StepWaitingToReconnect();
    case TIMED_OUT:
        m_status = CLOSED;
        return;
    case CLOSING:
        return StepClosing();
    case CLOSED:
        return StepClosed();
    }
}

void Transmitter::StepLoggingIn()
{
    if (!ReceiveFrame() || FrameType() == Kx2::LinkControl::PULSE)
        return;

    if (FrameType() != Kx2::LinkControl::LOGIN)
    {
        m_loginRecord.permission = static_cast<std::uint8_t>(PERMISSION_TYPE::USER_NAME_NOT_FOUND);
    }
    else if (TakeLoginRecord())
    {
        m_connectionId = m_loginRecord.checkKey;
    }
    else
    {
        m_status = CLOSING;
        return;
    }

    if (m_loginRecord.permission == GRANTED)
    {
        OnConnect();
        m_status = REMOTE_STATUS;
    }
    else
    {
        OnAccessDenied(static_cast<PERMISSION_TYPE>(m_loginRecord.permission));
        m_status = CLOSING;
    }
}

void Transmitter::StepRemoteStatus()
{
    if (IsReceiveRemoteStatus() && !ReceiveFrame())
        return;

    const ZovResult result =
        IsReceiveRemoteStatus() ? ServerStatusCommandProcess(FrameType(), m_frame.data()) : ZovResult::SUCCESS;
    if (result == ZovResult::SUCCESS)
        m_status = READY_CHECK;
    else if (result == ZovResult::CONNECTION_LOST)
        m_status = CLOSING;
}

void Transmitter::StepReadyCheck()
{
    if (IsSendReadyToRemote())
    {
        if (!CheckReadyCondition())
            return;
        SessionLoginRecord ready = m_loginRecord;
        ready.permission = GRANTED;
        if (!SendLoginRecord(Kx2::LinkControl::READY, ready))
        {
            m_status = CLOSING;
            return;
        }
    }
    m_status = CONNECTED;
    OnReady();
}

void Transmitter::StepConnected()
{
    for (std::uint32_t handled = 0; handled < m_framesPerPass && m_status == CONNECTED && ReceiveFrame(); ++handled)
    {
        EnableTimeout(COMMAND_TIMEOUT_MS);
        if (FrameType() == Kx2::LinkControl::CLOSE)
        {
            std::ignore = TakeLoginRecord();
            m_status = CLOSING;
        }
        else if (FrameType() != Kx2::LinkControl::PULSE &&
                 !OnCommand(FrameType(), Payload(), Kx2::PayloadLength(m_frame.data())))
        {
            m_status = CLOSING;
        }
    }
}

void Transmitter::StepWaitingToReconnect()
{
    // A connection that has given up makes no more attempts.
    if (!IsReconnectable())
    {
        m_status = IDLE;
        return;
    }
    if (m_clock - m_lastAttempt <= m_reconnectInterval)
        return;
    m_lastAttempt = m_clock;
    if (Connect(m_transform, m_protocolVersion, RECONNECT_BUFFERS, 0) == ZovResult::SUCCESS)
        OnReconnect();
}

void Transmitter::StepClosing()
{
    Flush(true);
    m_connector.Shutdown(SHUT_WR);
    m_closeDeadline = m_clock + PEER_CLOSE_WAIT_MS;
    m_status = CLOSED;
}

void Transmitter::StepClosed()
{
    if (m_closeDeadline && m_clock < *m_closeDeadline)
        return;
    m_closeDeadline.reset();
    m_connector.Disconnect();
    OnDisconnect();
    m_status = IsReconnectable() ? WAITING_TO_RECONNECT : IDLE;
}

} // namespace KxMobile
