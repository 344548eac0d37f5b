#pragma once

#include "Vaskor/Mutex.h"
#include "Vaskor/Text/Sprintf.h"

#include <initializer_list>
#include <string>

/// Diagnostics. Any thread may trace, tracing never throws, and nothing is written until a listener is added.
namespace Vaskor::Trace
{

enum class Level
{
    NONE = 0,
    VERBOSE = 1,
    INFO = 2,
    WARNING = 3,
    ERROR = 4,
    /// As a listener's minimum: no message reaches it.
    DISABLED = 5
};

/// Called under the trace mutex, on the thread that traces. A listener that throws is disabled.
class Listener
{
public:
    virtual ~Listener() = default;
    virtual void Write(Level level, const std::string& text) = 0;
};

/// The caller keeps the listener, and removes it before destroying it.
void AddListener(Listener* listener, Level minimum);
void RemoveListener(Listener* listener);

/// Hold it to keep several lines together.
Mutex& GetMutex();

/// True only the first time it is asked about a source line.
bool TestOnce(const char* file, unsigned line);

void Write(Level level, const std::string& text);
void WriteW(Level level, const std::wstring& text);

/// Write "WARNING: function - problem" or "FAIL: function - problem", and under it the details, which bring their
/// own indentation ("  size: 5"), as one block.
void Warn(const char* function, const std::string& problem, std::initializer_list<std::string> details = {});
void Fail(const char* function, const std::string& problem, std::initializer_list<std::string> details = {});

namespace Detail
{
/// For what cannot be traced.
void WriteToConsole(const std::string& text);

template <class... Args>
void WriteFormatted(Level level, const char* failure, const char* format, const Args&... args)
{
    try
    {
        Write(level, Sprintf(format, args...));
    }
    catch (const std::exception&)
    {
        WriteToConsole(failure);
    }
}
} // namespace Detail

template <class... Args>
void WriteVerbose(const char* format, const Args&... args)
{
    Detail::WriteFormatted(Level::VERBOSE, "Trace::WriteVerbose( ... ) throws", format, args...);
}

template <class... Args>
void WriteInfo(const char* format, const Args&... args)
{
    Detail::WriteFormatted(Level::INFO, "Trace::WriteInfo( ... ) throws", format, args...);
}

template <class... Args>
void WriteWarning(const char* format, const Args&... args)
{
    Detail::WriteFormatted(Level::WARNING, "Trace::WriteWarning( ... ) throws", format, args...);
}

} // namespace Vaskor::Trace
