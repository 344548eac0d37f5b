#pragma once

#include "Vaskor/SharedBufferChunk.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <span>

namespace Vaskor
{

/// Up to 4,096 bytes in a pooled chunk. Copies share the bytes, and may be held and dropped on different threads;
/// writing to shared bytes is the holders' affair.
class SharedBuffer
{
public:
    static constexpr std::size_t MAX_SIZE = SharedBufferChunk::SIZE;

    SharedBuffer() : SharedBuffer(0) {}
    /// Zero-filled. Throws if the size is above MAX_SIZE.
    explicit SharedBuffer(std::size_t size);

    // No move: every buffer always holds a chunk.
    SharedBuffer(const SharedBuffer&) = default;
    SharedBuffer& operator=(const SharedBuffer&) = default;

    /// An independent copy.
    [[nodiscard]] SharedBuffer Clone() const { return Clone(GetData(), m_size); }
    static SharedBuffer Clone(const void* bytes, std::size_t size);

    [[nodiscard]] std::uint8_t* GetData() { return m_chunk->GetData(); }
    [[nodiscard]] const std::uint8_t* GetData() const { return m_chunk->GetData(); }
    [[nodiscard]] std::uint32_t GetSize() const { return m_size; }
    [[nodiscard]] std::span<const std::uint8_t> GetBytes() const { return {GetData(), m_size}; }

    /// By contents.
    bool operator==(const SharedBuffer& other) const;

private:
    boost::intrusive_ptr<SharedBufferChunk> m_chunk;
    std::uint32_t m_size;
};

} // namespace Vaskor
