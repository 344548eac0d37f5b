/*
 * Keeps settings as text in a map behind one mutex, with a file as its lasting copy. open() fills
 * the map from the file, the typed getters parse what find() copies out, the setters go through
 * setString(), which marks a change, and flush() writes the whole map when that mark is set. The
 * mutex is not recursive, so a method that holds it must not call another that locks.
 */
#include "Engine/Services/SettingsStore.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"
#include "Engine/Services/NumberText.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace Engine
{
namespace
{

constexpr std::size_t ESCAPE_LENGTH = 3;
constexpr int HEXADECIMAL = 16;
constexpr std::size_t MAX_DOUBLE_LENGTH = 32;

std::string escape(const std::string& text)
{
    std::string escaped;
    for (const char character : text)
    {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass through unescaped.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= ' ' && byte != '%' && byte != '=')
        {
            escaped += character;
            continue;
        }
        std::array<char, ESCAPE_LENGTH + 1> code{};
        std::snprintf(code.data(), code.size(), "%%%02X", byte);
        escaped += code.data();
    }
    return escaped;
}

std::string unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        unsigned char byte = 0;
        // Both digits must be hexadecimal: "%3D" becomes '=', while "%zz" or a trailing "%3" stays
        // as it is.
        const bool isEscape = text.size() >= ESCAPE_LENGTH && text.front() == '%' &&
                              std::from_chars(&text[1], text.data() + ESCAPE_LENGTH, byte, HEXADECIMAL).ptr ==
                                  text.data() + ESCAPE_LENGTH;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? ESCAPE_LENGTH : 1);
    }
    return plain;
}

} // namespace

SettingsStore& SettingsStore::instance()
{
    static auto* const store = new SettingsStore;
    return *store;
}

void SettingsStore::open(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    // Made absolute, so that a later change of the working directory does not move the file.
    m_path = path.empty() ? path : std::filesystem::absolute(path).string();
    m_values.clear();
    m_changed = false;

    bool damaged = false;
    std::istringstream lines(Files::read(m_path).value_or(""));
    for (std::string line; std::getline(lines, line);)
    {
        // Escaped keys hold no '=', so the first one splits the line. Values go straight into the
        // map, which leaves m_changed false, and the last of duplicate keys wins.
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            m_values[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
        else if (!line.empty())
            damaged = true;
    }
    if (damaged)
        log("Some lines of %s are not settings and are left out", m_path.c_str());
}

bool SettingsStore::contains(const std::string& key) const
{
    return find(key).has_value();
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const
{
    return find(key).value_or(fallback);
}

int SettingsStore::getInteger(const std::string& key, int fallback) const
{
    return parseNumber<int>(getString(key)).value_or(fallback);
}

double SettingsStore::getDouble(const std::string& key, double fallback) const
{
    return parseNumber<double>(getString(key)).value_or(fallback);
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const
{
    const std::string text = getString(key);
    // Text that is neither word, as for a missing key, gives the fallback.
    return text == "true" || (fallback && text != "false");
}

void SettingsStore::setString(const std::string& key, const std::string& value)
{
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_values.try_emplace(key);
    // `added` counts by itself, since a new entry starts empty and would look unchanged when set
    // to an empty text.
    m_changed = m_changed || added || entry->second != value;
    entry->second = value;
}

void SettingsStore::setInteger(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void SettingsStore::setDouble(const std::string& key, double value)
{
    std::array<char, MAX_DOUBLE_LENGTH> text{};
    setString(key, std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr));
}

void SettingsStore::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

bool SettingsStore::flush()
{
    // Held during the write, so that a value set meanwhile cannot be missed when m_changed is
    // cleared.
    const std::lock_guard lock(m_mutex);
    if (!m_changed)
        return true;
    if (m_path.empty())
        return false;

    std::string content;
    for (const auto& [key, value] : m_values)
        content += escape(key) + '=' + escape(value) + '\n';
    // A failed write keeps the mark, so the next flush() tries again.
    m_changed = !Files::writeAtomically(m_path, content);
    return !m_changed;
}

std::optional<std::string> SettingsStore::find(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Engine
