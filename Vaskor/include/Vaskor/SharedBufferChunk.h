#pragma once

#include "Vaskor/InstanceCounted.h"

#include <array>

namespace Vaskor
{

/// The storage of a SharedBuffer. It comes from a process-wide pool, and goes back there with its last reference.
class SharedBufferChunk final : public InstanceCounted<SharedBufferChunk>
{
public:
    static constexpr std::size_t SIZE = 4096;

    static void* operator new(std::size_t size);
    static void operator delete(void* storage);

    /// Chunks ever taken from the heap.
    static std::uint32_t GetNumAllocatedChunks();
    /// Chunks waiting to be used again.
    static std::uint32_t GetNumPooledChunks();

    std::uint8_t* GetData() { return m_data.data(); }

private:
    friend void intrusive_ptr_add_ref(SharedBufferChunk* chunk) { ++chunk->m_references; }
    friend void intrusive_ptr_release(SharedBufferChunk* chunk) { chunk->Release(); }
    void Release();

    std::atomic<std::uint32_t> m_references{0};
    std::array<std::uint8_t, SIZE> m_data;
};

} // namespace Vaskor
