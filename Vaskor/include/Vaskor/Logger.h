#pragma once

#include "Vaskor/Concurrent/ConcurrentMap.h"
#include "Vaskor/Singleton.h"

#include <memory>
#include <string>

namespace Vaskor
{

/// The named log files of the process. Any thread may call.
class LoggerManager : public Singleton<LoggerManager, Longevity::UTILITIES>
{
public:
    class Log;

    /// Opens a log that appends to a file; false if the file cannot be written.
    bool Open(const std::string& name, const std::string& path);
    [[nodiscard]] std::shared_ptr<Log> Find(const std::string& name) const;

private:
    ConcurrentMap<std::string, std::shared_ptr<Log>> m_logs;
};

/// A channel into a named log, silent unless that log was open when it was linked. Once linked, any thread may write.
class Logger
{
public:
    void Link(const std::string& name);
    [[nodiscard]] bool IsEnabled() const { return m_log != nullptr; }
    void Write(const std::string& text) const;

private:
    std::shared_ptr<LoggerManager::Log> m_log;
};

} // namespace Vaskor
