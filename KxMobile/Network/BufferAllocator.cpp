#include "KxMobile/Network/BufferAllocator.h"

#include <algorithm>

namespace KxMobile
{
namespace
{
constexpr int MAX_REQUESTED = 100;
constexpr std::size_t BUFFERS_PER_REQUESTED = 10;
} // namespace

BufferAllocator::BufferAllocator(int requested)
    : m_buffers(static_cast<std::size_t>(std::clamp(requested, 1, MAX_REQUESTED)) * BUFFERS_PER_REQUESTED)
{
    m_free.reserve(m_buffers.size());
    for (BufferElem& buffer : m_buffers)
        m_free.push_back(&buffer);
}

BufferElem* BufferAllocator::Allocate()
{
    if (m_free.empty())
        return nullptr;
    BufferElem* buffer = m_free.back();
    m_free.pop_back();
    buffer->inUse = true;
    return buffer;
}

void BufferAllocator::Release(BufferElem* buffer)
{
    buffer->next = nullptr;
    buffer->read = 0;
    buffer->write = 0;
    buffer->inUse = false;
    m_free.push_back(buffer);
}

void BufferQueue::PushBack(BufferElem* buffer)
{
    (tail ? tail->next : head) = buffer;
    tail = buffer;
}

void BufferQueue::ReleaseFront(BufferAllocator& allocator)
{
    BufferElem* front = head;
    head = front->next;
    if (!head)
        tail = nullptr;
    allocator.Release(front);
}

void BufferQueue::Clear(BufferAllocator& allocator)
{
    while (head)
        ReleaseFront(allocator);
}

} // namespace KxMobile
