#include "Vaskor/MemoryReader.h"

#include "Vaskor/Text/TextEncoding.h"
#include "WireCheck.h"

#include <algorithm>

namespace Vaskor
{

std::uint8_t MemoryReader::ReadUint8()
{
    VASKOR_CHECK_ROOM(sizeof(std::uint8_t), "sizeof( Uint8 )");
    return *m_current++;
}

std::uint16_t MemoryReader::ReadUint16()
{
    std::uint16_t value = 0;
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint16 )");
    Read(&value, sizeof value);
    return value;
}

std::uint32_t MemoryReader::ReadUint32()
{
    std::uint32_t value = 0;
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint32 )");
    Read(&value, sizeof value);
    return value;
}

std::uint64_t MemoryReader::ReadUint64()
{
    std::uint64_t value = 0;
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint64 )");
    Read(&value, sizeof value);
    return value;
}

std::uint8_t MemoryReader::PeekUint8() const
{
    VASKOR_CHECK_ROOM(sizeof(std::uint8_t), "sizeof( Uint8 )");
    return *m_current;
}

void MemoryReader::Read(void* out, std::size_t size)
{
    const std::size_t available = std::min(size, GetRemaining());
    std::copy_n(m_current, available, static_cast<std::uint8_t*>(out));
    m_current += available;
    if (available < size)
        VASKOR_THROW(Exception::READ_OUT_OF_RANGE);
}

std::string MemoryReader::ReadString()
{
    return std::string(Take(ReadUint16()));
}

std::wstring MemoryReader::ReadWstring()
{
    return WidenString(Take(ReadUint16() * sizeof(char16_t)), TextEncodingType::UTF16LE);
}

std::string_view MemoryReader::Take(std::size_t size)
{
    if (size > GetRemaining())
        VASKOR_THROW(Exception::READ_OUT_OF_RANGE);
    const std::string_view bytes(reinterpret_cast<const char*>(m_current), size);
    m_current += size;
    return bytes;
}

void MemoryReader::ReadValue(SharedBuffer& value)
{
    SharedBuffer block(ReadUint16());
    Read(block.GetData(), block.GetSize());
    value = block;
}

void MemoryReader::ReadValue(DateTime& value)
{
    const auto year = ReadUint16();
    const auto [month, day, hour, minute, second] = ReadObject<std::array<std::uint8_t, 5>>();
    value = DateTime(year, month, day, hour, minute, second);
}

} // namespace Vaskor
