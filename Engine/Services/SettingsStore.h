#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Engine
{

/// The persistent key/value store. Keys and texts may hold any bytes. Values are kept as text, and one that cannot be
/// read as the kind asked for answers the fallback. It needs no director, and any thread may call.
///
/// The file has one "key=value" line per entry, with '%', '=' and control characters written as %XX.
class SettingsStore
{
public:
    static SettingsStore& instance();

    /// Replaces what is held with the content of the file, which need not exist yet, and makes it the file that
    /// flush() writes. Until then the store lives in memory only.
    void open(const std::string& path);

    [[nodiscard]] bool contains(const std::string& key) const;
    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = {}) const;
    [[nodiscard]] int getInteger(const std::string& key, int fallback = 0) const;
    [[nodiscard]] double getDouble(const std::string& key, double fallback = 0) const;
    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setBool(const std::string& key, bool value);

    /// Writes what has changed; a kill meanwhile leaves the old file or the new. False when it could not be written.
    bool flush();

private:
    [[nodiscard]] std::optional<std::string> find(const std::string& key) const;

    mutable std::mutex m_mutex;
    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_changed = false;
};

} // namespace Engine
