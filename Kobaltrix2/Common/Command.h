#pragma once

#include "Vaskor/MemoryReader.h"
#include "Vaskor/MemoryWriter.h"

#include <string>

namespace Kx2
{

/// A command's type as its protocol names it: a number, or an enumerator.
template <class T>
concept CommandTypeValue = std::is_integral_v<T> || std::is_enum_v<T>;

/// One protocol message: an 8-bit type and a content of records (see Vaskor/Wire.h).
///
/// Copies are deep, so a copy may go to another thread. Reading moves a cursor even in a constant command, so two
/// threads must not read the same one. As a field or a content of another command it is: type, 16-bit length, bytes.
class Command
{
public:
    /// The room of a command that is built to be written.
    static constexpr std::size_t WRITE_CAPACITY = 2056;

    /// Type 0, with no content and no room.
    Command() = default;

    /// Built to be written, and empty so far.
    template <CommandTypeValue Type>
    explicit Command(Type type) : m_type(static_cast<std::uint8_t>(type)), m_buffer(WRITE_CAPACITY)
    {
    }

    /// Built to be written, beginning with some records.
    template <CommandTypeValue Type, class First, class... Rest>
    requires(!std::is_pointer_v<std::decay_t<First>>) Command(Type type, const First& first, const Rest&... rest)
        : Command(type)
    {
        WriteContent(first);
        (WriteContent(rest), ...);
    }

    /// As received: a copy of the bytes, with no room for more.
    Command(std::uint8_t type, const void* bytes, std::size_t size);

    Command(const Command& other);
    Command& operator=(const Command& other);
    Command(Command&& other) noexcept;
    Command& operator=(Command&& other) noexcept;

    [[nodiscard]] Command Clone() const { return *this; }

    [[nodiscard]] std::uint8_t GetType() const { return m_type; }
    template <class Type>
    [[nodiscard]] Type GetTypeAs() const
    {
        return static_cast<Type>(m_type);
    }

    [[nodiscard]] std::span<const std::uint8_t> GetContent() const { return {m_buffer.GetData(), m_contentLength}; }
    [[nodiscard]] std::uint32_t GetContentLength() const { return m_contentLength; }
    /// Bytes of the content that have not been read yet.
    [[nodiscard]] std::uint32_t GetUnreadLength() const { return m_contentLength - m_readCursor; }

    /// Appends a record. If it does not fit, this throws and the content stays as it was.
    template <class T>
    void WriteContent(const T& record)
    {
        Vaskor::MemoryWriter writer(m_buffer.GetData() + m_contentLength, m_buffer.GetSize() - m_contentLength);
        writer(record);
        m_contentLength += static_cast<std::uint32_t>(writer.GetPosition());
    }

    /// Reads the next record, whole. If it is short or malformed, this throws and the cursor stays where it was.
    template <class T>
    T ReadContent() const
    {
        Vaskor::MemoryReader reader(GetContent().subspan(m_readCursor));
        T record = reader.ReadObject<T>();
        m_readCursor += static_cast<std::uint32_t>(reader.GetPosition());
        return record;
    }

    void ReadFromStream(Vaskor::MemoryReader& reader);
    void WriteToStream(Vaskor::MemoryWriter& writer) const;

    /// "{type=17,contentLength=12}"
    [[nodiscard]] std::string ToString() const;

private:
    std::uint8_t m_type = 0;
    Vaskor::SharedBuffer m_buffer;
    std::uint32_t m_contentLength = 0;
    mutable std::uint32_t m_readCursor = 0;
};

} // namespace Kx2
