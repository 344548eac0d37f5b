#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"

#include "Vaskor/Text/Sprintf.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

namespace
{

constexpr char VALUE_NAME_LINE[] = "  value name: %s";

std::string ValueNameLine(const std::string& key)
{
    return Vaskor::Sprintf(VALUE_NAME_LINE, key.c_str());
}

template <class Field>
bool FindFromJson(const JsonValue& json, const std::string& key, Field& field)
{
    if constexpr (std::is_same_v<Field, bool>)
        return json.QueryBool(key, field);
    else if constexpr (std::is_same_v<Field, std::int32_t>)
        return json.QueryInt(key, field);
    else if constexpr (std::is_same_v<Field, std::uint32_t>)
        return json.QueryUint(key, field);
    else if constexpr (std::is_same_v<Field, std::string>)
        return json.QueryString(key, field);
    else if constexpr (std::is_same_v<Field, std::wstring>)
        return Detail::FindFromJson(json, key, field);
    else
        return json.QueryObject(key, field);
}

bool FindFromJson(const JsonValue& json, const std::string& key, PrizeCode& code)
{
    std::string text;
    return json.QueryString(key, text) && code.TryParse(text);
}

bool FindFromJson(const JsonValue& json, const std::string& key, std::vector<ScratchCardCategory>& categories)
{
    JsonValue list;
    return json.QueryValue(key, list) && Dejsonize(list, categories);
}

/// Reads one member after another, and remembers whether any failed.
class Members
{
public:
    explicit Members(const JsonValue& json, bool isWholeSoFar = true) : m_json(json), m_isWhole(isWholeSoFar) {}

    template <class Field>
    Members& Read(const std::string& key, Field& field)
    {
        if (!FindFromJson(m_json, key, field))
        {
            Vaskor::Trace::Warn("TryParseJson", m_json.Contains(key) ? "Value convert failed" : "Value not exists",
                                {ValueNameLine(key)});
            m_isWhole = false;
        }
        return *this;
    }

    [[nodiscard]] bool IsWhole() const { return m_isWhole; }

private:
    const JsonValue& m_json;
    bool m_isWhole;
};

/// Sets a member of an object being written, unless it is there already.
template <class Field>
void SetOnce(JsonValue& json, const std::string& key, const Field& value)
{
    if (json.Contains(key))
    {
        Vaskor::Trace::Warn("ToJson", "Value already exists", {ValueNameLine(key)});
        return;
    }
    if constexpr (std::is_same_v<Field, bool>)
        json.SetBool(key, value);
    else
        json.SetString(key, value);
}

} // namespace

bool PrizeInfo::TryParseJson(const JsonValue& json)
{
    return Members(json).Read("cd", code).Read("am", amount).IsWhole();
}

bool ScratchCardPrize::TryParseJson(const JsonValue& json)
{
    return Members(json, PrizeInfo::TryParseJson(json)).Read("isRare", isRare).IsWhole();
}

bool ScratchCardCategory::TryParseJson(const JsonValue& json)
{
    return Members(json, ScratchCardPrize::TryParseJson(json)).Read("total", total).IsWhole();
}

bool ScratchCardInfo::TryParseJson(const JsonValue& json)
{
    return Members(json).Read("ft", ft).Read("tc", count).Read("hm", hm).IsWhole();
}

bool ScratchCardNextCard::TryParseJson(const JsonValue& json)
{
    return Members(json).Read("info", info).Read("prize", prize).Read("email", email).IsWhole();
}

bool ScratchCardClaimNextPermission::TryParseJson(const JsonValue& json)
{
    return Members(json).Read("result", result).Read("info", info).IsWhole();
}

bool ScratchCardClaimAllPermission::TryParseJson(const JsonValue& json)
{
    return Members(json).Read("rt", result).Read("rs", info).Read("pl", categories).IsWhole();
}

JsonValue ScratchCardWebPrizeAgreement::ToJson() const
{
    JsonValue json = JsonValue::EmptyObject();
    SetOnce(json, "exi", exchange);
    SetOnce(json, "em", email);
    return json;
}

} // namespace Kx2
