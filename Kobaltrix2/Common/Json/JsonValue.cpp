/*
 * Wraps a jsoncpp value in a type that copies deeply and reports a failed query by its return
 * value. The named queries look a member up behind a check that the value is an object, and write
 * their output only once the member has passed. Setters change the held value in place. Text comes
 * in through TryParse, which swaps the new value in only after a successful parse, and goes out
 * through ToString.
 */
#include "Kobaltrix2/Common/Json/JsonValue.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Text/TextEncoding.h"

#include <json/json.h>

#include <utility>

namespace Kx2
{

// Every constructor allocates, and with no move constructor declared a move copies instead, so
// m_value is never null.
JsonValue::JsonValue() : m_value(std::make_unique<Json::Value>()) {}

JsonValue::JsonValue(const Json::Value& value) : m_value(std::make_unique<Json::Value>(value)) {}

JsonValue::JsonValue(const JsonValue& other) : JsonValue(*other.m_value) {}

JsonValue& JsonValue::operator=(const JsonValue& other)
{
    if (this != &other)
        *m_value = *other.m_value;
    return *this;
}

JsonValue::~JsonValue() = default;

JsonValue JsonValue::EmptyObject()
{
    return JsonValue(Json::Value(Json::objectValue));
}

JsonValue JsonValue::EmptyArray()
{
    return JsonValue(Json::Value(Json::arrayValue));
}

JsonType JsonValue::Type() const
{
    // The cast below needs both enumerations to number the kinds alike; this pins the array at 6.
    static_assert(static_cast<int>(JsonType::ARRAY) == Json::arrayValue);
    return static_cast<JsonType>(m_value->type());
}

bool JsonValue::Contains(const std::string& key) const
{
    // jsoncpp does not allow isMember on a number, string or array, so the kind is tested first.
    return m_value->isObject() && m_value->isMember(key);
}

const Json::Value& JsonValue::Member(const std::string& key) const
{
    // Through the pointer alone the mutable operator[] would be chosen, which inserts a missing
    // key. The result refers into this value or to the shared null, so it must not outlive a
    // change to this value.
    return Contains(key) ? std::as_const(*m_value)[key] : Json::Value::nullSingleton();
}

bool JsonValue::QueryValue(const std::string& key, JsonValue& out) const
{
    if (!Contains(key))
        return false;
    // The member is copied before the assignment, so `out` may be this very object.
    out = JsonValue(Member(key));
    return true;
}

bool JsonValue::QueryString(const std::string& key, std::string& out) const
{
    const Json::Value& member = Member(key);
    if (member.isString())
        out = member.asString();
    return member.isString();
}

bool JsonValue::QueryInt(const std::string& key, std::int32_t& out) const
{
    const Json::Value& member = Member(key);
    // isInt also accepts a real without a fraction, such as 3.0, so reals are ruled out first. A
    // value stored as unsigned still passes if it fits: 5 does, 3000000000 does not.
    if (member.type() == Json::realValue || !member.isInt())
        return false;
    out = member.asInt();
    return true;
}

bool JsonValue::QueryUint(const std::string& key, std::uint32_t& out) const
{
    const Json::Value& member = Member(key);
    // Here 3000000000 passes and -1 fails.
    if (member.type() == Json::realValue || !member.isUInt())
        return false;
    out = member.asUInt();
    return true;
}

bool JsonValue::QueryBool(const std::string& key, bool& out) const
{
    const Json::Value& member = Member(key);
    if (member.isBool())
        out = member.asBool();
    return member.isBool();
}

void JsonValue::SetValue(const std::string& key, const JsonValue& value)
{
    (*m_value)[key] = Json::Value(*value.m_value);
}

void JsonValue::SetString(const std::string& key, const std::string& value)
{
    (*m_value)[key] = value;
}

void JsonValue::SetInt(const std::string& key, std::int32_t value)
{
    (*m_value)[key] = value;
}

void JsonValue::SetUint(const std::string& key, std::uint32_t value)
{
    (*m_value)[key] = value;
}

void JsonValue::SetBool(const std::string& key, bool value)
{
    (*m_value)[key] = value;
}

std::size_t JsonValue::Size() const
{
    // jsoncpp would also count the members of an object.
    return m_value->isArray() ? m_value->size() : 0;
}

JsonValue JsonValue::operator[](std::size_t index) const
{
    return index < Size() ? JsonValue((*m_value)[static_cast<Json::ArrayIndex>(index)]) : JsonValue();
}

void JsonValue::Append(const JsonValue& element)
{
    m_value->append(*element.m_value);
}

std::string JsonValue::ToString() const
{
    return Json::FastWriter().write(*m_value);
}

bool JsonValue::TryParse(const std::string& text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value parsed;
    try
    {
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, nullptr))
            return false;
    }
    catch (const Json::Exception&) // nested too deeply
    {
        return false;
    }
    m_value->swap(parsed);
    return true;
}

bool Detail::FindFromJson(const JsonValue& value, const std::string& key, std::wstring& text)
{
    std::string narrow;
    if (!value.QueryString(key, narrow))
        return false;
    try
    {
        // A failed conversion throws before the assignment, so `text` keeps its old value.
        text = Vaskor::WidenString(narrow);
        return true;
    }
    catch (const Vaskor::Exception&)
    {
        return false;
    }
}

} // namespace Kx2
