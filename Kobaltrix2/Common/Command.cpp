#include "Kobaltrix2/Common/Command.h"

#include "Vaskor/Text/Sprintf.h"

#include <utility>

namespace Kx2
{

Command::Command(std::uint8_t type, const void* bytes, std::size_t size)
    : m_type(type), m_buffer(Vaskor::SharedBuffer::Clone(bytes, size)), m_contentLength(m_buffer.GetSize())
{
}

Command::Command(const Command& other)
    : m_type(other.m_type), m_buffer(other.m_buffer.Clone()), m_contentLength(other.m_contentLength),
      m_readCursor(other.m_readCursor)
{
}

Command& Command::operator=(const Command& other)
{
    return *this = Command(other);
}

Command::Command(Command&& other) noexcept
{
    *this = std::move(other);
}

Command& Command::operator=(Command&& other) noexcept
{
    std::swap(m_type, other.m_type);
    std::swap(m_buffer, other.m_buffer);
    std::swap(m_contentLength, other.m_contentLength);
    std::swap(m_readCursor, other.m_readCursor);
    return *this;
}

void Command::ReadFromStream(Vaskor::MemoryReader& reader)
{
    const auto type = reader.ReadUint8();
    m_buffer = reader.ReadObject<Vaskor::SharedBuffer>();
    m_type = type;
    m_contentLength = m_buffer.GetSize();
    m_readCursor = 0;
}

void Command::WriteToStream(Vaskor::MemoryWriter& writer) const
{
    writer(m_type, static_cast<std::uint16_t>(m_contentLength));
    writer.Write(m_buffer.GetData(), m_contentLength);
}

std::string Command::ToString() const
{
    return Vaskor::Sprintf("{type=%u,contentLength=%u}", m_type, m_contentLength);
}

} // namespace Kx2
