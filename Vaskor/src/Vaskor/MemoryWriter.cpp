#include "Vaskor/MemoryWriter.h"

#include "Vaskor/Text/TextEncoding.h"
#include "WireCheck.h"

#include <algorithm>
#include <limits>

namespace Vaskor
{
namespace
{

/// Whether the character is its own single UTF-16 unit.
bool IsOneUnit(wchar_t character)
{
    const auto code = static_cast<std::uint32_t>(character);
    return code < 0xD800 || (code > 0xDFFF && code <= 0xFFFF);
}

} // namespace

void MemoryWriter::WriteUint8(std::uint8_t value)
{
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint8 )");
    *m_current++ = value;
}

void MemoryWriter::WriteUint16(std::uint16_t value)
{
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint16 )");
    Write(&value, sizeof value);
}

void MemoryWriter::WriteUint32(std::uint32_t value)
{
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint32 )");
    Write(&value, sizeof value);
}

void MemoryWriter::WriteUint64(std::uint64_t value)
{
    VASKOR_CHECK_ROOM(sizeof value, "sizeof( Uint64 )");
    Write(&value, sizeof value);
}

void MemoryWriter::Write(const void* bytes, std::size_t size)
{
    VASKOR_CHECK_ROOM(size, "size");
    m_current = std::copy_n(static_cast<const std::uint8_t*>(bytes), size, m_current);
}

void MemoryWriter::WriteString(const std::string& s)
{
    WriteCount(s.length());
    VASKOR_CHECK_ROOM(s.length(), "s.length()");
    Write(s.data(), s.length());
}

void MemoryWriter::WriteWstring(const std::wstring& s)
{
    // Nearly all text needs no converter, and so no allocation.
    if (std::ranges::all_of(s, IsOneUnit))
    {
        WriteCount(s.length());
        for (const wchar_t character : s)
            WriteUint16(static_cast<std::uint16_t>(character));
        return;
    }
    const std::string bytes = NarrowString(s, TextEncodingType::UTF16LE);
    WriteCount(bytes.size() / sizeof(char16_t));
    Write(bytes.data(), bytes.size());
}

void MemoryWriter::WriteCount(std::size_t count)
{
    VASKOR_CHECK(count <= std::numeric_limits<std::uint16_t>::max());
    WriteUint16(static_cast<std::uint16_t>(count));
}

void MemoryWriter::WriteValue(const SharedBuffer& value)
{
    WriteCount(value.GetSize());
    Write(value.GetData(), value.GetSize());
}

void MemoryWriter::WriteValue(const DateTime& value)
{
    WriteUint16(static_cast<std::uint16_t>(value.Year()));
    for (const int part : {value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()})
        WriteUint8(static_cast<std::uint8_t>(part));
}

} // namespace Vaskor
