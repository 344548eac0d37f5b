#pragma once

#include "Kobaltrix2/Common/Wire/Frame.h"
#include "KxMobile/Network/CommonFunction.h"

#include <functional>
#include <mutex>
#include <optional>

namespace KxMobile
{

using ZovMutexGuard = std::lock_guard<std::recursive_mutex>;

/// One whole frame: the header, then the payload.
using FrameBuffer = std::array<char, Kx2::MAX_FRAME_SIZE>;

/// The TCP end of one portal link: it queues, sends and reassembles frames, and never blocks after Start.
/// SendData may be called from any thread; everything else belongs to the thread that drives the link.
class Connector final : public ZovObject, private CommonFunction
{
public:
    ~Connector() override;

    [[nodiscard]] const char* GetClassName() const override;
    ZovResult Initialize(const ZovObjectInitializer* initializer = nullptr) override;
    ZovResult Finalize() override;

    /// Connects as OpenSocket does. `bufferCount` sizes the pool at the first start.
    ZovResult Start(const char* host, std::uint16_t port, int bufferCount, bool transform, int connectTimeoutMs,
                    const std::function<bool()>& cancelled = {});
    /// Queues one frame. FAILURE when it is too long or no buffer is free.
    ZovResult SendData(std::uint8_t type, const void* payload, std::uint16_t length);
    /// Sends what is queued; `force` ignores flow control.
    ZovResult FlushData(bool force);
    /// Reads all that the socket holds. FAILURE at the end of the stream.
    ZovResult ReceivePacket();
    /// Hands out the next whole frame. Without one: PEER_CLOSED when none can follow, else FAILURE.
    ZovResult ReceiveCMD(FrameBuffer& frame);

    /// Limits the bytes sent in each second. False without a connection.
    bool SetFlowControl(bool on, int limitBytes);
    void FlowControlRefresh(std::uint32_t nowMs);

    /// `how` is that of shutdown(2).
    void Shutdown(int how);
    ZovResult Disconnect();

    /// The last socket error of the present or latest connection; 0 for none.
    [[nodiscard]] int GetLastError() const;
    [[nodiscard]] FrameCounts GetFrameCounts() const;

private:
    [[nodiscard]] bool IsConnected() const { return m_link.socket >= 0; }
    [[nodiscard]] BufferElem* SendBufferFor(std::size_t frameSize);
    [[nodiscard]] BufferElem* ReceiveBufferWithRoom();
    [[nodiscard]] ZovResult ReadAvailable();
    void RestartWindow();

    [[nodiscard]] ZovResult OnSendError(int error);
    [[nodiscard]] ZovResult OnSocketError(int error);

    mutable std::recursive_mutex m_mutex;
    std::optional<BufferAllocator> m_allocator;
    SocketArrayElem m_link;
    std::uint32_t m_nowMs = 0;
    int m_lastError = 0;
};

} // namespace KxMobile
