#pragma once

#include "Kit/Words.h"

#include <map>
#include <mutex>

namespace Art
{
/// The art folder. It refuses a name that is defined twice, naming both features. Any thread may call.
class Output
{
public:
    explicit Output(std::string folder) : m_folder(std::move(folder)) {}

    void Write(const std::string& feature, const std::string& name, const std::string& bytes);
    void AddString(const std::string& feature, const std::string& table, const std::string& key, const Words& words);
    /// Call once, after every feature has finished.
    void WriteStringTables();

private:
    void Claim(const std::string& feature, const std::string& name);

    std::string m_folder;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_owners;
    std::map<std::string, std::map<std::string, Words>> m_tables;
};
} // namespace Art
