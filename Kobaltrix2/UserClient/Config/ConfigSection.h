#pragma once

#include "Vaskor/Text/CainString.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>

namespace Kx2
{

/// A setting, or no value for a key that is only declared.
using ConfigValue = std::variant<std::monostate, bool, std::uint32_t, std::int32_t, float, std::string, std::wstring>;

struct ConfigTuple
{
    const char* key;
    ConfigValue value;
};

/// A named group of settings, fixed once made, so any thread may read it. Keys compare without regard to case.
/// A getter throws when its key is unknown, has no value, or has one of another type.
class ConfigSection
{
public:
    ConfigSection(std::string name, std::initializer_list<ConfigTuple> defaults);

    [[nodiscard]] const std::string& GetName() const { return m_name; }

    [[nodiscard]] const ConfigValue& GetValue(const std::string& key) const;
    [[nodiscard]] bool GetBoolValue(const std::string& key) const;
    [[nodiscard]] std::uint32_t GetUintValue(const std::string& key) const;
    [[nodiscard]] std::int32_t GetSintValue(const std::string& key) const;
    [[nodiscard]] float GetFloatValue(const std::string& key) const;
    [[nodiscard]] std::string GetStringValue(const std::string& key) const;
    [[nodiscard]] std::wstring GetWstringValue(const std::string& key) const;

private:
    template <class T>
    [[nodiscard]] T Get(const char* getter, const std::string& key) const;

    std::string m_name;
    std::map<Vaskor::CainString, ConfigValue> m_values;
};

} // namespace Kx2
