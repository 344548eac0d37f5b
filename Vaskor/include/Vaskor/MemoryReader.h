#pragma once

#include "Vaskor/DateTime.h"
#include "Vaskor/SharedBuffer.h"
#include "Vaskor/Wire.h"

#include <string>

namespace Vaskor
{

/// Reads values by the rules of Wire.h from bytes that it does not own, and never past their end.
/// Too few bytes or broken wide text throw Exception; a date that does not exist throws std::out_of_range.
class MemoryReader
{
public:
    MemoryReader(const void* bytes, std::size_t size)
        : m_begin(static_cast<const std::uint8_t*>(bytes)), m_end(m_begin + size), m_current(m_begin)
    {
    }
    explicit MemoryReader(std::span<const std::uint8_t> bytes) : MemoryReader(bytes.data(), bytes.size()) {}

    std::uint8_t ReadUint8();
    std::uint16_t ReadUint16();
    std::uint32_t ReadUint32();
    std::uint64_t ReadUint64();
    [[nodiscard]] std::uint8_t PeekUint8() const;
    /// With too few bytes left, it copies those and then throws.
    void Read(void* out, std::size_t size);
    std::string ReadString();
    std::wstring ReadWstring();

    /// Reads a value whole: the caller gets all of it or an exception.
    template <class T>
    T ReadObject()
    {
        T value{};
        ReadValue(value);
        return value;
    }

    /// Reads into any values, in order.
    template <class... Values>
    void operator()(Values&... values)
    {
        (ReadValue(values), ...);
    }

    /// Bytes read so far.
    [[nodiscard]] std::size_t GetPosition() const { return static_cast<std::size_t>(m_current - m_begin); }
    [[nodiscard]] std::size_t GetRemaining() const { return static_cast<std::size_t>(m_end - m_current); }

private:
    std::string_view Take(std::size_t size);

    void ReadValue(bool& value) { value = ReadUint8() != 0; }
    void ReadValue(std::string& value) { value = ReadString(); }
    void ReadValue(std::wstring& value) { value = ReadWstring(); }
    void ReadValue(SharedBuffer& value);
    void ReadValue(DateTime& value);

    template <class T>
    void ReadValue(T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            value = ReadNumber<T>();
        else if constexpr (Detail::IS_WIRE_LIST<T>)
        {
            // The count is the peer's word: the list grows only as items really arrive.
            value.clear();
            for (auto count = ReadUint16(); count > 0; --count)
                value.push_back(ReadObject<typename T::value_type>());
        }
        else if constexpr (Detail::IS_WIRE_ARRAY<T>)
        {
            for (auto& item : value)
                ReadValue(item);
        }
        else if constexpr (requires { value.ReadFromStream(*this); })
            value.ReadFromStream(*this);
        else
            value.Fields(*this);
    }

    template <class T>
    T ReadNumber()
    {
        if constexpr (sizeof(T) == sizeof(std::uint8_t))
            return std::bit_cast<T>(ReadUint8());
        else if constexpr (sizeof(T) == sizeof(std::uint16_t))
            return std::bit_cast<T>(ReadUint16());
        else if constexpr (sizeof(T) == sizeof(std::uint32_t))
            return std::bit_cast<T>(ReadUint32());
        else
            return std::bit_cast<T>(ReadUint64());
    }

    const std::uint8_t* m_begin;
    const std::uint8_t* m_end;
    const std::uint8_t* m_current;
};

template <class T>
void Deserialize(MemoryReader& reader, T& value)
{
    reader(value);
}

/// The value at the start of some bytes.
template <class T>
T Decode(std::span<const std::uint8_t> bytes)
{
    return MemoryReader(bytes).ReadObject<T>();
}

} // namespace Vaskor
