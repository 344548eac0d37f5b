#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/PortalCodes.h"
#include "Kobaltrix2/Common/Wire/SessionLoginRecord.h"
#include "KxMobile/Network/Connector.h"

#include <atomic>

namespace KxMobile
{

enum class TransmitterStatus
{
    IDLE = 0,
    LOGGING_IN = 1,
    REMOTE_STATUS = 2,
    READY_CHECK = 3,
    CONNECTED = 4,
    WAITING_TO_RECONNECT = 5,
    TIMED_OUT = 6,
    CLOSING = 7,
    CLOSED = 8, ///< Waits briefly for the peer's close, then is released.
};

/// Diagnostic commands are declared but not provided, so this has no content.
struct DiagnosticInfo
{
};

/// The link protocol of every portal connection: login, ready, keep-alive, time-outs, closing and reconnection.
/// It has no thread of its own: one thread calls MainProcess over and over, and all hooks run inside that call.
/// Only SendData, SendCommand and GetStatus may be called from other threads.
class Transmitter : public ZovObject
{
public:
    [[nodiscard]] const char* GetClassName() const override;

    /// Connects to the host that was set, and sends the login record. Blocks as OpenSocket does.
    ZovResult Connect(bool transform, short protocolVersion, int bufferCount, int connectTimeoutMs);
    /// Starts to close. CONNECTION_LOST when there is no link to close.
    ZovResult Disconnect();
    virtual void MainProcess();

    /// FAILURE, and nothing is sent, unless CONNECTED.
    ZovResult SendData(std::uint8_t type, const void* payload, std::uint16_t length);
    ZovResult SendCommand(const Kx2::Command& command);
    /// Always throws.
    void SendDiagnosticCommand(DiagnosticInfo& info);

    void EnableTimeout(std::uint32_t milliseconds);
    void DisableTimeout();
    void SuppressKeepAlive(bool suppressed) { m_keepAliveSuppressed = suppressed; }
    /// Asked while Connect waits for the peer; true makes it give up.
    void SetConnectCanceller(std::function<bool()> cancelled) { m_connectCancelled = std::move(cancelled); }

    [[nodiscard]] TransmitterStatus GetStatus() const { return m_status; }
    /// The key in the server's login answer.
    [[nodiscard]] std::uint32_t GetConnectionId() const { return m_connectionId; }
    /// How far the time between the last two echoes was from the pulse interval, in milliseconds.
    [[nodiscard]] std::uint32_t GetNetworkDelayTime() const;
    [[nodiscard]] int GetLastSocketError() const { return m_connector.GetLastError(); }
    [[nodiscard]] bool WasRefused() const;
    /// The frames counted up to the last pulse.
    [[nodiscard]] FrameCounts GetTrafficSnapshot() const { return m_traffic; }

protected:
    Transmitter();

    virtual void StatusProcess();
    /// Called before each attempt to connect.
    virtual void HostInitialize() {}
    /// Fills LoginRecord(), which is sent next.
    virtual void LoginInformation() = 0;
    virtual void KeepAlivePulse();
    virtual void OnTimeout();
    virtual void OnReady() {}
    /// The link broke while this side was not closing it.
    virtual void OnNetworkFail() {}
    /// The login was granted.
    virtual void OnConnect() = 0;
    /// The link has been released, for whatever reason.
    virtual void OnDisconnect() = 0;
    virtual void OnReconnect() {}
    /// Flow control holds the queue back.
    virtual void OnOverFlow() {}
    virtual void OnAccessDenied(PERMISSION_TYPE permission) = 0;
    /// False closes the link.
    virtual bool OnCommand(std::uint8_t type, const void* payload, std::uint16_t length) = 0;
    /// Sees every frame that arrives, those of the link itself included.
    virtual void OnReceive(std::uint8_t /*type*/, const char* /*payload*/) {}
    virtual void OnSend(std::uint8_t /*type*/, const char* /*payload*/) {}
    [[nodiscard]] virtual bool IsReceiveRemoteStatus() const { return false; }
    /// SUCCESS ends the status exchange, CONNECTION_LOST the link.
    virtual ZovResult ServerStatusCommandProcess(std::uint8_t type, const char* frame);
    [[nodiscard]] virtual bool IsSendReadyToRemote() const { return true; }
    [[nodiscard]] virtual bool CheckReadyCondition() const { return true; }
    [[nodiscard]] virtual bool IsReconnectable() const { return false; }

    void SetHost(std::string host, std::uint16_t port);
    void SetFramesPerPass(std::uint32_t frames) { m_framesPerPass = frames; }
    void SetReconnectInterval(std::uint32_t milliseconds) { m_reconnectInterval = milliseconds; }
    void SetFlowControl(bool on, int limitBytes) { m_connector.SetFlowControl(on, limitBytes); }

    /// What is sent at login; afterwards, what the server answered.
    [[nodiscard]] SessionLoginRecord& LoginRecord() { return m_loginRecord; }
    /// How many milliseconds the last echo was behind a steady beat since the login.
    [[nodiscard]] std::int32_t GetDrift() const { return m_echoes.drift; }

private:
    struct Echoes
    {
        std::uint64_t loginTime = 0;
        std::uint64_t lastTime = 0;
        std::uint32_t count = 0;
        std::int32_t drift = 0;
        std::int32_t interval = 0;
    };

    [[nodiscard]] bool HasLink() const;
    void UpdateClock();
    void ReadSocket();
    void Flush(bool force);
    void TimerStep();
    [[nodiscard]] bool SendLoginRecord(std::uint8_t type, const SessionLoginRecord& record);

    [[nodiscard]] bool ReceiveFrame();
    [[nodiscard]] std::uint8_t FrameType() const { return static_cast<std::uint8_t>(m_frame[0]); }
    [[nodiscard]] const char* Payload() const { return m_frame.data() + Kx2::FRAME_HEADER_SIZE; }
    [[nodiscard]] bool TakeLoginRecord();
    void NoteEcho();

    void StepLoggingIn();
    void StepRemoteStatus();
    void StepReadyCheck();
    void StepConnected();
    void StepWaitingToReconnect();
    void StepClosing();
    void StepClosed();

    Connector m_connector;
    std::atomic<TransmitterStatus> m_status = TransmitterStatus::IDLE;
    std::string m_host;
    std::uint16_t m_port = 0;
    bool m_transform = false;
    short m_protocolVersion = 0;
    std::function<bool()> m_connectCancelled;

    SessionLoginRecord m_loginRecord;
    std::uint32_t m_connectionId = 0;
    FrameBuffer m_frame{};
    std::uint32_t m_framesPerPass = 1;
    FrameCounts m_traffic;
    Echoes m_echoes;
    bool m_keepAliveSuppressed = false;

    // All times are on m_clock: milliseconds since construction, wide enough never to wrap.
    std::uint32_t m_lastTick;
    std::uint64_t m_clock = 0;
    std::uint64_t m_lastPulse = 0;
    std::uint64_t m_lastAttempt = 0;
    std::uint32_t m_reconnectInterval = 0;
    std::optional<std::uint64_t> m_deadline;
    std::optional<std::uint64_t> m_closeDeadline; ///< Set while this side waits for the peer to close too.
};

} // namespace KxMobile
