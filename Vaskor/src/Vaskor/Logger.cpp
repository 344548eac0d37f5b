#include "Vaskor/Logger.h"

#include <fstream>

namespace Vaskor
{

class LoggerManager::Log
{
public:
    explicit Log(const std::string& path) : m_file(path, std::ios::app) {}

    [[nodiscard]] bool IsOpen() const { return m_file.is_open(); }

    void Write(const std::string& text)
    {
        const Mutex::UniqueLock lock(m_mutex);
        m_file << text << '\n' << std::flush;
    }

private:
    Mutex m_mutex;
    std::ofstream m_file;
};

bool LoggerManager::Open(const std::string& name, const std::string& path)
{
    const auto log = std::make_shared<Log>(path);
    if (log->IsOpen())
        m_logs.InsertOrUpdate(name, log);
    return log->IsOpen();
}

std::shared_ptr<LoggerManager::Log> LoggerManager::Find(const std::string& name) const
{
    std::shared_ptr<Log> log;
    m_logs.Find(name, log);
    return log;
}

void Logger::Link(const std::string& name)
{
    m_log = LoggerManager::Instance()->Find(name);
}

void Logger::Write(const std::string& text) const
{
    if (m_log)
        m_log->Write(text);
}

} // namespace Vaskor
