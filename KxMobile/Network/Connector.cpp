#include "KxMobile/Network/Connector.h"

#include "KxMobile/Network/Socket.h"
#include "Vaskor/Trace.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace KxMobile
{
namespace
{

using Kx2::FRAME_HEADER_SIZE;
using Kx2::MAX_FRAME_SIZE;
using Kx2::MAX_PAYLOAD_SIZE;

constexpr std::uint32_t WINDOW_MS = 1000;

static_assert(BufferElem::CAPACITY >= MAX_FRAME_SIZE);

template <class Call>
auto RetryIfInterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

Connector::~Connector()
{
    Finalize();
}

const char* Connector::GetClassName() const
{
    return "Connector";
}

ZovResult Connector::Initialize(const ZovObjectInitializer* initializer)
{
    return ZovObject::Initialize(initializer) == ZovResult::SUCCESS ? ZovResult::SUCCESS : ZovResult::FAILURE;
}

ZovResult Connector::Finalize()
{
    Disconnect();
    return ZovObject::Finalize();
}

ZovResult Connector::Start(const char* host, std::uint16_t port, int bufferCount, bool transform, int connectTimeoutMs,
                           const std::function<bool()>& cancelled)
{
    Disconnect();
    const OpenedSocket opened = OpenSocket(host, port, connectTimeoutMs, cancelled);

    const ZovMutexGuard lock(m_mutex);
    if (!m_allocator)
        m_allocator.emplace(bufferCount);
    m_lastError = opened.error;
    m_link.socket = opened.socket;
    m_link.transform = transform;
    RestartWindow();
    return opened.result;
}

ZovResult Connector::Disconnect()
{
    const ZovMutexGuard lock(m_mutex);
    if (IsConnected())
    {
        close(m_link.socket);
        m_link.sendQueue.Clear(*m_allocator);
        m_link.receiveQueue.Clear(*m_allocator);
    }
    m_link = {};
    return ZovResult::SUCCESS;
}

void Connector::Shutdown(int how)
{
    const ZovMutexGuard lock(m_mutex);
    if (IsConnected())
        shutdown(m_link.socket, how);
}

ZovResult Connector::SendData(std::uint8_t type, const void* payload, std::uint16_t length)
{
    const ZovMutexGuard lock(m_mutex);
    if (length > MAX_PAYLOAD_SIZE)
    {
        Vaskor::Trace::WriteWarning("%s()-> Length overflow/underflow. LEN=%d, CMD=%d", "SendData", length, type);
        return ZovResult::FAILURE;
    }
    if (!IsConnected())
        return ZovResult::FAILURE;

    BufferElem* buffer = SendBufferFor(FRAME_HEADER_SIZE + length);
    if (!buffer)
    {
        Vaskor::Trace::WriteWarning("%s()-> No empty send buffer. CMD=%d", "SendData", type);
        return ZovResult::FAILURE;
    }
    if (!buffer->inUse)
    {
        Vaskor::Trace::WriteWarning("%s()-> Fatal error!! Send buffer is a released buffer. CMD=%d", "SendData", type);
        return ZovResult::FAILURE;
    }

    char* frame = buffer->data.data() + buffer->write;
    Kx2::WriteFrameHeader(frame, type, length);
    std::copy_n(static_cast<const char*>(payload), length, frame + FRAME_HEADER_SIZE);
    if (m_link.transform)
        Encrypt(frame);
    buffer->write += FRAME_HEADER_SIZE + length;
    ++m_link.frames.sent;
    return ZovResult::SUCCESS;
}

BufferElem* Connector::SendBufferFor(std::size_t frameSize)
{
    BufferElem* last = m_link.sendQueue.tail;
    if (last && last->UnreadSize() + frameSize <= MAX_PAYLOAD_SIZE && last->write + frameSize <= BufferElem::CAPACITY)
        return last;

    BufferElem* fresh = m_allocator->Allocate();
    if (fresh)
        m_link.sendQueue.PushBack(fresh);
    return fresh;
}

ZovResult Connector::FlushData(bool force)
{
    const ZovMutexGuard lock(m_mutex);
    if (!IsConnected())
        return ZovResult::WOULD_BLOCK;

    while (BufferElem* buffer = m_link.sendQueue.head)
    {
        if (!force && m_link.flowControl && m_link.windowBytes > m_link.windowLimit)
            return ZovResult::FLOW_CONTROL;
        if (m_lastError == ECONNREFUSED)
            break;

        // MSG_NOSIGNAL, because signal handling belongs to the process that loaded the library.
        const ssize_t sent = RetryIfInterrupted(
            [&] { return send(m_link.socket, buffer->Unread(), buffer->UnreadSize(), MSG_NOSIGNAL); });
        if (sent < 0)
            return OnSendError(errno);

        m_link.graceStart.reset();
        if (m_link.flowControl)
            m_link.windowBytes += sent;
        buffer->read += static_cast<std::size_t>(sent);
        if (buffer->UnreadSize() > 0)
            return ZovResult::WOULD_BLOCK;
        m_link.sendQueue.ReleaseFront(*m_allocator);
    }
    m_link.graceStart.reset();
    return ZovResult::SUCCESS;
}

ZovResult Connector::ReceivePacket()
{
    const ZovMutexGuard lock(m_mutex);
    if (m_link.framingLost)
        return ZovResult::CONNECTION_LOST;
    if (m_link.peerClosed)
        return ZovResult::FAILURE;
    if (!IsConnected())
        return ZovResult::WOULD_BLOCK;

    pollfd watched{m_link.socket, POLLIN | POLLPRI, 0};
    const int ready = RetryIfInterrupted([&] { return poll(&watched, 1, 0); });
    if (ready < 0)
        return OnSocketError(errno);
    if (ready == 0)
        return ZovResult::WOULD_BLOCK;
    if (watched.revents & POLLPRI)
        return ExceptionTimer(&m_link);
    return ReadAvailable();
}

ZovResult Connector::ReadAvailable()
{
    while (BufferElem* buffer = ReceiveBufferWithRoom())
    {
        const ssize_t received = RetryIfInterrupted(
            [&] { return recv(m_link.socket, &buffer->data[buffer->write], MAX_FRAME_SIZE - buffer->write, 0); });
        if (received < 0)
            return OnSocketError(errno);
        if (received == 0)
        {
            m_link.peerClosed = true;
            return ZovResult::FAILURE;
        }
        buffer->write += static_cast<std::size_t>(received);
    }
    return ZovResult::WOULD_BLOCK;
}

BufferElem* Connector::ReceiveBufferWithRoom()
{
    BufferElem* last = m_link.receiveQueue.tail;
    if (last && last->write < MAX_FRAME_SIZE)
        return last;

    // A full buffer that holds less than one frame starts with an impossible header; ReceiveCMD will get to it.
    std::size_t wholeEnd = 0;
    if (last)
    {
        const char* const partial = CheckBufferIsComplete(last->Unread(), &last->data[last->write], false);
        wholeEnd = partial ? static_cast<std::size_t>(partial - last->data.data()) : last->write;
        if (wholeEnd == 0)
            return nullptr;
    }

    BufferElem* fresh = m_allocator->Allocate();
    if (!fresh)
        return nullptr;
    if (last)
    {
        fresh->write = last->write - wholeEnd;
        std::copy_n(&last->data[wholeEnd], fresh->write, fresh->data.data());
        last->write = wholeEnd;
    }
    m_link.receiveQueue.PushBack(fresh);
    return fresh;
}

ZovResult Connector::ReceiveCMD(FrameBuffer& frame)
{
    const ZovMutexGuard lock(m_mutex);
    const ZovResult noFrame = m_link.peerClosed ? ZovResult::PEER_CLOSED : ZovResult::FAILURE;

    BufferQueue& queue = m_link.receiveQueue;
    while (queue.head && queue.head->UnreadSize() == 0)
        queue.ReleaseFront(*m_allocator);
    BufferElem* buffer = queue.head;
    if (!buffer || buffer->UnreadSize() < FRAME_HEADER_SIZE)
        return noFrame;

    const std::size_t size = FRAME_HEADER_SIZE + Kx2::PayloadLength(buffer->Unread());
    if (size > MAX_FRAME_SIZE)
    {
        m_link.framingLost = true;
        return ZovResult::FAILURE;
    }
    if (size > buffer->UnreadSize())
        return noFrame;

    std::copy_n(buffer->Unread(), size, frame.data());
    if (m_link.transform)
        Decrypt(frame.data());
    buffer->read += size;
    if (buffer->UnreadSize() == 0)
        queue.ReleaseFront(*m_allocator);
    ++m_link.frames.received;
    return ZovResult::SUCCESS;
}

bool Connector::SetFlowControl(bool on, int limitBytes)
{
    const ZovMutexGuard lock(m_mutex);
    if (!IsConnected())
        return false;
    m_link.flowControl = on;
    m_link.windowLimit = limitBytes;
    RestartWindow();
    return true;
}

void Connector::FlowControlRefresh(std::uint32_t nowMs)
{
    const ZovMutexGuard lock(m_mutex);
    m_nowMs = nowMs;
    if (m_link.flowControl && nowMs - m_link.windowStart > WINDOW_MS)
        RestartWindow();
}

void Connector::RestartWindow()
{
    m_link.windowStart = m_nowMs;
    m_link.windowBytes = 0;
}

int Connector::GetLastError() const
{
    const ZovMutexGuard lock(m_mutex);
    return m_lastError;
}

FrameCounts Connector::GetFrameCounts() const
{
    const ZovMutexGuard lock(m_mutex);
    return m_link.frames;
}

ZovResult Connector::OnSendError(int error)
{
    const ZovResult common = OnSocketError(error);
    switch (error)
    {
    case EAGAIN:
    case ENOBUFS:
        m_link.graceStart.reset();
        return ZovResult::WOULD_BLOCK;
    case EACCES:
    case EHOSTUNREACH:
        return ExceptionTimer(&m_link);
    case ESHUTDOWN:
        return ZovResult::FAILURE;
    case EPIPE:
        Vaskor::Trace::WriteWarning("%d", error);
        return common;
    default:
        return common;
    }
}

ZovResult Connector::OnSocketError(int error)
{
    if (error == EAGAIN)
        return ZovResult::WOULD_BLOCK;

    m_lastError = error;
    switch (error)
    {
    case EFAULT:
    case EINVAL:
    case EMSGSIZE:
    case ENOTCONN:
        return ExceptionTimer(&m_link);
    case ENOTSOCK:
    case ENETDOWN:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ESHUTDOWN:
    case ETIMEDOUT:
        return ZovResult::CONNECTION_LOST;
    default:
        return ZovResult::SOCKET_ERROR;
    }
}

} // namespace KxMobile
