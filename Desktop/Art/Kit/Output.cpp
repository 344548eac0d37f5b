/*
 * Writes art files into one folder and gathers strings for the tables, which are written last.
 * Files and strings both pass through Claim, which records the owner of a name and throws if it is
 * taken. One mutex guards the owners and the adding of strings.
 */
#include "Kit/Output.h"

#include "Kit/Encoders.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Art
{
namespace
{
/// String tables spell a line break as a backslash and an n.
std::string EscapeLineBreaks(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? "\\n" : std::string(1, c);
    return escaped;
}
} // namespace

void Output::Write(const std::string& feature, const std::string& name, const std::string& bytes)
{
    Claim(feature, name);
    const auto path = std::filesystem::path(m_folder) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path.string());
}

void Output::AddString(const std::string& feature, const std::string& table, const std::string& key, const Words& words)
{
    // Claim takes the mutex and releases it on return, so it must run before the lock below:
    // std::mutex cannot be locked twice by one thread.
    Claim(feature, key + " of " + table);
    const std::lock_guard lock(m_mutex);
    m_tables[table].emplace(key, words);
}

void Output::WriteStringTables()
{
    // Takes no lock here, because Write locks through Claim.
    for (const auto& [table, strings] : m_tables)
    {
        for (const Language language : LANGUAGES)
        {
            std::string entries;
            for (const auto& [key, words] : strings)
                entries += PlistString(key, EscapeLineBreaks(words.In(language)));
            Write("the string tables", table + Suffix(language) + ".plist", PlistDocument(entries));
        }
    }
}

void Output::Claim(const std::string& feature, const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    const auto [owner, isNew] = m_owners.emplace(name, feature);
    if (!isNew)
        throw std::runtime_error(name + " is defined twice: by " + owner->second + " and by " + feature);
}
} // namespace Art
