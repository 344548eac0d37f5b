#pragma once

#include "Vaskor/DateTime.h"
#include "Vaskor/SharedBuffer.h"
#include "Vaskor/Wire.h"

#include <string>

namespace Vaskor
{

/// Writes values by the rules of Wire.h into bytes that it does not own. Running out of room throws.
class MemoryWriter
{
public:
    MemoryWriter(void* bytes, std::size_t size)
        : m_begin(static_cast<std::uint8_t*>(bytes)), m_end(m_begin + size), m_current(m_begin)
    {
    }

    void WriteUint8(std::uint8_t value);
    void WriteUint16(std::uint16_t value);
    void WriteUint32(std::uint32_t value);
    void WriteUint64(std::uint64_t value);
    void Write(const void* bytes, std::size_t size);
    void WriteString(const std::string& s);
    void WriteWstring(const std::wstring& s);

    /// Writes any values, in order.
    template <class... Values>
    void operator()(const Values&... values)
    {
        (WriteValue(values), ...);
    }

    /// Bytes written so far.
    [[nodiscard]] std::size_t GetPosition() const { return static_cast<std::size_t>(m_current - m_begin); }
    [[nodiscard]] std::size_t GetRemaining() const { return static_cast<std::size_t>(m_end - m_current); }

private:
    void WriteCount(std::size_t count);

    void WriteValue(const std::string& value) { WriteString(value); }
    void WriteValue(const std::wstring& value) { WriteWstring(value); }
    void WriteValue(const SharedBuffer& value);
    void WriteValue(const DateTime& value);

    template <class T>
    void WriteValue(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            WriteNumber(value);
        else if constexpr (Detail::IS_WIRE_LIST<T> || Detail::IS_WIRE_ARRAY<T>)
        {
            if constexpr (Detail::IS_WIRE_LIST<T>)
                WriteCount(value.size());
            for (const auto& item : value)
                WriteValue(item);
        }
        else if constexpr (requires { value.WriteToStream(*this); })
            value.WriteToStream(*this);
        else
            const_cast<T&>(value).Fields(*this);
    }

    template <class T>
    void WriteNumber(T value)
    {
        if constexpr (sizeof(T) == sizeof(std::uint8_t))
            WriteUint8(std::bit_cast<std::uint8_t>(value));
        else if constexpr (sizeof(T) == sizeof(std::uint16_t))
            WriteUint16(std::bit_cast<std::uint16_t>(value));
        else if constexpr (sizeof(T) == sizeof(std::uint32_t))
            WriteUint32(std::bit_cast<std::uint32_t>(value));
        else
            WriteUint64(std::bit_cast<std::uint64_t>(value));
    }

    std::uint8_t* m_begin;
    std::uint8_t* m_end;
    std::uint8_t* m_current;
};

/// The bytes of some values. Throws if they are more than a SharedBuffer holds.
template <class... Values>
std::vector<std::uint8_t> Encode(const Values&... values)
{
    std::vector<std::uint8_t> bytes(SharedBuffer::MAX_SIZE);
    MemoryWriter writer(bytes.data(), bytes.size());
    writer(values...);
    bytes.resize(writer.GetPosition());
    return bytes;
}

} // namespace Vaskor
