#include "Vaskor/SharedBuffer.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace Vaskor
{

SharedBuffer::SharedBuffer(std::size_t size) : m_size(static_cast<std::uint32_t>(size))
{
    if (size > MAX_SIZE)
    {
        Trace::Fail("SharedBuffer", "Too large size", {Sprintf("  size: %zu, maxSize: %zu", size, MAX_SIZE)});
        VASKOR_THROW(Exception::INVALID_ARGUMENT);
    }
    m_chunk = new SharedBufferChunk;
    std::fill_n(GetData(), size, std::uint8_t{0});
}

SharedBuffer SharedBuffer::Clone(const void* bytes, std::size_t size)
{
    SharedBuffer buffer(size);
    std::copy_n(static_cast<const std::uint8_t*>(bytes), size, buffer.GetData());
    return buffer;
}

bool SharedBuffer::operator==(const SharedBuffer& other) const
{
    return std::ranges::equal(GetBytes(), other.GetBytes());
}

} // namespace Vaskor
