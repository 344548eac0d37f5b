#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Json
{
class Value;
}

namespace Kx2
{

enum class JsonType
{
    EMPTY = 0,
    INT = 1,
    UINT = 2,
    REAL = 3,
    STRING = 4,
    BOOL = 5,
    ARRAY = 6,
    OBJECT = 7,
};

/// A JSON value, copied deeply. No query throws: asking the wrong kind of value finds nothing.
/// In a command it travels as one narrow string that holds its compact text.
class JsonValue
{
public:
    JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    ~JsonValue();

    [[nodiscard]] static JsonValue EmptyObject();
    [[nodiscard]] static JsonValue EmptyArray();

    [[nodiscard]] JsonType Type() const;
    [[nodiscard]] bool Contains(const std::string& key) const;

    /// Each query is false, and leaves `out` alone, when the member is missing, of another type or out of range.
    bool QueryValue(const std::string& key, JsonValue& out) const;
    bool QueryString(const std::string& key, std::string& out) const;
    bool QueryInt(const std::string& key, std::int32_t& out) const;
    bool QueryUint(const std::string& key, std::uint32_t& out) const;
    bool QueryBool(const std::string& key, bool& out) const;

    template <class Record>
    bool QueryObject(const std::string& key, Record& record) const
    {
        JsonValue member;
        return QueryValue(key, member) && record.TryParseJson(member);
    }

    /// Only for an object or an empty value, which becomes an object.
    void SetValue(const std::string& key, const JsonValue& value);
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, std::int32_t value);
    void SetUint(const std::string& key, std::uint32_t value);
    void SetBool(const std::string& key, bool value);

    /// The length of an array; 0 for anything else.
    [[nodiscard]] std::size_t Size() const;
    /// An empty value when there is no such element.
    [[nodiscard]] JsonValue operator[](std::size_t index) const;
    /// Only for an array or an empty value, which becomes an array.
    void Append(const JsonValue& element);

    /// Compact text, ended by a line feed.
    [[nodiscard]] std::string ToString() const;
    /// Keeps the present value when the text does not parse.
    bool TryParse(const std::string& text);

    template <class Writer>
    void WriteToStream(Writer& writer) const
    {
        writer.WriteString(ToString());
    }

    template <class Reader>
    void ReadFromStream(Reader& reader)
    {
        TryParse(reader.ReadString());
    }

private:
    explicit JsonValue(const Json::Value& value);
    [[nodiscard]] const Json::Value& Member(const std::string& key) const;

    std::unique_ptr<Json::Value> m_value;
};

namespace Detail
{
/// False when the member is missing or is not a string of valid UTF-8.
bool FindFromJson(const JsonValue& value, const std::string& key, std::wstring& text);
} // namespace Detail

} // namespace Kx2
