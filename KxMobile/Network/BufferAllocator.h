#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace KxMobile
{

/// One pooled buffer of whole frames. A frame never straddles two buffers.
struct BufferElem
{
    static constexpr std::size_t CAPACITY = 3072;

    [[nodiscard]] char* Unread() { return data.data() + read; }
    [[nodiscard]] std::size_t UnreadSize() const { return write - read; }

    BufferElem* next = nullptr;
    std::size_t read = 0;
    std::size_t write = 0;
    bool inUse = false;
    std::array<char, CAPACITY> data;
};

/// A connector's buffers, made once so that no frame costs an allocation. Guarded by the connector's mutex.
class BufferAllocator
{
public:
    /// Holds ten buffers for each one asked for, from 10 to 1000.
    explicit BufferAllocator(int requested);
    BufferAllocator(const BufferAllocator&) = delete;
    BufferAllocator& operator=(const BufferAllocator&) = delete;

    /// An empty buffer, or null when all are in use.
    [[nodiscard]] BufferElem* Allocate();
    void Release(BufferElem* buffer);

private:
    std::vector<BufferElem> m_buffers;
    std::vector<BufferElem*> m_free;
};

/// Buffers of one allocator, chained first to last.
struct BufferQueue
{
    void PushBack(BufferElem* buffer);
    void ReleaseFront(BufferAllocator& allocator);
    void Clear(BufferAllocator& allocator);

    BufferElem* head = nullptr;
    BufferElem* tail = nullptr;
};

} // namespace KxMobile
