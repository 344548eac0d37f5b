/*
 * Looks up typed settings in one named group. The typed getters go through Get, which fetches the
 * entry from GetValue and insists on the exact type. A failure is traced with the section and the
 * getter, then thrown on to the caller.
 */
#include "Kobaltrix2/UserClient/Config/ConfigSection.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

ConfigSection::ConfigSection(std::string name, std::initializer_list<ConfigTuple> defaults) : m_name(std::move(name))
{
    // emplace keeps the first value when a key occurs twice, even if the two differ only in case.
    for (const ConfigTuple& tuple : defaults)
        m_values.emplace(tuple.key, tuple.value);
}

const ConfigValue& ConfigSection::GetValue(const std::string& key) const
{
    const auto found = m_values.find(key.c_str());
    if (found != m_values.end() && !std::holds_alternative<std::monostate>(found->second))
        return found->second;

    Vaskor::Trace::Fail(__func__, found == m_values.end() ? "Value not found" : "Value not defined yet",
                        {Vaskor::Sprintf("  valueName: %s", key)});
    VASKOR_THROW(Vaskor::Exception::INVALID_OPERATION);
}

template <class T>
T ConfigSection::Get(const char* getter, const std::string& key) const
{
    try
    {
        // Nothing is converted: a value stored as 30U suits GetUintValue but makes GetSintValue
        // throw.
        if (const T* value = std::get_if<T>(&GetValue(key)))
            return *value;
        VASKOR_THROW(Vaskor::Exception::INVALID_OPERATION);
    }
    catch (const Vaskor::Exception&)
    {
        // Keeps the two trace lines together when other threads trace as well.
        const Vaskor::Mutex::UniqueLock lock(Vaskor::Trace::GetMutex());
        Vaskor::Trace::WriteWarning("FAIL: %s", getter);
        Vaskor::Trace::WriteInfo("  sectionName: %s, valueName: %s", m_name, key);
        throw;
    }
}

bool ConfigSection::GetBoolValue(const std::string& key) const
{
    return Get<bool>(__func__, key);
}

std::uint32_t ConfigSection::GetUintValue(const std::string& key) const
{
    return Get<std::uint32_t>(__func__, key);
}

std::int32_t ConfigSection::GetSintValue(const std::string& key) const
{
    return Get<std::int32_t>(__func__, key);
}

float ConfigSection::GetFloatValue(const std::string& key) const
{
    return Get<float>(__func__, key);
}

std::string ConfigSection::GetStringValue(const std::string& key) const
{
    return Get<std::string>(__func__, key);
}

std::wstring ConfigSection::GetWstringValue(const std::string& key) const
{
    return Get<std::wstring>(__func__, key);
}

} // namespace Kx2
